#pragma once

#include "ExportResult.h"

class AppointmentStore;
class QIODevice;

// The appointments as CSV (RFC 4180) in UTF-8 with CR LF line ends: the header
// "Date,Time,Client Name,Note", then one row per appointment whose time text
// reads as a date and time, in date and time order (store order among equal
// times), the date as YYYY-MM-DD and the time as HH:MM on a 24-hour clock.
// A field holding a comma, a double quote or a line break is quoted, its
// quotes doubled. A client name or note that begins with =, +, -, @, a tab or
// a carriage return gets a single quote in front, so that a spreadsheet shows
// it as text instead of running it as a formula.
namespace CsvExport {

[[nodiscard]] ExportResult write(QIODevice &out, const AppointmentStore &store);

} // namespace CsvExport
