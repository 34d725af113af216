#pragma once

#include "ValueEnds.h"

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSharedData>
#include <QString>

#include <utility>
#include <vector>

// One appointment's three values, as the store holds them. Two appointments
// with equal values are the same to whoever follows the schedule.
struct Appointment {
    QString clientName;
    QString note;
    QString apptTime; // the time text, "mm/dd/yyyy hh:nn"

    friend bool operator==(const Appointment &a, const Appointment &b)
    {
        return a.clientName == b.clientName && a.note == b.note && a.apptTime == b.apptTime;
    }
    friend bool operator!=(const Appointment &a, const Appointment &b) { return !(a == b); }
};

// The appointment store: three parallel lists of text (client name, note, time
// text), indexed from 1. Appending, inserting and removing act on all three at
// once, so they always have the same length. The values live back to back in
// UTF-8, an appointment's three in field order; where each one ends is kept in
// ValueEnds, and the date of each time text, read once when the appointment is
// added, in three bytes. An appointment of three empty values thus costs about
// three bytes, as little as its lines in a file.
//
// The text and its ends are cut into chunks of a few thousand appointments,
// each shared between copies of the store until one of them changes it: a
// change in the middle of a large schedule touches one chunk, and a copy of
// the store (as the copy of unsaved work takes) costs the chunk list, not the
// text.
class AppointmentStore
{
public:
    enum Field { ClientName = 0, Note = 1, ApptTime = 2 };
    // The values of appointment i are values FieldCount * (i - 1) + field of the text.
    static constexpr int FieldCount = 3;
    // Appointments to a chunk as a store is read or appended to; a chunk is
    // split in two past twice as many, and joined to its neighbour below a quarter.
    static constexpr qsizetype ChunkSize = 4096;

    AppointmentStore() = default;
    explicit AppointmentStore(qsizetype chunkSize);

    qsizetype count() const { return m_starts.back(); }

    // Value of a field of appointment i, 1 <= i <= count().
    QString value(Field field, qsizetype i) const;
    QByteArrayView utf8(Field field, qsizetype i) const
    {
        const qsizetype k = i - 1;
        const qsizetype c = chunkOf(k);
        const Chunk &chunk = *m_chunks[c];
        const auto [start, end] = chunk.ends.range(FieldCount * (k - m_starts[size_t(c)]) + field);
        return QByteArrayView(chunk.data() + start, end - start);
    }

    void append(const QString &clientName, const QString &note, const QString &apptTime);
    // Puts an appointment at store index i, 1 <= i <= count() + 1; the one
    // there and those after it move up by one place.
    void insert(qsizetype i, const Appointment &appointment);
    // Removes appointment i and returns it; later appointments move down by one place.
    Appointment remove(qsizetype i);
    Appointment at(qsizetype i) const;
    void clear();

    // Calls f(clientName, note, apptTime) for every appointment in store
    // order, as UTF-8; quicker than utf8 over the whole store.
    template <typename F> void forEachAppointment(F f) const
    {
        for (const ChunkPointer &chunk : m_chunks) {
            const char *text = chunk->data();
            qint64 start = 0;
            const auto next = [&](qsizetype k) {
                // The view is made before start moves on: the order in which
                // a call's arguments are evaluated is left to the compiler.
                const qint64 end = chunk->ends.range(k).second;
                const QByteArrayView value(text + start, end - start);
                start = end;
                return value;
            };
            for (qsizetype k = 0, n = chunk->ends.count(); k < n; k += FieldCount) {
                const QByteArrayView clientName = next(k);
                const QByteArrayView note = next(k + 1);
                f(clientName, note, next(k + 2));
            }
        }
    }

