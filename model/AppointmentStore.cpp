#include "AppointmentStore.h"

#include "TimeText.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace {

int widthFor(quint64 span)
{
    return span == 0 ? 0 : span <= 0xff ? 1 : span <= 0xffff ? 2 : span <= 0xffffffffu ? 4 : 8;
}

// Where 8 bytes can be written at used, growing bytes when they are full:
// QByteArray's own append is slow for a few bytes at a time. A writer puts a
// whole word there and counts only the bytes it means.
char *room(QByteArray &bytes, qsizetype used)
{
    if (bytes.size() - used < 8)
        bytes.resize(used + 8 + bytes.size() / 2);
    return bytes.data() + used;
}

void putEnd(QByteArray &bytes, qsizetype &used, quint64 v, int width)
{
    qToLittleEndian(v, room(bytes, used));
    used += width;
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
    putEnd(m_bytes, m_used, relative, b.width);
    ++m_count;
    m_last = end;
}

void AppointmentStore::ValueEnds::widen(Block &block, int width)
{
    const qsizetype n = m_count % PerBlock;
    quint64 ends[PerBlock];
    for (qsizetype j = 0; j < n; ++j)
        ends[j] = read(m_bytes.constData() + block.offset + j * block.width, block.width);
    m_used = block.offset;
    block.width = width;
    for (qsizetype j = 0; j < n; ++j)
        putEnd(m_bytes, m_used, ends[j], width);
}

void AppointmentStore::ValueEnds::reserve(qsizetype values)
{
    m_blocks.reserve(size_t(values / PerBlock + 1));
    m_bytes.reserve(values * 2);
}

AppointmentStore::ValueEnds AppointmentStore::ValueEnds::without(qsizetype k, qsizetype n) const
{
    // Whole blocks before k are kept as they are; the rest is appended anew.
    const qsizetype whole = k / PerBlock;
    const qint64 removed = range(k + n - 1).second - range(k).first;
    ValueEnds result;
    result.m_blocks.reserve(m_blocks.size());
    result.m_blocks.assign(m_blocks.begin(), m_blocks.begin() + whole);
    result.m_used = m_blocks[size_t(whole)].offset;
    result.m_bytes.reserve(m_used);
    result.m_bytes.append(m_bytes.constData(), result.m_used);
    result.m_count = whole * PerBlock;
    result.m_last = m_blocks[size_t(whole)].base;
    for (qsizetype j = result.m_count; j < k; ++j)
        result.append(range(j).second);
    for (qsizetype j = k + n; j < m_count; ++j)
        result.append(range(j).second - removed);
    return result;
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
    m_ends = m_ends.without(k, 3);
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
    m_text.squeeze();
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
