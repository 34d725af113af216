#pragma once

#include "ExportResult.h"
#include "ICalendarExport.h"

class AppointmentStore;
class QIODevice;

// A schedule written out for other programs, as iCalendar or CSV.
namespace ScheduleExport {

enum class Format { Unknown, ICalendar, Csv };

// "ics" and "csv", in any case; Unknown for anything else.
Format formatNamed(const QString &name);
// The format a file's extension stands for: .ics or .csv, in any case.
Format formatOfPath(const QString &path);

[[nodiscard]] ExportResult write(QIODevice &out, Format format, const QString &name,
                                 const AppointmentStore &store,
                                 const ICalendarOptions &options = {});
// Replaces the file at path only when the whole export succeeded.
[[nodiscard]] ExportResult write(const QString &path, Format format, const QString &name,
                                 const AppointmentStore &store,
                                 const ICalendarOptions &options = {});

} // namespace ScheduleExport
