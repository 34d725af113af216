#include "ICalendarImport.h"

#include "ExportResult.h"
#include "FileStamp.h"
#include "LibIcal.h"
#include "ReadRegularFile.h"
#include "ScheduleZone.h"
#include "SingleLine.h"
#include "TimeText.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using LibIcal::Component;

// Deeper components are refused before libical sees them: it frees a
// component's children by recursion, which a deep enough file overflows.
constexpr int MaxDepth = 100;
// Repeats read at most, for one event and in all: a rule that repeats every
// minute or second must not fill the memory.
constexpr size_t MaxRepeatsOfEvent = 10000;
constexpr size_t MaxRepeats = 1000000;
// libical follows a rule one step of its frequency (and BY parts) at a time,
// a few microseconds each, whether the step matches or not: steps are
// bounded, for one event and in all, and so is the time spent on rules.
constexpr double MaxStepsOfEvent = 100000;
constexpr double MaxSteps = 1000000;
constexpr qint64 MaxRuleMilliseconds = 3000;
// libical works out a zone's changes up to this year at most, and from the
// start again whenever it is asked about a later year than it has.
constexpr int LastZoneYear = 2582;
// A file's own zones are used only while their changes up to that year, and
// their text, stay within these.
constexpr double MaxZoneChanges = 50000;
constexpr double MaxZoneChangesInAll = 100000;
constexpr qsizetype MaxZoneText = 1 << 20;
// libical keeps a whole component, each property at a few hundred bytes, and
// copies a value three times as it reads it: the lines of one component, the
// calendar's own included, and the length of a line are bounded before it is
// handed any, so that its memory stays a constant beside the text's.
constexpr qsizetype MaxLinesOfComponent = 20000;
constexpr qsizetype MaxLineBytes = 1 << 20;

QString stopped()
{
    return QCoreApplication::translate("ICalendarImport", "the import was stopped");
}

QString lineError(int line, const QString &what)
{
    return QCoreApplication::translate("ICalendarImport", "line %1: %2").arg(line).arg(what);
}

// What libical takes for a space around a line or a value.
bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The lines of the text, unfolded and numbered, as libical's parser wants
// them: without the spaces at their end, which are kept apart. libical's own
// line reader would drop them.
class Lines
{
public:
    explicit Lines(QByteArrayView text)
        : m_start(text.data())
        , m_pos(text.data())
        , m_end(text.data() + text.size())
    {}

    bool next()
    {
        if (m_pos == m_end)
            return false;
        // A long line's room is given back rather than kept for the rest.
        if (m_line.capacity() > LongLine)
            m_line = QByteArray();
        m_line.resize(0);
        m_tooLong = false;
        m_number = m_nextNumber;
        for (;;) {
            const char *end = m_pos;
            while (end != m_end && *end != '\r' && *end != '\n')
                ++end;
            // Past the bound only the line's end is looked for.
            const qsizetype room = MaxLineBytes - m_line.size();
            m_tooLong = m_tooLong || end - m_pos > room;
            m_line.append(m_pos, std::min<qsizetype>(end - m_pos, room));
            m_pos = end;
            if (m_pos == m_end)
                break;
            // CR LF, or a lone CR or LF, ends a line.
            m_pos += *m_pos == '\r' && m_pos + 1 != m_end && m_pos[1] == '\n' ? 2 : 1;
            ++m_nextNumber;
            // A line that begins with a space or a tab goes on the one before.
            if (m_pos == m_end || (*m_pos != ' ' && *m_pos != '\t'))
                break;
            ++m_pos;
        }
        // A NUL would end libical's string early.
        m_line.replace('\0', ' ');
        qsizetype n = m_line.size();
        while (n > 0 && isBlank(m_line[n - 1]))
            --n;
        m_trailing = m_line.sliced(n);
        m_line.truncate(n);
        return true;
    }
    char *line() { return m_line.data(); }
    // Whether the line is longer than MaxLineBytes; line() has its start.
    bool tooLong() const { return m_tooLong; }
    // The spaces the line ended in.
    const QByteArray &trailing() const { return m_trailing; }
    int number() const { return m_number; }
    qsizetype bytesRead() const { return m_pos - m_start; }

private:
    static constexpr qsizetype LongLine = 1 << 20;

    const char *m_start;
    const char *m_pos;
    const char *m_end;
    QByteArray m_line;
    QByteArray m_trailing;
    int m_number = 0;
    int m_nextNumber = 1;
    bool m_tooLong = false;
};

enum class Tag { Property, Begin, End };

// Whether the line's name, before the first ':' or ';', is name, as libical compares it.
bool named(const char *line, const char *name)
{
    const size_t n = qstrlen(name);
    return qstrnicmp(line, name, n) == 0 && (line[n] == ':' || line[n] == ';');
}

Tag tagOf(const char *line)
{
    return named(line, "BEGIN") ? Tag::Begin : named(line, "END") ? Tag::End : Tag::Property;
}

// What follows the first ':' outside double quotes: a parameter may hold one.
QByteArrayView valueOf(const char *line)
{
    bool quoted = false;
    for (const char *p = line; *p; ++p) {
        if (*p == '"')
            quoted = !quoted;
        else if (*p == ':' && !quoted)
            return QByteArrayView(p + 1);
    }
    return {};
}

bool isComponent(const char *beginLine, const char *name)
{
    return valueOf(beginLine).compare(name, Qt::CaseInsensitive) == 0;
}