    // The date match. dateKey is TimeText::packDate of the time text, or 0
    // when it does not read as a date and time; such an appointment falls on
    // no date.
    int dateKey(qsizetype i) const
    {
        const qsizetype k = i - 1;
        const qsizetype c = chunkOf(k);
        return m_chunks[c]->dateKey(k - m_starts[size_t(c)]);
    }
    // Calls f(i, dateKey(i)) for appointment i = 1, 2, ... in store order
    // while f returns true; quicker than dateKey over the whole store.
    template <typename F> void forEachDateKey(F f) const
    {
        for (qsizetype c = 0; c < m_chunks.size(); ++c) {
            const Chunk &chunk = *m_chunks[c];
            const quint16 *low = chunk.dateLow.constData();
            const quint8 *high = chunk.dateHigh.constData();
            const qsizetype first = m_starts[size_t(c)] + 1;
            for (qsizetype j = 0, n = chunk.count(); j < n; ++j) {
                if (!f(first + j, low[j] | high[j] << 16))
                    return;
            }
        }
    }
    // Hour * 60 + minute of the time text; -1 when it is not a time text.
    int minuteOfDay(qsizetype i) const;

    // The day-position lookup: the store index of the p-th appointment, in
    // store order, that falls on the date; 0 when there is none.
    qsizetype DayPositionLookup(int year, int month, int day, qsizetype p) const;
    // Its reverse: the day position of appointment i among the appointments
    // of its date, in store order.
    qsizetype dayPositionOf(qsizetype i) const;

    // Builds a store from a text that a reader lays out itself.
    class Builder;

private:
    // Appointments [m_starts[c], m_starts[c + 1]) of the store, counted from 0.
    struct Chunk : QSharedData {
        // As read from a file, the text of every chunk is one buffer, each
        // chunk's starting at textStart; a chunk changed has a text of its own.
        QByteArray text;
        qsizetype textStart = 0;
        ValueEnds ends; // from textStart
        // The date keys, 24 bits each: the low 16 and the high 8 bits in
        // lists of their own, so that every key is read with aligned loads.
        QList<quint16> dateLow;
        QList<quint8> dateHigh;
        qsizetype count() const { return dateLow.size(); }
        int dateKey(qsizetype j) const { return dateLow[j] | dateHigh[j] << 16; }
        const char *data() const { return text.constData() + textStart; }
        qint64 size() const { return ends.count() ? ends.range(ends.count() - 1).second : 0; }
    };
    using ChunkPointer = QExplicitlySharedDataPointer<Chunk>;
    // Indexes from 0 to count() are looked up in steps of this many.
    static constexpr int LookupShift = 10;

    qsizetype chunkOf(qsizetype k) const
    {
        // Chunks hold at least a quarter of ChunkSize, so this steps once or twice.
        qsizetype c = m_lookup[size_t(k >> LookupShift)];
        while (m_starts[size_t(c) + 1] <= k)
            ++c;
        return c;
    }
    // Chunk c, not shared with any copy, with a text of its own.
    Chunk &writable(qsizetype c);
    static void appendValues(Chunk &to, const Chunk &from, qsizetype first, qsizetype last);
    void split(qsizetype c);
    // Updates where chunks start from chunk c on, after a change there.
    void relocate(qsizetype c);
    static void insertDate(Chunk &chunk, qsizetype j, QByteArrayView apptTime);

    qsizetype m_chunkSize = ChunkSize;
    QList<ChunkPointer> m_chunks;
    std::vector<qsizetype> m_starts{0}; // one per chunk, then count()
    std::vector<quint32> m_lookup;      // the chunk of every 1 << LookupShift-th index
};

// A store built from a text laid out by its reader, values back to back in
// store order from its start, so that no value is copied twice.
class AppointmentStore::Builder
{
public:
    // Records the next appointment, whose values end at ends in the text,
    // its time text being apptTime.
    void add(const qint64 (&ends)[FieldCount], QByteArrayView apptTime)
    {
        if (m_left == 0)
            startChunk();
        --m_left;
        Chunk &chunk = *m_store.m_chunks.back();
        for (qint64 end : ends)
            chunk.ends.append(end - chunk.textStart);
        m_end = ends[FieldCount - 1];
        insertDate(chunk, chunk.count(), apptTime);
    }
    // The store, once the text holds every value recorded, and no more.
    AppointmentStore finish(QByteArray text);

private:
    void startChunk();

    AppointmentStore m_store;
    qsizetype m_left = 0; // appointments the last chunk still takes
    qint64 m_end = 0;     // where the last appointment recorded ends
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
