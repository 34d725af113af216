#pragma once

#include <QString>

// True when path names the file at existing, however either is spelled: a
// relative path, a symbolic link or a hard link. When both files exist they
// are compared by device and inode, otherwise by their absolute paths; the
// second file is looked at only when the first exists. An empty path names
// no file.
bool isSameFile(const QString &path, const QString &existing);
