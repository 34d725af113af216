// iCalendar export and import: round trips in several time zones, the form
// of what is written, times and repeats read from other programs' files,
// what is skipped, malformed files and importing twice.
#include "AppointmentStore.h"
#include "ExportResult.h"
#include "ICalendarExport.h"
#include "ICalendarImport.h"
#include "StoreOf.h"
#include "TestMain.h"
#include "TimeZoneScope.h"

#include <QBuffer>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

// Writes the store as iCalendar text into an in-memory buffer and returns the bytes. The
// ExportResult from ICalendarExport::write is copied into *result only when a pointer is given, so
// callers that check only the text can leave it out. The options default to an ICalendarOptions
// built from empty braces.
QByteArray exportOf(const AppointmentStore &store, const ICalendarOptions &options = {},
                    ExportResult *result = nullptr)
{
    // The buffer must be open for writing before write is handed it. data() then returns
    // everything written, because QBuffer keeps its own byte array.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const ExportResult r = ICalendarExport::write(out, QStringLiteral("Dr. Ruiz"), store, options);
    if (result)
        *result = r;
    return out.data();
}

// The content lines of iCalendar text, folded lines joined again.
QStringList contentLines(const QByteArray &ics)
{
    // The copy is needed because replace works in place and ics is const. Only CR LF followed by a
    // space is undone, so "SUMMARY:ab\r\n cd" becomes "SUMMARY:abcd", while a fold made of CR LF
    // and a tab stays split. Since the text ends with CR LF, the list ends with one empty string.
    return QString::fromUtf8(QByteArray(ics).replace("\r\n ", "")).split(QStringLiteral("\r\n"));
}

// Reads the bytes from a read-only buffer into store. until is the last day that repeating events
// are expanded to; the default, the last day of 2004, lies past every fixed time these tests use.
ImportResult importInto(AppointmentStore &store, const QByteArray &ics,
                        QDate until = QDate(2004, 12, 31))
{
    QBuffer in;
    in.setData(ics);
    in.open(QIODevice::ReadOnly);
    return ICalendarImport::read(in, store, {until});
}

// A calendar around the given lines, each ended by CR LF.
QByteArray calendar(const QStringList &lines)
{
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" +
            lines.join(QStringLiteral("\r\n")) + "\r\nEND:VCALENDAR\r\n")
        .toUtf8();
}

// Builds one event's lines: BEGIN, UID, a fixed DTSTAMP, the given properties, then END. Events
// meant to be separate need distinct uids; an override keeps the default so it shares its master's
// UID.
QStringList vevent(const QStringList &properties, const QString &uid = QStringLiteral("e1"))
{
    return QStringList{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:") + uid,
                       QStringLiteral("DTSTAMP:20030701T000000Z")} +
           properties + QStringList{QStringLiteral("END:VEVENT")};
}

} // namespace

// Each private slot is one test. QtTest calls a slot's _data function first, then runs the slot
// once per row it adds, and the slot fetches the row's columns by name with QFETCH.
class ICalendarTest : public QObject
{
    Q_OBJECT

    TestHome m_home; // files are written in folders of the test's own

private Q_SLOTS:
    void roundTripGivesTheSameAppointments_data();
    void roundTripGivesTheSameAppointments();
    void exportWritesLocalWallClock_data();
    void exportWritesLocalWallClock();
    void exportedEventsAreComplete();
    void importConvertsToLocalTime_data();
    void importConvertsToLocalTime();
    void importExpandsRepeats_data();
    void importExpandsRepeats();
    void importSkipsAndSaysWhy();
    void malformedFileChangesNothing_data();
    void malformedFileChangesNothing();
    void importingTwiceAddsNothing();
    void componentsAndLinesAreBounded_data();
    void componentsAndLinesAreBounded();
    void nestingIsRefusedPast100_data();
    void nestingIsRefusedPast100();
    void repeatsAreReadWithinBounds_data();
    void repeatsAreReadWithinBounds();
    void tzidIsNeverAFileName();
    void importReadsOnlyRegularFiles();
};

