#pragma once

#include "AppointmentStore.h"

#include <QDate>
#include <QString>

#include <vector>

// Double bookings. Every appointment lasts the same length, the one of the
// preferences: its span runs from its time of day for that many minutes, end
// excluded, so spans that only touch (9:00 to 10:00 and 10:00 to 11:00) do
// not overlap. Only appointments of the same date are compared: a span that
// runs past midnight is not matched against the next day. Appointments are
// found through the day listing, which reads date keys only, and listed in
// day order.
namespace DoubleBooking {

// Whether the spans starting at minutes a and b of one day overlap.
constexpr bool overlaps(int a, int b, int length)
{
    return a < b + length && b < a + length;
}

// The store indexes of the appointments being changed, which are not checked
// against themselves; empty when new ones are checked.
using LeftOut = std::vector<qsizetype>;

// The appointments of date whose span overlaps the one from startMinute, in
// day order, leaving out leftOut.
std::vector<qsizetype> overlapping(const AppointmentStore &store, QDate date, int startMinute,
                                   int length, const LeftOut &leftOut = {});

// The first appointment, in day order, of one date that overlaps.
struct DateOverlap {
    QDate date;
    qsizetype other = 0;
};

// For a repeating appointment at startMinute on each of dates: each date on
// which one overlaps, with the first that does, in the order of dates. Reads
// the store once however many dates there are.
std::vector<DateOverlap> overlappingOnDates(const AppointmentStore &store,
                                            const std::vector<QDate> &dates, int startMinute,
                                            int length, const LeftOut &leftOut = {});

// The dates on which a repeating appointment is added: those of dates where
// the client has no appointment at startMinute yet (leftOut do not count).
// The client is compared byte for byte.
std::vector<QDate> datesToAdd(const AppointmentStore &store, const std::vector<QDate> &dates,
                              const QString &clientName, int startMinute,
                              const LeftOut &leftOut = {});

// The warning for one appointment, others being what overlapping() found (at
// least one): one sentence for each, in the program's own times and long
// dates, then the question, each after two spaces:
// "Ann is booked from 9:00 AM to 10:00 AM on August 1, 2001.  Book this appointment anyway?"
QString warning(const AppointmentStore &store, const std::vector<qsizetype> &others, int length);

// The warning for a repeating appointment, overlaps being what
// overlappingOnDates() found (at least one): the sentence of each date's first
// overlap on a line of its own, at most ten, then "and N more dates." for the
// rest, then an empty line and "Book these appointments anyway?".
QString repeatWarning(const AppointmentStore &store, const std::vector<DateOverlap> &overlaps,
                      int length);

} // namespace DoubleBooking
