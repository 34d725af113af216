/*
 * Builds the editor's hour and minute list rows, pairing each row's shown text with the number it
 * stands for.
 */
#include "TimeRows.h"

#include "Calendar.h"

#include <QtGlobal>

namespace TimeRows {

std::vector<TimeRow> hourRows(int fromHour, int toHour)
{
    std::vector<TimeRow> rows;
    for (int hour = qMax(fromHour, 0); hour <= qMin(toHour, 23); ++hour)
        rows.push_back({Calendar::hourText(hour), hour});
    return rows;
}

QString minuteText(int minute)
{
    return QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
}

std::vector<TimeRow> minuteRows(int step)
{
    std::vector<TimeRow> rows;
    // A step below 1 is taken as 60, so the loop runs once and gives only the row for 0.
    const int by = step < 1 ? 60 : step;
    for (int minute = 0; minute < 60; minute += by)
        rows.push_back({minuteText(minute), minute});
    return rows;
}

} // namespace TimeRows