// The same appointments go through export and import in five zones, each with its own offset or,
// for an unknown name, with none at all.
void ICalendarTest::roundTripGivesTheSameAppointments_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QStringList>("appointments");

    // A name and note long enough to be folded, made mostly of characters that take two octets
    // each in UTF-8.
    const QString longName = QStringLiteral("Dr. Émile Zoë Brontë-Müller, ") + QString(172, u'ß');
    // Each entry is time|name|note. The first two are identical and must both come back. The
    // others need TEXT escaping of backslash, comma and semicolon, keep leading and trailing
    // blanks and tabs, fall on a leap day or in the hours the New York clock skips or repeats, or
    // hold a NUL.
    const QStringList awkward{
        "07/15/2003 09:30|Jones, Mary|Paid; \"cash\"",
        "07/15/2003 09:30|Jones, Mary|Paid; \"cash\"",
        "12/31/2003 23:45|Back\\slash \\n and \\, and ;|a:b;c,d\\e",
        "01/01/2004 00:00|" + longName + "|" + longName, "02/29/2004 06:15||no name",
        "03/28/2004 02:30|Night owl|", "04/04/2004 02:30|In the hour New York skips|",
        "10/26/2003 01:30|In the hour New York repeats|",
        "7/5/2003 9:30|Short form|written in the standard form",
        "11/02/2003 01:30|Ünïcödé 日本語 Ελληνικά|مرحبا",
        QStringLiteral("08/01/2003 10:00|Ann%1Smith|paid%1 in cash").arg(QChar(0)),
        "08/02/2003 10:00|  Spaced Ann  |\t a tab and spaces \t", "08/03/2003 10:00|   |   ",
        "08/04/2003 10:00| \\, | ;: ",
        // As typed: only CSV guards against spreadsheet formulas.
        "08/06/2003 10:00|=HYPERLINK(\"http://example.com/?\"&A1)|@SUM(A1) -1 +1",
        "08/05/2003 10:00|Folded" + QString(100, u' ') + "|" + QString(80, u' ') + "in the middle" +
            QString(80, u' ')};
    QTest::newRow("awkward values in Kathmandu (+05:45)")
        << QByteArray("Asia/Kathmandu") << awkward;
    QTest::newRow("awkward values in Kiritimati (+14:00)")
        << QByteArray("Pacific/Kiritimati") << awkward;
    QTest::newRow("awkward values in New York, in the hours its clock skips and repeats")
        << QByteArray("America/New_York") << awkward;
    QTest::newRow("awkward values in UTC") << QByteArray("UTC") << awkward;
    // An unknown zone is written as floating time and read back as the local wall clock, so it
    // must round trip as well.
    QTest::newRow("a zone libical does not know: floating time")
        << QByteArray("Moxtrel/Nowhere") << awkward;
}

void ICalendarTest::roundTripGivesTheSameAppointments()
{
    QFETCH(QByteArray, zone);
    QFETCH(QStringList, appointments);
    TimeZoneScope scope(zone);

    // An extra row whose time cannot be read: the export skips and counts it, and still writes the
    // other sixteen with no error.
    AppointmentStore store = storeOf(appointments + QStringList{"not a time|Broken|x"});
    ExportResult written;
    const QByteArray ics = exportOf(store, {}, &written);
    QCOMPARE(written.written, appointments.size());
    QCOMPARE(written.skipped, 1);
    QCOMPARE(written.error, QString());

    AppointmentStore back;
    // Read back with the default last day; none of these rows repeats.
    const ImportResult read = importInto(back, ics);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.added, appointments.size());
    // The expected rows keep the list's own order, which puts 08/06 before 08/05, so neither
    // export nor import sorts by time.
    QStringList expected = appointments;
    // The one time text in a short form comes back in the standard form.
    expected.replaceInStrings(QStringLiteral("7/5/2003 9:30|"),
                              QStringLiteral("07/05/2003 09:30|"));
    // iCalendar cannot carry a NUL: it goes as a space.
    expected.replaceInStrings(QString(QChar(0)), QStringLiteral(" "));
    QCOMPARE(rowsOf(back), expected);

    // Every value came back exactly, so our own export adds nothing again.
    const ImportResult again = importInto(back, ics);
    QCOMPARE(again.added, 0);
    QCOMPARE(again.present, appointments.size());
}

// One appointment at 23:30 is exported in each zone. With default options it lasts an hour and
// ends at 00:30 the next day, so DTEND also checks that the end crosses midnight in the zone's own
// date.
void ICalendarTest::exportWritesLocalWallClock_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("dtstart");
    QTest::addColumn<QString>("dtend");
    QTest::addColumn<bool>("vtimezone");

    QTest::newRow("Kathmandu: TZID and its VTIMEZONE")
        << QByteArray("Asia/Kathmandu") << "DTSTART;TZID=Asia/Kathmandu:20030715T233000"
        << "DTEND;TZID=Asia/Kathmandu:20030716T003000" << true;
    QTest::newRow("UTC: UTC times") << QByteArray("UTC") << "DTSTART:20030715T233000Z"
                                    << "DTEND:20030716T003000Z" << false;
    QTest::newRow("unknown zone: floating times")
        << QByteArray("Moxtrel/Nowhere") << "DTSTART:20030715T233000"
        << "DTEND:20030716T003000" << false;
}

void ICalendarTest::exportWritesLocalWallClock()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, dtstart);
    QFETCH(QString, dtend);
    QFETCH(bool, vtimezone);
    TimeZoneScope scope(zone);

    const QStringList lines = contentLines(exportOf(storeOf({"07/15/2003 23:30|Ann|"})));
    // On failure the whole unfolded output is printed, which shows what form the times took.
    QVERIFY2(lines.contains(dtstart), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.contains(dtend));
    // Only a zone the system knows by name gets a VTIMEZONE, whose TZID line matches the DTSTART
    // parameter. UTC times carry a Z, and floating ones carry nothing.
    QCOMPARE(lines.contains(QStringLiteral("BEGIN:VTIMEZONE")), vtimezone);
    if (vtimezone)
        QVERIFY(lines.contains(QStringLiteral("TZID:") + QString::fromLatin1(zone)));
}

