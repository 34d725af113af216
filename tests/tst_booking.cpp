// What the editor books with: the hour and minute rows, the dates a repeat
// makes, the series an appointment belongs to, and double bookings. Run under
// time zones with daylight saving (see CMakeLists.txt), which must move no date.
#include "DoubleBooking.h"
#include "Repeat.h"
#include "Series.h"
#include "StoreOf.h"
#include "TestMain.h"
#include "TimeRows.h"

#include <QTimeZone>

#include <ctime>

namespace {

// Gives the rows' texts in order, so a whole list of rows is checked with one QCOMPARE, and a
// failure prints both lists side by side.
QStringList textsOf(const std::vector<TimeRow> &rows)
{
    QStringList texts;
    for (const TimeRow &row : rows)
        texts << row.text;
    return texts;
}

// Gives the rows' numbers in order. hourRows and minuteRows check these apart from the texts, so a
// row with the right text and the wrong value still fails.
QList<int> valuesOf(const std::vector<TimeRow> &rows)
{
    QList<int> values;
    for (const TimeRow &row : rows)
        values << row.value;
    return values;
}

// Turns store indexes into ints so they compare with the QList<int> data columns. The indexes
// count from 1, so the first stored row is 1.
QList<int> indexesOf(const std::vector<qsizetype> &indexes)
{
    return QList<int>(indexes.begin(), indexes.end());
}

// Copies the dates into a QList, the type the data columns and QCOMPARE work with.
QList<QDate> listOf(const std::vector<QDate> &dates)
{
    return QList<QDate>(dates.begin(), dates.end());
}

// Reads ISO dates such as "2024-12-17". A malformed one gives an invalid QDate, which equals no
// real date, so a typo in an expected list fails the row.
QList<QDate> datesOf(const QStringList &isoDates)
{
    QList<QDate> dates;
    for (const QString &d : isoDates)
        dates << QDate::fromString(d, Qt::ISODate);
    return dates;
}

// A short form that keeps the data rows on few lines.
QDate date(int y, int m, int d)
{
    return QDate(y, m, d);
}

} // namespace

class BookingTest : public QObject
{
    Q_OBJECT

public:
    // The constructor runs before any test slot, initTestCase included, so the zone is in place
    // before the first date is made. A TZ already set is left alone, so a run can choose its own
    // zone.
    BookingTest()
    {
        // Run by hand, the test still has a zone that changes its clocks.
        if (!qEnvironmentVariableIsSet("TZ")) {
            qputenv("TZ", "Europe/Berlin");
            // tzset makes the C library read the TZ just put into the environment.
            tzset();
        }
    }

private Q_SLOTS:
    // QtTest runs these slots in the order written, initTestCase first, and runs each slot once
    // for each row of the _data slot of the same name.
    void initTestCase();
    void hourRows_data();
    void hourRows();
    void minuteRows_data();
    void minuteRows();
    void repeatDates_data();
    void repeatDates();
    void repeatStopsTenYearsOn();
    void untilStartsThreeMonthsOn();
    void seriesFound_data();
    void seriesFound();
    void overlaps_data();
    void overlaps();
    void editedAppointmentIsNotItsOwnDoubleBooking();
    void warningNamesEachOverlap_data();
    void warningNamesEachOverlap();
    void repeatingAddSkipsClientsDatesAndWarnsOnce();
    void repeatWarningListsTenDates_data();
    void repeatWarningListsTenDates();
};

// Stops the whole run before any row when the zone in use has no daylight time; the failure
// message shows the TZ value in effect.
void BookingTest::initTestCase()
{
    // Without daylight saving the week rows across a change would prove nothing.
    QVERIFY2(QTimeZone::systemTimeZone().hasDaylightTime(), qgetenv("TZ").constData());
}

