#pragma once

#include <QDateTime>
#include <QString>

// Copies of schedules with unsaved changes, kept in $XDG_STATE_HOME/moxtrel/recovery/ so
// that a crash, a kill or a logout loses nothing: each a schedule file, one per schedule
// file (named after its absolute path) and "unsaved.mxt" for a schedule never saved. A
// copy's time is when the changes in it were last copied.
namespace UnsavedCopy {

QString folder();
// Where the copy of the schedule kept in scheduleFile goes; empty text: never saved.
QString pathFor(const QString &scheduleFile);
// The copy of scheduleFile when there is one newer than the file, else empty text.
QString newerCopyOf(const QString &scheduleFile);
QDateTime timeOf(const QString &copy);
// Keeps a copy that cannot be read under a name that is never offered, and returns it.
QString setAside(const QString &copy);

} // namespace UnsavedCopy
