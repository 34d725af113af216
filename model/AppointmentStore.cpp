#include "AppointmentStore.h"

#include "TimeText.h"

#include <QStringDecoder>
#include <QtEndian>

namespace {

int widthFor(quint64 span)
{
    return span == 0 ? 0 : span <= 0xff ? 1 : span <= 0xffff ? 2 : span <= 0xffffffffu ? 4 : 8;
}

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

void AppointmentStore::ValueEnds::append(qint64 end)
{
    if (m_count % PerBlock == 0)
        m_blocks.push_back({m_last, m_used, 0});
    Block &b = m_blocks.back();
    const quint64 relative = quint64(end - b.base);
    // Ends only grow within a block, so the newest one sets the width.
    if (const int width = widthFor(relative); width > b.width)
        widen(b, width);
    // A whole word is written; only the width's bytes count.
    qToLittleEndian(relative, room(m_bytes, m_used, 8));
    m_used += b.width;
    ++m_count;
    m_last = end;
}

void AppointmentStore::ValueEnds::widen(Block &block, int width)
{
    const qsizetype n = m_count % PerBlock;
    quint64 ends[PerBlock];
    decode(m_bytes.constData() + block.offset, block.width, n, 0, ends);
    block.width = width;
    encode(room(m_bytes, block.offset, n * width), width, n, ends, 0);
    m_used = block.offset + n * width;
}

void AppointmentStore::ValueEnds::reserve(qsizetype values)
{
    m_blocks.reserve(size_t(values / PerBlock + 1));
    m_bytes.reserve(values * 2);
}

void AppointmentStore::ValueEnds::remove(qsizetype k, qsizetype n)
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
        const int width = widthFor(ends[values - 1] - quint64(m_last));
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

QString AppointmentStore::value(Field field, qsizetype i) const
{
    const QByteArrayView v = utf8(field, i);
    // fromUtf8 drops a byte-order mark at the start, which here is text.
    if (v.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(v);
    return QString::fromUtf8(v.data(), v.size());
}

void AppointmentStore::append(const QString &clientName, const QString &note,
                              const QString &apptTime)
{
    qint64 ends[3];
    m_text.append(clientName.toUtf8());
    ends[0] = m_text.size();
    m_text.append(note.toUtf8());
    ends[1] = m_text.size();
    m_text.append(apptTime.toUtf8());
    ends[2] = m_text.size();
    addEntry(ends, QByteArrayView(m_text.constData() + ends[1], ends[2] - ends[1]));
}

void AppointmentStore::addEntry(const qint64 (&ends)[3], QByteArrayView apptTime)
{
    for (qint64 end : ends)
        m_ends.append(end);
    TimeParts t;
    const int key = TimeText::read(apptTime, t) ? TimeText::packDate(t.year, t.month, t.day) : 0;
    m_dateLow.append(quint16(key));
    m_dateHigh.append(quint8(key >> 16));
}

int AppointmentStore::minuteOfDay(qsizetype i) const
{
    TimeParts t;
    return TimeText::read(utf8(ApptTime, i), t) ? t.hour * 60 + t.minute : -1;
}

void AppointmentStore::remove(qsizetype i)
{
    // The text closes up behind the removed values.
    const qsizetype k = 3 * (i - 1);
    const qint64 start = m_ends.range(k).first;
    m_text.remove(start, m_ends.range(k + 2).second - start);
    m_ends.remove(k, 3);
    m_dateLow.remove(i - 1);
    m_dateHigh.remove(i - 1);
}

void AppointmentStore::clear()
{
    *this = AppointmentStore();
}

void AppointmentStore::ValueEnds::squeeze()
{
    m_bytes.truncate(m_used);
    m_bytes.squeeze();
    m_blocks.shrink_to_fit();
}

void AppointmentStore::squeeze()
{
    // The text keeps its room: never touched, it costs no memory, and the
    // first edit after opening does not copy the whole text to grow it.
    m_ends.squeeze();
    m_dateLow.squeeze();
    m_dateHigh.squeeze();
}

void AppointmentStore::reserve(qsizetype appointments, qsizetype textBytes)
{
    m_ends.reserve(3 * appointments);
    m_dateLow.reserve(appointments);
    m_dateHigh.reserve(appointments);
    m_text.reserve(textBytes);
}

qsizetype AppointmentStore::DayPositionLookup(int year, int month, int day, qsizetype p) const
{
    const int key = TimeText::packDate(year, month, day);
    qsizetype counter = 0;
    for (qsizetype i = 1; i <= count(); ++i) {
        if (dateKey(i) == key && ++counter == p)
            return i;
    }
    return 0;
}
