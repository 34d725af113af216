#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// Copies of schedules with unsaved changes, kept so that a crash, a kill or a logout loses
// nothing: each a schedule file in $XDG_STATE_HOME/moxtrel/recovery/, one per running
// program ("owner"), named after the schedule's file and the owner. Beside each copy, a
// lock file ("*.lock") holds it for the program that writes it, and a note ("*.path")
// names the schedule file it belongs to, empty for a schedule never saved. Where the state
// folder takes nothing at the end of a run, the copy goes beside the schedule, hidden, or
// to $XDG_RUNTIME_DIR/moxtrel/recovery/. A copy's time is when the changes in it were last
// copied.
namespace UnsavedCopy {

QString folder();
// $XDG_RUNTIME_DIR/moxtrel/recovery, or empty text where the session has none.
QString runtimeFolder();
// A name for this program's copies that no other running program uses.
QString newOwner();
// Where owner keeps the copy of the schedule kept in scheduleFile (empty: never saved),
// in the state folder, or in another folder of copies.
QString pathFor(const QString &scheduleFile, const QString &owner);
QString pathIn(const QString &folder, const QString &scheduleFile, const QString &owner);
// The hidden copy beside the schedule file itself.
QString besidePathFor(const QString &scheduleFile, const QString &owner);
// Makes the folder a copy goes in, the user's alone, as the state folder above it.
[[nodiscard]] QString makeFolderFor(const QString &copy);
// The lock file that holds copy for its owner, set to stay held while its owner runs.
std::shared_ptr<QLockFile> lockFor(const QString &copy);
// Writes the note beside copy that names the schedule file it belongs to.
[[nodiscard]] QString writeNote(const QString &copy, const QString &scheduleFile);
// The copy, its note and, with the copy gone, its lock.
void remove(const QString &copy, const std::shared_ptr<QLockFile> &lock);

// A copy whose program is gone, locked for this one while it decides.
struct Leftover {
    QString copy;
    QString file;           // the schedule file it belongs to; empty: never saved
    QDateTime time;         // when the changes were copied
    QDateTime fileTime;     // when the file was last changed; invalid: there is none
    bool olderThanFile() const { return fileTime.isValid() && fileTime > time; }
    std::shared_ptr<QLockFile> lock;
};
// The copies in the state and runtime folders, and those beside scheduleFiles, whose
// programs have ended, the newest first.
QList<Leftover> leftovers(const QStringList &scheduleFiles);

// Keeps a copy that cannot be read under a name that is never offered, and returns it.
QString setAside(const QString &copy);

} // namespace UnsavedCopy