// Splits iCalendar text into what libical is handed one piece at a time: the
// lines of each top-level component itself (its BEGIN, properties and END)
// and each component within one, whole. Nothing deeper than MaxDepth is
// handed on.
class Walk
{
public:
    virtual ~Walk() = default;

    // An empty text, or why the walk stopped. Progress goes from `from` to
    // `to` thousandths over the text.
    QString run(QByteArrayView text, const ICalendarImport::Progress &progress, int from, int to);

protected:
    // A line outside any component (depth 0) or of a top-level one itself (1).
    virtual void topLine(char *line, int number, Tag tag, int depth) = 0;
    // A line of a component within the top-level one; depth 1 for its own
    // BEGIN, properties and END.
    virtual void innerLine(char *line, int number, Tag tag, int depth) = 0;
    // True once the walk need go no further.
    virtual bool done() const { return false; }

    const QByteArray *m_trailing = nullptr; // the spaces the current line ended in
    int m_top = -1;      // the top-level component the lines belong to, counted from 0
    bool m_open = false; // the text ended inside a component
    int m_lastLine = 0;
};

QString Walk::run(QByteArrayView text, const ICalendarImport::Progress &progress, int from, int to)
{
    constexpr qsizetype ProgressStep = 256 * 1024;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    Lines lines(text);
    int depth = 0;
    qsizetype reported = 0;
    qsizetype topLines = 0;   // of the top-level component the lines belong to
    qsizetype innerLines = 0; // of the component within it, nested ones included
    while (!done() && lines.next()) {
        if (progress && lines.bytesRead() - reported >= ProgressStep) {
            reported = lines.bytesRead();
            if (!progress(from + int((to - from) * (double(reported) / double(text.size())))))
                return stopped();
        }
        char *line = lines.line();
        const int number = lines.number();
        m_trailing = &lines.trailing();
        m_lastLine = number;
        const Tag tag = tagOf(line);
        if (tag == Tag::Begin && depth == MaxDepth)
            return lineError(number,
                             QCoreApplication::translate("ICalendarImport",
                                                         "components are nested more than %1 deep")
                                 .arg(MaxDepth));
        const bool top = depth == 0 || (depth == 1 && tag != Tag::Begin);
        if (top && depth == 0 && tag == Tag::Begin)
            topLines = 0;
        else if (!top && depth == 1 && tag == Tag::Begin)
            innerLines = 0;
        if (++(top ? topLines : innerLines) > MaxLinesOfComponent)
            return lineError(number, QCoreApplication::translate(
                                         "ICalendarImport",
                                         "a component has more than %1 lines, more than any "
                                         "appointment needs")
                                         .arg(MaxLinesOfComponent));
        if (lines.tooLong()) {
            // What the import never reads goes unread: an attachment, an
            // extension. Anything else that long is no appointment's.
            if (tag != Tag::Property || !(named(line, "ATTACH") || qstrnicmp(line, "X-", 2) == 0))
                return lineError(number, QCoreApplication::translate(
                                             "ICalendarImport",
                                             "the line is longer than %1 MB, more than any "
                                             "appointment needs")
                                             .arg(MaxLineBytes >> 20));
            continue;
        }
        if (top) {
            if (depth == 0 && tag == Tag::Begin)
                ++m_top;
            topLine(line, number, tag, depth);
        } else {
            innerLine(line, number, tag, tag == Tag::Begin ? depth : depth - 1);
        }
        if (tag == Tag::Begin)
            ++depth;
        else if (tag == Tag::End && depth > 0)
            --depth;
    }
    m_open = depth > 0;
    return {};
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
    // No deeper than MaxDepth.
    for (icalcomponent *c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        collectErrors(c, messages);
}

// One of libical's parsers, and the lines it refused, so that an error can
// name its line.
class Parser
{
public:
    // Hands the parser a line; the component it completes, if any.
    Component add(char *line, int number)
    {
        icalcomponent *complete = icalparser_add_line(m_parser.get(), line);
        m_refusedLast = icalparser_get_state(m_parser.get()) == ICALPARSER_ERROR;
        if (m_refusedLast)
            m_refused.push_back({number, QByteArray(line)});
        return Component(complete);
    }
    bool refused() const { return !m_refused.empty(); }
    // The line just added, when the parser refused it.
    const QByteArray *refusedLast() const
    {
        return m_refusedLast ? &m_refused.back().text : nullptr;
    }

    // The first of the refused lines that the component's errors explain,
    // if any, naming its line; the refusals are forgotten.
    std::pair<int, QString> error(icalcomponent *component)
    {
        std::pair<int, QString> error;
        if (!m_refused.empty()) {
            QList<QByteArray> messages;
            collectErrors(component, messages);
            error = firstExplained(messages);
            m_refused.clear();
        }
        return error;
    }

private:
    struct Refused {
        int number;
        QByteArray text;
    };

    std::pair<int, QString> firstExplained(const QList<QByteArray> &messages) const
    {
        for (const Refused &line : m_refused) {
            for (const QByteArray &message : messages) {
                const QByteArray unread = message.mid(message.lastIndexOf(": ") + 2);
                if (!unread.isEmpty() && line.text.contains(unread))
                    return {line.number, lineError(line.number, QString::fromUtf8(message))};
            }
        }
        return {};
    }

    std::unique_ptr<icalparser, decltype(&icalparser_free)> m_parser{icalparser_new(),
                                                                     icalparser_free};
    std::vector<Refused> m_refused;
    bool m_refusedLast = false;
};

// The date, hour and minute on this computer's clock at which a time falls.
struct WallClock {
    QDate date;
    int hour = 0;
    int minute = 0;

    QString timeText() const
    {
        return TimeText::format(date.year(), date.month(), date.day(), hour, minute);
    }
};

// Where a time stands. libical is only ever given the wall-clock fields:
// handed a zoned time it would look the TZID up, as a file name among others.
struct Zone {
    enum Kind { Floating, Utc, System, File } kind = Floating;
    QTimeZone system;
    icaltimezone *file = nullptr;
    bool local = false; // this computer's own zone: the time is taken as written
};

struct Time {
    icaltimetype at; // the wall-clock fields; zone is not used
    Zone zone;
};

struct ZoneFree {
    void operator()(icaltimezone *zone) const { icaltimezone_free(zone, 1); }
};

// A RECURRENCE-ID as read before the zones are all known.
struct RawOverride {
    QByteArray uid;
    icaltimetype at;
    QByteArray tzid;
};

// An occurrence an override or EXDATE leaves out.
struct Exclusion {
    WallClock at;
    bool isDate;
};

// What one top-level component defines for the events in it.
struct Definitions {
    std::vector<std::unique_ptr<icaltimezone, ZoneFree>> owned;
    QHash<QByteArray, icaltimezone *> zones; // the file's own zones that are used, by TZID
    std::vector<RawOverride> overrides;
    QHash<QByteArray, std::vector<Exclusion>> overridden; // by UID
};

// The zone names the system's time-zone database lists.
const QSet<QByteArray> &systemZones()
{
    static const QSet<QByteArray> zones = [] {
        const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        return QSet<QByteArray>(ids.begin(), ids.end());
    }();
    return zones;
}

// Turns times as a file writes them into the wall clock of the schedule's zone.
class Clocks
{
public:
    explicit Clocks(const QTimeZone &target)
        : m_localZone(target.id())
        , m_target(target)
    {}

    Zone zoneOf(const icaltimetype &t, const char *tzid, const Definitions &definitions)
    {
        Zone zone;
        if (t.is_date)
            return zone;
        if (icaltime_is_utc(t)) {
            zone.kind = Zone::Utc;
            return zone;
        }
        if (!tzid || !*tzid)
            return zone;
        const QByteArray id(tzid);
        if (icaltimezone *file = definitions.zones.value(id)) {
            const char *location = icaltimezone_get_location(file);
            zone.kind = Zone::File;
            zone.file = file;
            zone.local = m_localZone == id || (location && m_localZone == location);
        } else if (systemZones().contains(id)) {
            zone.kind = Zone::System;
            auto it = m_systemZones.find(id);
            if (it == m_systemZones.end())
                it = m_systemZones.insert(id, QTimeZone(id));
            zone.system = *it;
            zone.local = m_localZone == id;
        }
        return zone;
    }

    Time timeOf(icalproperty *property, const icaltimetype &t, const Definitions &definitions)
    {
        icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
        return {t, zoneOf(t, tzid ? icalparameter_get_tzid(tzid) : nullptr, definitions)};
    }

    // The wall clock here at the time. A floating time, or one in this
    // computer's own zone, is taken as it stands: through a point in time, a
    // time in the hour that the clock skips in spring would move by an hour.
    WallClock wallClock(const Time &time) const
    {
        const icaltimetype &t = time.at;
        const QDate date(t.year, t.month, t.day);
        if (t.is_date)
            return {date};
        if (time.zone.kind == Zone::Floating || time.zone.local)
            return {date, t.hour, t.minute};
        const QTime clock(t.hour, t.minute, std::min(t.second, 59));
        QDateTime at;
        switch (time.zone.kind) {
        case Zone::Utc:
            at = QDateTime(date, clock, Qt::UTC);
            break;
        case Zone::System:
            at = QDateTime(date, clock, time.zone.system);
            break;
        default:
            at = QDateTime(date, clock, Qt::UTC).addSecs(-fileOffset(time.zone.file, t));
            break;
        }
        const QDateTime local = at.toTimeZone(m_target);
        if (!local.isValid())
            return {date, t.hour, t.minute};
        return {local.date(), local.time().hour(), local.time().minute()};
    }

    // The UTC offset of a file's own zone at a wall-clock time. Later years
    // take the offset of the same day in the last year libical works out.
    static int fileOffset(icaltimezone *zone, icaltimetype t)
    {
        t.year = std::clamp(t.year, 1, LastZoneYear);
        t.zone = nullptr;
        return icaltimezone_get_utc_offset(zone, &t, nullptr);
    }

    // A rule's UNTIL on the wall clock of the zone of its start.
    icaltimetype untilOnClockOf(icaltimetype until, const Zone &zone)
    {
        if (!until.is_date && icaltime_is_utc(until) &&
            (zone.kind == Zone::System || zone.kind == Zone::File)) {
            const QDateTime utc(QDate(until.year, until.month, until.day),
                                QTime(until.hour, until.minute, std::min(until.second, 59)),
                                Qt::UTC);
            QDateTime there;
            if (zone.kind == Zone::System)
                there = utc.toTimeZone(zone.system);
            else
                there = utc.addSecs(fileOffset(zone.file, until)).toUTC();
            if (there.isValid()) {
                until.year = there.date().year();
                until.month = there.date().month();
                until.day = there.date().day();
                until.hour = there.time().hour();
                until.minute = there.time().minute();
                until.second = there.time().second();
            }
        }
        until.zone = nullptr;
        return until;
    }

private:
    QByteArray m_localZone;
    QTimeZone m_target;
    QHash<QByteArray, QTimeZone> m_systemZones;
};

// How many entries a BY list of a rule holds.
int listSize(const short *list, int size)
{
    int n = 0;
    while (n < size && list[n] != ICAL_RECURRENCE_ARRAY_MAX)
        ++n;
    return n;
}

// At most how many times libical looks at per second of the span a rule is
// followed over: one per step of its frequency, times the entries of the BY
// lists that it walks within each step.
double stepsPerSecond(const icalrecurrencetype &r)
{
    const auto entries = [](const short *list, int size) {
        return double(std::max(1, listSize(list, size)));
    };
    const double clock = entries(r.by_hour, ICAL_BY_HOUR_SIZE) *
                         entries(r.by_minute, ICAL_BY_MINUTE_SIZE) *
                         entries(r.by_second, ICAL_BY_SECOND_SIZE);
    constexpr double Day = 86400;
    double perStep = 1;
    double step = 1;
    switch (r.freq) {
    case ICAL_SECONDLY_RECURRENCE:
        break;
    case ICAL_MINUTELY_RECURRENCE:
        perStep = entries(r.by_second, ICAL_BY_SECOND_SIZE);
        step = 60;
        break;
    case ICAL_HOURLY_RECURRENCE:
        perStep =
            entries(r.by_minute, ICAL_BY_MINUTE_SIZE) * entries(r.by_second, ICAL_BY_SECOND_SIZE);
        step = 3600;
        break;
    case ICAL_DAILY_RECURRENCE:
        perStep = clock;
        step = Day;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        perStep = entries(r.by_day, ICAL_BY_DAY_SIZE) * clock;
        step = 7 * Day;
        break;
    case ICAL_MONTHLY_RECURRENCE:
        perStep = 31 * clock;
        step = 28 * Day;
        break;
    default:
        perStep = 366 * clock;
        step = 365 * Day;
        break;
    }
    return perStep / (step * std::max<short>(1, r.interval));
}

// At most how many changes libical makes of one STANDARD or DAYLIGHT part of a
// VTIMEZONE up to LastZoneYear; infinity for a rule more frequent than
// yearly, which no time zone has.
double changesOf(icalcomponent *observance)
{
    icalproperty *start = icalcomponent_get_first_property(observance, ICAL_DTSTART_PROPERTY);
    if (!start)
        return 0; // libical leaves it out
    const int firstYear = icalproperty_get_dtstart(start).year;
    double changes = 1 + icalcomponent_count_properties(observance, ICAL_RDATE_PROPERTY);
    for (icalproperty *p = icalcomponent_get_first_property(observance, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(observance, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype r = icalproperty_get_rrule(p);
        if (r.freq != ICAL_YEARLY_RECURRENCE)
            return INFINITY;
        const auto entries = [](const short *list, int size) { return listSize(list, size); };
        const int months = entries(r.by_month, ICAL_BY_MONTH_SIZE);
        double days = 1;
        if (const int n = entries(r.by_year_day, ICAL_BY_YEARDAY_SIZE))
            days = n;
        else if (const int n = entries(r.by_month_day, ICAL_BY_MONTHDAY_SIZE))
            days = double(n) * (months ? months : 12);
        else if (const int n = entries(r.by_week_no, ICAL_BY_WEEKNO_SIZE))
            days = 7.0 * n;
        else if (const int n = entries(r.by_day, ICAL_BY_DAY_SIZE))
            days = double(n) * (months ? 5.0 * months : 53);
        else if (months)
            days = months;
        const double perYear = days * std::max(1, entries(r.by_hour, ICAL_BY_HOUR_SIZE)) *
                               std::max(1, entries(r.by_minute, ICAL_BY_MINUTE_SIZE)) *
                               std::max(1, entries(r.by_second, ICAL_BY_SECOND_SIZE));
        const int lastYear =
            icaltime_is_null_time(r.until) ? LastZoneYear : std::min(r.until.year, LastZoneYear);
        double n = std::max(0, lastYear - firstYear + 1) * perYear;
        if (r.count > 0)
            n = std::min(n, double(r.count));
        changes += n;
    }
    return changes;
}

double changesOfZone(icalcomponent *vtimezone)
{
    double changes = 0;
    for (icalcomponent *c = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(c) == ICAL_XSTANDARD_COMPONENT ||
            icalcomponent_isa(c) == ICAL_XDAYLIGHT_COMPONENT)
            changes += changesOf(c);
    }
    return changes;
}

// The first pass: the file's own zones that are used, and the occurrences
// that overrides replace, for each top-level component, so that events read
// later find them wherever they stand in the file.
class Definer : public Walk
{
public:
    std::vector<Definitions> definitions;

private:
    void topLine(char *, int, Tag tag, int depth) override
    {
        if (tag == Tag::Begin && depth == 0)
            definitions.emplace_back();
    }
    void innerLine(char *line, int number, Tag tag, int depth) override;

    void addZone(Component vtimezone);
    void addOverride();

    enum { Other, Zone, Event } m_kind = Other;
    Parser m_zone;
    qsizetype m_zoneText = 0;
    double m_zoneChanges = 0;
    // An event's UID and RECURRENCE-ID lines.
    QByteArray m_uid;
    QByteArray m_recurrenceId;
};

void Definer::innerLine(char *line, int number, Tag tag, int depth)
{
    if (tag == Tag::Begin && depth == 1) {
        m_kind = isComponent(line, "VTIMEZONE") ? Zone
                 : isComponent(line, "VEVENT")  ? Event
                                                : Other;
        m_uid.clear();
        m_recurrenceId.clear();
    }
    if (m_kind == Zone) {
        m_zoneText += qstrlen(line);
        if (m_zoneText > MaxZoneText) {
            // Not used: libical is given no more of it.
            m_zone = Parser();
            m_kind = Other;
        } else if (Component zone = m_zone.add(line, number))
            addZone(std::move(zone));
    } else if (m_kind == Event && depth == 1) {
        if (tag == Tag::Property && m_uid.isEmpty() && named(line, "UID"))
            m_uid = line;
        else if (tag == Tag::Property && m_recurrenceId.isEmpty() && named(line, "RECURRENCE-ID"))
            m_recurrenceId = line;
        else if (tag == Tag::End && !m_recurrenceId.isEmpty())
            addOverride();
    }
}

void Definer::addZone(Component vtimezone)
{
    m_zone.error(vtimezone.get()); // the second pass tells
    Definitions &here = definitions.back();
    icalproperty *id = icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY);
    const QByteArray tzid(id ? icalproperty_get_tzid(id) : nullptr);
    // A zone the system knows keeps the system's rules; a zone that is
    // already there keeps its first definition.
    if (tzid.isEmpty() || systemZones().contains(tzid) || here.zones.contains(tzid))
        return;
    const double changes = changesOfZone(vtimezone.get());
    if (changes > MaxZoneChanges || m_zoneChanges + changes > MaxZoneChangesInAll)
        return; // its times are floating
    m_zoneChanges += changes;
    std::unique_ptr<icaltimezone, ZoneFree> zone(icaltimezone_new());
    if (!zone || !icaltimezone_set_component(zone.get(), vtimezone.get()))
        return;
    vtimezone.release(); // the zone owns it now
    // Every change worked out at once: asked about a later year than it has,
    // libical would work them all out again.
    icaltimetype last = icaltime_null_time();
    last.year = LastZoneYear;
    last.month = 12;
    last.day = 31;
    Clocks::fileOffset(zone.get(), last);
    here.zones.insert(tzid, zone.get());
    here.owned.push_back(std::move(zone));
}

void Definer::addOverride()
{
    QByteArray text = "BEGIN:VEVENT\n" + m_uid + '\n' + m_recurrenceId + "\nEND:VEVENT\n";
    const Component event(icalparser_parse_string(text.constData()));
    icalproperty *id =
        event ? icalcomponent_get_first_property(event.get(), ICAL_RECURRENCEID_PROPERTY) : nullptr;
    if (!id)
        return;
    icalparameter *tzid = icalproperty_get_first_parameter(id, ICAL_TZID_PARAMETER);
    definitions.back().overrides.push_back(
        {QByteArray(icalcomponent_get_uid(event.get())), icalproperty_get_recurrenceid(id),
         tzid ? QByteArray(icalparameter_get_tzid(tzid)) : QByteArray()});
}

// The spaces around the value of SUMMARY or DESCRIPTION, which libical drops
// along with a value of spaces alone: they are taken from the line.
struct Padding {
    bool seen = false;
    bool blank = false; // the value is spaces alone
    QByteArray lead;
    QByteArray trail;

    void read(const char *line, const QByteArray &trailing)
    {
        seen = true;
        const QByteArrayView value = valueOf(line);
        qsizetype n = 0;
        while (n < value.size() && isBlank(value[n]))
            ++n;
        blank = n == value.size();
        lead = value.first(n).toByteArray();
        trail = trailing;
    }

    QString around(const char *libicalValue) const
    {
        if (blank)
            return singleLine(QString::fromUtf8(lead + trail));
        if (lead.isEmpty() && trail.isEmpty()) // no copy of a long value
            return singleLine(QString::fromUtf8(libicalValue));
        return singleLine(QString::fromUtf8(lead + QByteArray(libicalValue) + trail));
    }
};

// Turns events into appointments and counts what it skips.
class EventReader
{
public:
    EventReader(const ICalendarImport::Options &options, ImportResult &result,
                AppointmentStore &found)
        : m_until(options.until)
        , m_result(result)
        , m_found(found)
        , m_clocks(ScheduleZone::of(options.timeZone))
    {}

    void readEvent(icalcomponent *event, const Definitions &definitions, const Padding &summary,
                   const Padding &description);
    // Turns the RECURRENCE-IDs read into the occurrences they replace.
    void resolveOverrides(Definitions &definitions);

private:
    void repeats(icalcomponent *event, const Time &start, const Definitions &definitions,
                 std::vector<WallClock> &times);
    void followRule(icalrecurrencetype rule, const Time &start, std::vector<WallClock> &times);
    bool pastLastDay(const WallClock &t);
    // False, and the event counted once as cut short, when no more repeats are read.
    bool mayRepeat(size_t repeatsOfEvent);
    void ruleCut();

    QDate m_until;
    ImportResult &m_result;
    AppointmentStore &m_found;
    Clocks m_clocks;
    size_t m_repeats = 0;
    double m_steps = 0;
    qint64 m_ruleMilliseconds = 0;
    // Of the event being read:
    bool m_cutShort = false;
    bool m_ruleCut = false;
};

bool EventReader::mayRepeat(size_t repeatsOfEvent)
{
    if (repeatsOfEvent < MaxRepeatsOfEvent && m_repeats < MaxRepeats)
        return true;
    if (!std::exchange(m_cutShort, true))
        ++m_result.cutShort;
    return false;
}

void EventReader::ruleCut()
{
    if (!std::exchange(m_ruleCut, true))
        ++m_result.rulesCut;
}

bool EventReader::pastLastDay(const WallClock &t)
{
    if (t.date <= m_until)
        return false;
    m_result.stoppedAt = m_until;
    return true;
}

void EventReader::followRule(icalrecurrencetype rule, const Time &start,
                             std::vector<WallClock> &times)
{
    if (m_steps >= MaxSteps || m_ruleMilliseconds >= MaxRuleMilliseconds) {
        ruleCut();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    icaltimetype from = start.at;
    from.zone = nullptr;
    if (!icaltime_is_null_time(rule.until))
        rule.until = m_clocks.untilOnClockOf(rule.until, start.zone);

    // The rule is followed no further than its steps allow, nor far past the
    // last day: two days cover any zone's distance from ours.
    const double rate = stepsPerSecond(rule);
    const double span = std::min(std::min(MaxStepsOfEvent, MaxSteps - m_steps) / rate, 1e11);
    icaltimetype stepsEnd = from;
    icaltime_adjust(&stepsEnd, int(span / 86400), 0, 0,
                    from.is_date ? 0 : int(std::fmod(span, 86400)));
    icaltimetype lastDayEnd = icaltime_null_time();
    lastDayEnd.year = m_until.year();
    lastDayEnd.month = m_until.month();
    lastDayEnd.day = m_until.day();
    lastDayEnd.is_date = from.is_date;
    icaltime_adjust(&lastDayEnd, 2, 0, 0, 0);
    const bool stepsBind = icaltime_compare(stepsEnd, lastDayEnd) < 0;
    const icaltimetype windowEnd = stepsBind ? stepsEnd : lastDayEnd;
    bool windowed = false;
    if (icaltime_is_null_time(rule.until) || icaltime_compare(windowEnd, rule.until) < 0) {
        rule.until = windowEnd;
        windowed = true;
    }

    icalrecur_iterator *it = icalrecur_iterator_new(rule, from);
    if (!it)
        return; // a rule that no day can meet
    int returned = 0;
    icaltimetype reached = from;
    bool ended = false;
    for (;;) {
        if (m_ruleMilliseconds + clock.elapsed() >= MaxRuleMilliseconds) {
            ruleCut();
            break;
        }
        const icaltimetype t = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(t)) {
            ended = true;
            break;
        }
        ++returned;
        reached = t;
        const WallClock when = m_clocks.wallClock({t, start.zone});
        if (pastLastDay(when) || !mayRepeat(times.size()))
            break;
        times.push_back(when);
        ++m_repeats;
    }
    icalrecur_iterator_free(it);

    if (ended && windowed)
        reached = windowEnd;
    m_steps +=
        rate * double(std::max<time_t>(0, icaltime_as_timet(reached) - icaltime_as_timet(from)));
    m_ruleMilliseconds += clock.elapsed();
    if (ended && windowed && !(rule.count > 0 && returned >= rule.count)) {
        // The window closed before the rule ended.
        if (stepsBind)
            ruleCut();
        else
            m_result.stoppedAt = m_until;
    }
}

void EventReader::repeats(icalcomponent *event, const Time &start, const Definitions &definitions,
                          std::vector<WallClock> &times)
{
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY))
        followRule(icalproperty_get_rrule(p), start, times);
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype date = icalproperty_get_rdate(p);
        const icaltimetype t = icaltime_is_null_time(date.time) ? date.period.start : date.time;
        const WallClock when = m_clocks.wallClock(m_clocks.timeOf(p, t, definitions));
        if (!pastLastDay(when) && mayRepeat(times.size())) {
            times.push_back(when);
            ++m_repeats;
        }
    }
}

