/*
 * Writes the store as CSV. Appointments with a date key get one 64-bit key each from DayOrder that
 * also carries their index, which DayOrder::rank gets back after sorting. Each row is then built
 * from the parsed time text and the escaped name and note, and sent on through ChunkedOutput.
 */
#include "CsvExport.h"

#include "AppointmentStore.h"
#include "ChunkedOutput.h"
#include "DayOrder.h"
#include "QuickSort.h"
#include "TimeText.h"

#include <vector>

namespace {

// A spreadsheet runs a cell that begins with one of these as a formula
// (=HYPERLINK(...) sends a cell to a web address); a single quote in front
// makes it text.
bool runsAsFormula(QByteArrayView value)
{
    return !value.isEmpty() && QByteArrayView("=+-@\t\r").contains(value.front());
}

void appendField(QByteArray &row, QByteArrayView value)
{
    // The prefixed copy that value views after the swap; it has to live as long as value is used.
    QByteArray guarded;
    // A guarded value is still quoted below when it also holds a comma, quote or line break: =1+1
    // becomes '=1+1, and =a,b becomes "'=a,b".
    if (runsAsFormula(value)) {
        guarded = '\'' + value.toByteArray();
        value = guarded;
    }
    if (value.indexOf(',') < 0 && value.indexOf('"') < 0 && value.indexOf('\r') < 0 &&
        value.indexOf('\n') < 0) {
        row.append(value);
        return;
    }
    row.append('"');
    // Each double quote is written twice inside the quotes: a"b becomes "a""b".
    for (char c : value) {
        if (c == '"')
            row.append('"');
        row.append(c);
    }
    row.append('"');
}

} // namespace

namespace CsvExport {

ExportResult write(QIODevice &out, const AppointmentStore &store)
{
    ExportResult result;
    std::vector<quint64> keys;
    keys.reserve(size_t(store.count()));
    for (qsizetype i = 1; i <= store.count(); ++i) {
        // A zero date key is counted as skipped and gets no row.
        if (store.dateKey(i) == 0)
            ++result.skipped;
        else
            keys.push_back(DayOrder::key(store.dateKey(i), store.minuteOfDay(i), i));
    }
    // The index inside each key breaks ties, so appointments with equal date and minute keep their
    // store order.
    QuickSort(keys, 1, qsizetype(keys.size()));

    ChunkedOutput output(out);
    output.append("Date,Time,Client Name,Note\r\n");
    QByteArray row;
    for (const quint64 key : keys) {
        const qsizetype i = DayOrder::rank(key);
        TimeParts t;
        TimeText::read(store.utf8(AppointmentStore::ApptTime, i), t);
        // Each part is zero-padded: year 987, month 3, day 7 at 9:05 gives 0987-03-07,09:05.
        row = QByteArray::number(t.year).rightJustified(4, '0') + '-' +
              QByteArray::number(t.month).rightJustified(2, '0') + '-' +
              QByteArray::number(t.day).rightJustified(2, '0') + ',' +
              QByteArray::number(t.hour).rightJustified(2, '0') + ':' +
              QByteArray::number(t.minute).rightJustified(2, '0') + ',';
        appendField(row, store.utf8(AppointmentStore::ClientName, i));
        row.append(',');
        appendField(row, store.utf8(AppointmentStore::Note, i));
        row.append("\r\n");
        output.append(row);
        ++result.written;
    }
    if (!output.flush())
        result.error = output.error();
    return result;
}

} // namespace CsvExport
