#pragma once

#include <QIODevice>

#include <algorithm>
#include <cstring>

// A device that hands out its bytes a few at a time, as a pipe or a slow disk
// may, so that a reader sees lines, quote pairs and CR LF cut between pieces.
class PieceDevice : public QIODevice
{
public:
    PieceDevice(const QByteArray &bytes, qint64 piece)
        : m_bytes(bytes)
        , m_piece(piece)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = std::min({max, m_piece, qint64(m_bytes.size()) - m_at});
        std::memcpy(data, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_at = 0;
};
