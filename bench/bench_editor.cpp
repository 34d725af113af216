// The appointment editor: opening it builds both distinct lists from the
// store; OK finds the series of a changed appointment and checks for double
// bookings.
#include "BenchData.h"
#include "DoubleBooking.h"
#include "EditHistory.h"
#include "Module1.h"
#include "RecordingMessageBoxes.h"
#include "Series.h"
#include "frmEditAppt.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Holds a Module1 over the shared store of n appointments, with June 2013 as the current month and
// day 14 selected, plus the history and recorded message boxes the editor takes.
struct Editing {
    explicit Editing(qsizetype n)
    {
        m.edits().replace(QString(), BenchData::store(n));
        m.lngCurYear = 2013;
        m.lngCurMonth = 6;
        m.lngSelDay = 14;
        m.lngSelAppt = 0;
    }
    // The editor is built and destroyed within the call, so each timed open also pays for its
    // destruction.
    void open() { frmEditAppt editor(m, history, Preferences(), messages, nullptr); }
    Module1 m;
    // Members are built in declaration order, so history gets an m that is already constructed;
    // declaring it above m would break that.
    EditHistory history{m};
    RecordingMessageBoxes messages;
};

// The series of the middle appointment, and the overlaps of a new one on its date.
void findSeries(const AppointmentStore &store)
{
    // The middle index: with a million appointments, 500,000.
    benchmark::DoNotOptimize(Series::following(store, store.count() / 2));
}
void checkOverlaps(const AppointmentStore &store)
{
    // A start of 9 * 60 = 540 on 14 June 2013, with the default preferences' appointment length.
    benchmark::DoNotOptimize(DoubleBooking::overlapping(store, QDate(2013, 6, 14), 9 * 60,
                                                        Preferences().appointmentLength));
}

void BM_FindSeries(benchmark::State &state)
{
    // The store is built once per run and shared, so its cost falls outside the timed loop.
    const AppointmentStore &store = BenchData::store(state.range(0));
    for (auto _ : state)
        findSeries(store);
}

void BM_CheckOverlaps(benchmark::State &state)
{
    const AppointmentStore &store = BenchData::store(state.range(0));
    for (auto _ : state)
        checkOverlaps(store);
}

void BM_OpenEditor(benchmark::State &state)
{
    // Built before the loop, so only the editor's opening is timed.
    Editing e(state.range(0));
    for (auto _ : state)
        e.open();
}

} // namespace

BENCHMARK(BM_OpenEditor)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindSeries)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckOverlaps)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

namespace BenchRatios {

void printEditor()
{
    Editing e(1000000);
    // Each of the three times is a median of 7 runs, and each ratio divides by the same open time
    // of a million-appointment schedule.
    const double open = BenchData::medianSeconds(7, [&] { e.open(); });
    std::printf("editor_ms=%.1f editor_vs_open=%.2f\n", open * 1e3, open / openSeconds());
    const AppointmentStore &store = BenchData::store(1000000);
    const double series = BenchData::medianSeconds(7, [&] { findSeries(store); });
    const double overlap = BenchData::medianSeconds(7, [&] { checkOverlaps(store); });
    std::printf("series_ms=%.1f overlap_ms=%.2f\n", series * 1e3, overlap * 1e3);
    std::printf("series_vs_open=%.3f overlap_vs_open=%.4f\n", series / openSeconds(),
                overlap / openSeconds());
}

} // namespace BenchRatios
