#include "ICalendarImport.h"

#include "AppointmentStore.h"
#include "ExportResult.h"
#include "FileStamp.h"
#include "LibIcal.h"
#include "ReadRegularFile.h"
#include "SingleLine.h"
#include "TimeText.h"
#include "ValueKey.h"

#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QTimeZone>

#include <utility>
#include <vector>

namespace {

using LibIcal::Component;

// Hands the text to libical's parser one line at a time, as fgets would, and
// counts lines, so that an error can name its line.
struct LineSource {
    const char *pos;
    const char *end;
    int nextLine = 1;  // the line the next byte belongs to
    int pieceLine = 1; // the line the last piece handed out belongs to
};

char *nextPiece(char *out, size_t size, void *data)
{
    auto *source = static_cast<LineSource *>(data);
    if (source->pos >= source->end)
        return nullptr;
    source->pieceLine = source->nextLine;
    size_t n = 0;
    while (n + 1 < size && source->pos < source->end) {
        char c = *source->pos++;
        // A lone CR ends a line too; a NUL would end libical's string early.
        if (c == '\r' && (source->pos == source->end || *source->pos != '\n'))
            c = '\n';
        else if (c == '\0')
            c = ' ';
        out[n++] = c;
        if (c == '\n') {
            ++source->nextLine;
            break;
        }
    }
    out[n] = '\0';
    return out;
}

// A line the parser refused.
struct RefusedLine {
    int number;
    QByteArray text;
    bool outside; // before the first BEGIN or after its END
};

QString lineError(int line, const QString &what)
{
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

// libical marks what it could not read with an X-LIC-ERROR property and reads
// on. Its message ends with the text it could not read; an empty value gives
// none and is dropped harmlessly, as are parameters it does not know.
void collectErrors(icalcomponent *component, QList<QByteArray> &messages)
{
    for (icalproperty *p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        const QByteArray message = QByteArray(icalproperty_get_xlicerror(p)).trimmed();
        if (!message.endsWith(':'))
            messages << message;
    }
    for (icalcomponent *c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        collectErrors(c, messages);
}

struct Parsed {
    std::vector<Component> calendars;
    QString error;
};

Parsed parse(QByteArrayView text)
{
    LibIcal::Init();
    Parsed parsed;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    LineSource source{text.data(), text.data() + text.size()};
    const std::unique_ptr<icalparser, decltype(&icalparser_free)> parser(icalparser_new(),
                                                                         icalparser_free);
    icalparser_set_gen_data(parser.get(), &source);
    const icalerrorstate malformed = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);

    std::vector<RefusedLine> refused;
    bool open = false; // between a top-level BEGIN and its END
    int lineNumber = 1;
    int lastLine = 0;
    while (char *line = icalparser_get_line(parser.get(), nextPiece)) {
        const int number = lineNumber;
        // The parser has read the first piece of the next line ahead.
        lineNumber = source.pieceLine;
        lastLine = number;
        icalcomponent *complete = icalparser_add_line(parser.get(), line);
        const icalparser_state state = icalparser_get_state(parser.get());
        if (complete) {
            parsed.calendars.emplace_back(complete);
            open = false;
        } else if (state == ICALPARSER_BEGIN_COMP) {
            open = true;
        } else if (state == ICALPARSER_ERROR) {
            refused.push_back({number, QByteArray(line), !open});
        }
        icalmemory_free_buffer(line);
    }
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, malformed);

    QList<QByteArray> messages;
    for (const Component &calendar : parsed.calendars)
        collectErrors(calendar.get(), messages);
    for (const RefusedLine &line : refused) {
        if (line.outside) {
            // Another kind of file: the start of the line shows which.
            const QString text = QString::fromUtf8(line.text);
            parsed.error = lineError(
                line.number,
                QStringLiteral("this is not iCalendar data: %1")
                    .arg(text.size() > 60 ? text.left(60) + QStringLiteral("...") : text));
            return parsed;
        }
        for (const QByteArray &message : std::as_const(messages)) {
            const QByteArray unread = message.mid(message.lastIndexOf(": ") + 2);
            if (!unread.isEmpty() && line.text.contains(unread)) {
                parsed.error = lineError(line.number, QString::fromUtf8(message));
                return parsed;
            }
        }
    }
    if (open)
        parsed.error =
            lineError(lastLine, QStringLiteral("the file ends before every BEGIN has its END"));
    else if (std::none_of(parsed.calendars.begin(), parsed.calendars.end(), [](const Component &c) {
                 return icalcomponent_isa(c.get()) == ICAL_VCALENDAR_COMPONENT;
             }))
        parsed.error = QStringLiteral("there is no calendar (BEGIN:VCALENDAR) in it");
    return parsed;
}

struct Appointment {
    QString time;
    QString clientName;
    QString note;
};

// The date, hour and minute on this computer's clock at which t falls.
struct WallClock {
    QDate date;
    int hour = 0;
    int minute = 0;