void EventReader::readEvent(icalcomponent *event, const Definitions &definitions,
                            const Padding &summary, const Padding &description)
{
    if (m_result.uid.isEmpty())
        m_result.uid = icalcomponent_get_uid(event);
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
        ++m_result.cancelled;
        return;
    }
    icalproperty *dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!dtstart) {
        ++m_result.noStart;
        return;
    }
    m_cutShort = false;
    m_ruleCut = false;
    const Time start = m_clocks.timeOf(dtstart, icalproperty_get_dtstart(dtstart), definitions);
    const auto text = [](const Padding &padding, const char *value) {
        return padding.seen ? padding.around(value) : singleLine(QString::fromUtf8(value));
    };
    const QString clientName = text(summary, icalcomponent_get_summary(event));
    const QString note = text(description, icalcomponent_get_description(event));

    // The start is always the first occurrence; an override stands for one
    // occurrence and has no repeats of its own.
    std::vector<WallClock> times{m_clocks.wallClock(start)};
    QSet<QString> excluded;
    QSet<QDate> excludedDays;
    if (!icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
        std::vector<WallClock> more;
        repeats(event, start, definitions, more);
        times.insert(times.end(), more.begin(), more.end());
        std::vector<Exclusion> exclusions =
            definitions.overridden.value(QByteArray(icalcomponent_get_uid(event)));
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
            const Time t = m_clocks.timeOf(p, icalproperty_get_exdate(p), definitions);
            exclusions.push_back({m_clocks.wallClock(t), bool(t.at.is_date)});
        }
        for (const Exclusion &e : exclusions) {
            // A date alone leaves out every occurrence on that day.
            if (e.isDate && !start.at.is_date)
                excludedDays.insert(e.at.date);
            else
                excluded.insert(e.at.timeText());
        }
    }
    for (const WallClock &when : times) {
        const QString timeText = when.timeText();
        if (excludedDays.contains(when.date) || excluded.contains(timeText))
            continue;
        excluded.insert(timeText); // a rule and a date that give the same occurrence
        m_found.append(clientName, note, timeText);
    }
}