// Both ends of the range are included, so 6 to 16 gives eleven rows. The texts use the 12-hour
// form, with hour 0 shown as 12 AM and hour 12 as 12 PM.
void BookingTest::hourRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("texts");
    // The value of the first row. Each later row is one more, so the values are the hours in
    // 24-hour form.
    QTest::addColumn<int>("firstHour");

    QTest::newRow("6 AM to 4 PM are the editor's eleven rows")
        << 6 << 16 << QStringList{"6 AM",  "7 AM", "8 AM", "9 AM", "10 AM", "11 AM",
                                  "12 PM", "1 PM", "2 PM", "3 PM", "4 PM"}
        << 6;
    QTest::newRow("evening hours to 11 PM")
        << 16 << 23 << QStringList{"4 PM", "5 PM", "6 PM", "7 PM", "8 PM", "9 PM", "10 PM", "11 PM"}
        << 16;
    QTest::newRow("the whole day, midnight to 11 PM")
        << 0 << 23
        << QStringList{"12 AM", "1 AM", "2 AM",  "3 AM",  "4 AM",  "5 AM", "6 AM",  "7 AM",
                       "8 AM",  "9 AM", "10 AM", "11 AM", "12 PM", "1 PM", "2 PM",  "3 PM",
                       "4 PM",  "5 PM", "6 PM",  "7 PM",  "8 PM",  "9 PM", "10 PM", "11 PM"}
        << 0;
    QTest::newRow("noon alone") << 12 << 12 << QStringList{"12 PM"} << 12;
    // A from after to gives no row at all, not a swapped range. firstHour is unused here, since
    // the check loop runs zero times.
    QTest::newRow("from after to gives none") << 18 << 8 << QStringList{} << 0;
}

void BookingTest::hourRows()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, texts);
    QFETCH(int, firstHour);
    const std::vector<TimeRow> rows = TimeRows::hourRows(from, to);
    QCOMPARE(textsOf(rows), texts);
    QList<int> hours;
    // Builds the expected values from firstHour, one for each text: for 16 to 23 that is 16, 17
    // and so on up to 23.
    for (int k = 0; k < texts.size(); ++k)
        hours << firstHour + k;
    QCOMPARE(valuesOf(rows), hours);
}

// The texts are always two digits, so 5 shows as "05". The values are checked in minuteRows.
void BookingTest::minuteRows_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("every 15, the editor's four rows") << 15 << QStringList{"00", "15", "30", "45"};
    QTest::newRow("every 10") << 10 << QStringList{"00", "10", "20", "30", "40", "50"};
    QTest::newRow("every 5") << 5 << QStringList{"00", "05", "10", "15", "20", "25",
                                                 "30", "35", "40", "45", "50", "55"};
}

void BookingTest::minuteRows()
{
    QFETCH(int, step);
    QFETCH(QStringList, texts);
    const std::vector<TimeRow> rows = TimeRows::minuteRows(step);
    QCOMPARE(textsOf(rows), texts);
    // Each value is its place times the step: with step 15, the fourth row is 3 * 15 = 45.
    for (size_t k = 0; k < rows.size(); ++k)
        QCOMPARE(rows[k].value, int(k) * step);
}

