#include "ICalendarOccurrences.h"

#include "LibIcal.h"
#include "ScheduleZone.h"
#include "TimeText.h"
#include "ValueKey.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace {

using LibIcal::Component;

// Occurrences looked at, at most, for one appointment: as many as the import
// reads of one event; and how many of them are tried, each a reading of the
// whole event, when none falls at the appointment's time as this computer
// reckons it (a zone only the event defines).
constexpr size_t MaxCandidates = 10000;
constexpr int MaxTries = 400;

// An appointment's values as one key each, sorted, so that two lists of
// appointments compare as multisets.
QList<QByteArray> sortedKeys(const AppointmentStore &store)
{
    QList<QByteArray> keys;
    keys.reserve(store.count());
    for (qsizetype i = 1; i <= store.count(); ++i)
        keys << valueKey(store, i);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<icalcomponent *> eventsOf(icalcomponent *calendar)
{
    std::vector<icalcomponent *> events;
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        events.push_back(c);
    return events;
}

QByteArray tzidOf(icalproperty *property)
{
    icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    return tzid ? QByteArray(icalparameter_get_tzid(tzid)) : QByteArray();
}

// Where an occurrence can be taken out: an override (by its place among the
// calendar's VEVENTs) goes, and the event gets an EXDATE at `at` in zone tzid.
struct Candidate {
    int overrideIndex = -1;
    icaltimetype at;
    QByteArray tzid;
    QString guess;       // the time text it most likely reads as here
    int masterIndex = -1; // of an occurrence of a master event
};

// The time text a time most likely reads as on the schedule's clock. Only
// the order of the tries depends on it: every try is checked by the import.
QString likelyTimeText(icaltimetype t, const QByteArray &tzid, const QTimeZone &zone)
{
    static const QSet<QByteArray> zones = [] {
        const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        return QSet<QByteArray>(ids.begin(), ids.end());
    }();
    const QDate date(t.year, t.month, t.day);
    if (t.is_date)
        return TimeText::format(date.year(), date.month(), date.day(), 0, 0);
    QDateTime at;
    if (icaltime_is_utc(t))
        at = QDateTime(date, QTime(t.hour, t.minute), Qt::UTC);
    else if (zones.contains(tzid) && tzid != zone.id())
        at = QDateTime(date, QTime(t.hour, t.minute), QTimeZone(tzid));
    const QDateTime local = at.isValid() ? at.toTimeZone(zone) : QDateTime();
    if (!local.isValid())
        return TimeText::format(date.year(), date.month(), date.day(), t.hour, t.minute);
    return TimeText::format(local.date().year(), local.date().month(), local.date().day(),
                            local.time().hour(), local.time().minute());
}

// The start and repeats of the event, as places to put an EXDATE.
void addOccurrences(icalcomponent *master, int masterIndex, const QDate &until,
                    const QTimeZone &zone, std::vector<Candidate> &candidates)
{
    icalproperty *dtstart = icalcomponent_get_first_property(master, ICAL_DTSTART_PROPERTY);
    if (!dtstart)
        return;
    icaltimetype start = icalproperty_get_dtstart(dtstart);
    const bool utc = icaltime_is_utc(start);
    start.zone = nullptr;
    const QByteArray tzid = tzidOf(dtstart);
    const auto add = [&](icaltimetype t) {
        if (utc)
            t.zone = icaltimezone_get_utc_timezone();
        candidates.push_back({-1, t, tzid, likelyTimeText(t, tzid, zone), masterIndex});
    };
    add(start);
    // Two days past the last day cover any zone's distance from ours.
    icaltimetype end = icaltime_null_time();
    end.year = until.year();
    end.month = until.month();
    end.day = until.day();
    end.is_date = start.is_date;
    icaltime_adjust(&end, 2, 0, 0, 0);
    for (icalproperty *p = icalcomponent_get_first_property(master, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(master, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype rule = icalproperty_get_rrule(p);
        // The rule's own end, in UTC, is not compared here: the import decides
        // which occurrences exist, and too many tries only cost time.
        if (icaltime_is_null_time(rule.until) || icaltime_compare(end, rule.until) < 0)
            rule.until = end;
        rule.until.zone = nullptr;
        icalrecur_iterator *it = icalrecur_iterator_new(rule, start);
        if (!it)
            continue;
        for (icaltimetype t = icalrecur_iterator_next(it);
             !icaltime_is_null_time(t) && candidates.size() < MaxCandidates;
             t = icalrecur_iterator_next(it))
            add(t);
        icalrecur_iterator_free(it);
    }
    for (icalproperty *p = icalcomponent_get_first_property(master, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(master, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype date = icalproperty_get_rdate(p);
        icaltimetype t = icaltime_is_null_time(date.time) ? date.period.start : date.time;
        const QByteArray rdateZone = tzidOf(p);
        t.zone = icaltime_is_utc(t) ? icaltimezone_get_utc_timezone() : nullptr;
        candidates.push_back(
            {-1, t, rdateZone, likelyTimeText(t, rdateZone, zone), masterIndex});
    }
}

// The calendar with the candidate's occurrence taken out.
Component without(icalcomponent *calendar, const Candidate &c)
{
    Component copy(icalcomponent_new_clone(calendar));
    const std::vector<icalcomponent *> events = eventsOf(copy.get());
    icalcomponent *master = nullptr;
    for (icalcomponent *event : events) {
        if (!icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
            master = event;
            break;
        }
    }
    if (c.overrideIndex >= 0) {
        icalcomponent *override = events[size_t(c.overrideIndex)];
        icalcomponent_remove_component(copy.get(), override);
        icalcomponent_free(override);
    }
    if (master) {
        icalproperty *exdate = icalproperty_new_exdate(c.at);
        if (!c.tzid.isEmpty() && !icaltime_is_utc(c.at))
            icalproperty_add_parameter(exdate, icalparameter_new_tzid(c.tzid.constData()));
        icalcomponent_add_property(master, exdate);
    }
    return copy;
}

// Every occurrence of the calendar's events that may give the appointment at
// time: overrides at their own start, and the starts and repeats of the
// others; the likeliest first.
std::vector<Candidate> candidatesOf(icalcomponent *calendar, const QDate &until,
                                    const QTimeZone &zone, const QString &time)
{
    std::vector<Candidate> candidates;
    const std::vector<icalcomponent *> events = eventsOf(calendar);
    for (size_t k = 0; k < events.size(); ++k) {
        icalproperty *id = icalcomponent_get_first_property(events[k], ICAL_RECURRENCEID_PROPERTY);
        if (id)
            candidates.push_back(
                {int(k), icalproperty_get_recurrenceid(id), tzidOf(id), QString(), -1});
        else
            addOccurrences(events[k], int(k), until, zone, candidates);
    }
    for (Candidate &c : candidates) {
        if (c.overrideIndex < 0)
            continue;
        icalproperty *dtstart = icalcomponent_get_first_property(events[size_t(c.overrideIndex)],
                                                                 ICAL_DTSTART_PROPERTY);
        if (dtstart)
            c.guess = likelyTimeText(icalproperty_get_dtstart(dtstart), tzidOf(dtstart), zone);
    }
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&time](const Candidate &c) { return c.guess == time; });
    return candidates;
}

// What changes in a VEVENT to make one of its occurrences another appointment.
class Change
{
public:
    Change(const Appointment &before, const Appointment &after, const QTimeZone &zone,
           icalcomponent *calendar)
        : m_before(before)
        , m_after(after)
        , m_zone(zone)
        , m_calendar(calendar)
    {}

    // Changes the event whose occurrence starts at `start`; false when the
    // new time cannot be written in the event's terms.
    bool apply(icalcomponent *event, icaltimetype start) const
    {
        if (m_after.clientName != m_before.clientName)
            setText(event, ICAL_SUMMARY_PROPERTY, m_after.clientName);
        if (m_after.note != m_before.note)
            setText(event, ICAL_DESCRIPTION_PROPERTY, m_after.note);
        if (m_after.apptTime == m_before.apptTime)
            return true;
        icalproperty *dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        TimeParts t;
        if (!dtstart || !TimeText::read(m_after.apptTime.toUtf8(), t))
            return false;
        const bool utc = icaltime_is_utc(start);
        start.zone = nullptr;
        icaltimetype next = start;
        const QDateTime at(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute), m_zone);
        if (start.is_date && (t.hour != 0 || t.minute != 0)) {
            // A day's event that now has a time: in the schedule's zone.
            next = fields(at, false);
            icalproperty_remove_parameter_by_kind(dtstart, ICAL_TZID_PARAMETER);
            icalproperty_add_parameter(dtstart,
                                       icalparameter_new_tzid(m_zone.id().constData()));
        } else if (start.is_date) {
            next = fields(at, true);
        } else if (utc) {
            next = fields(at.toUTC(), false);
        } else {
            next = inZoneOf(tzidOf(dtstart), at);
        }
        if (!icaltime_is_valid_time(next))
            return false;
        // DTEND keeps its distance from the start on the event's own clock;
        // DURATION stays as it is.
        if (icalproperty *dtend = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
            icaltimetype end = icalproperty_get_dtend(dtend);
            const bool utc = icaltime_is_utc(end);
            end.zone = nullptr;
            icaltimetype moved = icaltime_add(end, icaltime_subtract(asWall(next), start));
            if (start.is_date && !next.is_date) {
                moved = icaltime_add(asWall(next), icaltime_subtract(end, start));
                icalproperty_remove_parameter_by_kind(dtend, ICAL_TZID_PARAMETER);
                icalproperty_add_parameter(dtend,
                                           icalparameter_new_tzid(m_zone.id().constData()));
            }
            moved.is_date = next.is_date;
            if (utc && !moved.is_date)
                moved.zone = icaltimezone_get_utc_timezone();
            icalproperty_set_dtend(dtend, moved);
        }
        icalproperty_set_dtstart(dtstart, next);
        return true;
    }

private:
    static void setText(icalcomponent *event, icalproperty_kind kind, const QString &value)
    {
        while (icalproperty *p = icalcomponent_get_first_property(event, kind)) {
            icalcomponent_remove_property(event, p);
            icalproperty_free(p);
        }
        // An empty text does not read back: it is left out, as the import reads it.
        const QByteArray text = value.toUtf8().replace('\0', ' ');
        if (text.isEmpty())
            return;
        icalcomponent_add_property(event, kind == ICAL_SUMMARY_PROPERTY
                                              ? icalproperty_new_summary(text.constData())
                                              : icalproperty_new_description(text.constData()));
    }

    static icaltimetype fields(const QDateTime &at, bool isDate)
    {
        icaltimetype t = icaltime_null_time();
        t.year = at.date().year();
        t.month = at.date().month();
        t.day = at.date().day();
        t.is_date = isDate;
        if (!isDate) {
            t.hour = at.time().hour();
            t.minute = at.time().minute();
        }
        if (at.timeSpec() == Qt::UTC)
            t.zone = icaltimezone_get_utc_timezone();
        return t;
    }

    static icaltimetype asWall(icaltimetype t)
    {
        t.zone = nullptr;
        return t;
    }

    // The moment at written on the clock of the zone tzid, as the import
    // reads that zone: the system's zone of that name, else the calendar's
    // own VTIMEZONE, else none (a floating time, on the schedule's clock).
    icaltimetype inZoneOf(const QByteArray &tzid, const QDateTime &at) const
    {
        if (tzid.isEmpty())
            return fields(at, false);
        if (QTimeZone::isTimeZoneIdAvailable(tzid))
            return fields(at.toTimeZone(QTimeZone(tzid)), false);
        if (icaltimezone *own = icalcomponent_get_timezone(m_calendar, tzid.constData())) {
            icaltimetype t = fields(at.toUTC(), false);
            icaltimezone_convert_time(&t, icaltimezone_get_utc_timezone(), own);
            t.zone = nullptr;
            return t;
        }
        return fields(at, false);
    }

    const Appointment &m_before;
    const Appointment &m_after;
    QTimeZone m_zone;
    icalcomponent *m_calendar;
};

bool repeats(icalcomponent *event)
{
    return icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
           icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
}

// A RECURRENCE-ID override of the master's occurrence at c.at, made from the
// master with everything it holds but its repeats; null when there is one.
icalcomponent *overrideOf(icalcomponent *calendar, icalcomponent *master, const Candidate &c)
{
    for (icalcomponent *e : eventsOf(calendar)) {
        if (icalproperty *id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY)) {
            icaltimetype existing = icalproperty_get_recurrenceid(id);
            existing.zone = nullptr;
            icaltimetype at = c.at;
            at.zone = nullptr;
            if (icaltime_compare(existing, at) == 0)
                return nullptr;
        }
    }
    icalcomponent *override = icalcomponent_new_clone(master);
    for (const icalproperty_kind kind : {ICAL_RRULE_PROPERTY, ICAL_RDATE_PROPERTY,
                                         ICAL_EXDATE_PROPERTY, ICAL_EXRULE_PROPERTY}) {
        while (icalproperty *p = icalcomponent_get_first_property(override, kind)) {
            icalcomponent_remove_property(override, p);
            icalproperty_free(p);
        }
    }
    icalproperty *id = icalproperty_new_recurrenceid(c.at);
    if (!c.tzid.isEmpty() && !icaltime_is_utc(c.at))
        icalproperty_add_parameter(id, icalparameter_new_tzid(c.tzid.constData()));
    icalcomponent_add_property(override, id);
    icalproperty *dtstart = icalcomponent_get_first_property(override, ICAL_DTSTART_PROPERTY);
    icalproperty *dtend = icalcomponent_get_first_property(override, ICAL_DTEND_PROPERTY);
    icaltimetype start = icalproperty_get_dtstart(dtstart);
    start.zone = nullptr;
    icaltimetype at = c.at;
    at.zone = nullptr;
    if (dtend) {
        icaltimetype end = icalproperty_get_dtend(dtend);
        const bool utc = icaltime_is_utc(end);
        end.zone = nullptr;
        icaltimetype moved = icaltime_add(at, icaltime_subtract(end, start));
        moved.is_date = end.is_date;
        if (utc)
            moved.zone = icaltimezone_get_utc_timezone();
        icalproperty_set_dtend(dtend, moved);
    }
    icalproperty_set_dtstart(dtstart, c.at);
    icalcomponent_add_component(calendar, override);
    return override;
}

} // namespace

