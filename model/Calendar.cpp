/*
 * Builds the calendar facts and the date and time texts from the one locale that locale() returns,
 * with the C locale read as United States English. Formats are taken from that locale's long and
 * short patterns and trimmed or shortened by text edits rather than written out.
 */
#include "Calendar.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace Calendar {

QLocale locale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : locale;
}

int daysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

int firstColumn(int year, int month)
{
    // dayOfWeek and firstDayOfWeek both number Monday 1 to Sunday 7, and adding 7 keeps the
    // difference from going negative. Example: a month opening on Wednesday (3) with Sunday first
    // (7) gives (3 - 7 + 7) % 7 = 3.
    return (QDate(year, month, 1).dayOfWeek() - locale().firstDayOfWeek() + 7) % 7;
}

QString columnDayName(int column)
{
    const QLocale l = locale();
    // The column is turned back into a day number 1 to 7. With Sunday first, column 0 gives (6 +
    // 0) % 7 + 1 = 7, Sunday, and column 1 gives 1, Monday.
    return l.standaloneDayName((l.firstDayOfWeek() - 1 + column) % 7 + 1, QLocale::LongFormat);
}

QString monthName(int month)
{
    // Out-of-range months are caught here, before the locale is asked.
    if (month < 1 || month > 12)
        return QString();
    return locale().standaloneMonthName(month, QLocale::LongFormat);
}

QString monthTitle(int year, int month)
{
    return QCoreApplication::translate("Calendar", "%1 %2",
                                       "A month's title: %1 is the month's name, %2 the year, as "
                                       "in \"August 2001\"")
        .arg(monthName(month), QString::number(year));
}

QString longDateFormat()
{
    // The locale's long date with its weekday and what follows that taken out:
    // "dddd, MMMM d, yyyy" gives "MMMM d, yyyy", "dddd d. MMMM yyyy" "d. MMMM yyyy".
    static const QRegularExpression weekday(QStringLiteral("dddd[,\\s]*"));
    return locale().dateFormat(QLocale::LongFormat).remove(weekday).trimmed();
}

QString longDate(int year, int month, int day)
{
    return locale().toString(QDate(year, month, day), longDateFormat());
}

QString mediumDate(int year, int month, int day)
{
    const QLocale l = locale();
    // The long pattern's full weekday and month names are swapped for their short forms; a pattern
    // without them is left as it is.
    const QString format = l.dateFormat(QLocale::LongFormat)
                               .replace(QLatin1String("dddd"), QLatin1String("ddd"))
                               .replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return l.toString(QDate(year, month, day), format);
}

QString weekdayLongDate(int year, int month, int day)
{
    return locale().toString(QDate(year, month, day), QLocale::LongFormat);
}

QString hourText(int hour)
{
    const QLocale l = locale();
    const QString format = l.timeFormat(QLocale::ShortFormat);
    // An 'a' or 'A' in the pattern marks the AM/PM form, which is read here as the 12-hour clock.
    if (format.contains(QLatin1Char('a'), Qt::CaseInsensitive)) {
        // The short time without its minutes: "h:mm AP" gives "h AP".
        static const QRegularExpression minutes(QStringLiteral("[.:]?mm?"));
        return l.toString(QTime(hour, 0), QString(format).remove(minutes));
    }
    // Other locales get the translated text around the bare hour number.
    return QCoreApplication::translate("Calendar", "%1:00",
                                       "An hour of the 24-hour clock in the appointment editor's "
                                       "list of hours, as \"14 Uhr\" in German; %1 is the hour "
                                       "from 0 to 23")
        .arg(l.toString(hour));
}

QString timeOfDay(int hour, int minute)
{
    return locale().toString(QTime(hour, minute), QLocale::ShortFormat);
}

} // namespace Calendar