void EventReader::resolveOverrides(Definitions &definitions)
{
    for (const RawOverride &o : std::exchange(definitions.overrides, {})) {
        const Time t{o.at, m_clocks.zoneOf(o.at, o.tzid.constData(), definitions)};
        definitions.overridden[o.uid].push_back({m_clocks.wallClock(t), bool(o.at.is_date)});
    }
}

// The second pass: checks every line, and reads the events of each calendar.
class Reader : public Walk
{
public:
    Reader(std::vector<Definitions> &definitions, EventReader &events, ImportResult &result)
        : m_definitions(definitions)
        , m_events(events)
        , m_result(result)
    {}

    // The first error in the text, or an empty text.
    QString finish();

private:
    void topLine(char *line, int number, Tag tag, int depth) override;
    void innerLine(char *line, int number, Tag tag, int depth) override;
    bool done() const override { return !m_error.isEmpty(); }

    std::vector<Definitions> &m_definitions;
    EventReader &m_events;
    ImportResult &m_result;
    Parser m_shell;
    Parser m_inner;
    bool m_inCalendar = false;
    Padding m_summary;
    Padding m_description;
    int m_calendars = 0;
    QString m_error;
    int m_errorLine = 0;
    bool m_innerError = false;
};

void Reader::topLine(char *line, int number, Tag tag, int depth)
{
    if (tag == Tag::Begin && depth == 0)
        m_inCalendar = isComponent(line, "VCALENDAR");
    const Component complete = m_shell.add(line, number);
    const QByteArray *refused = m_shell.refusedLast();
    if (depth == 0 && tag != Tag::Begin && refused) {
        // Another kind of file: the start of the line shows which.
        const QString text = QString::fromUtf8(*refused);
        m_error = lineError(
            number, QCoreApplication::translate("ICalendarImport", "this is not iCalendar data: %1")
                        .arg(text.size() > 60 ? text.left(60) + QStringLiteral("...") : text));
        m_errorLine = number;
    } else if (complete) {
        std::tie(m_errorLine, m_error) = m_shell.error(complete.get());
        if (icalcomponent_isa(complete.get()) == ICAL_VCALENDAR_COMPONENT)
            ++m_calendars;
    }
}

