#include "ValueEnds.h"

namespace {

// Where n bytes can be written at used, growing bytes when they are full:
// QByteArray's own append is slow for a few bytes at a time.
char *room(QByteArray &bytes, qsizetype used, qsizetype n)
{
    if (bytes.size() - used < n)
        bytes.resize(used + n + bytes.size() / 2);
    return bytes.data() + used;
}

// n ends of the given width at p, each plus base, into out.
void decode(const char *p, int width, qsizetype n, quint64 base, quint64 *out)
{
    for (qsizetype j = 0; j < n; ++j) {
        switch (width) {
        case 0:
            out[j] = base;
            break;
        case 1:
            out[j] = base + uchar(p[j]);
            break;
        case 2:
            out[j] = base + qFromLittleEndian<quint16>(p + 2 * j);
            break;
        case 4:
            out[j] = base + qFromLittleEndian<quint32>(p + 4 * j);
            break;
        default:
            out[j] = base + qFromLittleEndian<quint64>(p + 8 * j);
        }
    }
}

// n ends less base, each in width bytes, at out.
void encode(char *out, int width, qsizetype n, const quint64 *ends, quint64 base)
{
    for (qsizetype j = 0; j < n; ++j) {
        switch (width) {
        case 0:
            break;
        case 1:
            out[j] = char(ends[j] - base);
            break;
        case 2:
            qToLittleEndian(quint16(ends[j] - base), out + 2 * j);
            break;
        case 4:
            qToLittleEndian(quint32(ends[j] - base), out + 4 * j);
            break;
        default:
            qToLittleEndian(ends[j] - base, out + 8 * j);
        }
    }
}

} // namespace

void ValueEnds::grow()
{
    room(m_bytes, m_used, 8);
}

void ValueEnds::widen(Block &block, int width)
{
    const qsizetype n = m_count % PerBlock;
    quint64 ends[PerBlock];
    decode(m_bytes.constData() + block.offset, block.width, n, 0, ends);
    block.width = width;
    encode(room(m_bytes, block.offset, n * width), width, n, ends, 0);
    m_used = block.offset + n * width;
}

void ValueEnds::reserve(qsizetype values)
{
    m_blocks.reserve(size_t(values / PerBlock + 1));
    m_bytes.reserve(values * 2);
}

void ValueEnds::insert(qsizetype k, const qint64 *lengths, qsizetype n)
{
    qint64 end = k == m_count ? m_last : range(k).first;
    if (k == m_count) {
        for (qsizetype t = 0; t < n; ++t)
            append(end += lengths[t]);
        return;
    }
    // The blocks from k's on are laid anew: the old ones are set aside and
    // their ends appended again, the new values among them.
    qint64 added = 0;
    for (qsizetype t = 0; t < n; ++t)
        added += lengths[t];
    const qsizetype first = k / PerBlock;
    const qsizetype oldCount = m_count;
    const qint64 tailOffset = m_blocks[size_t(first)].offset;
    const std::vector<Block> oldBlocks(m_blocks.begin() + first, m_blocks.end());
    const QByteArray oldBytes = m_bytes.sliced(tailOffset, m_used - tailOffset);
    m_blocks.resize(size_t(first));
    m_count = first * PerBlock;
    m_used = tailOffset;
    m_last = oldBlocks.front().base;
    quint64 ends[PerBlock];
    qsizetype old = first * PerBlock; // the old number of the next old value
    for (const Block &b : oldBlocks) {
        const qsizetype values = qMin(PerBlock, oldCount - old);
        decode(oldBytes.constData() + (b.offset - tailOffset), b.width, values, quint64(b.base),
               ends);
        for (qsizetype t = 0; t < values; ++t, ++old) {
            if (old == k) {
                for (qsizetype u = 0; u < n; ++u)
                    append(end += lengths[u]);
            }
            append(qint64(ends[t]) + (old >= k ? added : 0));
        }
    }
}

void ValueEnds::remove(qsizetype k, qsizetype n)
{
    // Values from k on move down n places and back by the removed length, so
    // the blocks from k's on are written anew. That happens in place: the old
    // blocks are read ahead of the writing, as far as the new bytes reach.
    const quint64 removed = quint64(range(k + n - 1).second - range(k).first);
    const qsizetype oldCount = m_count;
    const qsizetype oldBlocks = qsizetype(m_blocks.size());
    const qsizetype first = k / PerBlock;
    std::vector<quint64> ahead; // old ends from value aheadFrom on, as far as read
    qsizetype aheadFrom = first * PerBlock;
    qsizetype read = first; // old blocks read
    auto readUpTo = [&](qsizetype old) {
        while (old >= aheadFrom + qsizetype(ahead.size())) {
            const Block &b = m_blocks[size_t(read++)];
            const qsizetype values = qMin(PerBlock, oldCount - (read - 1) * PerBlock);
            ahead.resize(ahead.size() + size_t(values));
            decode(m_bytes.constData() + b.offset, b.width, values, quint64(b.base),
                   ahead.data() + ahead.size() - values);
        }
    };

    m_count = first * PerBlock;
    m_used = m_blocks[size_t(first)].offset;
    m_last = m_blocks[size_t(first)].base;
    quint64 ends[PerBlock];
    for (qsizetype b = first; m_count < oldCount - n; ++b) {
        const qsizetype values = qMin(PerBlock, oldCount - n - m_count);
        const qsizetype last = m_count + values - 1;
        readUpTo(last < k ? last : last + n);
        for (qsizetype t = 0; t < values; ++t) {
            const qsizetype j = m_count + t;
            ends[t] =
                j < k ? ahead[size_t(j - aheadFrom)] : ahead[size_t(j + n - aheadFrom)] - removed;
        }
        const int width = ValueEnds::widthFor(ends[values - 1] - quint64(m_last));
        // The new bytes must not reach old blocks not read yet.
        while (read < oldBlocks && m_used + values * width > m_blocks[size_t(read)].offset)
            readUpTo(read * PerBlock);
        m_blocks[size_t(b)] = {m_last, m_used, width};
        encode(room(m_bytes, m_used, values * width), width, values, ends, quint64(m_last));
        m_used += values * width;
        m_count += values;
        m_last = qint64(ends[values - 1]);
        // Old values before the next one to move are done with.
        const qsizetype next = m_count < k ? m_count : m_count + n;
        const qsizetype done = qMin(next - aheadFrom, qsizetype(ahead.size()));
        ahead.erase(ahead.begin(), ahead.begin() + done);
        aheadFrom += done;
    }
    m_blocks.resize(size_t((m_count + PerBlock - 1) / PerBlock));
}

void ValueEnds::squeeze()
{
    m_bytes.truncate(m_used);
    m_bytes.squeeze();
    m_blocks.shrink_to_fit();
}