// A fixed stamp makes every DTSTAMP predictable, and a length of 90 minutes sets each DTEND.
void ICalendarTest::exportedEventsAreComplete()
{
    TimeZoneScope scope("UTC");
    // Two identical rows, and a 200-character name that has to be folded to stay within the line
    // limit.
    const AppointmentStore store =
        storeOf({"07/15/2003 09:30|Ann|Paid", "07/15/2003 09:30|Ann|Paid",
                 "07/16/2003 10:00|" + QString(200, u'x') + "|"});
    ICalendarOptions options;
    options.minutes = 90;
    options.stamp = QDateTime(QDate(2001, 8, 14), QTime(12, 0), Qt::UTC);
    const QByteArray ics = exportOf(store, options);

    QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
    // Splitting at LF leaves each line with its CR. The last piece, after the final CR LF, is
    // empty and is let through.
    for (const QByteArray &line : ics.split('\n')) {
        QVERIFY2(line.isEmpty() || line.endsWith('\r'), line.constData());
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
    }
    const QStringList lines = contentLines(ics);
    QVERIFY(lines.contains(QStringLiteral("VERSION:2.0")));
    QVERIFY(lines.contains(QStringLiteral("PRODID:-//Moxtrel//Moxtrel 2.0.2//EN")));
    QVERIFY(lines.contains(QStringLiteral("X-WR-CALNAME:Dr. Ruiz")));
    QCOMPARE(lines.count(QStringLiteral("BEGIN:VEVENT")), 3);
    QCOMPARE(lines.count(QStringLiteral("DTSTAMP:20010814T120000Z")), 3);
    // 09:30 plus 90 minutes is 11:00, for both identical rows. The third event, at 10:00, ends at
    // 11:30 and is not counted.
    QCOMPARE(lines.count(QStringLiteral("DTEND:20030715T110000Z")), 2);
    QCOMPARE(lines.count(QStringLiteral("DESCRIPTION:Paid")), 2);
    QCOMPARE(lines.filter(QStringLiteral("DESCRIPTION")).size(), 2); // none for an empty note
    // contentLines has joined the folded summary, so all 200 x's compare as one line.
    QVERIFY(lines.contains(QStringLiteral("SUMMARY:") + QString(200, u'x')));

    // One UID each, the same on every export of the unchanged schedule.
    const QStringList uids = lines.filter(QRegularExpression(QStringLiteral("^UID:")));
    QCOMPARE(uids.size(), 3);
    // The two identical rows still get different UIDs, so something besides a row's time, name and
    // note goes into each UID.
    QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), 3);
    QCOMPARE(contentLines(exportOf(store, options)).filter(QRegularExpression("^UID:")), uids);
}

