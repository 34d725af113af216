// Runs the timed benchmarks, then prints the ratio lines the project tracks.
#include "BenchData.h"
#include "TestMain.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <malloc.h>

int main(int argc, char **argv)
{
    // A fixed threshold sends large blocks to the system and back on free, so
    // that each measured open starts from the same resident memory.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    if (argc == 3 && std::strcmp(argv[1], "--peak-of-opening") == 0)
        return BenchRatios::printPeakOfOpening(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--peak-of-import") == 0)
        return BenchRatios::printPeakOfImport(argv[2]);
    // The main window registers file types and keeps settings: not in the real home.
    QTemporaryDir home;
    prepareTestEnvironment(home);
    QApplication app(argc, argv);
    // Only the import's peaks, as after an import's change.
    if (argc == 2 && std::strcmp(argv[1], "--ical-peaks") == 0) {
        BenchRatios::printICalendarPeaks();
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    BenchRatios::printCalendar();
    BenchRatios::printEditor();
    BenchRatios::printFind();
    BenchRatios::printReport();
    BenchRatios::printExchange();
    BenchRatios::printReminders();
    BenchRatios::printModel();
    BenchRatios::printUnsaved(); // its lines come last
    return 0;
}