// kind travels as an int and is cast back to Repeat::Kind in repeatDates. until is included when
// it falls on a date of the repeat.
void BookingTest::repeatDates_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("until");
    QTest::addColumn<QList<QDate>>("expected");

    // Five Tuesdays a week apart, from December 17 to January 14, with no day lost at the year
    // end.
    QTest::newRow("every week across the year end")
        << date(2024, 12, 17) << int(Repeat::EveryWeek) << date(2025, 1, 14)
        << datesOf({"2024-12-17", "2024-12-24", "2024-12-31", "2025-01-07", "2025-01-14"});
    // New York changes on March 10, Berlin on March 31.
    QTest::newRow("every week across the spring change")
        << date(2024, 3, 5) << int(Repeat::EveryWeek) << date(2024, 4, 2)
        << datesOf({"2024-03-05", "2024-03-12", "2024-03-19", "2024-03-26", "2024-04-02"});
    // Berlin changes back on October 27, New York on November 3.
    QTest::newRow("every week across the autumn change")
        << date(2024, 10, 22) << int(Repeat::EveryWeek) << date(2024, 11, 12)
        << datesOf({"2024-10-22", "2024-10-29", "2024-11-05", "2024-11-12"});
    // A monthly repeat from the 31st lands only in months that have a 31st. No date is moved back
    // to the 30th or the 28th, so February, April, June, September and November are left out,
    // while July and August both appear.
    QTest::newRow("every month from January 31 skips months without a 31st")
        << date(2023, 1, 31) << int(Repeat::EveryMonth) << date(2023, 12, 31)
        << datesOf({"2023-01-31", "2023-03-31", "2023-05-31", "2023-07-31", "2023-08-31",
                    "2023-10-31", "2023-12-31"});
    // 2025 is no leap year and has no February 29, so the repeat goes from January 29 straight to
    // March 29.
    QTest::newRow("every month on the 29th skips February")
        << date(2024, 11, 29) << int(Repeat::EveryMonth) << date(2025, 3, 29)
        << datesOf({"2024-11-29", "2024-12-29", "2025-01-29", "2025-03-29"});
    // Two weeks from January 2 gives the 16th and the 30th; an until on the 30th keeps it.
    QTest::newRow("every 2 weeks until a Tuesday of the series includes it")
        << date(2024, 1, 2) << int(Repeat::Every2Weeks) << date(2024, 1, 30)
        << datesOf({"2024-01-02", "2024-01-16", "2024-01-30"});
    // The 23rd lies between the 16th and the 30th, so the repeat ends on the 16th.
    QTest::newRow("every 2 weeks until the Tuesday between")
        << date(2024, 1, 2) << int(Repeat::Every2Weeks) << date(2024, 1, 23)
        << datesOf({"2024-01-02", "2024-01-16"});
    // Every 28 days gives January 2, January 30 and February 27. The next, March 26, is after
    // until.
    QTest::newRow("every 4 weeks")
        << date(2024, 1, 2) << int(Repeat::Every4Weeks) << date(2024, 3, 1)
        << datesOf({"2024-01-02", "2024-01-30", "2024-02-27"});
    // Never gives the start alone, whatever until is.
    QTest::newRow("never gives the date alone")
        << date(2024, 1, 2) << int(Repeat::Never) << date(2024, 6, 1) << datesOf({"2024-01-02"});
    // The start is always the first date, even when until lies before it.
    QTest::newRow("until before the date gives the date alone")
        << date(2024, 1, 2) << int(Repeat::EveryWeek) << date(2023, 12, 1)
        << datesOf({"2024-01-02"});
    QTest::newRow("until on the date gives the date alone")
        << date(2024, 1, 2) << int(Repeat::EveryMonth) << date(2024, 1, 2)
        << datesOf({"2024-01-02"});
}

void BookingTest::repeatDates()
{
    QFETCH(QDate, start);
    QFETCH(int, kind);
    QFETCH(QDate, until);
    QFETCH(QList<QDate>, expected);
    QCOMPARE(listOf(Repeat::dates(start, Repeat::Kind(kind), until)), expected);
}

// latestUntil is ten years after the start, and an until far past it, such as 2099, is cut to it.
// Monthly from January 15, 2024, that gives 10 * 12 steps plus the start: 121 dates, the last on
// January 15, 2034.
void BookingTest::repeatStopsTenYearsOn()
{
    const QDate start(2024, 1, 15);
    QCOMPARE(Repeat::latestUntil(start), QDate(2034, 1, 15));
    const std::vector<QDate> monthly = Repeat::dates(start, Repeat::EveryMonth, QDate(2099, 1, 1));
    QCOMPARE(monthly.size(), size_t(121));
    QCOMPARE(monthly.back(), QDate(2034, 1, 15));
    const std::vector<QDate> weekly = Repeat::dates(start, Repeat::EveryWeek, QDate(2099, 1, 1));
    // Weekly dates need not land on the cap; the last one falls within the seven days before it.
    QVERIFY(weekly.back() <= QDate(2034, 1, 15));
    QVERIFY(weekly.back().addDays(7) > QDate(2034, 1, 15));
    // The count equals the whole weeks from the start to the last date, plus one.
    QCOMPARE(qint64(weekly.size()), start.daysTo(weekly.back()) / 7 + 1);
    // The texts of the repeat kinds, in the order the editor's Repeat box lists them.
    QCOMPARE(Repeat::kindTexts(),
             (QStringList{"Never", "Every week", "Every 2 weeks", "Every 4 weeks", "Every month"}));
}

