#include "UnsavedCopy.h"

#include "RecoveryCopy.h"
#include "SafeSave.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>

namespace UnsavedCopy {

namespace {

const QString Suffix = QStringLiteral(".mxt");
const QString BesideSuffix = QStringLiteral(".unsaved.mxt");

QString absolute(const QString &scheduleFile)
{
    return QDir::cleanPath(QFileInfo(scheduleFile).absoluteFilePath());
}

// The file's name tells the user whose copy it is; the hash of its whole path keeps two
// files of the same name apart.
QString stemFor(const QString &scheduleFile)
{
    if (scheduleFile.isEmpty())
        return QStringLiteral("unsaved");
    const QString path = absolute(scheduleFile);
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QFileInfo(path).completeBaseName() + u'-' + QString::fromLatin1(hash);
}

QString notePath(const QString &copy)
{
    return copy + QStringLiteral(".path");
}

// Which schedule a copy belongs to: its note, else, for a copy of a version that wrote
// none, its name alone. A copy that cannot be told is taken for a schedule never saved,
// so that it is offered all the same.
QString fileOf(const QString &copy, const QStringList &scheduleFiles)
{
    QByteArray note;
    if (SafeSave::readWhole(notePath(copy), note).isEmpty())
        return QString::fromUtf8(note);
    const QString name = QFileInfo(copy).fileName();
    for (const QString &candidate : scheduleFiles) {
        if (!candidate.isEmpty() && name == stemFor(candidate) + Suffix)
            return absolute(candidate);
    }
    return QString();
}

void collect(const QString &folder, const QString &pattern, bool needsNote,
             const QStringList &scheduleFiles, QList<Leftover> &found)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString copy = dir.filePath(name);
        if (std::any_of(found.cbegin(), found.cend(),
                        [&copy](const Leftover &l) { return l.copy == copy; }))
            continue;
        if (needsNote && !QFileInfo::exists(notePath(copy)))
            continue; // a file of the user's, not a copy
        std::shared_ptr<QLockFile> lock = lockFor(copy);
        // A folder that takes no lock file holds copies all the same.
        if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError)
            continue; // its program still runs
        Leftover left;
        left.copy = copy;
        left.file = fileOf(copy, scheduleFiles);
        left.time = QFileInfo(copy).lastModified();
        if (!left.file.isEmpty()) {
            const QFileInfo file(left.file);
            if (file.exists())
                left.fileTime = file.lastModified();
        }
        left.lock = std::move(lock);
        found << left;
    }
}

} // namespace

QString folder()
{
    return RecoveryCopy::folder() + QStringLiteral("/recovery");
}

QString runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || QDir::isRelativePath(runtime))
        return QString();
    return runtime + QStringLiteral("/moxtrel/recovery");
}

QString newOwner()
{
    // The process id keeps two programs started at once apart; the random part, one
    // that reuses the id of a program long gone.
    return QStringLiteral("%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

QString pathFor(const QString &scheduleFile, const QString &owner)
{
    return pathIn(folder(), scheduleFile, owner);
}

QString pathIn(const QString &folder, const QString &scheduleFile, const QString &owner)
{
    return folder + u'/' + stemFor(scheduleFile) + u'-' + owner + Suffix;
}

QString besidePathFor(const QString &scheduleFile, const QString &owner)
{
    const QFileInfo file(absolute(scheduleFile));
    return file.path() + QStringLiteral("/.") + file.completeBaseName() + u'-' + owner +
           BesideSuffix;
}

QString makeFolderFor(const QString &copy)
{
    const QString folder = QFileInfo(copy).path();
    // The program's own folder above the copies' is closed to others too.
    if (folder == UnsavedCopy::folder() || folder == runtimeFolder()) {
        if (QString error = SafeSave::makePrivateFolder(QFileInfo(folder).path()); !error.isEmpty())
            return error;
        return SafeSave::makePrivateFolder(folder);
    }
    return QString(); // beside the schedule, in its own folder
}

std::shared_ptr<QLockFile> lockFor(const QString &copy)
{
    auto lock = std::make_shared<QLockFile>(copy + QStringLiteral(".lock"));
    // Held as long as its program runs, however long that is.
    lock->setStaleLockTime(0);
    return lock;
}

QString writeNote(const QString &copy, const QString &scheduleFile)
{
    return SafeSave::write(notePath(copy),
                           scheduleFile.isEmpty() ? QByteArray() : absolute(scheduleFile).toUtf8(),
                           SafeSave::InPlace::Refuse, SafeSave::Access::OwnerOnly);
}

void remove(const QString &copy, const std::shared_ptr<QLockFile> &lock)
{
    QFile::remove(copy);
    QFile::remove(notePath(copy));
    if (lock)
        lock->unlock();
}

QList<Leftover> leftovers(const QStringList &scheduleFiles)
{
    QList<Leftover> found;
    collect(folder(), QLatin1Char('*') + Suffix, false, scheduleFiles, found);
    collect(runtimeFolder(), QLatin1Char('*') + Suffix, true, scheduleFiles, found);
    for (const QString &file : scheduleFiles) {
        if (!file.isEmpty())
            collect(QFileInfo(absolute(file)).path(), QStringLiteral(".*") + BesideSuffix,
                    true, scheduleFiles, found);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Leftover &a, const Leftover &b) { return a.time > b.time; });
    return found;
}

QString setAside(const QString &copy)
{
    const QString aside = copy + QStringLiteral(".unreadable");
    QFile::remove(aside);
    if (!QFile::rename(copy, aside))
        return copy;
    QFile::remove(notePath(copy));
    return aside;
}

} // namespace UnsavedCopy
