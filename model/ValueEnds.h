#pragma once

#include <QByteArray>
#include <QtEndian>

#include <utility>
#include <vector>

// Where each value of a text of values laid back to back ends, packed: in
// blocks of a fixed number of values, each block keeping its ends relative to
// where its first value starts, in the fewest bytes (0, 1, 2, 4 or 8) that
// hold the block's span. A block of empty values thus costs no bytes per value.
// Values are numbered from 0.
class ValueEnds
{
public:
    static constexpr qsizetype PerBlock = 192;

    qsizetype count() const { return m_count; }
    // Where value k starts and ends in the text.
    std::pair<qint64, qint64> range(qsizetype k) const
    {
        const Block &b = m_blocks[size_t(k / PerBlock)];
        const qsizetype j = k % PerBlock;
        const char *p = m_bytes.constData() + b.offset + j * b.width;
        return {j ? b.base + qint64(read(p - b.width, b.width)) : b.base,
                b.base + qint64(read(p, b.width))};
    }
    // Adds a value that ends at end, at or after the end of the last one.
    // Inline: a file's reader appends every value of the schedule.
    void append(qint64 end)
    {
        if (m_count % PerBlock == 0)
            m_blocks.push_back({m_last, m_used, 0});
        Block &b = m_blocks.back();
        const quint64 relative = quint64(end - b.base);
        // Ends only grow within a block, so the newest one sets the width.
        if (const int width = widthFor(relative); width > b.width)
            widen(b, width);
        // A whole word is written; only the width's bytes count.
        if (m_bytes.size() - m_used < 8)
            grow();
        qToLittleEndian(relative, m_bytes.data() + m_used);
        m_used += b.width;
        ++m_count;
        m_last = end;
    }
    // Inserts n values of the given lengths before value k (k == count()
    // appends); later values move on by their total length, as the text
    // opens up for them.
    void insert(qsizetype k, const qint64 *lengths, qsizetype n);
    // Removes the n values from k on; later ends move back by their length,
    // as the text closes up behind them.
    void remove(qsizetype k, qsizetype n);
    void reserve(qsizetype values);
    // Gives back the room kept for appending.
    void squeeze();

    // The fewest bytes of the widths used that hold span.
    static int widthFor(quint64 span)
    {
        return span == 0 ? 0 : span <= 0xff ? 1 : span <= 0xffff ? 2 : span <= 0xffffffffu ? 4 : 8;
    }

private:
    static quint64 read(const char *p, int width)
    {
        switch (width) {
        case 0:
            return 0;
        case 1:
            return uchar(*p);
        case 2:
            return qFromLittleEndian<quint16>(p);
        case 4:
            return qFromLittleEndian<quint32>(p);
        default:
            return qFromLittleEndian<quint64>(p);
        }
    }

    struct Block {
        qint64 base;   // text offset where the block's first value starts
        qint64 offset; // where its ends start in m_bytes
        int width;     // bytes per end
    };
    void widen(Block &block, int width);
    void grow(); // room for at least one more word

    std::vector<Block> m_blocks;
    QByteArray m_bytes; // the first m_used bytes are ends, the rest room
    qsizetype m_used = 0;
    qsizetype m_count = 0;
    qint64 m_last = 0; // end of the last value
};
