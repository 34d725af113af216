/*
 * Builds stamps of schedule files from stat data and a StreamHash of their bytes, and compares a
 * stamp with the file as it is now. of reads the file through readRegularFile, which feeds the
 * hash; ofWritten takes the hash the writer already computed. changedOnDisk compares sizes first
 * and rehashes only when they agree.
 */
#include "FileStamp.h"

#include "ReadRegularFile.h"

#include <QFile>
#include <QHashFunctions>

#include <cstring>

#include <sys/stat.h>

void StreamHash::add(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype take = qMin(Block - m_pendingSize, bytes.size());
        // A whole block with nothing pending is hashed straight from the input; otherwise bytes
        // gather in m_pending until a block fills. Either way blocks fall on the same offsets
        // however the input is cut.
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
    // The partial tail is hashed last, and its length is also XORed in.
    return qHashBits(m_pending, size_t(m_pendingSize), size_t(m_hash)) ^ quint64(m_pendingSize);
}

FileStamp FileStamp::fromStat(const struct stat &st, quint64 hash)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    // Seconds are scaled to nanoseconds: 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.hash = hash;
    return stamp;
}

FileStamp FileStamp::of(const QString &path)
{
    // A file that cannot be read whole leaves the stamp as "no file".
    FileStamp stamp;
    (void)readRegularFile(
        path, [](QByteArrayView) { return true; }, &stamp);
    return stamp;
}

FileStamp FileStamp::ofWritten(const QString &path, quint64 hash)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? fromStat(st, hash) : FileStamp();
}

bool FileStamp::changedOnDisk(const QString &path) const
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // A new size tells without reading the file.
    if (!exists || st.st_size != size)
        return true;
    const FileStamp now = of(path);
    return !now.exists || now.hash != hash;
}