// Each row gives the lines around one event and the local time the event must be read as.
void ICalendarTest::importConvertsToLocalTime_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("time");

    // Read in Los Angeles, on summer time in July: UTC-7.
    QTest::newRow("UTC") << vevent({"DTSTART:20030715T160000Z"}) << "07/15/2003 09:00";
    // The file's zone is +09:00 all year. 09:00 on the 16th is 00:00 UTC on the 16th, which is
    // 17:00 on the 15th in Los Angeles.
    QTest::newRow("TZID of a VTIMEZONE in the file, far from ours")
        << QStringList{"BEGIN:VTIMEZONE",    "TZID:Tokyo Standard Time",
                       "BEGIN:STANDARD",     "DTSTART:16010101T000000",
                       "TZOFFSETFROM:+0900", "TZOFFSETTO:+0900",
                       "END:STANDARD",       "END:VTIMEZONE"} +
               vevent({"DTSTART;TZID=Tokyo Standard Time:20030716T090000"})
        << "07/15/2003 17:00";
    // Berlin is at +02:00 in July: 18:00 is 16:00 UTC, which is 09:00 local.
    QTest::newRow("TZID naming a zone libical knows")
        << vevent({"DTSTART;TZID=Europe/Berlin:20030715T180000"}) << "07/15/2003 09:00";
    // Builds a VTIMEZONE with one STANDARD part whose offset never changes, with the given repeat
    // rule inside it.
    const auto zone = [](const QString &tzid, const QString &offset, const QString &rule) {
        return QStringList{"BEGIN:VTIMEZONE",
                           "TZID:" + tzid,
                           "BEGIN:STANDARD",
                           "DTSTART:16010101T000000",
                           "TZOFFSETFROM:" + offset,
                           "TZOFFSETTO:" + offset,
                           rule,
                           "END:STANDARD",
                           "END:VTIMEZONE"};
    };
    // A path-shaped TZID that the file itself defines is read from the file's definition, +09:00,
    // giving the same 17:00 as the Tokyo row.
    QTest::newRow("a VTIMEZONE named like a path is the file's own")
        << zone("../../../../etc/passwd", "+0900", "RRULE:FREQ=YEARLY") +
               vevent({"DTSTART;TZID=../../../../etc/passwd:20030716T090000"})
        << "07/15/2003 17:00";
    // The file claims +09:00 for Berlin, yet 18:00 comes out as 09:00, Berlin's real summer
    // offset, so the system's zone is used instead of the file's.
    QTest::newRow("a VTIMEZONE under a zone the system knows gives way to the system's")
        << zone("Europe/Berlin", "+0900", "RRULE:FREQ=YEARLY") +
               vevent({"DTSTART;TZID=Europe/Berlin:20030715T180000"})
        << "07/15/2003 09:00";
    QTest::newRow("a system zone's VTIMEZONE whose rule repeats every second")
        << zone("Europe/Berlin", "+0900", "RRULE:FREQ=SECONDLY") +
               vevent({"DTSTART;TZID=Europe/Berlin:20030715T180000"})
        << "07/15/2003 09:00";
    // A zone whose rule cannot be used leaves the time floating, so 09:30 in the file is taken as
    // 09:30 here.
    QTest::newRow("a VTIMEZONE whose rule repeats every second is not used: floating")
        << zone("Mine", "+0900", "RRULE:FREQ=SECONDLY") +
               vevent({"DTSTART;TZID=Mine:20030715T093000"})
        << "07/15/2003 09:30";
    QTest::newRow("a VTIMEZONE that changes every day of the year is not used: floating")
        << zone("Mine", "+0900",
                "RRULE:FREQ=YEARLY;BYMONTH=1,2,3,4,5,6,7,8,9,10,11,12;BYMONTHDAY=1,2,3,4,5,6,7,8,"
                "9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31") +
               vevent({"DTSTART;TZID=Mine:20030715T093000"})
        << "07/15/2003 09:30";
    // Kiritimati is at +14:00: 01:00 on the 16th is 11:00 UTC on the 15th, which is 04:00 in Los
    // Angeles.
    QTest::newRow("TZID across the date line")
        << vevent({"DTSTART;TZID=Pacific/Kiritimati:20030716T010000"}) << "07/15/2003 04:00";
    QTest::newRow("floating") << vevent({"DTSTART:20030715T093000"}) << "07/15/2003 09:30";
    // 09:30:59 becomes 09:30, so seconds are cut off, not rounded up.
    QTest::newRow("seconds are dropped")
        << vevent({"DTSTART:20030715T093059"}) << "07/15/2003 09:30";
    // A date with no time is placed at local midnight of that day.
    QTest::newRow("all-day date at midnight")
        << vevent({"DTSTART;VALUE=DATE:20030715"}) << "07/15/2003 00:00";
}

// Every row's lines are followed by a second event at the start of 2003 in UTC.
void ICalendarTest::importConvertsToLocalTime()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, time);
    TimeZoneScope scope("America/Los_Angeles");

    AppointmentStore store;
    // The "other" event shows that an earlier VTIMEZONE or TZID in the file does not carry over.
    // 00:00 UTC on January 1 is 16:00 the day before at the winter offset of UTC-8.
    QCOMPARE(
        importInto(store, calendar(lines + vevent({"DTSTART:20030101T000000Z"}, "other"))).error,
        QString());
    QCOMPARE(store.count(), 2);
    // The row's own event is read first and sits at 1, and the other event sits at 2.
    QCOMPARE(store.value(AppointmentStore::ApptTime, 1), time);
    QCOMPARE(store.value(AppointmentStore::ApptTime, 2), QStringLiteral("12/31/2002 16:00"));
}