namespace ICalendarOccurrences {

AppointmentStore appointmentsOf(const QByteArray &text, const ICalendarImport::Options &options,
                                QString *error, QByteArray *uid)
{
    ImportResult result = ICalendarImport::readNewText(text, AppointmentStore(), options);
    if (error)
        *error = result.error;
    if (uid)
        *uid = result.uid;
    return std::move(result.toAdd);
}

Result withoutAppointments(const QByteArray &text, const AppointmentStore &removed,
                           const ICalendarImport::Options &options)
{
    QString error;
    // The import checks the text first, so libical is handed nothing it refuses.
    const AppointmentStore before = appointmentsOf(text, options, &error);
    if (!error.isEmpty())
        return {{}, error};
    QList<QByteArray> expected = sortedKeys(before);

    LibIcal::init();
    Component calendar(icalparser_parse_string(text.constData()));
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        return {{}, QStringLiteral("the event is not one calendar")};
    const QTimeZone zone = ScheduleZone::of(options.timeZone);

    for (qsizetype r = 1; r <= removed.count(); ++r) {
        const QByteArray key = valueKey(removed, r);
        const auto at = std::lower_bound(expected.begin(), expected.end(), key);
        if (at == expected.end() || *at != key)
            return {{},
                    QStringLiteral("the event has no appointment at %1")
                        .arg(removed.value(AppointmentStore::ApptTime, r))};
        expected.erase(at);

        const QString time = removed.value(AppointmentStore::ApptTime, r);
        const std::vector<Candidate> candidates =
            candidatesOf(calendar.get(), options.until, zone, time);

        bool done = false;
        int tries = 0;
        for (const Candidate &c : candidates) {
            if (++tries > MaxTries)
                break;
            Component tried = without(calendar.get(), c);
            const QByteArray triedText = LibIcal::text(tried.get());
            QString triedError;
            const AppointmentStore after = appointmentsOf(triedText, options, &triedError);
            if (triedError.isEmpty() && sortedKeys(after) == expected) {
                calendar = std::move(tried);
                done = true;
                break;
            }
        }
        if (!done)
            return {
                {},
                QStringLiteral("no occurrence of the event gives the appointment at %1").arg(time)};
    }
    return {LibIcal::text(calendar.get()), {}};
}

} // namespace ICalendarOccurrences

