/*
 * Builds the calendar dates of a repeating appointment, along with the kind texts and the default
 * and latest Until dates the editor offers.
 */
#include "Repeat.h"

#include <QCoreApplication>

namespace Repeat {

QStringList kindTexts()
{
    return {QCoreApplication::translate("Repeat", "Never"),
            QCoreApplication::translate("Repeat", "Every week"),
            QCoreApplication::translate("Repeat", "Every 2 weeks"),
            QCoreApplication::translate("Repeat", "Every 4 weeks"),
            QCoreApplication::translate("Repeat", "Every month")};
}

QDate defaultUntil(QDate date)
{
    return date.addMonths(3);
}

QDate latestUntil(QDate date)
{
    return date.addYears(10);
}

std::vector<QDate> dates(QDate date, Kind kind, QDate until)
{
    if (!date.isValid())
        return {};
    const QDate last = qMin(until, latestUntil(date));
    std::vector<QDate> result{date};
    if (kind == EveryMonth) {
        // Counted from the first date's month, so that a skipped month does
        // not pull later dates to a shorter day.
        for (int k = 1;; ++k) {
            // Stepping from the first of each month keeps every step valid, and the day is put
            // back only afterwards. From January 30 with last March 15: February 30 is invalid and
            // skipped, March 30 passes last and is left out, and April 1 ends the loop.
            const QDate first = QDate(date.year(), date.month(), 1).addMonths(k);
            if (first > last)
                break;
            const QDate next(first.year(), first.month(), date.day());
            if (next.isValid() && next <= last)
                result.push_back(next);
        }
        return result;
    }
    // Never, or any value outside the enum, gives 0 and so returns date alone.
    const int weeks = kind == EveryWeek ? 1 : kind == Every2Weeks ? 2 : kind == Every4Weeks ? 4 : 0;
    if (weeks == 0)
        return result;
    for (QDate next = date.addDays(7 * weeks); next <= last; next = next.addDays(7 * weeks))
        result.push_back(next);
    return result;
}

} // namespace Repeat