// Each row gives an event's lines, the last day of expansion, the rows expected in store order,
// and whether expansion stopped at that day.
void ICalendarTest::importExpandsRepeats_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QDate>("until");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("stopped");

    const QString start = QStringLiteral("DTSTART:20030715T093000"); // a Tuesday
    const QDate yearEnd(2003, 12, 31);
    QTest::newRow("weekly, COUNT")
        << vevent({start, "SUMMARY:Ann", "RRULE:FREQ=WEEKLY;COUNT=3"}) << yearEnd
        << QStringList{"07/15/2003 09:30|Ann", "07/22/2003 09:30|Ann", "07/29/2003 09:30|Ann"}
        << false;
    // UNTIL includes its own moment, so 07/29 at 09:30 is the third occurrence.
    QTest::newRow("weekly, UNTIL")
        << vevent({start, "SUMMARY:Ann", "RRULE:FREQ=WEEKLY;UNTIL=20030729T093000"}) << yearEnd
        << QStringList{"07/15/2003 09:30|Ann", "07/22/2003 09:30|Ann", "07/29/2003 09:30|Ann"}
        << false;
    // With no end, occurrences run up to the last day, one on that day included, and stoppedAt
    // reports that day.
    QTest::newRow("weekly without end, up to the last day")
        << vevent({start, "SUMMARY:Ann", "RRULE:FREQ=WEEKLY"}) << QDate(2003, 7, 29)
        << QStringList{"07/15/2003 09:30|Ann", "07/22/2003 09:30|Ann", "07/29/2003 09:30|Ann"}
        << true;
    // The start itself is taken even when it falls after the last day; no later occurrence is.
    QTest::newRow("a start after the last day still comes in")
        << vevent({start, "SUMMARY:Ann", "RRULE:FREQ=WEEKLY"}) << QDate(2003, 7, 1)
        << QStringList{"07/15/2003 09:30|Ann"} << true;
    // EXDATE drops the 22nd from the three weekly dates. RDATE adds a time of its own, 14:00 on
    // August 1, which is listed after the rule's dates.
    QTest::newRow("EXDATE and RDATE")
        << vevent({start, "SUMMARY:Ann", "RRULE:FREQ=WEEKLY;COUNT=3", "EXDATE:20030722T093000",
                   "RDATE:20030801T140000"})
        << yearEnd
        << QStringList{"07/15/2003 09:30|Ann", "07/29/2003 09:30|Ann", "08/01/2003 14:00|Ann"}
        << false;
    // The second event shares UID e1 and names the 22nd in RECURRENCE-ID. That occurrence is
    // replaced by the new time and summary, which comes after the master's dates.
    QTest::newRow("an override moves one occurrence")
        << vevent({start, "SUMMARY:Ann", "RRULE:FREQ=WEEKLY;COUNT=3"}) +
               vevent({"RECURRENCE-ID:20030722T093000", "DTSTART:20030723T160000",
                       "SUMMARY:Ann (moved)"})
        << yearEnd
        << QStringList{"07/15/2003 09:30|Ann", "07/29/2003 09:30|Ann",
                       "07/23/2003 16:00|Ann (moved)"}
        << false;
    // A cancelled override removes its occurrence and adds nothing in its place.
    QTest::newRow("a cancelled override drops one occurrence")
        << vevent({start, "SUMMARY:Ann", "RRULE:FREQ=WEEKLY;COUNT=3"}) +
               vevent(
                   {"RECURRENCE-ID:20030722T093000", "DTSTART:20030722T093000", "STATUS:CANCELLED"})
        << yearEnd << QStringList{"07/15/2003 09:30|Ann", "07/29/2003 09:30|Ann"} << false;
    // 07/15 is a Tuesday, not a Monday, yet it is still taken. COUNT=2 then yields the two Mondays
    // after it, three rows in all.
    QTest::newRow("a start the rule does not meet is the first occurrence")
        << vevent({start, "SUMMARY:Ann", "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=2"}) << yearEnd
        << QStringList{"07/15/2003 09:30|Ann", "07/21/2003 09:30|Ann", "07/28/2003 09:30|Ann"}
        << false;
    // All-day occurrences sit at midnight, and the EXDATE of 07/29 leaves two of the three.
    QTest::newRow("all-day, weekly, with an excluded day")
        << vevent({"DTSTART;VALUE=DATE:20030715", "SUMMARY:Ann", "RRULE:FREQ=WEEKLY;COUNT=3",
                   "EXDATE;VALUE=DATE:20030729"})
        << yearEnd << QStringList{"07/15/2003 00:00|Ann", "07/22/2003 00:00|Ann"} << false;
}

void ICalendarTest::importExpandsRepeats()
{
    QFETCH(QStringList, lines);
    QFETCH(QDate, until);
    QFETCH(QStringList, expected);
    QFETCH(bool, stopped);

    AppointmentStore store;
    const ImportResult result = importInto(store, calendar(lines), until);
    QCOMPARE(result.error, QString());
    QStringList found = rowsOf(store);
    // These events have no DESCRIPTION, so each row ends in an empty note after its last bar.
    // Cutting that bar lets the expected rows be written as time|name.
    found.replaceInStrings(QRegularExpression(QStringLiteral("\\|$")), QString());
    QCOMPARE(found, expected);
    // stoppedAt is a null QDate when the rule ends on its own, and the last day when expansion was
    // cut there.
    QCOMPARE(result.stoppedAt, stopped ? until : QDate());
}

