// The month grid: stepping a month with a large store.
#include "BenchData.h"
#include "TestDesktop.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The real main window over the tests' stand-ins for the desktop.
struct Window : MainWindowFixture {
    explicit Window(qsizetype n)
        : MainWindowFixture(QDate(2013, 6, 14))
    {
        m.edits().replace(QString(), BenchData::store(n)); // as a schedule opened after start-up
    }
    // One step forward: SetCalendar of the next month, as the arrow button does.
    void step()
    {
        window->SetCalendar(m.lngCurMonth % 12 + 1, m.lngCurYear + (m.lngCurMonth == 12 ? 1 : 0));
    }
};

void BM_StepMonth(benchmark::State &state)
{
    Window w(state.range(0));
    for (auto _ : state)
        w.step();
}

} // namespace

BENCHMARK(BM_StepMonth)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

namespace BenchRatios {

void printCalendar()
{
    Window w(1000000);
    const double step = BenchData::medianSeconds(15, [&] { w.step(); });
    std::printf("step_ms=%.2f step_vs_open=%.3f\n", step * 1e3, step / openSeconds());
}

} // namespace BenchRatios