// defaultUntil is three months on, moved back to the month's last day when that month is shorter.
// November 30 gives February 28, 2025, since 2025 has no 29th, while December 31 gives March 31.
// Repeat::dates skips such months instead of moving the date.
void BookingTest::untilStartsThreeMonthsOn()
{
    QCOMPARE(Repeat::defaultUntil(QDate(2024, 1, 15)), QDate(2024, 4, 15));
    QCOMPARE(Repeat::defaultUntil(QDate(2024, 11, 30)), QDate(2025, 2, 28));
    QCOMPARE(Repeat::defaultUntil(QDate(2024, 12, 31)), QDate(2025, 3, 31));
}

// Each row is a time text and a client name. chosen and expected are indexes into the store,
// counting from 1. expected lists the later members of the chosen appointment's series in date
// order, not in store order.
void BookingTest::seriesFound_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QList<int>>("expected");

    // Stored out of date order: the series comes by date all the same.
    const QStringList weekly{"01/16/2024 09:00|Ann", "01/02/2024 09:00|Ann", "01/23/2024 09:00|Ann",
                             "01/09/2024 09:00|Ann"};
    // Row 2 is January 2. The later ones by date are January 9 (row 4), January 16 (row 1) and
    // January 23 (row 3).
    QTest::newRow("every week") << weekly << 2 << QList<int>{4, 1, 3};
    // Row 1 is January 16, so only January 23, row 3, follows.
    QTest::newRow("from the middle only later ones") << weekly << 1 << QList<int>{3};
    // Row 3 is January 23, the latest date, so nothing follows.
    QTest::newRow("the last has none") << weekly << 3 << QList<int>{};
    // January 16 is missing, yet January 23 and 30 still follow in the weekly series from January
    // 2.
    QTest::newRow("a missing date does not end the series")
        << QStringList{"01/02/2024 09:00|Ann", "01/09/2024 09:00|Ann", "01/23/2024 09:00|Ann",
                       "01/30/2024 09:00|Ann"}
        << 1 << QList<int>{2, 3, 4};
    // Eight Mondays, the fifth deleted: from the second, every later one.
    QTest::newRow("eight weeks, one deleted")
        << QStringList{"01/01/2024 09:00|Ann", "01/08/2024 09:00|Ann", "01/15/2024 09:00|Ann",
                       "01/22/2024 09:00|Ann", "02/05/2024 09:00|Ann", "02/12/2024 09:00|Ann",
                       "02/19/2024 09:00|Ann"}
        << 2 << QList<int>{3, 4, 5, 6, 7};
    // Two weeks from January 2 gives the 16th, then February 13 and 27, with January 30 missing
    // between them.
    QTest::newRow("every 2 weeks, one missing")
        << QStringList{"01/02/2024 09:00|Ann", "01/16/2024 09:00|Ann", "02/13/2024 09:00|Ann",
                       "02/27/2024 09:00|Ann"}
        << 1 << QList<int>{2, 3, 4};
    // Bob's rows at Ann's time neither join Ann's series nor count as a gap. Ann's rows are 1, 3
    // and 5.
    QTest::newRow("another client at the same time is no part and no gap")
        << QStringList{"01/02/2024 09:00|Ann", "01/09/2024 09:00|Bob", "01/09/2024 09:00|Ann",
                       "01/16/2024 09:00|Bob", "01/16/2024 09:00|Ann", "01/23/2024 09:00|Bob"}
        << 1 << QList<int>{3, 5};
    // January 16 at 9:15 is not at the series' 9:00, so row 3 is left out, while January 23 still
    // follows.
    QTest::newRow("one moved by 15 minutes is left out, the rest stay")
        << QStringList{"01/02/2024 09:00|Ann", "01/09/2024 09:00|Ann", "01/16/2024 09:15|Ann",
                       "01/23/2024 09:00|Ann"}
        << 1 << QList<int>{2, 4};
    // Row 3 at 9:15 is alone at its time, so nothing follows it.
    QTest::newRow("the moved one has no series of its own")
        << QStringList{"01/02/2024 09:00|Ann", "01/09/2024 09:00|Ann", "01/16/2024 09:15|Ann",
                       "01/23/2024 09:00|Ann"}
        << 3 << QList<int>{};
    // A week apart once, so the period is a week: the visit between belongs.
    QTest::newRow("every 2 weeks, with a visit between")
        << QStringList{"01/02/2024 09:00|Ann", "01/09/2024 09:00|Ann", "01/16/2024 09:00|Ann",
                       "01/30/2024 09:00|Ann", "02/13/2024 09:00|Ann"}
        << 1 << QList<int>{2, 3, 4, 5};
    // January 4 is a Thursday, not a Tuesday, so only the Tuesdays, the 9th and the 16th, follow.
    QTest::newRow("a visit on another weekday leaves the weeks alone")
        << QStringList{"01/02/2024 09:00|Ann", "01/04/2024 09:00|Ann", "01/09/2024 09:00|Ann",
                       "01/16/2024 09:00|Ann"}
        << 1 << QList<int>{3, 4};
    // January 31, March 31 and May 31 keep the day of the month. June 30 does not, so it is left
    // out.
    QTest::newRow("every month on the 31st")
        << QStringList{"01/31/2023 09:00|Ann", "03/31/2023 09:00|Ann", "05/31/2023 09:00|Ann",
                       "06/30/2023 09:00|Ann"}
        << 1 << QList<int>{2, 3};
    // March is missing, yet April 15 and May 15 still follow.
    QTest::newRow("every month, a month missing")
        << QStringList{"01/15/2024 09:00|Ann", "02/15/2024 09:00|Ann", "04/15/2024 09:00|Ann",
                       "05/15/2024 09:00|Ann"}
        << 1 << QList<int>{2, 3, 4};
    // January 15 and April 15, 2024 are both Mondays, 13 weeks apart.
    QTest::newRow("every month, one of them on the same weekday")
        << QStringList{"01/15/2024 09:00|Ann", "02/15/2024 09:00|Ann", "03/15/2024 09:00|Ann",
                       "04/15/2024 09:00|Ann"}
        << 1 << QList<int>{2, 3, 4};
    // January 22 and April 15 fit the Monday weeks, while February 15 and April 15 fit the 15th.
    // That is two each, and the weeks win: rows 2 and 3 follow and February 15 is left out.
    QTest::newRow("as many on the weekday as on the day of the month: the weeks")
        << QStringList{"01/15/2024 09:00|Ann", "01/22/2024 09:00|Ann", "04/15/2024 09:00|Ann",
                       "02/15/2024 09:00|Ann"}
        << 1 << QList<int>{2, 3};
    // February 1 to March 1, 2023 is four weeks too; April 1 is not.
    QTest::newRow("every month, its first step four weeks long")
        << QStringList{"02/01/2023 10:30|Ann", "03/01/2023 10:30|Ann", "04/01/2023 10:30|Ann"} << 1
        << QList<int>{2, 3};
    // Two appointments on the same later date both follow.
    QTest::newRow("two on a later date both belong")
        << QStringList{"01/02/2024 09:00|Ann", "01/09/2024 09:00|Ann", "01/09/2024 09:00|Ann",
                       "01/16/2024 09:00|Ann"}
        << 1 << QList<int>{2, 3, 4};
    // Row 2 shares the chosen date and time. It is not later, so only row 3 follows.
    QTest::newRow("another on the same date is not later")
        << QStringList{"01/02/2024 09:00|Ann", "01/02/2024 09:00|Ann", "01/09/2024 09:00|Ann"} << 1
        << QList<int>{3};
    // Row 2 is January 2 at 14:00. Only row 3, January 9 at 14:00, follows; row 4 at 9:00 does
    // not.
    QTest::newRow("each time of the day a series of its own")
        << QStringList{"01/02/2024 09:00|Ann", "01/02/2024 14:00|Ann", "01/09/2024 14:00|Ann",
                       "01/09/2024 09:00|Ann"}
        << 2 << QList<int>{3};
    // Names are compared with their case, so "ann" is another client than "Ann".
    QTest::newRow("names differ in case")
        << QStringList{"01/02/2024 09:00|Ann", "01/09/2024 09:00|ann"} << 1 << QList<int>{};
    // "1/9/2024 9:00" reads as the same time as "01/09/2024 09:00", so row 3 follows. Row 2's text
    // is no date and is passed over.
    QTest::newRow("one-digit time texts read alike, texts that are no date are passed by")
        << QStringList{"01/02/2024 09:00|Ann", "next week|Ann", "1/9/2024 9:00|Ann"} << 1
        << QList<int>{3};
    // When the chosen appointment's own time text is no date, no series is found, even though row
    // 2 holds a proper date.
    QTest::newRow("a time text that is no date has no series")
        << QStringList{"Tuesdays|Ann", "01/09/2024 09:00|Ann"} << 1 << QList<int>{};
}

