#include "Series.h"

#include "Calendar.h"
#include "DisplayText.h"
#include "TimeText.h"

#include <QCoreApplication>
#include <QDate>

#include <map>

namespace {

// The candidates by the day number of their date.
using Candidates = std::map<qint64, std::vector<qsizetype>>;

// The days of a run, from the first date after start that next() gives, up to
// the first one without a candidate.
template <typename Next> std::vector<qint64> runOf(const Candidates &candidates, Next next)
{
    std::vector<qint64> days;
    for (qint64 day = next(); candidates.count(day) != 0; day = next())
        days.push_back(day);
    return days;
}

} // namespace

namespace Series {

std::vector<qsizetype> following(const AppointmentStore &store, qsizetype index)
{
    const int startKey = store.dateKey(index);
    if (startKey == 0)
        return {};
    const int minute = store.minuteOfDay(index);
    const QByteArrayView client = store.utf8(AppointmentStore::ClientName, index);
    Candidates candidates;
    // Date keys order dates, so one comparison leaves out every earlier one;
    // the time text is read only for the client's own appointments.
    store.forEachDateKey([&](qsizetype j, int key) {
        if (key > startKey && store.utf8(AppointmentStore::ClientName, j) == client &&
            store.minuteOfDay(j) == minute)
            candidates[TimeText::packedDate(key).toJulianDay()].push_back(j);
        return true;
    });

    const QDate start = TimeText::packedDate(startKey);
    const qint64 startDay = start.toJulianDay();
    std::vector<qint64> best;
    for (const auto &[day, indexes] : candidates) {
        const qint64 spacing = day - startDay;
        if (spacing % 7 != 0)
            continue;
        qint64 at = startDay;
        std::vector<qint64> run = runOf(candidates, [&] { return at += spacing; });
        if (run.size() > best.size())
            best = std::move(run);
    }
    // The monthly run skips months without the start's day, as a repeat does.
    int months = 0;
    std::vector<qint64> monthly = runOf(candidates, [&] {
        for (;;) {
            const QDate first = QDate(start.year(), start.month(), 1).addMonths(++months);
            const QDate next(first.year(), first.month(), start.day());
            if (next.isValid())
                return next.toJulianDay();
        }
    });
    if (monthly.size() > best.size())
        best = std::move(monthly);

    std::vector<qsizetype> result;
    for (const qint64 day : best) {
        const std::vector<qsizetype> &indexes = candidates.at(day);
        result.insert(result.end(), indexes.begin(), indexes.end());
    }
    return result;
}

QString question(const AppointmentStore &store, qsizetype index, size_t more, const QString &ask)
{
    const QDate date = TimeText::packedDate(store.dateKey(index));
    return QCoreApplication::translate("Series",
                                       "%1 has %2 more appointments like this one after %3.  %4")
        .arg(DisplayText::cut(store.utf8(AppointmentStore::ClientName, index)),
             QString::number(more), Calendar::longDate(date.year(), date.month(), date.day()), ask);
}

} // namespace Series
