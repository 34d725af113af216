// Undo and the copy of unsaved changes with a large schedule: undoing a delete as the
// Edit menu does it, and what the copy costs the window's thread per change.
#include "BenchData.h"
#include "EditHistory.h"
#include "TestDesktop.h"
#include "UnsavedCopyWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

struct Window : MainWindowFixture {
    explicit Window(qsizetype n)
        : MainWindowFixture(QDate(2013, 6, 14))
    {
        m.edits().replace(QString(), BenchData::store(n)); // as a schedule opened after start-up
    }
    EditHistory &history() { return window->history(); }
    UnsavedCopyWriter &writer() { return window->unsavedCopy(); }
    void deleteOne() { history().deleteAppointment(m.appointments.count() / 2); }
    void undo() { action("mnuEditUndo")->trigger(); }
};

void BM_UndoDelete(benchmark::State &state)
{
    Window w(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        w.deleteOne();
        state.ResumeTiming();
        w.undo();
    }
}

} // namespace

BENCHMARK(BM_UndoDelete)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

namespace BenchRatios {

void printUnsaved()
{
    Window w(1000000);
    const double undo = BenchData::medianSeconds(
        9, [&] { w.undo(); }, [&] { w.deleteOne(); });

    // The window's thread hands the copy over, and the next change, made while the
    // thread still writes from the shared store, pays for copying what it changes.
    const auto settled = [&] {
        w.writer().wait();
        QCoreApplication::processEvents();
    };
    const double change = BenchData::medianSeconds(
        9, [&] { w.deleteOne(); }, settled);
    const double handOver = BenchData::medianSeconds(
        9, [&] { w.writer().startCopy(); },
        [&] {
            settled();
            w.deleteOne();
        });
    const double changeWhileWriting = BenchData::medianSeconds(
        9, [&] { w.deleteOne(); },
        [&] {
            settled();
            w.deleteOne();
            w.writer().startCopy();
        });
    settled();
    std::printf("undo_delete_ms=%.2f change_ms=%.2f hand_over_ms=%.3f "
                "change_while_copying_ms=%.2f\n",
                undo * 1e3, change * 1e3, handOver * 1e3, changeWhileWriting * 1e3);
    std::printf("undo_vs_open=%.4f\n", undo / openSeconds());
    std::printf("recovery_ui_ms=%.2f\n",
                (handOver + std::max(0.0, changeWhileWriting - change)) * 1e3);
}

} // namespace BenchRatios
