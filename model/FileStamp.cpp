#include "FileStamp.h"

#include <QFile>
#include <QHashFunctions>

#include <cstring>
#include <memory>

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

FileStamp FileStamp::Of(const QString &path)
{
    FileStamp stamp;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    // Only a regular file has a content to compare; O_NONBLOCK keeps a FIFO
    // put in its place from holding us up.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return stamp;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        auto hash = std::make_unique<StreamHash>();
        static thread_local char buffer[1 << 16];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            hash->add(QByteArrayView(buffer, n));
        if (n == 0) {
            stamp.exists = true;
            stamp.size = st.st_size;
            stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
            stamp.device = st.st_dev;
            stamp.inode = st.st_ino;
            stamp.hash = hash->result();
        }
    }
    ::close(fd);
    return stamp;
}

bool FileStamp::ChangedOnDisk(const QString &path) const
{
    const FileStamp now = Of(path);
    if (!now.exists)
        return false;
    return !exists || now.size != size || now.hash != hash;
}