    QString timeText() const
    {
        return TimeText::format(date.year(), date.month(), date.day(), hour, minute);
    }
};

// localZone: this computer's zone id, as QTimeZone::systemTimeZoneId gives it.
WallClock wallClockOf(const icaltimetype &t, const QByteArray &localZone)
{
    if (t.is_date)
        return {QDate(t.year, t.month, t.day)};
    // A floating time, or one in this computer's own zone, is taken as it
    // stands: through a point in time, a time in the hour that the clock
    // skips in spring would move by an hour.
    auto *zone = const_cast<icaltimezone *>(t.zone);
    if (!zone || localZone == icaltimezone_get_location(zone) ||
        localZone == icaltimezone_get_tzid(zone))
        return {QDate(t.year, t.month, t.day), t.hour, t.minute};
    const QDateTime local =
        QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(t, t.zone), Qt::LocalTime);
    return {local.date(), local.time().hour(), local.time().minute()};
}

// Repeats read at most, for one event and in all: a rule that repeats every
// minute or second must not fill the memory.
constexpr size_t MaxRepeatsOfEvent = 10000;
constexpr size_t MaxRepeats = 1000000;

// Turns the events of parsed calendars into appointments and counts what it skips.
class EventReader
{
public:
    EventReader(const QDate &until, ImportResult &result)
        : m_until(until)
        , m_result(result)
        , m_localZone(QTimeZone::systemTimeZoneId())
    {}

    void readCalendar(icalcomponent *calendar);

    std::vector<Appointment> appointments;

private:
    void readEvent(icalcomponent *event, const std::vector<icaltimetype> &overridden);
    // Times of the event's repeats after its start, up to their end or the last day.
    std::vector<icaltimetype> repeats(icalcomponent *event, const icaltimetype &start);
    bool pastLastDay(const icaltimetype &t);
    // False, and the event counted once as cut short, when no more repeats are read.
    bool mayRepeat(size_t repeatsOfEvent, bool &cutShort);
    WallClock wallClock(const icaltimetype &t) const { return wallClockOf(t, m_localZone); }

    QDate m_until;
    ImportResult &m_result;
    QByteArray m_localZone;
    size_t m_repeats = 0;
};

bool EventReader::mayRepeat(size_t repeatsOfEvent, bool &cutShort)
{
    if (repeatsOfEvent < MaxRepeatsOfEvent && m_repeats < MaxRepeats)
        return true;
    if (!std::exchange(cutShort, true))
        ++m_result.cutShort;
    return false;
}

bool EventReader::pastLastDay(const icaltimetype &t)
{
    if (wallClock(t).date <= m_until)
        return false;
    m_result.stoppedAt = m_until;
    return true;
}

void EventReader::readCalendar(icalcomponent *calendar)
{
    // Occurrences that an override of the same UID replaces.
    QHash<QByteArray, std::vector<icaltimetype>> overridden;
    for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (icalproperty *id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY))
            overridden[QByteArray(icalcomponent_get_uid(e))].push_back(
                icalproperty_get_datetime_with_component(id, e));
    }
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        switch (icalcomponent_isa(c)) {
        case ICAL_VEVENT_COMPONENT:
            readEvent(c, overridden.value(QByteArray(icalcomponent_get_uid(c))));
            break;
        case ICAL_VTODO_COMPONENT:
        case ICAL_VJOURNAL_COMPONENT:
        case ICAL_VFREEBUSY_COMPONENT:
            ++m_result.notEvents;
            break;
        default:
            break;
        }
    }
}

std::vector<icaltimetype> EventReader::repeats(icalcomponent *event, const icaltimetype &start)
{
    std::vector<icaltimetype> times;
    bool cutShort = false;
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        icalrecur_iterator *it = icalrecur_iterator_new(icalproperty_get_rrule(p), start);
        if (!it)
            continue; // a rule that no day can meet
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it)) {
            if (pastLastDay(t) || !mayRepeat(times.size(), cutShort))
                break;
            times.push_back(t);
            ++m_repeats;
        }
        icalrecur_iterator_free(it);
    }
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype date = icalproperty_get_rdate(p);
        icaltimetype t = icaltime_is_null_time(date.time) ? date.period.start : date.time;
        t.zone = icalproperty_get_datetime_with_component(p, event).zone;
        if (!pastLastDay(t) && mayRepeat(times.size(), cutShort)) {
            times.push_back(t);
            ++m_repeats;
        }
    }
    return times;
}