void Reader::innerLine(char *line, int number, Tag tag, int depth)
{
    if (depth == 1) {
        if (tag == Tag::Begin) {
            m_summary = {};
            m_description = {};
        } else if (tag == Tag::Property && !m_summary.seen && named(line, "SUMMARY")) {
            m_summary.read(line, *m_trailing);
        } else if (tag == Tag::Property && !m_description.seen && named(line, "DESCRIPTION")) {
            m_description.read(line, *m_trailing);
        }
    }
    const Component complete = m_inner.add(line, number);
    if (!complete)
        return;
    std::tie(m_errorLine, m_error) = m_inner.error(complete.get());
    m_innerError = !m_error.isEmpty();
    if (m_innerError || !m_inCalendar)
        return;
    switch (icalcomponent_isa(complete.get())) {
    case ICAL_VEVENT_COMPONENT:
        m_events.readEvent(complete.get(), m_definitions[size_t(m_top)], m_summary, m_description);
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

QString Reader::finish()
{
    if (!m_error.isEmpty()) {
        // A line of the calendar itself before the failed component may
        // have failed too: its errors are known once the calendar ends.
        if (m_innerError && m_shell.refused()) {
            QByteArray end("END:VCALENDAR");
            if (const Component calendar = m_shell.add(end.data(), m_lastLine)) {
                const auto [line, error] = m_shell.error(calendar.get());
                if (!error.isEmpty() && line < m_errorLine)
                    return error;
            }
        }
        return m_error;
    }
    if (m_open)
        return lineError(m_lastLine,
                         QCoreApplication::translate(
                             "ICalendarImport", "the file ends before every BEGIN has its END"));
    if (m_calendars == 0)
        return QCoreApplication::translate("ICalendarImport",
                                           "there is no calendar (BEGIN:VCALENDAR) in it");
    return {};
}

// Keeps in result.toAdd the appointments found that are not in the store. An
// appointment in the store stands for one found appointment with the same
// values, so identical appointments in a file are all added once, and never
// again.
void keepNew(AppointmentStore &found, const AppointmentStore &store, ImportResult &result)
{
    struct Ref {
        const AppointmentStore *store;
        qsizetype i;
    };
    const auto values = [](const Ref &r) {
        return std::make_tuple(r.store->utf8(AppointmentStore::ClientName, r.i),
                               r.store->utf8(AppointmentStore::Note, r.i),
                               r.store->utf8(AppointmentStore::ApptTime, r.i));
    };
    const auto hash = [&values](const Ref &r) {
        const auto [name, note, time] = values(r);
        return size_t(qHashMulti(0, name, note, time));
    };
    const auto equal = [&values](const Ref &a, const Ref &b) { return values(a) == values(b); };
    std::unordered_map<Ref, qsizetype, decltype(hash), decltype(equal)> inStore(
        size_t(found.count()), hash, equal);
    for (qsizetype i = 1; i <= found.count(); ++i)
        inStore.emplace(Ref{&found, i}, 0);
    bool anyPresent = false;
    for (qsizetype i = 1; i <= store.count(); ++i) {
        const auto it = inStore.find(Ref{&store, i});
        if (it != inStore.end()) {
            ++it->second;
            anyPresent = true;
        }
    }
    if (!anyPresent) {
        inStore = {};
        result.added = found.count();
        result.toAdd = std::move(found);
        return;
    }
    for (qsizetype i = 1; i <= found.count(); ++i) {
        qsizetype &present = inStore.find(Ref{&found, i})->second;
        if (present > 0) {
            --present;
            ++result.present;
        } else {
            result.toAdd.append(found.value(AppointmentStore::ClientName, i),
                                found.value(AppointmentStore::Note, i),
                                found.value(AppointmentStore::ApptTime, i));
        }
    }
    result.added = result.toAdd.count();
}

ImportResult readText(QByteArrayView text, const AppointmentStore &store,
                      const ICalendarImport::Options &options,
                      const ICalendarImport::Progress &progress)
{
    LibIcal::init();
    const icalerrorstate malformed = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    ImportResult result;
    Definer definer;
    result.error = definer.run(text, progress, 0, 200);
    if (result.error.isEmpty()) {
        AppointmentStore found;
        EventReader events(options, result, found);
        for (Definitions &d : definer.definitions)
            events.resolveOverrides(d);
        Reader reader(definer.definitions, events, result);
        result.error = reader.run(text, progress, 200, 950);
        if (result.error.isEmpty())
            result.error = reader.finish();
        if (result.error.isEmpty())
            keepNew(found, store, result);
    }
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, malformed);
    if (!result.error.isEmpty() || (progress && !progress(1000))) {
        ImportResult failed;
        failed.error = result.error.isEmpty() ? stopped() : result.error;
        return failed;
    }
    return result;
}

} // namespace

