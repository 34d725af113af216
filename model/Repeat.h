#pragma once

#include <QDate>
#include <QStringList>

#include <vector>

// The dates a repeating appointment is booked on. Dates are calendar days:
// no time zone or daylight-saving change moves them.
namespace Repeat {

// In the order the editor lists them; kindTexts() holds their texts.
enum Kind { Never, EveryWeek, Every2Weeks, Every4Weeks, EveryMonth };

// "Never", "Every week", "Every 2 weeks", "Every 4 weeks", "Every month".
QStringList kindTexts();

// The Until a repeat starts with: three months after date (Qt's addMonths:
// November 30 gives February 28 or 29).
QDate defaultUntil(QDate date);
// The last Until allowed: ten years after date.
QDate latestUntil(QDate date);

// The dates of a repeat from date to until, both included, in order: date
// itself first, then every 1, 2 or 4 weeks, or on the same day of each later
// month, a month without that day being skipped (from January 31: March 31,
// May 31 ...). until is taken no later than latestUntil(date); Never, or an
// until before date, gives date alone. An invalid date gives none.
std::vector<QDate> dates(QDate date, Kind kind, QDate until);

} // namespace Repeat
