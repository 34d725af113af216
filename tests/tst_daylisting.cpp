// QuickSort and the day listing.
#include "DayListing.h"
#include "QuickSort.h"
#include "TestMain.h"
#include "TimeText.h"

#include <algorithm>
#include <random>

namespace {

// Builds a store with appointments on one date, named by their store index.
AppointmentStore dayOf(const QStringList &times)
{
    AppointmentStore store;
    int n = 0;
    // Client names are the 1-based store indexes as text, so a listing can be checked by index.
    // Notes stay empty.
    for (const QString &time : times)
        store.append(QString::number(++n), QString(), time);
    return store;
}

// Collects the store index behind each row, with rows counted from 1 as DayRows numbers them.
QList<qsizetype> storeIndexes(const DayRows &rows)
{
    QList<qsizetype> result;
    for (qsizetype r = 1; r <= rows.count(); ++r)
        result.append(rows.storeIndex(r));
    return result;
}

} // namespace

// Checks QuickSort on strings and integers, and checks the day and month listings built from a
// store.
class DayListingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quickSortOrdersTextByCharacterCode();
    void quickSortLeavesShortRangesAlone();
    void quickSortSortsAnyOrder_data();
    void quickSortSortsAnyOrder();
    void listsDayInTimeOrder_data();
    void listsDayInTimeOrder();
    void rowsCarryDayPositions();
    void monthListingMatchesDayListings();
};

void DayListingTest::quickSortOrdersTextByCharacterCode()
{
    // Order is by character code: the empty string first, capitals before lower case, and a prefix
    // before its longer forms, so Ann comes before Anna.
    QStringList list{"adam", "Zed", "Anna", "", "B", "Ann", "a"};
    // QuickSort takes 1-based inclusive bounds, so 1 to size covers the whole list.
    QuickSort(list, 1, list.size());
    QCOMPARE(list, (QStringList{"", "Ann", "Anna", "B", "Zed", "a", "adam"}));
}

void DayListingTest::quickSortLeavesShortRangesAlone()
{
    // A one-entry range and an empty range, where the upper bound is below the lower, must leave
    // the list unchanged.
    QStringList one{"only"};
    QuickSort(one, 1, 1);
    QCOMPARE(one, QStringList{"only"});
    QStringList untouched{"b", "a"};
    QuickSort(untouched, 1, 0);
    QCOMPARE(untouched, (QStringList{"b", "a"}));
    // Bounds name a part of the list; the rest stays where it is.
    QStringList part{"d", "c", "b", "a"};
    // Bounds 2 and 3 are the second and third entries, c and b, which swap. d and a stay in place.
    QuickSort(part, 2, 3);
    QCOMPARE(part, (QStringList{"d", "b", "c", "a"}));
}

void DayListingTest::quickSortSortsAnyOrder_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("seed");
    QTest::newRow("2 entries") << 2 << 1;
    QTest::newRow("3 entries") << 3 << 2;
    QTest::newRow("100 entries") << 100 << 3;
    // 40000 entries goes past 32767, the largest signed 16-bit value.
    QTest::newRow("more than 32767 entries") << 40000 << 4;
}

void DayListingTest::quickSortSortsAnyOrder()
{
    QFETCH(int, size);
    QFETCH(int, seed);
    std::mt19937 random(seed);
    std::vector<int> values(static_cast<size_t>(size));
    // values holds 0 to size-1 once each, so a sorted result must run from 0 to size-1.
    std::iota(values.begin(), values.end(), 0);
    for (auto order : {0, 1, 2}) { // shuffled, ascending, descending
        // values carries over between passes. Pass 0 shuffles it and sorts it again at the end, so
        // pass 1 gets ascending input and pass 2 reverses that into descending input.
        if (order == 0)
            std::shuffle(values.begin(), values.end(), random);
        else if (order == 2)
            std::reverse(values.begin(), values.end());
        // Sorting a copy keeps values intact as the input for the next pass.
        std::vector<int> sorted = values;
        QuickSort(sorted, 1, qsizetype(sorted.size()));
        QVERIFY(std::is_sorted(sorted.begin(), sorted.end()));
        // is_sorted alone would also pass if values were lost or repeated at the ends; the first
        // and last values confirm both ends survived.
        QCOMPARE(sorted.front(), 0);
        QCOMPARE(sorted.back(), size - 1);
        if (order == 0)
            std::sort(values.begin(), values.end());
    }
}

