#include "ICalendarExport.h"

#include "AppInfo.h"
#include "AppointmentStore.h"
#include "ChunkedOutput.h"
#include "LibIcal.h"
#include "ScheduleZone.h"
#include "TimeText.h"
#include "ValueKey.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTimeZone>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using LibIcal::Component;

// UIDs from an appointment's values and its ordinal among appointments with
// the same values. Only values that occur more than once need a count, and a
// first pass over small hashes finds those, so a big schedule of distinct
// appointments costs one number each.
class UidMaker
{
public:
    explicit UidMaker(const AppointmentStore &store)
    {
        std::vector<size_t> hashes;
        hashes.reserve(size_t(store.count()));
        for (qsizetype i = 1; i <= store.count(); ++i)
            hashes.push_back(qHash(valueKey(store, i)));
        std::sort(hashes.begin(), hashes.end());
        for (size_t k = 1; k < hashes.size(); ++k) {
            if (hashes[k] == hashes[k - 1])
                m_repeated.insert(hashes[k]);
        }
    }

    QByteArray next(const QByteArray &key)
    {
        const QByteArray digest = ICalendarExport::valueDigest(key);
        int ordinal = 1;
        if (m_repeated.count(qHash(key)))
            ordinal = ++m_seen[digest.toStdString()];
        return ICalendarExport::eventUid(digest, ordinal);
    }

private:
    std::unordered_set<size_t> m_repeated;
    std::unordered_map<std::string, int> m_seen;
};

// The schedule's time zone as libical knows it; null when it does not.
icaltimezone *zoneOf(const QByteArray &timeZone)
{
    const QByteArray id = ScheduleZone::of(timeZone).id();
    return id.isEmpty() ? nullptr : icaltimezone_get_builtin_timezone(id.constData());
}

// The zone's TZID as other calendars write it, "Europe/Berlin": some readers
// take libical's own prefixed TZID for no zone and shift every time by the
// zone's offset.
const char *zoneId(icaltimezone *zone)
{
    const char *location = icaltimezone_get_location(zone);
    return location ? location : icaltimezone_get_tzid(zone);
}

icalproperty *dateTimeProperty(icalproperty *property, icaltimezone *zone)
{
    if (zone && zone != icaltimezone_get_utc_timezone())
        icalproperty_add_parameter(property, icalparameter_new_tzid(zoneId(zone)));
    return property;
}

// A value as libical takes it, a C string: a NUL in it, which iCalendar
// cannot carry, would end it early, so it becomes a space.
QByteArray textValue(QByteArrayView value)
{
    return value.toByteArray().replace('\0', ' ');
}

// The calendar's opening lines, and its last line, between which the events go.
std::pair<QByteArray, QByteArray> calendarFrame(const QString &name, icaltimezone *zone)
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const QByteArray prodid = QByteArrayLiteral("-//") + AppInfo::Name + "//" + AppInfo::Name +
                              ' ' + AppInfo::Version + "//EN";
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(prodid.constData()));
    if (!name.isEmpty()) {
        icalproperty *calName = icalproperty_new_x(name.toUtf8().constData());
        icalproperty_set_x_name(calName, "X-WR-CALNAME");
        icalcomponent_add_property(calendar.get(), calName);
    }
    if (zone && zone != icaltimezone_get_utc_timezone()) {
        icalcomponent *vtimezone = icalcomponent_new_clone(icaltimezone_get_component(zone));
        icalproperty_set_tzid(icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY),
                              zoneId(zone));
        icalcomponent_add_component(calendar.get(), vtimezone);
    }
    const QByteArray text = LibIcal::text(calendar.get());
    const qsizetype end = text.lastIndexOf("END:VCALENDAR");
    return {text.first(end), text.sliced(end)};
}

