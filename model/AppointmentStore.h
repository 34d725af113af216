#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <utility>
#include <vector>

// The appointment store: three parallel lists of text (client name, note, time
// text), indexed from 1. Appending and removing act on all three at once, so
// they always have the same length. The values live back to back in one UTF-8
// buffer; where each one ends is kept per block of appointments in as few
// bytes as the block needs, and the date of each time text, read once when the
// appointment is appended, in three bytes. An appointment of three empty
// values thus costs about three bytes, as little as its lines in a file.
class AppointmentStore
{
public:
    enum Field { ClientName = 0, Note = 1, ApptTime = 2 };

    qsizetype count() const { return m_dateLow.size(); }

    // Value of a field of appointment i, 1 <= i <= count().
    QString value(Field field, qsizetype i) const;
    QByteArrayView utf8(Field field, qsizetype i) const
    {
        const auto [start, end] = m_ends.range(3 * (i - 1) + field);
        return QByteArrayView(m_text.constData() + start, end - start);
    }

    void append(const QString &clientName, const QString &note, const QString &apptTime);
    // Removes appointment i; later appointments move down by one place.
    void remove(qsizetype i);
    void clear();
    void reserve(qsizetype appointments, qsizetype textBytes);

    // The date match. dateKey is TimeText::packDate of the time text, or 0
    // when it does not read as a date and time; such an appointment falls on
    // no date.
    int dateKey(qsizetype i) const { return m_dateLow[i - 1] | m_dateHigh[i - 1] << 16; }
    // Hour * 60 + minute of the time text; -1 when it is not a time text.
    int minuteOfDay(qsizetype i) const;

    // The day-position lookup: the store index of the p-th appointment, in
    // store order, that falls on the date; 0 when there is none.
    qsizetype DayPositionLookup(int year, int month, int day, qsizetype p) const;

private:
    friend class ScheduleReader;

    // Where each value ends in the text, in blocks of a fixed number of
    // values; a block keeps its ends relative to its first value's start, each
    // in the fewest bytes that hold the block's span (none when every value in
    // it is empty).
    class ValueEnds
    {
    public:
        static constexpr qsizetype PerBlock = 192; // 64 appointments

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
        void append(qint64 end);
        void reserve(qsizetype values);
        // Removes the n values from k on; later ends move back by their
        // length, as the text closes up behind them.
        void remove(qsizetype k, qsizetype n);
        void squeeze();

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

        std::vector<Block> m_blocks;
        QByteArray m_bytes; // the first m_used bytes are ends, the rest room
        qsizetype m_used = 0;
        qsizetype m_count = 0;
        qint64 m_last = 0; // end of the last value
    };

    // Records the appointment whose three values were just added at the end
    // of m_text, the first ending at ends[0].
    void addEntry(const qint64 (&ends)[3], QByteArrayView apptTime);
    // Gives back the room the index keeps for appending.
    void squeeze();

    QByteArray m_text;
    ValueEnds m_ends;
    // The date keys, 24 bits each: the low 16 and the high 8 bits in lists
    // of their own, so that every key is read with aligned loads.
    QList<quint16> m_dateLow;
    QList<quint8> m_dateHigh;
};

// One of the three lists of the store, read-only: the names colClientNames,
// colNotes and colApptTimes stand for these.
class StoreColumn
{
public:
    StoreColumn(const AppointmentStore &store, AppointmentStore::Field field)
        : m_store(store)
        , m_field(field)
    {}
    qsizetype count() const { return m_store.count(); }
    QString item(qsizetype i) const { return m_store.value(m_field, i); }
    QByteArrayView utf8(qsizetype i) const { return m_store.utf8(m_field, i); }

private:
    const AppointmentStore &m_store;
    AppointmentStore::Field m_field;
};