void BookingTest::seriesFound()
{
    QFETCH(QStringList, rows);
    QFETCH(int, chosen);
    QFETCH(QList<int>, expected);
    // storeOf builds the store from the "time|name" rows.
    QCOMPARE(indexesOf(Series::following(storeOf(rows), chosen)), expected);
}

// Every appointment, stored or new, lasts length minutes. A span runs from its start up to its
// end, the end minute not included. The new appointment is on August 1, 2001, at start.
void BookingTest::overlaps_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("expected");

    const QStringList nine{"08/01/2001 09:00|Ann"};
    // 9:00 to 10:00 and 10:00 to 11:00 meet only at the end, which neither span holds.
    QTest::newRow("touching after does not overlap") << nine << 60 << "10:00" << QList<int>{};
    QTest::newRow("touching before does not overlap") << nine << 60 << "08:00" << QList<int>{};
    // 9:59 to 10:59 shares the minute 9:59 with 9:00 to 10:00.
    QTest::newRow("one minute in overlaps") << nine << 60 << "09:59" << QList<int>{1};
    QTest::newRow("one minute before overlaps") << nine << 60 << "08:01" << QList<int>{1};
    QTest::newRow("the same time overlaps") << nine << 60 << "09:00" << QList<int>{1};
    QTest::newRow("5 minutes: touching") << nine << 5 << "09:05" << QList<int>{};
    QTest::newRow("5 minutes: overlapping") << nine << 5 << "09:04" << QList<int>{1};
    // With 90 minutes the stored appointment runs to 10:30, so 10:15 falls inside it and 10:30
    // only touches.
    QTest::newRow("90 minutes: overlapping") << nine << 90 << "10:15" << QList<int>{1};
    QTest::newRow("90 minutes: touching") << nine << 90 << "10:30" << QList<int>{};
    // 480 minutes is eight hours, so the stored appointment runs to 17:00.
    QTest::newRow("480 minutes: overlapping") << nine << 480 << "16:59" << QList<int>{1};
    QTest::newRow("480 minutes: touching") << nine << 480 << "17:00" << QList<int>{};
    // The new span is 9:15 to 10:15. Ann at 9:00 (row 2), Bob at 9:30 (row 1) and Dan at 10:10
    // (row 4) overlap, and they come by start time. Cara, 8:00 to 9:00, ends before the new one
    // starts.
    QTest::newRow("every overlap, in day order")
        << QStringList{"08/01/2001 09:30|Bob", "08/01/2001 09:00|Ann", "08/01/2001 08:00|Cara",
                       "08/01/2001 10:10|Dan"}
        << 60 << "09:15" << QList<int>{2, 1, 4};
    // Only appointments on the new one's date count, and a text that is no time is passed over.
    QTest::newRow("another date never overlaps")
        << QStringList{"08/02/2001 09:00|Ann", "07/01/2001 09:00|Bob", "not a time|Cara"} << 60
        << "09:00" << QList<int>{};
    // 23:30 plus 60 minutes would reach 00:30 on August 2, yet Ann at 00:15 that day is not
    // reported, because only the new appointment's own date is searched.
    QTest::newRow("no span runs into the next day")
        << QStringList{"08/02/2001 00:15|Ann"} << 60 << "23:30" << QList<int>{};
}