// The VEVENT of appointment i of the store; null when its time text does not
// read as a date and time. uid is asked only for an event that is made.
template <typename Uid>
Component eventOf(const AppointmentStore &store, qsizetype i, const Uid &uid, icaltimezone *zone,
                  const icaltimetype &stamp, const ICalendarOptions &options)
{
    const icaldurationtype duration = icaldurationtype_from_int(options.minutes * 60);
    TimeParts t;
    if (!TimeText::read(store.utf8(AppointmentStore::ApptTime, i), t))
        return nullptr;
    icaltimetype start = icaltime_null_time();
    start.year = t.year;
    start.month = t.month;
    start.day = t.day;
    start.hour = t.hour;
    start.minute = t.minute;
    start.zone = zone;

    Component event(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    icalcomponent_add_property(event.get(), icalproperty_new_uid(uid().constData()));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event.get(),
                               dateTimeProperty(icalproperty_new_dtstart(start), zone));
    icalcomponent_add_property(
        event.get(), dateTimeProperty(icalproperty_new_dtend(icaltime_add(start, duration)), zone));
    // An empty text value does not read back, so an empty name or note is left out.
    const QByteArray client = textValue(store.utf8(AppointmentStore::ClientName, i));
    if (!client.isEmpty())
        icalcomponent_add_property(event.get(), icalproperty_new_summary(client.constData()));
    const QByteArray note = textValue(store.utf8(AppointmentStore::Note, i));
    if (!note.isEmpty())
        icalcomponent_add_property(event.get(), icalproperty_new_description(note.constData()));
    if (options.alarmMinutes > 0) {
        icalcomponent *alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icaltriggertype trigger{};
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_from_int(-options.alarmMinutes * 60);
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        // A display alarm needs a text: the client's name, else a word.
        const QByteArray text =
            client.isEmpty()
                ? QCoreApplication::translate("ICalendarExport", "Appointment").toUtf8()
                : client;
        icalcomponent_add_property(alarm, icalproperty_new_description(text.constData()));
        icalcomponent_add_component(event.get(), alarm);
    }
    return event;
}

icaltimetype stampOf(const ICalendarOptions &options)
{
    const QDateTime stampTime =
        options.stamp.isValid() ? options.stamp : QDateTime::currentDateTimeUtc();
    return icaltime_from_timet_with_zone(stampTime.toSecsSinceEpoch(), 0,
                                         icaltimezone_get_utc_timezone());
}

} // namespace

namespace ICalendarExport {

ExportResult write(QIODevice &out, const QString &name, const AppointmentStore &store,
                   const ICalendarOptions &options)
{
    LibIcal::init();
    icaltimezone *const zone = zoneOf(options.timeZone);
    const icaltimetype stamp = stampOf(options);

    ExportResult result;
    ChunkedOutput output(out);
    const auto [head, tail] = calendarFrame(name, zone);
    output.append(head);
    UidMaker uids(store);
    for (qsizetype i = 1; i <= store.count(); ++i) {
        const Component event = eventOf(
            store, i, [&] { return uids.next(valueKey(store, i)); }, zone, stamp, options);
        if (!event) {
            ++result.skipped;
            continue;
        }
        output.append(LibIcal::text(event.get()));
        ++result.written;
    }
    output.append(tail);
    if (!output.flush())
        result.error = output.error();
    return result;
}

QByteArray valueDigest(QByteArrayView valueKey)
{
    return QCryptographicHash::hash(valueKey, QCryptographicHash::Sha1);
}

QByteArray eventUid(const QByteArray &digest, int rank)
{
    return digest.toHex() + '-' + QByteArray::number(rank) + "@moxtrel";
}

QByteArray eventText(const AppointmentStore &store, qsizetype i, const QByteArray &uid,
                     const ICalendarOptions &options)
{
    LibIcal::init();
    icaltimezone *const zone = zoneOf(options.timeZone);
    const Component event =
        eventOf(store, i, [&uid] { return uid; }, zone, stampOf(options), options);
    if (!event)
        return {};
    const auto [head, tail] = calendarFrame(QString(), zone);
    return head + LibIcal::text(event.get()) + tail;
}

} // namespace ICalendarExport
