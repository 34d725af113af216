/*
 * Appended bytes pile up in one buffer and go to the device once a chunk's worth has gathered, or
 * when flush is called; the first failed write's reason is kept and stops all later writing.
 */
#include "ChunkedOutput.h"

#include <QIODevice>

ChunkedOutput::ChunkedOutput(QIODevice &out)
    : m_out(out)
{
    // Room for a whole chunk and a margin, so the append that crosses the chunk mark seldom grows
    // the buffer again.
    m_buffer.reserve(Chunk + 64 * 1024);
}

void ChunkedOutput::append(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    if (m_buffer.size() >= Chunk)
        flush();
}

bool ChunkedOutput::flush()
{
    // A short write is retried, so that a full disk reports its own reason.
    for (qsizetype done = 0; m_error.isEmpty() && done < m_buffer.size();) {
        const qint64 n = m_out.write(m_buffer.constData() + done, m_buffer.size() - done);
        if (n <= 0) {
            const QString reason = m_out.errorString();
            m_error = reason.isEmpty() || reason == QLatin1String("Unknown error")
                          ? QStringLiteral("the file could not be written")
                          : reason;
        }
        done += n;
    }
    // Cleared even after a failure, so gathered bytes are dropped rather than kept growing.
    m_buffer.clear();
    return m_error.isEmpty();
}
