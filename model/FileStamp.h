#pragma once

#include <QByteArrayView>
#include <QString>

struct stat;

// What a schedule file held when the program last read or wrote it: enough to
// tell later whether another program has changed it since.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch
    quint64 device = 0;
    quint64 inode = 0;
    quint64 hash = 0; // StreamHash of the bytes

    // The file at path as it is now, read whole for its hash; exists is false
    // when there is no such file or it cannot be read.
    static FileStamp of(const QString &path);
    // The file at path just written with bytes of that hash: its size and
    // times are read, its bytes not.
    static FileStamp ofWritten(const QString &path, quint64 hash);

    // True when the file at path no longer holds what this stamp describes,
    // or can no longer be read to tell. A file that is gone counts as
    // unchanged: writing it loses nothing.
    bool changedOnDisk(const QString &path) const;

    // What a file's status says, with the hash of its bytes.
    static FileStamp fromStat(const struct stat &st, quint64 hash);
};

// A hash of a byte stream that does not depend on how the stream is cut into
// pieces, so a reader and a writer that see the same bytes in different
// pieces agree.
class StreamHash
{
public:
    void add(QByteArrayView bytes);
    quint64 result() const;

private:
    static constexpr qsizetype Block = 64 * 1024;
    char m_pending[Block];
    qsizetype m_pendingSize = 0;
    quint64 m_hash = 0;
};
