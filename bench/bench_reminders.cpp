// Reminders over a large schedule: finding the next reminder due after one
// change, and what opening a schedule adds for them.
#include "BenchData.h"
#include "RecordingReminderNotifier.h"
#include "ReminderScheduler.h"
#include "SystemReminderClock.h"
#include "TimeText.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Halfway through the generated years: about half the appointments are ahead.
const QDateTime Now(QDate(2013, 6, 14), QTime(12, 0));

// The scheduler over a store of n appointments, on the real timer.
struct Scheduled {
    explicit Scheduled(qsizetype n)
        : clock([] { return Now; })
        , notifier(clock)
        , scheduler(clock, notifier)
    {
        const AppointmentStore &store = BenchData::store(n);
        scheduler.replacedAll(store);
        // An appointment well ahead, edited to become the next reminder due and back.
        const int later = TimeText::packDate(2020, 1, 1);
        qsizetype i = 1;
        while (store.dateKey(i) < later)
            ++i;
        ahead = {store.value(AppointmentStore::ClientName, i),
                 store.value(AppointmentStore::Note, i),
                 store.value(AppointmentStore::ApptTime, i)};
        soon = ahead;
        soon.apptTime = QStringLiteral("06/14/2013 13:00");
    }
    // Two changes.
    void editTwice()
    {
        scheduler.appointmentChanged(ahead, soon);
        scheduler.appointmentChanged(soon, ahead);
    }

    SystemReminderClock clock;
    RecordingReminderNotifier notifier;
    ReminderScheduler scheduler;
    AppointmentValues ahead;
    AppointmentValues soon;
};

void BM_ReminderAfterChange(benchmark::State &state)
{
    Scheduled s(state.range(0));
    for (auto _ : state)
        s.editTwice();
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_ReminderOpen(benchmark::State &state)
{
    Scheduled s(state.range(0));
    const AppointmentStore &store = BenchData::store(state.range(0));
    for (auto _ : state)
        s.scheduler.replacedAll(store);
}

} // namespace

BENCHMARK(BM_ReminderAfterChange)->Arg(10000)->Arg(1000000);
BENCHMARK(BM_ReminderOpen)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

namespace BenchRatios {

void printReminders()
{
    Scheduled s(1000000);
    const int edits = 1000;
    const double change = BenchData::medianSeconds(9,
                                                   [&] {
                                                       for (int k = 0; k < edits / 2; ++k)
                                                           s.editTwice();
                                                   }) /
                          edits;
    const AppointmentStore &store = BenchData::store(1000000);
    const double open = BenchData::medianSeconds(5, [&] { s.scheduler.replacedAll(store); });
    std::printf("reminder_change_us=%.2f reminder_open_ms=%.1f\n", change * 1e6, open * 1e3);
    std::printf("reminder_vs_open=%.6f reminder_open_vs_open=%.3f\n", change / openSeconds(),
                open / openSeconds());
}

} // namespace BenchRatios
