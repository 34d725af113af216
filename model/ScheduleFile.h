#pragma once

#include "AppointmentStore.h"
#include "FileStamp.h"

#include <QIODevice>
#include <QString>

// A schedule as a file holds it: its display name and its appointments.
struct Schedule {
    // The name of a new schedule.
    static inline const QString NewName = QStringLiteral("My Schedule");

    QString name;
    AppointmentStore appointments;
    // The time zone the times are meant in, as an IANA id; empty: this
    // computer's zone.
    QByteArray timeZone;
};

// The .mxt schedule file: the quoted name, a line " N ", then three quoted
// lines (client name, note, time text) per appointment in store order, each
// line ended by CR LF. Each value is written in Windows-1252 when all its
// characters have a byte there and those bytes are not also valid UTF-8, else
// in UTF-8, with a double quote inside a value doubled and a line break
// written as a space. Files in the older 8-bit form (Windows-1252, quotes
// not doubled, LF line ends) read as well: CR, LF and CR LF all end a line, a
// UTF-8 byte-order mark at the start is skipped, and each value is read as
// UTF-8 when it is valid UTF-8, else as Windows-1252.
//
// A schedule with a time zone names it after the closing quote of line 1,
// "Practice" tz=Europe/Berlin; readers that know nothing of it ignore what
// follows that quote, and a schedule without one is written as before.
//
// Every function returns an empty text on success, else what went wrong; the
// path forms name the file in it. A read either fills schedule completely or
// leaves it untouched; it reads only a regular file, and shares nothing with
// other reads, so it may run on any thread. A write to a path goes through
// SafeSave: a failed one leaves the old file as it was; where the folder takes
// no new file the file is written in place, with a copy of it kept meanwhile.
namespace ScheduleFile {

[[nodiscard]] QString read(QIODevice &in, Schedule &schedule);
// stamp, when given, receives what the file held when it was read or written.
[[nodiscard]] QString read(const QString &path, Schedule &schedule, FileStamp *stamp = nullptr);

[[nodiscard]] QString write(QIODevice &out, const QString &name,
                            const AppointmentStore &appointments,
                            const QByteArray &timeZone = {});
[[nodiscard]] QString write(const QString &path, const QString &name,
                            const AppointmentStore &appointments, FileStamp *stamp = nullptr,
                            const QByteArray &timeZone = {});
[[nodiscard]] inline QString write(const QString &path, const Schedule &schedule,
                                   FileStamp *stamp = nullptr)
{
    return write(path, schedule.name, schedule.appointments, stamp, schedule.timeZone);
}

} // namespace ScheduleFile
