// The appointment editor: opening it builds both distinct lists from the store.
#include "BenchData.h"
#include "Module1.h"
#include "frmEditAppt.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

struct Editing {
    explicit Editing(qsizetype n)
    {
        m.edits().replace(QString(), BenchData::store(n));
        m.lngCurYear = 2013;
        m.lngCurMonth = 6;
        m.lngSelDay = 14;
        m.lngSelAppt = 0;
    }
    void open() { frmEditAppt editor(m, nullptr); }
    Module1 m;
};

void BM_OpenEditor(benchmark::State &state)
{
    Editing e(state.range(0));
    for (auto _ : state)
        e.open();
}

} // namespace

BENCHMARK(BM_OpenEditor)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

namespace BenchRatios {

void printEditor()
{
    Editing e(1000000);
    const double open = BenchData::medianSeconds(7, [&] { e.open(); });
    std::printf("editor_ms=%.1f editor_vs_open=%.2f\n", open * 1e3, open / openSeconds());
}

} // namespace BenchRatios