void BookingTest::overlaps()
{
    QFETCH(QStringList, rows);
    QFETCH(int, length);
    QFETCH(QString, start);
    QFETCH(QList<int>, expected);
    // The "hh:mm" text becomes minutes from midnight: "09:59" gives 9 * 60 + 59 = 599.
    const QTime t = QTime::fromString(start, QStringLiteral("hh:mm"));
    QCOMPARE(indexesOf(DoubleBooking::overlapping(storeOf(rows), QDate(2001, 8, 1),
                                                  t.hour() * 60 + t.minute(), length)),
             expected);
}

// The last argument holds store indexes to leave out. Moved to 9:30 to 10:30, Ann would overlap
// her own 9:00 row; with row 1 left out only Bob is found. Cara at 11:00 is not found at all.
void BookingTest::editedAppointmentIsNotItsOwnDoubleBooking()
{
    const AppointmentStore store =
        storeOf({"08/01/2001 09:00|Ann", "08/01/2001 09:30|Bob", "08/01/2001 11:00|Cara"});
    // Ann moved half an hour on: Bob only, not Ann's own old time.
    QCOMPARE(indexesOf(DoubleBooking::overlapping(store, QDate(2001, 8, 1), 9 * 60 + 30, 60, {1})),
             QList<int>{2});
    // Without that list, row 1 counts like any other row.
    QCOMPARE(indexesOf(DoubleBooking::overlapping(store, QDate(2001, 8, 1), 9 * 60 + 30, 60)),
             (QList<int>{1, 2}));
}

