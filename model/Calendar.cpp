#include "Calendar.h"

#include <QDate>
#include <QLocale>

namespace Calendar {

int daysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

int firstWeekday(int year, int month)
{
    // Qt counts Monday = 1 to Sunday = 7.
    return QDate(year, month, 1).dayOfWeek() % 7 + 1;
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QLocale::c().standaloneMonthName(month, QLocale::LongFormat);
}

QString longDate(int year, int month, int day)
{
    return QStringLiteral("%1 %2, %3").arg(monthName(month)).arg(day).arg(year);
}

QString weekdayLongDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    return QLocale::c().dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") +
           longDate(year, month, day);
}

QString hourText(int hour)
{
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1 %2").arg(h12).arg(hour < 12 ? QStringLiteral("AM")
                                                          : QStringLiteral("PM"));
}

QString timeOfDay(int hour, int minute)
{
    // "9 AM" with the minutes put in after the hour: "9:15 AM".
    const QString h = hourText(hour);
    const qsizetype space = h.indexOf(QLatin1Char(' '));
    return h.left(space) + QLatin1Char(':') +
           QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')) + h.mid(space);
}

} // namespace Calendar
