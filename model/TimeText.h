#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

// The time text "mm/dd/yyyy hh:nn" of an appointment. Month, day and hour may
// have one digit or two, the year has four digits and the minute two; the date
// must exist in the Gregorian calendar and the time lie within one day.
struct TimeParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

namespace TimeText {

// True when text reads as a date and time; parts then holds its numbers.
bool read(QByteArrayView utf8, TimeParts &parts);

// A date packed into one ordered number, so that matching a date or a month is
// one integer comparison. Zero never packs a real date.
constexpr int packDate(int year, int month, int day)
{
    return (year * 16 + month) * 32 + day;
}
constexpr int packedMonth(int dateKey)
{
    return dateKey / 32;
}
constexpr int packMonth(int year, int month)
{
    return year * 16 + month;
}
constexpr int packedDay(int dateKey)
{
    return dateKey % 32;
}

// The date a key packs; invalid for 0.
inline QDate packedDate(int dateKey)
{
    const int month = packedMonth(dateKey);
    return dateKey == 0 ? QDate() : QDate(month / 16, month % 16, packedDay(dateKey));
}

// "mm/dd/yyyy hh:nn" with every field in two digits (four for the year).
QString format(int year, int month, int day, int hour, int minute);

} // namespace TimeText
