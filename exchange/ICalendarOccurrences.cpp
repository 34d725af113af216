#include "ICalendarOccurrences.h"

#include "LibIcal.h"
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
    QString guess; // the time text it most likely reads as here
};

// The time text a time most likely reads as on this computer's clock. Only
// the order of the tries depends on it: every try is checked by the import.
QString likelyTimeText(icaltimetype t, const QByteArray &tzid)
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
    else if (zones.contains(tzid) && tzid != QTimeZone::systemTimeZoneId())
        at = QDateTime(date, QTime(t.hour, t.minute), QTimeZone(tzid));
    const QDateTime local = at.isValid() ? at.toLocalTime() : QDateTime();
    if (!local.isValid())
        return TimeText::format(date.year(), date.month(), date.day(), t.hour, t.minute);
    return TimeText::format(local.date().year(), local.date().month(), local.date().day(),
                            local.time().hour(), local.time().minute());
}

// The start and repeats of the event, as places to put an EXDATE.
void addOccurrences(icalcomponent *master, const QDate &until, std::vector<Candidate> &candidates)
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
        candidates.push_back({-1, t, tzid, likelyTimeText(t, tzid)});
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
        candidates.push_back({-1, t, rdateZone, likelyTimeText(t, rdateZone)});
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

    for (qsizetype r = 1; r <= removed.count(); ++r) {
        const QByteArray key = valueKey(removed, r);
        const auto at = std::lower_bound(expected.begin(), expected.end(), key);
        if (at == expected.end() || *at != key)
            return {{},
                    QStringLiteral("the event has no appointment at %1")
                        .arg(removed.value(AppointmentStore::ApptTime, r))};
        expected.erase(at);

        std::vector<Candidate> candidates;
        const std::vector<icalcomponent *> events = eventsOf(calendar.get());
        for (size_t k = 0; k < events.size(); ++k) {
            icalproperty *id =
                icalcomponent_get_first_property(events[k], ICAL_RECURRENCEID_PROPERTY);
            if (id)
                candidates.push_back(
                    {int(k), icalproperty_get_recurrenceid(id), tzidOf(id), QString()});
            else
                addOccurrences(events[k], options.until, candidates);
        }
        // An override is taken out at its own start; it shows at that time.
        for (Candidate &c : candidates) {
            if (c.overrideIndex < 0)
                continue;
            icalproperty *dtstart = icalcomponent_get_first_property(
                events[size_t(c.overrideIndex)], ICAL_DTSTART_PROPERTY);
            if (dtstart)
                c.guess = likelyTimeText(icalproperty_get_dtstart(dtstart), tzidOf(dtstart));
        }
        const QString time = removed.value(AppointmentStore::ApptTime, r);
        std::stable_partition(candidates.begin(), candidates.end(),
                              [&time](const Candidate &c) { return c.guess == time; });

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
