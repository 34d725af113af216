#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

struct FileStamp;

// Reads the regular file at path from its start, handing consume each piece
// as it arrives until consume returns false. Anything but a regular file is
// refused before it is opened, so a FIFO or a device neither blocks nor reads
// without end, and so is a file whose size or time changes while it is read.
// With a stamp, fills it when the whole file was read. Returns an empty text,
// or what went wrong, without the path.
[[nodiscard]] QString readRegularFile(const QString &path,
                                      const std::function<bool(QByteArrayView)> &consume,
                                      FileStamp *stamp = nullptr);
