/*
 * Carries out one parsed CommandLine and turns it into output and an exit status. runCommand hands
 * the command to run. run reports a usage error with status 2, and handles help, version, import,
 * sync and the window without reading a schedule. Otherwise it reads the schedule once and passes
 * it to check, list, agenda, export or print. Results go to standard output through say; failures
 * go to standard error through fail, which adds the program's name and returns 1. Because standard
 * output is buffered, runCommand flushes it last so that a failed write cannot end in status 0.
 */
#include "Commands.h"

#include "Agenda.h"
#include "AppInfo.h"
#include "CommandLine.h"
#include "DayListing.h"
#include "ICalendarImport.h"
#include "MonthReport.h"
#include "PrinterDevice.h"
#include "SameFile.h"
#include "ScheduleExport.h"
#include "ScheduleFile.h"
#include "ScheduleMerge.h"
#include "SyncCommand.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <cstdio>

namespace {

// The name the program is run by.
QString programName()
{
    return QString::fromLatin1(AppInfo::Name).toLower();
}

void say(FILE *stream, const QString &text)
{
    // The text is written as UTF-8 with a newline added, through stdio, so it shares standard
    // output's buffer with the fwrite calls of list and agenda.
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stream);
}

int fail(const QString &error)
{
    // Every error line reads "name: message", and returning 1 lets callers write return fail(...).
    say(stderr, QStringLiteral("%1: %2").arg(programName(), error));
    return 1;
}