void EventReader::readEvent(icalcomponent *event, const std::vector<icaltimetype> &overridden)
{
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
        ++m_result.cancelled;
        return;
    }
    if (!icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY)) {
        ++m_result.noStart;
        return;
    }
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const QString clientName = SingleLine(QString::fromUtf8(icalcomponent_get_summary(event)));
    const QString note = SingleLine(QString::fromUtf8(icalcomponent_get_description(event)));

    // The start is always the first occurrence; an override stands for one
    // occurrence and has no repeats of its own.
    std::vector<icaltimetype> times{start};
    QSet<QString> excluded;
    QSet<QDate> excludedDays;
    if (!icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
        const std::vector<icaltimetype> more = repeats(event, start);
        times.insert(times.end(), more.begin(), more.end());
        std::vector<icaltimetype> exclusions = overridden;
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
            exclusions.push_back(icalproperty_get_datetime_with_component(p, event));
        for (const icaltimetype &t : exclusions) {
            // A date alone leaves out every occurrence on that day.
            if (t.is_date && !start.is_date)
                excludedDays.insert(wallClock(t).date);
            else
                excluded.insert(wallClock(t).timeText());
        }
    }
    for (const icaltimetype &t : times) {
        const WallClock when = wallClock(t);
        const QString timeText = when.timeText();
        if (excludedDays.contains(when.date) || excluded.contains(timeText))
            continue;
        excluded.insert(timeText); // a rule and a date that give the same occurrence
        appointments.push_back({timeText, clientName, note});
    }
}

// Adds what is not in the store yet. An appointment in the store stands for
// one found appointment with the same values, so identical appointments in
// a file are all added once, and never again.
void merge(const std::vector<Appointment> &found, AppointmentStore &store, ImportResult &result)
{
    std::vector<QByteArray> keys;
    keys.reserve(found.size());
    QHash<QByteArray, qsizetype> inStore;
    for (const Appointment &a : found) {
        keys.push_back(ValueKey(a.clientName.toUtf8(), a.note.toUtf8(), a.time.toUtf8()));
        inStore.insert(keys.back(), 0);
    }
    for (qsizetype i = 1; i <= store.count(); ++i) {
        const auto it = inStore.find(ValueKey(store, i));
        if (it != inStore.end())
            ++*it;
    }
    for (size_t k = 0; k < found.size(); ++k) {
        qsizetype &present = inStore[keys[k]];
        if (present > 0) {
            --present;
            ++result.present;
        } else {
            store.append(found[k].clientName, found[k].note, found[k].time);
            ++result.added;
        }
    }
}

ImportResult readText(QByteArrayView text, AppointmentStore &store,
                      const ICalendarImport::Options &options)
{
    ImportResult result;
    const Parsed parsed = parse(text);
    if (!parsed.error.isEmpty()) {
        result.error = parsed.error;
        return result;
    }
    EventReader reader(options.until, result);
    for (const Component &calendar : parsed.calendars) {
        if (icalcomponent_isa(calendar.get()) == ICAL_VCALENDAR_COMPONENT)
            reader.readCalendar(calendar.get());
    }
    merge(reader.appointments, store, result);
    return result;
}

} // namespace

QString ImportResult::Summary(const QString &source) const
{
    QString text = QStringLiteral("Imported \"%1\": %2 added, %3 already in the schedule.")
                       .arg(source, CountOf(added, "appointment", "appointments"))
                       .arg(present);
    QStringList skipped;
    if (cancelled > 0)
        skipped << QStringLiteral("%1 cancelled").arg(cancelled);
    if (notEvents > 0)
        skipped << CountOf(notEvents, "to-do, journal entry or free/busy time",
                           "to-dos, journal entries or free/busy times");
    if (noStart > 0)
        skipped << CountOf(noStart, "event without a start time", "events without a start time");
    if (!skipped.isEmpty())
        text += QStringLiteral(" Skipped %1.").arg(skipped.join(QStringLiteral(", ")));
    if (stoppedAt.isValid())
        text += QStringLiteral(" Repeating events were read up to %1.")
                    .arg(stoppedAt.toString(Qt::ISODate));
    if (cutShort > 0)
        text += QStringLiteral(" Not every time of %1 was read: they repeat too often.")
                    .arg(CountOf(cutShort, "repeating event", "repeating events"));
    return text;
}

namespace ICalendarImport {

ImportResult Read(QIODevice &in, AppointmentStore &store, const Options &options)
{
    return readText(in.readAll(), store, options);
}

ImportResult Read(const QString &path, AppointmentStore &store, const Options &options)
{
    ImportResult result;
    QByteArray text;
    result.error = ReadRegularFile(path, [&text](QByteArrayView piece) {
        text += piece;
        return true;
    });
    if (result.error.isEmpty())
        result = readText(text, store, options);
    if (!result.error.isEmpty())
        result.error = QStringLiteral("Cannot import \"%1\": %2.").arg(path, result.error);
    return result;
}

} // namespace ICalendarImport