// Only one event is taken. A cancelled event, one with no DTSTART, a VTODO and a VJOURNAL are
// skipped, and the summary counts each kind.
void ICalendarTest::importSkipsAndSaysWhy()
{
    // The escaped breaks \n and \r\n in the description each end up as one space, giving the note
    // "first line second third".
    const QByteArray ics =
        calendar(vevent({"DTSTART:20030715T093000", "SUMMARY:Ann",
                         "DESCRIPTION:first line\\nsecond\\r\\nthird", "LOCATION:"}) +
                 vevent({"DTSTART:20030716T093000", "SUMMARY:Bob", "STATUS:CANCELLED"}, "e2") +
                 vevent({"SUMMARY:No start"}, "e3") +
                 QStringList{"BEGIN:VTODO", "UID:t1", "DTSTAMP:20030701T000000Z", "SUMMARY:Call",
                             "END:VTODO", "BEGIN:VJOURNAL", "UID:j1", "DTSTAMP:20030701T000000Z",
                             "END:VJOURNAL"});
    AppointmentStore store;
    const ImportResult result = importInto(store, ics);
    QCOMPARE(result.error, QString());
    QCOMPARE(rowsOf(store), QStringList{"07/15/2003 09:30|Ann|first line second third"});
    // The to-do and the journal entry share one count, 2.
    QCOMPARE(
        result.summary(QStringLiteral("work.ics")),
        QStringLiteral("Imported \"work.ics\": 1 appointment added, 0 already in the schedule. "
                       "Skipped 1 cancelled, 2 to-dos, journal entries or free/busy times, "
                       "1 event without a start time."));
    // A file's name is shown as it stands, also where it looks like a placeholder.
    QVERIFY(
        result.summary(QStringLiteral("%1%3.ics"))
            .startsWith(QLatin1String("Imported \"%1%3.ics\": 1 appointment added, 0 already")));
}

// Each row is a file the import must refuse, with the message expected after the file's path.
void ICalendarTest::malformedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("a CSV file") << QByteArray(
                                       "Date,Time,Client Name,Note\r\n2003-07-15,09:30,Ann,\r\n")
                                << "line 1: this is not iCalendar data: Date,Time,Client Name,Note";
    QTest::newRow("empty file") << QByteArray() << "there is no calendar (BEGIN:VCALENDAR) in it";
    QTest::newRow("a start that is not a date")
        << calendar(vevent({"DTSTART:2003071", "SUMMARY:Ann"}))
        << "line 7: Can't parse as DATE-TIME value in DTSTART property. Removing entire property: "
           "2003071";
    QTest::newRow("a line without a property, after folded lines")
        << calendar(vevent({"SUMMARY:" + QString(100, u'a') + "\r\n " + QString(100, u'b') +
                                "\r\n\t" + QString(100, u'c'),
                            "this is not a property"}))
        << "line 10: Got a data line, but could not find a property name or component begin tag: "
           "this is not a property";
    QTest::newRow("lines ended by CR alone")
        << QByteArray("BEGIN:VCALENDAR\rVERSION:2.0\rBEGIN:VEVENT\rDTSTART:x\rEND:VEVENT\r"
                      "END:VCALENDAR\r")
        << "line 4: Can't parse as DATE-TIME value in DTSTART property. Removing entire property: "
           "x";
    // The error names the file's last line, 5, where END:VEVENT closed the event but nothing
    // closed the calendar.
    QTest::newRow("the file ends inside the calendar")
        << QByteArray(
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20030715T093000\r\n"
               "END:VEVENT\r\n")
        << "line 5: the file ends before every BEGIN has its END";
    QTest::newRow("an event without its END")
        << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20030715T093000\r\n"
                      "END:VCALENDAR\r\n")
        << "line 4: the file ends before every BEGIN has its END";
}

// The path form of read is used here, on a file written into a temporary folder that is removed
// along with dir.
void ICalendarTest::malformedFileChangesNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.ics"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    // The row already in the store must be all that remains. This holds even where the file held a
    // complete event before its error, so a refused file adds nothing.
    AppointmentStore store = storeOf({"07/15/2003 09:30|Kept|"});
    const ImportResult result = ICalendarImport::read(path, store, {QDate(2004, 1, 1)});
    QCOMPARE(result.error, QStringLiteral("Cannot import \"%1\": %2.").arg(path, error));
    QCOMPARE(rowsOf(store), QStringList{"07/15/2003 09:30|Kept|"});
}

// The store starts with one Ann at 09:30, and the file has two such events plus one for Bob.
void ICalendarTest::importingTwiceAddsNothing()
{
    const QByteArray ics =
        calendar(vevent({"DTSTART:20030715T093000", "SUMMARY:Ann"}) +
                 vevent({"DTSTART:20030715T093000", "SUMMARY:Ann"}, "e2") +
                 vevent({"DTSTART:20030716T100000", "SUMMARY:Bob", "DESCRIPTION:Paid"}, "e3"));
    AppointmentStore store = storeOf({"07/15/2003 09:30|Ann|"});

    ImportResult first = importInto(store, ics);
    // The existing row matches one of the two Ann events; the other Ann event and Bob's are added.
    QCOMPARE(first.added, 2);
    QCOMPARE(first.present, 1);
    ImportResult second = importInto(store, ics);
    QCOMPARE(second.added, 0);
    // The store now holds two Ann rows, so both Ann events and Bob's match, and nothing is added.
    QCOMPARE(second.present, 3);
    QCOMPARE(rowsOf(store), (QStringList{"07/15/2003 09:30|Ann|", "07/15/2003 09:30|Ann|",
                                         "07/16/2003 10:00|Bob|Paid"}));
}

