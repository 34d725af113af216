/*
 * Lists upcoming appointments as text lines. Each entry's packed date and minute of day become
 * minutes since the Julian day epoch, checked against a window that starts at the current minute
 * in the schedule's zone. Matching entries are sorted by a DayOrder key built from date, minute
 * and entry number, and printed through appendListLine.
 */
#include "Agenda.h"

#include "AppointmentStore.h"
#include "DayOrder.h"
#include "ScheduleZone.h"
#include "TimeText.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

namespace {

qint64 minutes(const QDate &date, int minuteOfDay)
{
    // A day has 1440 minutes: 9:30, minute 570, on Julian day 2460000 gives 2460000 * 1440 + 570.
    return date.toJulianDay() * 1440 + minuteOfDay;
}

QDate dateOf(int dateKey)
{
    const int month = TimeText::packedMonth(dateKey);
    // packedMonth holds year * 16 + month: 32389 gives 32389 / 16 = 2024 and 32389 % 16 = 5.
    return QDate(month / 16, month % 16, TimeText::packedDay(dateKey));
}

} // namespace

QByteArray agendaLines(const AppointmentStore &store, const QDateTime &now, int days,
                       const QByteArray &timeZone)
{
    const QDateTime local = now.toTimeZone(ScheduleZone::of(timeZone));
    const QDate today = local.date();
    // Seconds are dropped, so an appointment at 9:30 is still listed at 9:30:45.
    const qint64 from = minutes(today, local.time().hour() * 60 + local.time().minute());
    const qint64 until = from + qint64(days) * 1440;
    const QDate last = today.addDays(days);
    const int firstKey = TimeText::packDate(today.year(), today.month(), today.day());
    // With days 1 and now at 9:30, the window ends at 9:30 the next day, exclusive, and lastKey is
    // that next day, so the minute check decides for it.
    const int lastKey = TimeText::packDate(last.year(), last.month(), last.day());

    std::vector<quint64> found; // in day order

    // Store entries are numbered from 1 to count inclusive.
    for (qsizetype i = 1; i <= store.count(); ++i) {
        const int dateKey = store.dateKey(i);
        if (dateKey < firstKey || dateKey > lastKey) // a time text that is no date has 0
            continue;
        const qint64 at = minutes(dateOf(dateKey), store.minuteOfDay(i));
        if (at >= from && at < until)
            found.push_back(DayOrder::key(dateKey, store.minuteOfDay(i), i));
    }
    std::sort(found.begin(), found.end());

    QByteArray out;
    for (const quint64 key : found)
        appendListLine(out, store, DayOrder::rank(key));
    return out;
}

void appendListLine(QByteArray &out, const AppointmentStore &store, qsizetype i)
{
    const QDate date = dateOf(store.dateKey(i));
    const int minute = store.minuteOfDay(i);
    out += QStringLiteral("%1-%2-%3 %4:%5\t")
               .arg(date.year(), 4, 10, QLatin1Char('0'))
               .arg(date.month(), 2, 10, QLatin1Char('0'))
               .arg(date.day(), 2, 10, QLatin1Char('0'))
               .arg(minute / 60, 2, 10, QLatin1Char('0'))
               .arg(minute % 60, 2, 10, QLatin1Char('0'))
               .toUtf8();
    out += store.utf8(AppointmentStore::ClientName, i);
    out += '\t';
    out += store.utf8(AppointmentStore::Note, i);
    out += '\n';
}
