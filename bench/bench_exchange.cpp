// iCalendar export and import of a big schedule, against saving and opening
// the same schedule as a .mxt file.
#include "BenchData.h"
#include "ICalendarImport.h"
#include "ScheduleExport.h"
#include "ScheduleFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>

namespace {

constexpr qsizetype Appointments = 100000;
constexpr qsizetype BigImport = 1000000;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void exportICalendar(const QString &path, qsizetype n)
{
    const ExportResult result =
        ScheduleExport::write(path, ScheduleExport::Format::ICalendar,
                              QStringLiteral("Bench Schedule"), BenchData::store(n));
    if (!result.error.isEmpty())
        qFatal("%s", qPrintable(result.error));
}

// Our own export of the schedule, written once.
QString icsPath()
{
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("schedule.ics"));
        exportICalendar(p, Appointments);
        return p;
    }();
    return path;
}

void importICalendar(const QString &path)
{
    AppointmentStore store;
    const ImportResult result = ICalendarImport::read(path, store, {QDate(9999, 12, 31)});
    if (!result.error.isEmpty() || result.added != Appointments)
        qFatal("import: %s, %lld added", qPrintable(result.error), qlonglong(result.added));
    benchmark::DoNotOptimize(store.count());
}

void BM_ExportICalendar(benchmark::State &state)
{
    const QString path = folder().filePath(QStringLiteral("export.ics"));
    for (auto _ : state)
        exportICalendar(path, Appointments);
}

void BM_ImportICalendar(benchmark::State &state)
{
    const QString path = icsPath();
    for (auto _ : state)
        importICalendar(path);
}

} // namespace

BENCHMARK(BM_ExportICalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportICalendar)->Unit(benchmark::kMillisecond);

namespace BenchRatios {

void printExchange()
{
    const AppointmentStore &store = BenchData::store(Appointments);
    const QString mxt = BenchData::schedulePath(Appointments);
    const QString saved = folder().filePath(QStringLiteral("save.mxt"));
    const QString exported = folder().filePath(QStringLiteral("export.ics"));
    const double save = BenchData::medianSeconds(5, [&] {
        const QString error = ScheduleFile::write(saved, QStringLiteral("Bench Schedule"), store);
        if (!error.isEmpty())
            qFatal("%s", qPrintable(error));
    });
    const double exportTime =
        BenchData::medianSeconds(5, [&] { exportICalendar(exported, Appointments); });
    const double open = BenchData::medianSeconds(5, [&] {
        Schedule schedule;
        const QString error = ScheduleFile::read(mxt, schedule);
        if (!error.isEmpty())
            qFatal("%s", qPrintable(error));
    });
    const double import = BenchData::medianSeconds(5, [&] { importICalendar(icsPath()); });

    // Memory the export of a million appointments adds to the store's own.
    const AppointmentStore &big = BenchData::store(1000000);
    malloc_trim(0);
    BenchData::resetPeakResident();
    const qint64 before = BenchData::residentBytes();
    QFile sink(QStringLiteral("/dev/null"));
    sink.open(QIODevice::WriteOnly);
    benchmark::DoNotOptimize(
        ScheduleExport::write(sink, ScheduleExport::Format::ICalendar, QStringLiteral("Bench"), big)
            .written);
    const double addedMb = double(BenchData::peakResidentBytes() - before) / 1e6;

    std::printf("ics_export_ms=%.1f save_ms=%.1f ics_import_ms=%.1f open_ms=%.1f "
                "ics_export_1m_added_mb=%.1f\n",
                exportTime * 1e3, save * 1e3, import * 1e3, open * 1e3, addedMb);
    std::printf("ics_export_vs_save=%.2f ics_import_vs_open=%.2f\n", exportTime / save,
                import / open);

    // Memory an import into an empty schedule adds at its peak, over the size
    // of the file: our own export of a big schedule.
    const QString importPath = folder().filePath(QStringLiteral("import.ics"));
    exportICalendar(importPath, BigImport);
    const double fileBytes = double(QFileInfo(importPath).size());
    malloc_trim(0);
    BenchData::resetPeakResident();
    const qint64 beforeImport = BenchData::residentBytes();
    {
        AppointmentStore imported;
        const ImportResult result =
            ICalendarImport::read(importPath, imported, {QDate(9999, 12, 31)});
        if (!result.error.isEmpty())
            qFatal("%s", qPrintable(result.error));
    }
    const double importAdded = double(BenchData::peakResidentBytes() - beforeImport);
    std::printf("ics_import_rss_vs_file=%.2f ics_import_file_mb=%.1f\n", importAdded / fileBytes,
                fileBytes / 1e6);
}

} // namespace BenchRatios