// Each overlap gets one sentence. Its end is the start plus length, in the 12-hour form, and two
// spaces stand before the next sentence and before the question.
void BookingTest::warningNamesEachOverlap_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    QTest::newRow("one")
        << QStringList{"08/01/2001 09:00|Ann Smith"} << 60
        << "Ann Smith is booked from 9:00 AM to 10:00 AM on August 1, 2001.  Book this "
           "appointment anyway?";
    // 11:45 plus 45 minutes is 12:30, so the end shows as PM while the start is AM.
    QTest::newRow("over noon, 45 minutes")
        << QStringList{"12/24/2003 11:45|Bob"} << 45
        << "Bob is booked from 11:45 AM to 12:30 PM on December 24, 2003.  Book this appointment "
           "anyway?";
    // 23:30 plus 60 minutes ends at 12:30 AM, yet the sentence still names August 1, the date of
    // the start.
    QTest::newRow("two, each in a sentence")
        << QStringList{"08/01/2001 09:00|Ann", "08/01/2001 23:30|Bob"} << 60
        << "Ann is booked from 9:00 AM to 10:00 AM on August 1, 2001.  Bob is booked from 11:30 PM "
           "to 12:30 AM on August 1, 2001.  Book this appointment anyway?";
}

void BookingTest::warningNamesEachOverlap()
{
    QFETCH(QStringList, rows);
    QFETCH(int, length);
    QFETCH(QString, text);
    const AppointmentStore store = storeOf(rows);
    std::vector<qsizetype> all;
    // Passes every store index, from 1 to count, so each row gives one sentence.
    for (qsizetype i = 1; i <= store.count(); ++i)
        all.push_back(i);
    QCOMPARE(DoubleBooking::warning(store, all, length), text);
}

