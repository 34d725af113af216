#include "FileStamp.h"

#include <QFile>
#include <QHashFunctions>

#include <cstring>
#include <memory>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void StreamHash::add(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype take = qMin(Block - m_pendingSize, bytes.size());
        if (m_pendingSize == 0 && take == Block) {
            m_hash = qHashBits(bytes.data(), size_t(Block), size_t(m_hash));
        } else {
            std::memcpy(m_pending + m_pendingSize, bytes.data(), size_t(take));
            m_pendingSize += take;
            if (m_pendingSize == Block) {
                m_hash = qHashBits(m_pending, size_t(Block), size_t(m_hash));
                m_pendingSize = 0;
            }
        }
        bytes = bytes.sliced(take);
    }
}

quint64 StreamHash::result() const
{
    return qHashBits(m_pending, size_t(m_pendingSize), size_t(m_hash)) ^ quint64(m_pendingSize);
}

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
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

FileStamp stampOf(const struct stat &st, quint64 hash)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.modifiedNs = modifiedNs(st);
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.hash = hash;
    return stamp;
}

QString notRegular()
{
    return QStringLiteral("it is not a regular file");
}

QString changedWhileRead()
{
    return QStringLiteral("the file changed while it was being read");
}

} // namespace

QString ReadRegularFile(const QString &path, const std::function<bool(QByteArrayView)> &consume,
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
        if (total > before.st_size)
            return changedWhileRead();
        if (hash)
            hash->add(QByteArrayView(buffer.get(), n));
        if (!consume(QByteArrayView(buffer.get(), n)))
            break;
    }
    struct stat after;
    if (::fstat(file.fd, &after) != 0)
        return qt_error_string(errno);
    if (after.st_size != before.st_size || modifiedNs(after) != modifiedNs(before) ||
        (whole && total != before.st_size))
        return changedWhileRead();
    if (stamp && whole)
        *stamp = stampOf(before, hash->result());
    return QString();
}

FileStamp FileStamp::Of(const QString &path)
{
    FileStamp stamp;
    ReadRegularFile(
        path, [](QByteArrayView) { return true; }, &stamp);
    return stamp;
}

FileStamp FileStamp::OfWritten(const QString &path, quint64 hash)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? stampOf(st, hash) : FileStamp();
}

bool FileStamp::ChangedOnDisk(const QString &path) const
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // A new size tells without reading the file.
    if (!exists || st.st_size != size)
        return true;
    const FileStamp now = Of(path);
    return !now.exists || now.hash != hash;
}
