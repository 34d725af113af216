// The month report: a busy month printed from a large store.
#include "BenchData.h"
#include "Module1.h"
#include "MonthReport.h"
#include "RecordingPrinter.h"
#include "TimeText.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A store of a million appointments, 600 of them in June 2026, a month the
// generated schedule leaves empty.
struct BusyMonth {
    BusyMonth()
    {
        // A copy of the shared store, so the 600 appointments added here never reach the other
        // benchmarks.
        AppointmentStore store = BenchData::store(1000000);
        for (int i = 0; i < 600; ++i) {
            // A quarter-hour index from 0 to 43: i = 10 gives 70 % 44 = 26, so hour 6 + 6 = 12 and
            // minute 15 × 2 = 30, 12:30. Days run 1 to 30, twenty appointments each.
            const int quarter = (i * 7) % 44; // 6:00 to 16:45
            // Every third appointment has an empty note.
            store.append(
                QStringLiteral("Client %1").arg(i),
                i % 3 == 0 ? QString() : QStringLiteral("Note %1").arg(i),
                TimeText::format(2026, 6, 1 + i % 30, 6 + quarter / 4, 15 * (quarter % 4)));
        }
        m.edits().replace(QStringLiteral("Bench Schedule"), std::move(store));
        m.lngCurMonth = 6;
        m.lngCurYear = 2026;
    }
    void print()
    {
        // A fresh printer each time, so recorded lines do not pile up across runs.
        RecordingPrinter printer;
        const QString error =
            MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, printer)
                .printMonth();
        if (!error.isEmpty())
            qFatal("%s", qPrintable(error));
        benchmark::DoNotOptimize(printer.lines.size());
    }
    Module1 m;
};

BusyMonth &busyMonth()
{
    // Built on the first call and shared by BM_PrintReport and printReport, so the
    // million-appointment copy is made once.
    static BusyMonth month;
    return month;
}

void BM_PrintReport(benchmark::State &state)
{
    BusyMonth &month = busyMonth();
    for (auto _ : state)
        month.print();
}

} // namespace

BENCHMARK(BM_PrintReport)->Unit(benchmark::kMillisecond);

namespace BenchRatios {

void printReport()
{
    BusyMonth &month = busyMonth();
    const double report = BenchData::medianSeconds(15, [&] { month.print(); });
    std::printf("report_ms=%.2f report_vs_open=%.3f\n", report * 1e3, report / openSeconds());
}

} // namespace BenchRatios
