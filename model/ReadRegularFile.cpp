/*
 * Reads a regular file in pieces through a POSIX descriptor and checks its status before opening,
 * after opening and after reading. A file that is swapped, grows or changes while it is read is
 * reported rather than consumed. A StreamHash is fed alongside consume only when a stamp is asked
 * for, and the stamp is filled from the status taken after opening.
 */
#include "ReadRegularFile.h"

#include "FileStamp.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

qint64 modifiedNs(const struct stat &st)
{
    // Reuses the nanosecond arithmetic of fromStat, so both status checks compare alike.
    return FileStamp::fromStat(st, 0).modifiedNs;
}

QString notRegular()
{
    return QCoreApplication::translate("Files", "it is not a regular file");
}

QString changedWhileRead()
{
    return QCoreApplication::translate("Files", "the file changed while it was being read");
}

} // namespace

QString readRegularFile(const QString &path, const std::function<bool(QByteArrayView)> &consume,
                        FileStamp *stamp)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before;
    if (::stat(name.constData(), &before) != 0)
        return qt_error_string(errno);
    if (!S_ISREG(before.st_mode))
        return notRegular();
    // O_NONBLOCK: a FIFO swapped in since the check must not hold us up.
    const Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return qt_error_string(errno);
    // Checked again on the open descriptor, because the path may now name a different file from
    // the one stat saw.
    if (::fstat(file.fd, &before) != 0)
        return qt_error_string(errno);
    if (!S_ISREG(before.st_mode))
        return notRegular();

    constexpr qsizetype Piece = 256 * 1024;
    const std::unique_ptr<char[]> buffer(new char[Piece]);
    const std::unique_ptr<StreamHash> hash(stamp ? new StreamHash : nullptr);
    qint64 total = 0;
    bool whole = false;
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer.get(), Piece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return qt_error_string(errno);
        if (n == 0) {
            whole = true;
            break;
        }
        // A file that grows while it is read could be read without end.
        total += n;
        // Reading past the size seen at open stops at once instead of at the end.
        if (total > before.st_size)
            return changedWhileRead();
        if (hash)
            hash->add(QByteArrayView(buffer.get(), n));
        // consume may stop early; the read is then not whole and no stamp is filled.
        if (!consume(QByteArrayView(buffer.get(), n)))
            break;
    }
    struct stat after;
    if (::fstat(file.fd, &after) != 0)
        return qt_error_string(errno);
    // A whole read that yields fewer bytes than the size seen at open also counts as a change.
    if (after.st_size != before.st_size || modifiedNs(after) != modifiedNs(before) ||
        (whole && total != before.st_size))
        return changedWhileRead();
    if (stamp && whole)
        *stamp = FileStamp::fromStat(before, hash->result());
    return QString();
}
