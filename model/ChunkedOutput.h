#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class StreamHash;

// Gathers output in large pieces, so that a big schedule or export makes few
// calls to the device. After a failed write nothing more is written and the
// device's reason is kept. With a hash, every byte written is added to it.
class ChunkedOutput
{
public:
    // The device's reason for its last failure, else fallback.
    static QString deviceError(const QIODevice &device, const char *fallback);

    explicit ChunkedOutput(QIODevice &out, StreamHash *hash = nullptr);

    void append(QByteArrayView bytes);
    // Writes what is gathered; false when any write so far failed.
    bool flush();
    QString error() const { return m_error; }

private:
    static constexpr qsizetype Chunk = 1 << 20;

    QIODevice &m_out;
    StreamHash *m_hash;
    QByteArray m_buffer;
    QString m_error;
};