void BookingTest::repeatingAddSkipsClientsDatesAndWarnsOnce()
{
    const AppointmentStore store =
        storeOf({"01/09/2024 09:00|Ann", "01/16/2024 09:30|Bob", "01/16/2024 08:30|Cara",
                 "01/23/2024 10:00|Dan", "01/30/2024 09:15|ann"});
    // Weekly from January 2 to January 30 gives the 2nd, 9th, 16th, 23rd and 30th.
    const std::vector<QDate> dates =
        Repeat::dates(QDate(2024, 1, 2), Repeat::EveryWeek, QDate(2024, 1, 30));
    // Ann has January 9 at 9:00 already; ann (another name) does not hold the 30th.
    const std::vector<QDate> toAdd =
        DoubleBooking::datesToAdd(store, dates, QStringLiteral("Ann"), 9 * 60);
    // Only the 9th drops out. Bob and Cara on the 16th do not hold Ann's date, and neither does
    // ann's row on the 30th.
    QCOMPARE(listOf(toAdd), datesOf({"2024-01-02", "2024-01-16", "2024-01-23", "2024-01-30"}));
    // The appointment being changed holds no date against itself.
    QCOMPARE(DoubleBooking::datesToAdd(store, dates, QStringLiteral("Ann"), 9 * 60, {1}).size(),
             dates.size());

    // Each date of toAdd is checked at 9:00 to 10:00. January 16 has Cara, 8:30 to 9:30, and Bob,
    // 9:30 to 10:30. Dan on the 23rd starts at 10:00 and only touches. ann on the 30th, 9:15 to
    // 10:15, overlaps. That makes two dates.
    const std::vector<DoubleBooking::DateOverlap> overlaps =
        DoubleBooking::overlappingOnDates(store, toAdd, 9 * 60, 60);
    // There is one entry for each date, even though the 16th has two overlaps.
    QCOMPARE(overlaps.size(), size_t(2));
    // Of January 16, the first overlap in day order: Cara at 8:30, before Bob.
    QCOMPARE(overlaps[0].date, QDate(2024, 1, 16));
    QCOMPARE(overlaps[0].other, qsizetype(3));
    QCOMPARE(overlaps[1].date, QDate(2024, 1, 30));
    QCOMPARE(overlaps[1].other, qsizetype(5));
    // Unlike warning, each date gets a line of its own, and a blank line stands before the plural
    // question.
    QCOMPARE(DoubleBooking::repeatWarning(store, overlaps, 60),
             QStringLiteral("Cara is booked from 8:30 AM to 9:30 AM on January 16, 2024.\n"
                            "ann is booked from 9:15 AM to 10:15 AM on January 30, 2024.\n"
                            "\n"
                            "Book these appointments anyway?"));
}

// At most ten date lines are listed, and any others are summed up in one line, with "date" for one
// and "dates" for more.
void BookingTest::repeatWarningListsTenDates_data()
{
    QTest::addColumn<int>("weeks");
    QTest::addColumn<QString>("more");
    QTest::newRow("ten, all listed") << 10 << QString();
    QTest::newRow("eleven, one more") << 11 << "and 1 more date.";
    QTest::newRow("twenty-five, fifteen more") << 25 << "and 15 more dates.";
}

void BookingTest::repeatWarningListsTenDates()
{
    QFETCH(int, weeks);
    QFETCH(QString, more);
    QStringList rows;
    // Bob has weeks appointments, on Tuesdays at 9:30, from January 2 onward, one week apart.
    for (int w = 0; w < weeks; ++w)
        rows << QDate(2024, 1, 2).addDays(7 * w).toString(QStringLiteral("MM/dd/yyyy")) +
                    QStringLiteral(" 09:30|Bob");
    const AppointmentStore store = storeOf(rows);
    // The new appointment, 9:00 to 10:00 each week through the year, overlaps each of Bob's weeks,
    // so there are as many overlaps as weeks.
    const std::vector<QDate> dates =
        Repeat::dates(QDate(2024, 1, 2), Repeat::EveryWeek, QDate(2024, 12, 31));
    const QStringList lines =
        DoubleBooking::repeatWarning(
            store, DoubleBooking::overlappingOnDates(store, dates, 9 * 60, 60), 60)
            .split(QLatin1Char('\n'));
    // Ten date lines, then the summary line when there is one, then the empty line and the
    // question.
    QCOMPARE(lines.size(), 10 + (more.isEmpty() ? 0 : 1) + 2);
    // The tenth line is for January 2 plus 9 * 7 = 63 days, which is March 5.
    QCOMPARE(lines[9], QStringLiteral("Bob is booked from 9:30 AM to 10:30 AM on March 5, 2024."));
    if (!more.isEmpty())
        QCOMPARE(lines[10], more);
    QCOMPARE(lines.last(), QStringLiteral("Book these appointments anyway?"));
}

// QTEST_GUILESS_MAIN starts the tests without a widget application; this file makes no widgets.
QTEST_GUILESS_MAIN(BookingTest)
#include "tst_booking.moc"