QString ImportResult::summary(const QString &source) const
{
    const char *const oneRepeating = QT_TRANSLATE_NOOP("Count", "1 repeating event");
    const char *const manyRepeating = QT_TRANSLATE_N_NOOP("Count", "%n repeating events");
    QString text = tr("Imported \"%1\": %2 added, %3 already in the schedule.")
                       // In one pass, so that a "%3" in the file's name stays as it is.
                       .arg(source,
                            countOf(added, QT_TRANSLATE_NOOP("Count", "1 appointment"),
                                    QT_TRANSLATE_N_NOOP("Count", "%n appointments")),
                            QString::number(present));
    QStringList skipped;
    if (cancelled > 0)
        skipped << tr("%n cancelled", "events", int(cancelled));
    if (notEvents > 0)
        skipped << countOf(
            notEvents, QT_TRANSLATE_NOOP("Count", "1 to-do, journal entry or free/busy time"),
            QT_TRANSLATE_N_NOOP("Count", "%n to-dos, journal entries or free/busy times"));
    if (noStart > 0)
        skipped << countOf(noStart, QT_TRANSLATE_NOOP("Count", "1 event without a start time"),
                           QT_TRANSLATE_N_NOOP("Count", "%n events without a start time"));
    if (!skipped.isEmpty())
        text += QLatin1Char(' ') + tr("Skipped %1.").arg(skipped.join(tr(", ")));
    if (stoppedAt.isValid())
        text += QLatin1Char(' ') +
                tr("Repeating events were read up to %1.").arg(stoppedAt.toString(Qt::ISODate));
    if (cutShort > 0)
        text += QLatin1Char(' ') + tr("Not every time of %1 was read: they repeat too often.")
                                       .arg(countOf(cutShort, oneRepeating, manyRepeating));
    if (rulesCut > 0)
        text += QLatin1Char(' ') +
                tr("Not every time of %1 was read: following their rules takes too long.")
                    .arg(countOf(rulesCut, oneRepeating, manyRepeating));
    return text;
}