// What went to standard output waits in a buffer: a full disk or a closed
// pipe shows only when it is written, and must not end in success.
bool stdoutWritten()
{
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

int cannotWriteStdout()
{
    // When called right after stdoutWritten, errno still holds the cause of the failed flush or
    // write.
    return fail(QStringLiteral("Cannot write to standard output: %1.").arg(qt_error_string(errno)));
}

// Writing the output would replace the schedule it was made from.
int outputIsSchedule(const QString &verb, const CommandLine &c)
{
    return fail(QStringLiteral("Cannot %1 to \"%2\": it is the schedule \"%3\" itself; nothing was "
                               "written.")
                    .arg(verb, c.output, c.file));
}

// listMonthAppointments gives one DayRows per day, at the day's number, with slot 0 never read;
// rows within a day also count from 1. For a 31-day month with c.day 0, the loop runs days 1 to
// 31; with c.day 15, it runs day 15 only.
int list(const CommandLine &c, const Schedule &schedule)
{
    const AppointmentStore &store = schedule.appointments;
    const std::vector<DayRows> days = listMonthAppointments(store, c.year, c.month);
    const int first = c.day == 0 ? 1 : c.day;
    const int last = c.day == 0 ? int(days.size()) - 1 : c.day;
    QByteArray out;
    for (int day = first; day <= last; ++day) {
        const DayRows &rows = days[size_t(day)];
        for (qsizetype row = 1; row <= rows.count(); ++row)
            appendListLine(out, store, rows.storeIndex(row));
    }
    // All lines are written in one call. A failed write shows up in runCommand's final flush.
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

int agenda(const CommandLine &c, const Schedule &schedule, const QDateTime &now)
{
    const QByteArray out = agendaLines(schedule.appointments, now, c.days, schedule.timeZone);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

// The sync's messages are caught in strings and printed afterwards: errors through fail, the
// report trimmed on standard output. The status comes from runSyncCommand alone, and fail's own 1
// is discarded. A timeout of 0 leaves SyncCommand's default in place.
int sync(const CommandLine &c, const CommandPlatform &platform)
{
    SyncCommand command;
    command.file = c.file;
    command.server = c.server;
    command.user = c.user;
    command.passwordFile = c.passwordFile;
    if (c.timeout.count() > 0)
        command.timeout = c.timeout;
    command.minutes = platform.syncMinutes;
    command.alarmMinutes = platform.syncAlarmMinutes;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status =
        runSyncCommand(command, *platform.settings, *platform.keyring, outStream, errStream);
    outStream.flush();
    errStream.flush();
    if (!err.isEmpty())
        fail(err.trimmed());
    if (!out.isEmpty())
        say(stdout, out.trimmed());
    return status;
}

int exportTo(const CommandLine &c, const Schedule &schedule)
{
    ICalendarOptions options;
    options.minutes = c.minutes;
    options.timeZone = schedule.timeZone;
    // For a named file, export is refused when the output is the schedule itself; this is checked
    // before anything is written.
    if (c.output != QLatin1String("-")) {
        if (isSameFile(c.output, c.file))
            return outputIsSchedule(QStringLiteral("export"), c);
        const ExportResult result = ScheduleExport::write(c.output, c.format, schedule.name,
                                                          schedule.appointments, options);
        if (!result.error.isEmpty())
            return fail(result.error);
        say(stdout, result.summary(c.output));
        return 0;
    }
    // Wrapping standard output in a QFile lets the same writer serve both a named file and "-".
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    const ExportResult result =
        ScheduleExport::write(out, c.format, schedule.name, schedule.appointments, options);
    if (!result.error.isEmpty())
        return fail(QStringLiteral("Cannot export to standard output: %1.").arg(result.error));
    // The QFile's buffer is flushed first, then stdio's, and a failure in either becomes an error.
    if (!out.flush() || !stdoutWritten())
        return cannotWriteStdout();
    // Standard output holds the schedule, so the summary goes with the errors.
    say(stderr, result.summary(QStringLiteral("standard output")));
    return 0;
}

int importFrom(const CommandLine &c, QDate today)
{
    // Saved as File Save saves: only by a complete new file, and merged with
    // what another program (a window's save, a sync) changed meanwhile.
    Schedule schedule;
    // stamp records the file as it was read, so that saveMerged can detect later changes made by
    // another program.
    FileStamp stamp;
    const bool exists = QFileInfo::exists(c.file);
    if (exists) {
        const QString error = ScheduleFile::read(c.file, schedule, &stamp);
        if (!error.isEmpty())
            return fail(error);
    } else {
        schedule.name = Schedule::NewName;
    }
    // base is the schedule before the import, the common starting point that saveMerged compares
    // both sides against.
    const Schedule base = schedule;
    const QDate until = c.until.isValid() ? c.until : ICalendarImport::defaultUntil(today);
    const ImportResult result =
        ICalendarImport::read(c.input, schedule.appointments, {until, schedule.timeZone});
    if (!result.error.isEmpty())
        return fail(result.error);
    // The file is saved when something was added or when it did not exist, so importing an empty
    // calendar into a new FILE still creates the file.
    if (result.added > 0 || !exists) {
        const MergedSave saved = saveMerged(c.file, base, schedule, stamp);
        if (!saved.error.isEmpty())
            return fail(saved.error);
    }
    say(stdout, result.summary(c.input));
    return 0;
}

int print(const CommandLine &c, const Schedule &schedule, const PdfPrinter &pdfPrinter)
{
    // Checked before the printer is made, so no PDF is ever opened over the schedule.
    if (isSameFile(c.output, c.file))
        return outputIsSchedule(QStringLiteral("print"), c);
    // The report Print gives in the window, on the same kind of printer.
    const std::unique_ptr<PrinterDevice> printer = pdfPrinter(c.output);
    const QString error =
        MonthReport(schedule.name, schedule.appointments, c.year, c.month, *printer).printMonth();
    return error.isEmpty() ? 0 : fail(error);
}

int run(const CommandLine &c, const QDateTime &now, const CommandPlatform &platform)
{
    // A usage error gets status 2 and a hint, and no command runs.
    if (!c.error.isEmpty()) {
        fail(c.error);
        say(stderr, QStringLiteral("Try \"%1 --help\".").arg(programName()));
        return 2;
    }
    switch (c.command) {
    case CommandLine::Help:
        say(stdout, c.usage.trimmed());
        return 0;
    case CommandLine::Version:
        say(stdout, programName() + QLatin1Char(' ') + QString::fromLatin1(AppInfo::Version));
        return 0;
    case CommandLine::Import:
        return importFrom(c, now.date());
    case CommandLine::Sync:
        return sync(c, platform);
    // Reached only when main found no display, so the window cannot open.
    case CommandLine::Window: // main opens it where there is a display
        return fail(QStringLiteral("no display was found (neither DISPLAY nor WAYLAND_DISPLAY "
                                   "is set); \"%1 --help\" lists the commands that need none.")
                        .arg(programName()));
    default:
        break;
    }

    // The schedule is read once for every remaining command; a read error leaves every file
    // unchanged.
    Schedule schedule;
    const QString error = ScheduleFile::read(c.file, schedule);
    if (!error.isEmpty())
        return fail(error);
    switch (c.command) {
    case CommandLine::Check:
        say(stdout, QStringLiteral("%1 appointments").arg(schedule.appointments.count()));
        return 0;
    case CommandLine::List:
        return list(c, schedule);
    case CommandLine::Agenda:
        return agenda(c, schedule, now);
    case CommandLine::Export:
        return exportTo(c, schedule);
    case CommandLine::Print:
        return print(c, schedule, platform.pdfPrinter);
    default:
        return 0;
    }
}

} // namespace

// Only a status of 0 is checked, so an earlier failure keeps its own status even when standard
// output also failed.
int runCommand(const CommandLine &c, const QDateTime &now, const CommandPlatform &platform)
{
    const int status = run(c, now, platform);
    return status == 0 && !stdoutWritten() ? cannotWriteStdout() : status;
}