// What libical would hold is counted before it is handed any: a component of
// too many lines or a line too long is refused, but a long line that nothing
// reads is passed over.
void ICalendarTest::componentsAndLinesAreBounded_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    // Returns times copies of line. A line may itself hold several lines joined by CR LF, as the
    // alarm row uses.
    const auto repeated = [](const QString &line, int times) {
        QStringList lines;
        for (int i = 0; i < times; ++i)
            lines << line;
        return lines;
    };
    const QStringList start{"DTSTART:20030715T093000", "SUMMARY:Ann"};
    // With BEGIN, UID, DTSTAMP, the start and END, 20,000 lines.
    QTest::newRow("an event of 20,000 lines: read")
        << calendar(vevent(start + repeated("X-P:1", 19994))) << QString();
    QTest::newRow("an event of a million lines")
        << calendar(vevent(start + repeated("X-P:1", 1000000)))
        << "line 20004: a component has more than 20000 lines, more than any appointment needs";
    // Lines inside nested VALARM components count toward the event's total, so the refusal comes
    // at the same line.
    QTest::newRow("an event of 300,000 alarms")
        << calendar(vevent(start + repeated("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\n"
                                            "END:VALARM",
                                            300000)))
        << "line 20004: a component has more than 20000 lines, more than any appointment needs";
    QTest::newRow("a calendar of a million lines of its own")
        << calendar(repeated("X-P:1", 1000000) + vevent(start))
        << "line 20001: a component has more than 20000 lines, more than any appointment needs";
    // One character more than 1 MB, that is 2^20.
    const QString megabyte((1 << 20) + 1, u'a');
    QTest::newRow("a name longer than 1 MB")
        << calendar(vevent({"DTSTART:20030715T093000", "SUMMARY:" + megabyte}))
        << "line 8: the line is longer than 1 MB, more than any appointment needs";
    // 280,000 pieces of 74 characters, joined by folds, make one property of over 20 million
    // characters. The length is judged on the unfolded line and reported at the line where that
    // property begins.
    QTest::newRow("a note of 20 MB, folded")
        << calendar(vevent({"DTSTART:20030715T093000",
                            "DESCRIPTION:" + repeated(QString(74, u'a'), 280000).join("\r\n ")}))
        << "line 8: the line is longer than 1 MB, more than any appointment needs";
    // Properties the import does not use may be longer than 1 MB, and the event is still read.
    QTest::newRow("an attachment longer than 1 MB: passed over")
        << calendar(vevent(start + QStringList{"ATTACH;ENCODING=BASE64;VALUE=BINARY:" + megabyte}))
        << QString();
    QTest::newRow("an extension longer than 1 MB: passed over")
        << calendar(vevent(start + QStringList{"X-ALT-DESC;FMTTYPE=text/html:" + megabyte}))
        << QString();
}

void ICalendarTest::componentsAndLinesAreBounded()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    AppointmentStore store;
    const ImportResult result = importInto(store, text);
    QCOMPARE(result.error, error);
    // A refused file leaves the store empty; otherwise the one event comes in.
    QCOMPARE(rowsOf(store), error.isEmpty() ? QStringList{"07/15/2003 09:30|Ann|"} : QStringList());
}

// Counts BEGIN:X-NESTED levels inside the calendar, which is itself one level.
void ICalendarTest::nestingIsRefusedPast100_data()
{
    QTest::addColumn<int>("levels"); // below the calendar
    QTest::addColumn<QString>("error");

    QTest::newRow("100 levels with the calendar: read") << 99 << QString();
    QTest::newRow("101 levels: refused")
        << 100 << "line 103: components are nested more than 100 deep";
    // The refusal comes at the first level too many, so 100,000 levels fail at the same line as
    // 100.
    QTest::newRow("100,000 levels: refused, not a crash")
        << 100000 << "line 103: components are nested more than 100 deep";
}

// libical frees nested components by recursion: 100,000 levels overflowed the stack.
void ICalendarTest::nestingIsRefusedPast100()
{
    QFETCH(int, levels);
    QFETCH(QString, error);

    // All BEGIN lines come first, then all END lines, so each level lies inside the one before it.
    QStringList lines;
    for (int i = 0; i < levels; ++i)
        lines << QStringLiteral("BEGIN:X-NESTED");
    for (int i = 0; i < levels; ++i)
        lines << QStringLiteral("END:X-NESTED");
    AppointmentStore store = storeOf({"07/15/2003 09:30|Kept|"});
    const ImportResult result =
        importInto(store, calendar(lines + vevent({"DTSTART:20030716T093000", "SUMMARY:Ann"})));
    QCOMPARE(result.error, error);
    // On refusal only the Kept row stays, and the event after the nesting is not added either.
    QCOMPARE(store.count(), error.isEmpty() ? 2 : 1);
}

