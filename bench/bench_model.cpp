// The schedule model: opening and saving files, marking a month, listing a day.
#include "BenchData.h"
#include "DayListing.h"
#include "ScheduleFile.h"
#include "ScheduleMerge.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

void openSchedule(const QString &path)
{
    Schedule schedule;
    const QString error = ScheduleFile::read(path, schedule);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    benchmark::DoNotOptimize(schedule.appointments.count());
}

// The least any loader that keeps its own copy must do: read the whole file
// into a new buffer and find its line ends.
void rawPass(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), '\n'));
}

void BM_OpenSchedule(benchmark::State &state)
{
    const QString path = BenchData::schedulePath(state.range(0));
    for (auto _ : state)
        openSchedule(path);
    state.SetBytesProcessed(state.iterations() * BenchData::fileSize(state.range(0)));
}

void BM_SaveSchedule(benchmark::State &state)
{
    const AppointmentStore &store = BenchData::store(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("save.mxt"));
    for (auto _ : state) {
        const QString error = ScheduleFile::write(path, QStringLiteral("Bench"), store);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    state.SetBytesProcessed(state.iterations() * BenchData::fileSize(state.range(0)));
}

void BM_MarkMonth(benchmark::State &state)
{
    const AppointmentStore &store = BenchData::store(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(countMonthAppointments(store, 2013, 6));
}

void BM_ListDay(benchmark::State &state)
{
    const AppointmentStore &store = BenchData::store(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ListDayAppointments(store, 2013, 6, 14).count());
}

// The worst file for memory: 200 MB of empty lines under a count of
// 2147483647, each appointment costing the file three bytes. Its peak memory
// while opening, measured in a fresh process of this program, over its size.
double worstPeakOverFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("worst.mxt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const qint64 size = 200000000;
    file.write("\"Worst\"\n2147483647\n");
    const QByteArray lines(1 << 20, '\n');
    while (file.size() < size)
        file.write(lines.constData(), qMin<qint64>(lines.size(), size - file.size()));
    file.close();
    std::vector<double> peaks;
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--peak-of-opening"), path});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            qFatal("the child run failed");
        peaks.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    std::sort(peaks.begin(), peaks.end());
    return peaks[peaks.size() / 2] / double(size);
}

// A schedule as read, and two copies of it with `changes` appointments
// changed, at places of their own: the window's, and the file as another
// program left it.
struct MergeCase {
    Schedule base, ours, theirs;
};

MergeCase mergeCase(qsizetype n, int changes)
{
    MergeCase c;
    c.base = {QStringLiteral("Bench"), BenchData::store(n), {}};
    c.ours = c.base;
    c.theirs = c.base;
    std::srand(7);
    for (Schedule *side : {&c.ours, &c.theirs}) {
        for (int k = 0; k < changes; ++k) {
            // An edit takes an appointment out and appends its new values.
            Appointment a = side->appointments.remove(1 + std::rand() % side->appointments.count());
            a.note += QStringLiteral(" (changed)");
            side->appointments.append(a.clientName, a.note, a.apptTime);
        }
    }
    return c;
}

void BM_MergeSchedules(benchmark::State &state)
{
    const MergeCase c = mergeCase(state.range(0), 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(mergeSchedules(c.base, c.ours, c.theirs).merged.appointments.count());
}

} // namespace

BENCHMARK(BM_MergeSchedules)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSchedule)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSchedule)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkMonth)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListDay)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

namespace BenchRatios {

// Before each timed open or scan, the heap hands what is free back to the
// system: otherwise one pass reuses pages that earlier work left resident
// while the other pays for fresh ones, and the ratio measures the heap's
// history instead of the two passes.
void returnFreeMemory()
{
    malloc_trim(0);
}

double openSeconds()
{
    static const double seconds = BenchData::medianSeconds(
        9, [] { openSchedule(BenchData::schedulePath(1000000)); }, returnFreeMemory);
    return seconds;
}

void printModel()
{
    const QString path = BenchData::schedulePath(1000000);
    const double scan = BenchData::medianSeconds(
        9, [&] { rawPass(path); }, returnFreeMemory);
    const double open = openSeconds();

    // Peak resident memory added while a schedule opens, over the file size.
    std::vector<double> growth;
    for (int run = 0; run < 5; ++run) {
        malloc_trim(0);
        BenchData::resetPeakResident();
        const qint64 before = BenchData::residentBytes();
        openSchedule(path);
        growth.push_back(double(BenchData::peakResidentBytes() - before));
    }
    std::sort(growth.begin(), growth.end());
    const double fileBytes = double(BenchData::fileSize(1000000));

    std::printf("open_ms=%.1f scan_ms=%.1f file_mb=%.1f\n", open * 1e3, scan * 1e3,
                fileBytes / 1e6);
    std::printf("open_vs_scan=%.2f rss_vs_file=%.2f\n", open / scan,
                growth[growth.size() / 2] / fileBytes);
    std::printf("worst_rss_vs_file=%.2f\n", worstPeakOverFile());

    // The merge on Save, 100 changes on each side of a million appointments,
    // over a save of them; and with the read of the other program's file.
    const MergeCase c = mergeCase(1000000, 100);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("merge.mxt"));
    const double save = BenchData::medianSeconds(5, [&] {
        if (const QString error = ScheduleFile::write(saved, c.ours); !error.isEmpty())
            qFatal("%s", qPrintable(error));
    });
    const double merge = BenchData::medianSeconds(
        5, [&] { benchmark::DoNotOptimize(mergeSchedules(c.base, c.ours, c.theirs)); });
    if (const QString error = ScheduleFile::write(saved, c.theirs); !error.isEmpty())
        qFatal("%s", qPrintable(error));
    const double readAndMerge = BenchData::medianSeconds(5, [&] {
        Schedule theirs;
        if (const QString error = ScheduleFile::read(saved, theirs); !error.isEmpty())
            qFatal("%s", qPrintable(error));
        benchmark::DoNotOptimize(mergeSchedules(c.base, c.ours, theirs));
    });
    std::printf("merge_ms=%.1f save_ms=%.1f\n", merge * 1e3, save * 1e3);
    std::printf("merge_vs_save=%.2f read_and_merge_vs_save=%.2f\n", merge / save,
                readAndMerge / save);
}

int printPeakOfOpening(const char *path)
{
    Schedule schedule;
    (void)ScheduleFile::read(QString::fromLocal8Bit(path), schedule); // ends early, as it should
    std::printf("%lld\n", BenchData::peakResidentBytes());
    return 0;
}

} // namespace BenchRatios
