#pragma once

#include "AppointmentStore.h"
#include "TimeText.h"

#include <QDate>

#include <algorithm>
#include <functional>
#include <vector>

// The edits that change several appointments at once, each made by one
// function here, so that its caller can take it as one step. Edits is
// ScheduleEdits, or anything that edits the same way (add, change, remove,
// addMany).
namespace SeriesEdits {

// A time text on date at minuteOfDay.
inline QString timeOn(QDate date, int minuteOfDay)
{
    return TimeText::format(date.year(), date.month(), date.day(), minuteOfDay / 60,
                            minuteOfDay % 60);
}

// Books first (a change of appointment editing, or a new one when editing is
// 0), then the same client and note on each of laterDates at minuteOfDay, in
// their order, as one addition.
template <typename Edits>
void addRepeating(Edits &edits, qsizetype editing, const Appointment &first,
                  const std::vector<QDate> &laterDates, int minuteOfDay)
{
    if (editing > 0)
        edits.change(editing, first);
    else
        edits.add(first);
    AppointmentStore later;
    for (const QDate &date : laterDates)
        later.append(first.clientName, first.note, timeOn(date, minuteOfDay));
    edits.addMany(later);
}

// Changes appointment editing to changed, and gives each of following (later
// appointments of its series, each on its own date) changed's client, note
// and minuteOfDay on its own date. store is the one edits changes.
template <typename Edits>
void changeFollowing(Edits &edits, const AppointmentStore &store, qsizetype editing,
                     const Appointment &changed, const std::vector<qsizetype> &following,
                     int minuteOfDay)
{
    // From the highest store index down, so that each change, which appends,
    // leaves the indexes still to come in place.
    std::vector<qsizetype> indexes = following;
    indexes.push_back(editing);
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    for (const qsizetype i : indexes) {
        if (i == editing) {
            edits.change(i, changed);
            continue;
        }
        edits.change(i, {changed.clientName, changed.note,
                         timeOn(TimeText::packedDate(store.dateKey(i)), minuteOfDay)});
    }
}

// Removes appointment index and following.
template <typename Edits>
void removeFollowing(Edits &edits, qsizetype index, const std::vector<qsizetype> &following)
{
    std::vector<qsizetype> indexes = following;
    indexes.push_back(index);
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    for (const qsizetype i : indexes)
        edits.remove(i);
}

} // namespace SeriesEdits
