/*
 * Lists the appointments of a day, a month or a set of dates in the order they are shown, all
 * through orderDay. Each list gathers store indexes in store order from the date keys, so an
 * appointment's place in its date's list is its day position. orderDay then sorts them by time,
 * with that position as the tie-break.
 */
#include "DayListing.h"

#include "Calendar.h"
#include "DayOrder.h"
#include "QuickSort.h"
#include "TimeText.h"

#include <algorithm>
#include <utility>

namespace {

// Calls f(store index, day of the month) for each appointment of the month, in store order.
template <typename F> void forEachInMonth(const AppointmentStore &store, int year, int month, F f)
{
    // Appointments with key 0 have no date and are skipped before their month is compared.
    const int monthKey = TimeText::packMonth(year, month);
    store.forEachDateKey([&](qsizetype i, int key) {
        if (key != 0 && TimeText::packedMonth(key) == monthKey)
            f(i, TimeText::packedDay(key));
        return true;
    });
}

} // namespace

DayRows orderDay(const AppointmentStore &store, const std::vector<qsizetype> &dayIndexes)
{
    // Ranked by day position, so that equal times keep store order.
    std::vector<quint64> keys(dayIndexes.size());
    // p runs from 1 in store order, so it is each appointment's day position, the same one that
    // dayPositionOf gives.
    for (size_t p = 1; p <= dayIndexes.size(); ++p) {
        const qsizetype i = dayIndexes[p - 1];
        keys[p - 1] = DayOrder::key(store.dateKey(i), store.minuteOfDay(i), qsizetype(p));
    }
    // The sort runs over positions 1 to size. The key packs the date, minute and position, so rank
    // reads the position back out.
    QuickSort(keys, 1, qsizetype(keys.size()));

    DayRows rows;
    rows.m_rows.reserve(keys.size());
    for (const quint64 key : keys) {
        const qsizetype p = DayOrder::rank(key);
        // Each row pairs the store index with its day position.
        rows.m_rows.push_back({dayIndexes[size_t(p - 1)], p});
    }
    return rows;
}

DayRows ListDayAppointments(const AppointmentStore &store, int year, int month, int day)
{
    const int key = TimeText::packDate(year, month, day);
    std::vector<qsizetype> dayIndexes;
    store.forEachDateKey([&](qsizetype i, int dateKey) {
        if (dateKey == key)
            dayIndexes.push_back(i);
        return true;
    });
    return orderDay(store, dayIndexes);
}

std::vector<DayRows> listMonthAppointments(const AppointmentStore &store, int year, int month)
{
    // With 32 lists, a day from 1 to 31 indexes directly and entry 0 stays unused.
    std::vector<std::vector<qsizetype>> byDay(32);
    forEachInMonth(store, year, month,
                   [&](qsizetype i, int day) { byDay[size_t(day)].push_back(i); });
    // The result has daysInMonth + 1 entries with entry 0 empty, so days[d] is day d.
    std::vector<DayRows> days(size_t(Calendar::daysInMonth(year, month)) + 1);
    for (size_t d = 1; d < days.size(); ++d)
        days[d] = orderDay(store, byDay[d]);
    return days;
}

std::vector<DayRows> listDatesAppointments(const AppointmentStore &store,
                                           const std::vector<QDate> &dates)
{
    // The dates' keys in order, each with its place in dates, so that each
    // appointment is matched by one search.
    std::vector<std::pair<int, size_t>> keys;
    for (size_t k = 0; k < dates.size(); ++k) {
        // Invalid dates get no key, so their lists stay empty.
        if (dates[k].isValid())
            keys.emplace_back(TimeText::packDate(dates[k].year(), dates[k].month(), dates[k].day()),
                              k);
    }
    // Sorting the pairs by key, then by place, lets lower_bound with place 0 find the first date
    // of a key.
    std::sort(keys.begin(), keys.end());
    std::vector<std::vector<qsizetype>> byDate(dates.size());
    if (!keys.empty()) {
        const int first = keys.front().first;
        const int last = keys.back().first;
        store.forEachDateKey([&](qsizetype i, int key) {
            // A key outside the earliest and latest dates skips the search.
            if (key < first || key > last)
                return true;
            // A date given twice gets each matching appointment in both of its lists.
            for (auto it =
                     std::lower_bound(keys.begin(), keys.end(), std::make_pair(key, size_t(0)));
                 it != keys.end() && it->first == key; ++it)
                byDate[it->second].push_back(i);
            return true;
        });
    }
    std::vector<DayRows> days(dates.size());
    for (size_t k = 0; k < dates.size(); ++k)
        days[k] = orderDay(store, byDate[k]);
    return days;
}

std::array<int, 32> countMonthAppointments(const AppointmentStore &store, int year, int month)
{
    // counts[d] is day d, and counts[0] stays 0.
    std::array<int, 32> counts{};
    forEachInMonth(store, year, month, [&](qsizetype, int day) { ++counts[size_t(day)]; });
    return counts;
}
