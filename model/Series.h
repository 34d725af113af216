#pragma once

#include "AppointmentStore.h"

#include <vector>

// A series is found, not stored: appointments of the same client at the same
// time of day, spaced an equal whole number of weeks apart, or a month apart
// on the same day of the month, form one.
//
// Precisely, for an appointment A: its candidates are the appointments on a
// later date whose client name is byte for byte A's (case and spaces count)
// and whose time of day is A's to the minute. A spacing fits when a candidate
// lies that whole number of weeks after A, or when one lies on the next date
// of A's monthly repeat (the same day of the next month that has it, as
// Repeat::dates gives). A spacing's run is its dates after A on which a
// candidate stands, up to the first date with none: a gap ends the series,
// and so does an appointment moved off the time, if only by 15 minutes,
// since it is no candidate. Of the fitting spacings the one with the longest
// run makes the series; on a tie the fewest weeks, and weeks before the month.
//
// Other clients, the client at other times (also on the same day: each time
// of day is a series of its own), and time texts that are not dates are never
// part of a series and leave no gap. On a date of the run every candidate
// belongs, duplicates included; another appointment on A's own date is not
// later and is not part of it. An appointment whose time text is not a date
// has no series.
namespace Series {

// The later appointments of the series of appointment index: their store
// indexes by date, and in store order on one date; none when there are none.
// Walks the store once, comparing the client's bytes.
std::vector<qsizetype> following(const AppointmentStore &store, qsizetype index);

// The question asked before an appointment of a series changes or goes, more
// being how many follow it: "Ann has 3 more appointments like this one after
// August 1, 2001.  " followed by ask ("Change them too?").
QString question(const AppointmentStore &store, qsizetype index, size_t more, const QString &ask);

} // namespace Series
