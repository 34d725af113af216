/*
 * Chooses an export format from a name or a file extension and hands the store to the iCalendar or
 * CSV writer. The path overload wraps the stream writer in ExportResult::toFile.
 */
#include "ScheduleExport.h"

#include "CsvExport.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ScheduleExport {

Format formatNamed(const QString &name)
{
    if (name.compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0)
        return Format::ICalendar;
    if (name.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        return Format::Csv;
    return Format::Unknown;
}

Format formatOfPath(const QString &path)
{
    // suffix() is the text after the last dot, so "week.backup.ICS" gives ICalendar and a path
    // with no dot gives Unknown.
    return formatNamed(QFileInfo(path).suffix());
}

ExportResult write(QIODevice &out, Format format, const QString &name,
                   const AppointmentStore &store, const ICalendarOptions &options)
{
    switch (format) {
    case Format::ICalendar:
        return ICalendarExport::write(out, name, store, options);
    case Format::Csv:
        return CsvExport::write(out, store);
    case Format::Unknown:
        break;
    }
    // Reached for Unknown or any value outside the enum, since the switch has no default; this
    // result carries only the error text.
    ExportResult unknown;
    unknown.error =
        QCoreApplication::translate("ScheduleExport", "the format is neither iCalendar nor CSV");
    return unknown;
}

ExportResult write(const QString &path, Format format, const QString &name,
                   const AppointmentStore &store, const ICalendarOptions &options)
{
    return ExportResult::toFile(
        path, [&](QIODevice &out) { return write(out, format, name, store, options); });
}

} // namespace ScheduleExport
