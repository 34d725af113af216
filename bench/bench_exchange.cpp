// iCalendar export and import of a big schedule, against saving and opening
// the same schedule as a .mxt file.
#include "BenchData.h"
#include "ICalendarImport.h"
#include "ScheduleExport.h"
#include "ScheduleFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

// The import check requires exactly this many added, so importICalendar aborts on any file but an
// export of this store.
constexpr qsizetype Appointments = 100000;
// Used only for the import's memory measurement.
constexpr qsizetype BigImport = 1000000;

// A function-local static: created on first use and removed at program exit, shared by every file
// written here.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void exportICalendar(const QString &path, qsizetype n)
{
    // Any export error ends the whole run rather than timing a failed write.
    const ExportResult result =
        ScheduleExport::write(path, ScheduleExport::Format::ICalendar,
                              QStringLiteral("Bench Schedule"), BenchData::store(n));
    if (!result.error.isEmpty())
        qFatal("%s", qPrintable(result.error));
}

// Our own export of the schedule, written once.
QString icsPath()
{
    // The lambda runs only on the first call, so the export happens once and stays out of the
    // import timing.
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
    // A count short of Appointments is fatal, so an import that drops appointments fails instead
    // of timing less work.
    if (!result.error.isEmpty() || result.added != Appointments)
        qFatal("import: %s, %lld added", qPrintable(result.error), qlonglong(result.added));
    benchmark::DoNotOptimize(store.count());
}

void BM_ExportICalendar(benchmark::State &state)
{
    // Every iteration overwrites the same file; printExchange writes to this path too.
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

// Files made to cost an import much memory for their size: a million
// properties, 300,000 alarms, 20 MB of values. Each comes as one event, which
// the import refuses, and spread over events it reads, each just within its
// bounds.
struct Costly {
    // Used in the file name and in the printed keys.
    const char *name;
    // How many events the total is spread over.
    int events;
    // Writes the body of one event; it gets the event count so it can divide its total among them.
    std::function<void(QFile &, int events)> writeEvent;
};

const std::vector<Costly> &costlyFiles()
{
    // 1,000,000 / events lines per event: with 51 events, 19,607 each, 999,957 in all.
    static const auto properties = [](QFile &f, int events) {
        for (int i = 0; i < 1000000 / events; ++i)
            f.write("X-P:1\r\n");
    };
    // 300,000 / events alarms per event: with 76 events, 3,947 each, 299,972 in all.
    static const auto alarms = [](QFile &f, int events) {
        for (int i = 0; i < 300000 / events; ++i)
            f.write("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDESCRIPTION:x\r\n"
                    "END:VALARM\r\n");
    };
    static const auto value = [](QFile &f, int events) {
        // Folded as a writer folds it, 75 octets a line.
        f.write("DESCRIPTION:");
        // Each continuation line is a space plus 74 letters, 75 octets.
        const QByteArray piece = QByteArray(74, 'a') + "\r\n ";
        // With one event, 20,000,000 / 74 = 270,270, less one gives 270,269 pieces; with the final
        // letter the unfolded value is 270,269 × 74 + 1 = 19,999,907 letters. With 21 events,
        // 12,869 pieces each.
        for (int i = 0; i < 20000000 / 74 / events - 1; ++i)
            f.write(piece);
        f.write("a\r\n");
    };
    // Built once; each heavy single-event file is paired with one spread over several events.
    static const std::vector<Costly> files{
        {"properties", 1, properties}, {"properties_spread", 51, properties},
        {"alarms", 1, alarms},         {"alarms_spread", 76, alarms},
        {"value", 1, value},           {"value_spread", 21, value},
    };
    return files;
}

void writeCostly(const Costly &costly, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n");
    for (int e = 0; e < costly.events; ++e) {
        // Each event gets its own UID, costly0@bench, costly1@bench and so on.
        f.write("BEGIN:VEVENT\r\nUID:costly" + QByteArray::number(e) +
                "@bench\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20260301T090000\r\n"
                "SUMMARY:Ann\r\n");
        costly.writeEvent(f, costly.events);
        f.write("END:VEVENT\r\n");
    }
    f.write("END:VCALENDAR\r\n");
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
    // Each of the four times is a median of 5 runs over the 100,000-appointment store and its .mxt
    // file.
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
    // Freed memory goes back to the system and the peak is reset, so the difference below counts
    // only what the export adds.
    malloc_trim(0);
    BenchData::resetPeakResident();
    const qint64 before = BenchData::residentBytes();
    // Writing to /dev/null keeps file output out of the measurement; only resident memory is
    // counted.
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
    // A million-appointment export, so the file is large enough for the ratio to reflect the
    // import rather than fixed costs.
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
    printICalendarPeaks();
}

void printICalendarPeaks()
{
    // Each import in a program of its own, whose peak no earlier work raised.
    QTemporaryDir dir;
    // Each child starts this program with --peak-of-import; main hands that straight to
    // printPeakOfImport before any QApplication exists.
    for (const Costly &costly : costlyFiles()) {
        const QString path =
            dir.filePath(QString::fromLatin1(costly.name) + QStringLiteral(".ics"));
        writeCostly(costly, path);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--peak-of-import"), path});
        // No timeout; a child that fails or exits nonzero ends the run with its error output.
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            qFatal("the child run failed: %s", child.readAllStandardError().constData());
        // The child's standard output is a single number, its added peak in bytes.
        const double added = child.readAllStandardOutput().trimmed().toDouble();
        // The child's message, accepted or refused, is echoed behind a # so it does not read as a
        // ratio line.
        std::printf("# %s", child.readAllStandardError().constData());
        const double size = double(QFileInfo(path).size());
        std::printf("ics_peak_vs_file_%s=%.2f ics_peak_added_mb_%s=%.1f ics_file_mb_%s=%.1f\n",
                    costly.name, added / size, costly.name, added / 1e6, costly.name, size / 1e6);
        // Flushed per file, so each line appears before the next child starts.
        std::fflush(stdout);
    }
}

int printPeakOfImport(const char *path)
{
    // Baseline taken before any work; the peak since process start less this is what the import
    // adds.
    const qint64 before = BenchData::residentBytes();
    AppointmentStore store;
    const ImportResult result =
        ICalendarImport::read(QString::fromLocal8Bit(path), store, {QDate(2030, 12, 31)});
    // A file refused is refused early: the peak says how early.
    std::fprintf(stderr, "%s: %s\n", path,
                 result.error.isEmpty() ? qPrintable(QStringLiteral("%1 added").arg(result.added))
                                        : qPrintable(result.error));
    std::printf("%lld\n", BenchData::peakResidentBytes() - before);
    // Returns 0 even when the file is refused, so the parent accepts a refusal and still records
    // its peak.
    return 0;
}

} // namespace BenchRatios
