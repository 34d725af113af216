#include "Series.h"

#include "Calendar.h"
#include "DisplayText.h"
#include "TimeText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <utility>

namespace {

// A member's day number and store index.
using Members = std::vector<std::pair<qint64, qsizetype>>;

} // namespace

namespace Series {

std::vector<qsizetype> following(const AppointmentStore &store, qsizetype index)
{
    const int startKey = store.dateKey(index);
    if (startKey == 0)
        return {};
    const int minute = store.minuteOfDay(index);
    const QByteArrayView client = store.utf8(AppointmentStore::ClientName, index);
    const qint64 startDay = TimeText::packedDate(startKey).toJulianDay();
    const int startDayOfMonth = TimeText::packedDay(startKey);
    Members weekly;
    Members monthly;
    // Date keys order dates, so one comparison leaves out every earlier one;
    // the time text is read only for the client's own appointments.
    store.forEachDateKey([&](qsizetype j, int key) {
        if (key > startKey && store.utf8(AppointmentStore::ClientName, j) == client &&
            store.minuteOfDay(j) == minute) {
            const qint64 day = TimeText::packedDate(key).toJulianDay();
            if ((day - startDay) % 7 == 0)
                weekly.emplace_back(day, j);
            if (TimeText::packedDay(key) == startDayOfMonth)
                monthly.emplace_back(day, j);
        }
        return true;
    });

    Members &members = monthly.size() > weekly.size() ? monthly : weekly;
    // By date; the walk gave each date's appointments in store order.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<qsizetype> result;
    result.reserve(members.size());
    for (const auto &member : members)
        result.push_back(member.second);
    return result;
}

QString question(const AppointmentStore &store, qsizetype index, size_t more, Action action)
{
    const QDate date = TimeText::packedDate(store.dateKey(index));
    const QString client = DisplayText::cut(store.utf8(AppointmentStore::ClientName, index));
    const QString after = Calendar::longDate(date.year(), date.month(), date.day());
    // Whole sentences, so that each language words the count and "them" alike.
    const QString text =
        action == Action::Change
            ? QCoreApplication::translate(
                  "Series", "%1 has %n more appointments like this one after %2.  Change them too?",
                  "%1 is the client, %2 a date", int(more))
            : QCoreApplication::translate(
                  "Series", "%1 has %n more appointments like this one after %2.  Delete them too?",
                  "%1 is the client, %2 a date", int(more));
    return text.arg(client, after);
}

} // namespace Series