void ImportResult::addTo(AppointmentStore &store) const
{
    for (qsizetype i = 1; i <= toAdd.count(); ++i)
        store.append(toAdd.value(AppointmentStore::ClientName, i),
                     toAdd.value(AppointmentStore::Note, i),
                     toAdd.value(AppointmentStore::ApptTime, i));
}

namespace ICalendarImport {

ImportResult readNew(QIODevice &in, const AppointmentStore &store, const Options &options,
                     const Progress &progress)
{
    return readText(in.readAll(), store, options, progress);
}

ImportResult readNewText(QByteArrayView text, const AppointmentStore &store, const Options &options,
                         const Progress &progress)
{
    return readText(text, store, options, progress);
}

ImportResult readNew(const QString &path, const AppointmentStore &store, const Options &options,
                     const Progress &progress)
{
    ImportResult result;
    QByteArray text;
    text.reserve(QFileInfo(path).size());
    result.error = readRegularFile(path, [&text, &progress](QByteArrayView piece) {
        text += piece;
        return !progress || progress(0);
    });
    if (result.error.isEmpty() && progress && !progress(0))
        result.error = stopped();
    if (result.error.isEmpty())
        result = readText(text, store, options, progress);
    if (!result.error.isEmpty())
        result.error = QCoreApplication::translate("ICalendarImport", "Cannot import \"%1\": %2.")
                           .arg(path, result.error);
    return result;
}

namespace {

ImportResult added(ImportResult result, AppointmentStore &store)
{
    result.addTo(store);
    result.toAdd = AppointmentStore(); // in the store now
    return result;
}

} // namespace

ImportResult read(QIODevice &in, AppointmentStore &store, const Options &options)
{
    return added(readNew(in, store, options), store);
}

ImportResult read(const QString &path, AppointmentStore &store, const Options &options)
{
    return added(readNew(path, store, options), store);
}

} // namespace ICalendarImport