namespace ICalendarOccurrences {

Result withChange(const QByteArray &text, const Appointment &before, const Appointment &after,
                  const ICalendarImport::Options &options)
{
    QString error;
    const AppointmentStore was = appointmentsOf(text, options, &error);
    if (!error.isEmpty())
        return {{}, error};
    QList<QByteArray> expected = sortedKeys(was);
    const QByteArray beforeKey = valueKey(before.clientName.toUtf8(), before.note.toUtf8(),
                                          before.apptTime.toUtf8());
    const auto at = std::lower_bound(expected.begin(), expected.end(), beforeKey);
    if (at == expected.end() || *at != beforeKey)
        return {{}, QStringLiteral("the event has no appointment at %1").arg(before.apptTime)};
    expected.erase(at);
    const QByteArray afterKey =
        valueKey(after.clientName.toUtf8(), after.note.toUtf8(), after.apptTime.toUtf8());
    expected.insert(std::lower_bound(expected.begin(), expected.end(), afterKey), afterKey);

    LibIcal::init();
    const Component calendar(icalparser_parse_string(text.constData()));
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        return {{}, QStringLiteral("the event is not one calendar")};
    const QTimeZone zone = ScheduleZone::of(options.timeZone);
    int tries = 0;
    for (const Candidate &c : candidatesOf(calendar.get(), options.until, zone, before.apptTime)) {
        if (++tries > MaxTries)
            break;
        Component tried(icalcomponent_new_clone(calendar.get()));
        const Change change(before, after, zone, tried.get());
        const std::vector<icalcomponent *> events = eventsOf(tried.get());
        icalcomponent *target = nullptr;
        icaltimetype start = c.at;
        if (c.overrideIndex >= 0) {
            target = events[size_t(c.overrideIndex)];
            if (icalproperty *dtstart =
                    icalcomponent_get_first_property(target, ICAL_DTSTART_PROPERTY))
                start = icalproperty_get_dtstart(dtstart);
        } else if (!repeats(events[size_t(c.masterIndex)])) {
            target = events[size_t(c.masterIndex)];
        } else {
            target = overrideOf(tried.get(), events[size_t(c.masterIndex)], c);
        }
        if (!target || !change.apply(target, start))
            continue;
        const QByteArray triedText = LibIcal::text(tried.get());
        QString triedError;
        const AppointmentStore now = appointmentsOf(triedText, options, &triedError);
        if (triedError.isEmpty() && sortedKeys(now) == expected)
            return {triedText, {}};
    }
    return {{},
            QStringLiteral("no occurrence of the event gives the appointment at %1")
                .arg(before.apptTime)};
}

} // namespace ICalendarOccurrences
