#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Gathers output in large pieces, so that a big export makes few calls to the
// device. After a failed write nothing more is written and the device's
// reason is kept.
class ChunkedOutput
{
public:
    explicit ChunkedOutput(QIODevice &out);

    void append(QByteArrayView bytes);
    // Writes what is gathered; false when any write so far failed.
    bool flush();
    QString error() const { return m_error; }

private:
    static constexpr qsizetype Chunk = 1 << 20;

    QIODevice &m_out;
    QByteArray m_buffer;
    QString m_error;
};
