#pragma once

#include <QString>

// Calendar facts and the English date and time texts the program shows and
// prints, independent of the desktop's language.
namespace Calendar {

// Days in a month by the Gregorian rule (February 1900 and 2100 have 28).
int daysInMonth(int year, int month);

// Weekday of the first of the month, Sunday = 1 to Saturday = 7.
int firstWeekday(int year, int month);

// "January" ... "December"; empty text for any other number.
QString monthName(int month);

// "August 1, 2001"
QString longDate(int year, int month, int day);

// "Tuesday, July 15, 2003"
QString weekdayLongDate(int year, int month, int day);

// "9 AM", "12 PM", "12 AM": the hour on the 12-hour clock.
QString hourText(int hour);

// "9:15 AM", "12:30 PM": 12-hour clock, hour without a leading zero.
QString timeOfDay(int hour, int minute);

} // namespace Calendar
