#pragma once

#include "AppointmentStore.h"

#include <vector>

// A series is found, not stored: the appointments of one client at one time
// of day on dates a whole number of periods apart, the period being a number
// of weeks or a month on the same day of the month. A missing date (one
// deleted, a holiday) does not end a series.
//
// Precisely, for an appointment A: its candidates are the appointments on a
// later date whose client name is byte for byte A's (case and spaces count)
// and whose time of day is A's to the minute. The weekly members are the
// candidates on A's weekday: each lies a whole number of weeks after A, so a
// weekly or fortnightly client keeps every later date however many are
// missing, and one extra visit a week apart makes the period a week, which
// takes it in too. The monthly members are the candidates on A's day of the
// month. The series is the larger of the two; on a tie the weekly one. One
// moved off the time, if only by 15 minutes, is no candidate and no member,
// and leaves the others in.
//
// Other clients, the client at other times (also on the same day: each time
// of day is a series of its own), and time texts that are not dates are never
// part of a series. On a member's date every candidate belongs, duplicates
// included; another appointment on A's own date is not later and is not part
// of it. An appointment whose time text is not a date has no series.
namespace Series {

// The later appointments of the series of appointment index: their store
// indexes by date, and in store order on one date; none when there are none.
// Walks the store once, comparing the client's bytes.
std::vector<qsizetype> following(const AppointmentStore &store, qsizetype index);

// What the question before a change of a series offers to do to its later ones.
enum class Action { Change, Delete };

// The question asked before an appointment of a series changes or goes, more
// being how many follow it: "Ann has 3 more appointments like this one after
// August 1, 2001.  Change them too?", in the plural form more calls for.
QString question(const AppointmentStore &store, qsizetype index, size_t more, Action action);

} // namespace Series
