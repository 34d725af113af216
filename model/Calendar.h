#pragma once

#include <QLocale>
#include <QString>

// Calendar facts and the date and time texts the program shows and prints, in
// the default locale's language and forms. The C locale writes them as the
// program's own English does ("Tuesday, July 15, 2003", "9:15 AM"). The
// schedule file and the command line's outputs never use these.
namespace Calendar {

// The locale the texts below are written in: the default locale, with C read
// as United States English.
QLocale locale();

// Days in a month by the Gregorian rule (February 1900 and 2100 have 28).
int daysInMonth(int year, int month);

// The grid's column of the first of the month, 0 to 6, where column 0 is the
// locale's first day of the week (Sunday in the United States, Monday in
// Germany).
int firstColumn(int year, int month);

// The name of the weekday in a grid column, 0 to 6: "Sunday" for column 0 in
// the United States.
QString columnDayName(int column);

// "January" ... "December"; empty text for any other number.
QString monthName(int month);

// "August 2001": the month grid's title.
QString monthTitle(int year, int month);

// "August 1, 2001": the locale's long date without the weekday.
QString longDate(int year, int month, int day);

// "MMMM d, yyyy": the format of longDate.
QString longDateFormat();

// "Wed, Sep 30, 2000": the locale's long date with short names.
QString mediumDate(int year, int month, int day);

// "Tuesday, July 15, 2003": the locale's long date.
QString weekdayLongDate(int year, int month, int day);

// An hour of the editor's list: "9 AM", "12 PM" where the locale writes the
// 12-hour clock, else the hour on the 24-hour clock ("14:00", "14 Uhr").
QString hourText(int hour);

// "9:15 AM", "14:15": the locale's short time.
QString timeOfDay(int hour, int minute);

} // namespace Calendar
