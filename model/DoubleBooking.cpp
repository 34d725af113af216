/*
 * Finds the appointments that collide with a proposed booking and phrases the warnings about them.
 * Each check builds day listings through DayListing, then walks their rows in day order, skipping
 * the store indexes in leftOut. nextOverlap is the shared scan and can be resumed through its row
 * argument. overlapping collects every overlap of one date, overlappingOnDates only the first of
 * each date, and datesToAdd keeps the dates where the same client is not yet booked at that
 * minute. bookedSentence turns one store index into the sentence that both warnings are built
 * from.
 */
#include "DoubleBooking.h"

#include "Calendar.h"
#include "DayListing.h"
#include "DisplayText.h"
#include "TimeText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// repeatWarning names at most this many dates; the rest are only counted.
constexpr int MaxListedDates = 10;

bool isLeftOut(const DoubleBooking::LeftOut &leftOut, qsizetype i)
{
    // Linear in the size of leftOut for each row checked.
    return std::find(leftOut.begin(), leftOut.end(), i) != leftOut.end();
}

// The first appointment of a listed day, from row on, that overlaps; row is
// left on it. 0 when none does.
qsizetype nextOverlap(const AppointmentStore &store, const DayRows &rows, qsizetype &row,
                      int startMinute, int length, const DoubleBooking::LeftOut &leftOut)
{
    for (; row <= rows.count(); ++row) {
        const qsizetype i = rows.storeIndex(row);
        if (!isLeftOut(leftOut, i) &&
            DoubleBooking::overlaps(store.minuteOfDay(i), startMinute, length))
            return i;
    }
    return 0;
}

// "Ann is booked from 9:00 AM to 10:00 AM on August 1, 2001."
QString bookedSentence(const AppointmentStore &store, qsizetype other, int length)
{
    const int start = store.minuteOfDay(other);
    // The end wraps past midnight: a start at 23:30 (minute 1410) with length 60 gives (1410 + 60)
    // % 1440 = 30, minute 30 of the next day.
    const int end = (start + length) % (24 * 60);
    const QDate date = TimeText::packedDate(store.dateKey(other));
    return QCoreApplication::translate("DoubleBooking", "%1 is booked from %2 to %3 on %4.")
        .arg(DisplayText::cut(store.utf8(AppointmentStore::ClientName, other)),
             Calendar::timeOfDay(start / 60, start % 60), Calendar::timeOfDay(end / 60, end % 60),
             Calendar::longDate(date.year(), date.month(), date.day()));
}

} // namespace

namespace DoubleBooking {

std::vector<qsizetype> overlapping(const AppointmentStore &store, QDate date, int startMinute,
                                   int length, const LeftOut &leftOut)
{
    std::vector<qsizetype> found;
    // An invalid date gives no listing and so no overlaps.
    if (!date.isValid())
        return found;
    const DayRows rows = ListDayAppointments(store, date.year(), date.month(), date.day());
    qsizetype row = 1;
    // nextOverlap leaves row on each hit and returns 0 when the rows run out, which ends the loop.
    while (const qsizetype i = nextOverlap(store, rows, row, startMinute, length, leftOut)) {
        found.push_back(i);
        // Step past the found row; otherwise nextOverlap would return the same appointment again
        // and never end.
        ++row;
    }
    return found;
}

std::vector<DateOverlap> overlappingOnDates(const AppointmentStore &store,
                                            const std::vector<QDate> &dates, int startMinute,
                                            int length, const LeftOut &leftOut)
{
    // One walk over the store lists all the dates; days[k] belongs to dates[k], so the two vectors
    // are indexed together.
    const std::vector<DayRows> days = listDatesAppointments(store, dates);
    std::vector<DateOverlap> found;
    for (size_t k = 0; k < dates.size(); ++k) {
        qsizetype row = 1;
        // row starts at 1 for each date, and only the first overlap is kept.
        if (const qsizetype i = nextOverlap(store, days[k], row, startMinute, length, leftOut))
            found.push_back({dates[k], i});
    }
    return found;
}

std::vector<QDate> datesToAdd(const AppointmentStore &store, const std::vector<QDate> &dates,
                              const QString &clientName, int startMinute, const LeftOut &leftOut)
{
    // Encoded once, so each row compares bytes with the stored UTF-8 name.
    const QByteArray client = clientName.toUtf8();
    const std::vector<DayRows> days = listDatesAppointments(store, dates);
    std::vector<QDate> result;
    for (size_t k = 0; k < dates.size(); ++k) {
        bool booked = false;
        // Stops at the first matching row; an appointment of another client at the same minute
        // does not block the date.
        for (qsizetype row = 1; row <= days[k].count() && !booked; ++row) {
            const qsizetype i = days[k].storeIndex(row);
            booked = !isLeftOut(leftOut, i) && store.minuteOfDay(i) == startMinute &&
                     store.utf8(AppointmentStore::ClientName, i) == client;
        }
        if (!booked)
            result.push_back(dates[k]);
    }
    return result;
}

QString warning(const AppointmentStore &store, const std::vector<qsizetype> &others, int length)
{
    QString text;
    for (const qsizetype other : others)
        text += bookedSentence(store, other, length) + QStringLiteral("  ");
    return text + QCoreApplication::translate("DoubleBooking", "Book this appointment anyway?");
}

QString repeatWarning(const AppointmentStore &store, const std::vector<DateOverlap> &overlaps,
                      int length)
{
    QString text;
    const size_t listed = qMin(overlaps.size(), size_t(MaxListedDates));
    for (size_t k = 0; k < listed; ++k)
        text += bookedSentence(store, overlaps[k].other, length) + QLatin1Char('\n');
    // listed is the smaller of the two sizes, so more cannot wrap below zero. For example, 13
    // overlaps give 10 listed and more = 3, which gives "and 3 more dates."; exactly 1 gets its
    // own wording.
    if (const size_t more = overlaps.size() - listed; more == 1)
        text +=
            QCoreApplication::translate("DoubleBooking", "and 1 more date.") + QLatin1Char('\n');
    else if (more > 1)
        text +=
            QCoreApplication::translate("DoubleBooking", "and %n more dates.", nullptr, int(more)) +
            QLatin1Char('\n');
    // The extra newline leaves an empty line before the question.
    return text + QLatin1Char('\n') +
           QCoreApplication::translate("DoubleBooking", "Book these appointments anyway?");
}

} // namespace DoubleBooking
