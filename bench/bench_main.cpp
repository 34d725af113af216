// Runs the timed benchmarks, then prints the ratio lines the project tracks.
#include "BenchData.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

int main(int argc, char **argv)
{
    // A fixed threshold sends large blocks to the system and back on free, so
    // that each measured open starts from the same resident memory.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    BenchRatios::printCalendar();
    BenchRatios::printEditor();
    BenchRatios::printReport();
    BenchRatios::printModel(); // its line comes last
    return 0;
}
