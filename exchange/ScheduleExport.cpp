#include "ScheduleExport.h"

#include "CsvExport.h"

#include <QFileInfo>

namespace ScheduleExport {

Format FormatNamed(const QString &name)
{
    if (name.compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0)
        return Format::ICalendar;
    if (name.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        return Format::Csv;
    return Format::Unknown;
}

Format FormatOfPath(const QString &path)
{
    return FormatNamed(QFileInfo(path).suffix());
}

ExportResult Write(QIODevice &out, Format format, const QString &name,
                   const AppointmentStore &store, const ICalendarOptions &options)
{
    switch (format) {
    case Format::ICalendar:
        return ICalendarExport::Write(out, name, store, options);
    case Format::Csv:
        return CsvExport::Write(out, store);
    case Format::Unknown:
        break;
    }
    ExportResult unknown;
    unknown.error = QStringLiteral("the format is neither iCalendar nor CSV");
    return unknown;
}

ExportResult Write(const QString &path, Format format, const QString &name,
                   const AppointmentStore &store, const ICalendarOptions &options)
{
    return ExportResult::ToFile(
        path, [&](QIODevice &out) { return Write(out, format, name, store, options); });
}

} // namespace ScheduleExport
