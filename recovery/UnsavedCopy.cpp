#include "UnsavedCopy.h"

#include "RecoveryCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace UnsavedCopy {

QString folder()
{
    return RecoveryCopy::folder() + QStringLiteral("/recovery");
}

QString pathFor(const QString &scheduleFile)
{
    if (scheduleFile.isEmpty())
        return folder() + QStringLiteral("/unsaved.mxt");
    // The file's name tells the user whose copy it is; the hash of its whole
    // path keeps two files of the same name apart.
    const QString absolute = QDir::cleanPath(QFileInfo(scheduleFile).absoluteFilePath());
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(absolute), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QStringLiteral("%1/%2-%3.mxt")
        .arg(folder(), QFileInfo(absolute).completeBaseName(), QString::fromLatin1(hash));
}

QString newerCopyOf(const QString &scheduleFile)
{
    const QString copy = pathFor(scheduleFile);
    const QFileInfo copyInfo(copy);
    if (!copyInfo.isFile())
        return QString();
    const QFileInfo file(scheduleFile);
    if (!scheduleFile.isEmpty() && file.exists() && file.lastModified() >= copyInfo.lastModified())
        return QString();
    return copy;
}

QDateTime timeOf(const QString &copy)
{
    return QFileInfo(copy).lastModified();
}

QString setAside(const QString &copy)
{
    const QString aside = copy + QStringLiteral(".unreadable");
    QFile::remove(aside);
    return QFile::rename(copy, aside) ? aside : copy;
}

} // namespace UnsavedCopy