void DayListingTest::listsDayInTimeOrder_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QList<qsizetype>>("order");

    // Store indexes are listed by time: the two 9:15 entries, indexes 2 and 3, come before 9:30,
    // index 1, and keep store order between themselves.
    QTest::newRow("9:30, 9:15, 9:15")
        << QStringList{"07/15/2003 09:30", "07/15/2003 09:15", "07/15/2003 09:15"}
        << QList<qsizetype>{2, 3, 1};
    // With all eleven times equal, any reordering done by the sort would show up here.
    QStringList eleven;
    QList<qsizetype> inStoreOrder;
    for (int i = 1; i <= 11; ++i) {
        eleven << QStringLiteral("07/15/2003 10:00");
        inStoreOrder << i;
    }
    QTest::newRow("eleven equal times keep store order") << eleven << inStoreOrder;
    QTest::newRow("9:45 before 10:00")
        << QStringList{"07/15/2003 10:00", "07/15/2003 09:45"} << QList<qsizetype>{2, 1};
    // Order is by parsed time, not by text: the short-form 1:15 sorts before 09:00, though as text
    // it would come after.
    QTest::newRow("1:15 AM before 9:00 AM")
        << QStringList{"07/15/2003 09:00", "7/15/2003 1:15"} << QList<qsizetype>{2, 1};
    // Another day, the same day in another year, and a text with no time are all left out, so only
    // store index 4 is listed.
    QTest::newRow("other dates and bad time texts are left out")
        << QStringList{"07/16/2003 09:00", "07/15/2004 09:00", "07/15/2003", "07/15/2003 08:00"}
        << QList<qsizetype>{4};
    QTest::newRow("no appointments") << QStringList{} << QList<qsizetype>{};
}

void DayListingTest::listsDayInTimeOrder()
{
    QFETCH(QStringList, times);
    QFETCH(QList<qsizetype>, order);
    const AppointmentStore store = dayOf(times);
    // ListDayAppointments takes year, month and day, here 15 July 2003.
    QCOMPARE(storeIndexes(ListDayAppointments(store, 2003, 7, 15)), order);
}

void DayListingTest::rowsCarryDayPositions()
{
    // Another date's appointment in between: day positions count only the date's own.
    const AppointmentStore store =
        dayOf({"07/15/2003 09:30", "07/16/2003 08:00", "07/15/2003 09:15", "07/15/2003 09:15"});
    const DayRows rows = ListDayAppointments(store, 2003, 7, 15);
    // Three rows: store index 2 falls on the 16th and does not count.
    QCOMPARE(rows.count(), 3);
    // Day positions count the date's appointments in store order: index 1 is position 1, index 3
    // is position 2 and index 4 is position 3. Listed by time, the rows give positions 2, 3, 1.
    QCOMPARE((QList<qsizetype>{rows.dayPosition(1), rows.dayPosition(2), rows.dayPosition(3)}),
             (QList<qsizetype>{2, 3, 1}));
    QCOMPARE(storeIndexes(rows), (QList<qsizetype>{3, 4, 1}));
    // DayPositionLookup maps each row's day position back to the same store index the row holds.
    for (qsizetype r = 1; r <= rows.count(); ++r)
        QCOMPARE(store.DayPositionLookup(2003, 7, 15, rows.dayPosition(r)), rows.storeIndex(r));
}

void DayListingTest::monthListingMatchesDayListings()
{
    // A fixed seed builds the same 3000 appointments on every run.
    std::mt19937 random(7);
    AppointmentStore store;
    for (int i = 0; i < 3000; ++i) {
        // One draw a statement: every compiler then builds the same schedule.
        const int month = 1 + int(random() % 3);
        // Day draws go up to 31 in every month, so some appointments carry days that February
        // lacks.
        const int day = 1 + int(random() % 31);
        const int hour = int(random() % 24);
        const int minute = 15 * int(random() % 4);
        store.append(QString::number(i), QString(),
                     TimeText::format(2004, month, day, hour, minute));
    }
    // The vector is indexed by day number; the loop below reads entries 1 to 29.
    const std::vector<DayRows> month = listMonthAppointments(store, 2004, 2);
    QCOMPARE(month.size(), size_t(30)); // days 1 to 29 of a leap February
    // Each day taken from the month listing must give the same store indexes, in the same order,
    // as listing that day alone.
    for (int d = 1; d <= 29; ++d)
        QCOMPARE(storeIndexes(month[size_t(d)]),
                 storeIndexes(ListDayAppointments(store, 2004, 2, d)));
}

QTEST_GUILESS_MAIN(DayListingTest)
#include "tst_daylisting.moc"