void ICalendarTest::repeatsAreReadWithinBounds_data()
{
    // events is how many events carry the rule, and added counts the rows from those events.
    // cutShort and rulesCut count events expanded only in part, for repeating too often and for
    // taking too long to follow.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("added"); // of those events
    QTest::addColumn<int>("cutShort");
    QTest::addColumn<int>("rulesCut");

    // A rule that repeats every minute would fill the memory before the last day.
    QTest::newRow("every minute: 10,000 repeats") << "FREQ=MINUTELY" << 1 << 10000 << 1 << 0;
    // A rule that never matches took minutes of libical's steps to say so.
    QTest::newRow("every minute of February 30, which never comes")
        << "FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30" << 1 << 1 << 0 << 1;
    // These rules never match, so only each event's start comes in, one row per event.
    QTest::newRow("every second of February 30")
        << "FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30" << 1 << 1 << 0 << 1;
    QTest::newRow("every second of the hours of February 30, daily")
        << "FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,"
           "17,18,19,20,21,22,23;BYMINUTE=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,"
           "21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,"
           "49,50,51,52,53,54,55,56,57,58,59"
        << 1 << 1 << 0 << 1;
    // Each of the twenty events is counted in rulesCut, and each still adds its start.
    QTest::newRow("twenty such rules: the file's steps run out")
        << "FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30" << 20 << 20 << 0 << 20;
}

// Bob's event, which comes first, expands fully to two rows whatever follows it, which is why two
// is added to the expected count.
void ICalendarTest::repeatsAreReadWithinBounds()
{
    QFETCH(QString, rule);
    QFETCH(int, events);
    QFETCH(int, added);
    QFETCH(int, cutShort);
    QFETCH(int, rulesCut);

    // An ordinary rule before them is read whole.
    QStringList lines =
        vevent({"DTSTART:20030715T093000", "SUMMARY:Bob", "RRULE:FREQ=DAILY;COUNT=2"}, "b");
    for (int i = 0; i < events; ++i)
        lines += vevent(
            {"DTSTART:20030715T093000", QStringLiteral("SUMMARY:Ann %1").arg(i), "RRULE:" + rule},
            QStringLiteral("e%1").arg(i));
    AppointmentStore store;
    const ImportResult result = importInto(store, calendar(lines), QDate(2003, 12, 31));
    QCOMPARE(result.error, QString());
    QCOMPARE(result.added, added + 2);
    QCOMPARE(result.cutShort, cutShort);
    QCOMPARE(result.rulesCut, rulesCut);
    const QString summary = result.summary(QStringLiteral("a.ics"));
    // Each of the two sentences appears in the summary only when its count is above zero.
    QCOMPARE(summary.contains(QStringLiteral(" was read: they repeat too often.")), cutShort > 0);
    QCOMPARE(
        summary.contains(
            QStringLiteral("Not every time of %1 was read: following their rules takes too long.")
                .arg(countOf(rulesCut, "1 repeating event", "%n repeating events"))),
        rulesCut > 0);
}

// libical opened /usr/share/zoneinfo/<TZID>: a path read another file, and a
// FIFO blocked the import for good. Such a TZID is an unknown zone.
void ICalendarTest::tzidIsNeverAFileName()
{
    // A FIFO blocks whoever opens it for reading until a writer comes, so reaching it would stall
    // the import.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("zone"));
    // mkfifo returns 0 on success, and mode 0600 limits the FIFO to its owner.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Relative and absolute paths, two of which reach the FIFO through the temporary folder.
    const QStringList tzids{"../../../../etc/passwd", "/etc/passwd", "../../../.." + fifo,
                            "/freeassociation.sourceforge.net/../../../.." + fifo};
    QStringList lines;
    for (const QString &tzid : tzids)
        lines += vevent({"DTSTART;TZID=" + tzid + ":20030715T093000", "SUMMARY:" + tzid}, tzid);

    TimeZoneScope scope("America/Los_Angeles");
    AppointmentStore store;
    // The import must return with no error rather than wait on the FIFO.
    QCOMPARE(importInto(store, calendar(lines)).error, QString());
    QStringList floating;
    for (const QString &tzid : tzids)
        floating << "07/15/2003 09:30|" + tzid + "|";
    // Every event is read as floating time, so 09:30 stays 09:30 in Los Angeles.
    QCOMPARE(rowsOf(store), floating);
}

// A FIFO or a folder is refused before it is read: neither hangs the import.
void ICalendarTest::importReadsOnlyRegularFiles()
{
    // A FIFO named like a calendar file, then the folder itself.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.ics"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, dir.path()}) {
        AppointmentStore store;
        // The refusal happens before anything is read, and the store stays empty.
        QCOMPARE(ICalendarImport::read(path, store, {QDate(2004, 1, 1)}).error,
                 QStringLiteral("Cannot import \"%1\": it is not a regular file.").arg(path));
        QCOMPARE(store.count(), 0);
    }
}

// Creates a QCoreApplication with no GUI and runs every test slot. The moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ICalendarTest)
#include "tst_ical.moc"
