#include "ChunkedOutput.h"

#include "FileStamp.h"

#include <QIODevice>

ChunkedOutput::ChunkedOutput(QIODevice &out, StreamHash *hash)
    : m_out(out)
    , m_hash(hash)
{
    m_buffer.reserve(Chunk + 64 * 1024);
}

QString ChunkedOutput::deviceError(const QIODevice &device, const char *fallback)
{
    const QString reason = device.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error")
               ? QString::fromLatin1(fallback)
               : reason;
}

void ChunkedOutput::append(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    if (m_buffer.size() >= Chunk)
        flush();
}

bool ChunkedOutput::flush()
{
    if (m_hash && m_error.isEmpty())
        m_hash->add(m_buffer);
    // A short write is retried, so that a full disk reports its own reason.
    for (qsizetype done = 0; m_error.isEmpty() && done < m_buffer.size();) {
        const qint64 n = m_out.write(m_buffer.constData() + done, m_buffer.size() - done);
        if (n <= 0)
            m_error = deviceError(m_out, "the file could not be written");
        done += n;
    }
    m_buffer.resize(0); // keeps its room for the next piece
    return m_error.isEmpty();
}
