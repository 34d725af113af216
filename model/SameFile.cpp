/*
 * Tells whether two paths name one file, comparing by device and inode or else by absolute path.
 */
#include "SameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

bool isSameFile(const QString &path, const QString &existing)
{
    if (path.isEmpty() || existing.isEmpty())
        return false;
    struct stat a, b;
    if (::stat(QFile::encodeName(path).constData(), &a) == 0 &&
        ::stat(QFile::encodeName(existing).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    // Reached when either stat fails, so a file not yet made is compared by spelling alone.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(existing).absoluteFilePath());
}
