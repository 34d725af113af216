#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The appointment store: three parallel lists of text (client name, note, time
// text), indexed from 1. Appending and removing act on all three at once, so
// they always have the same length. The text of every value lives in one UTF-8
// buffer, which keeps a store of a million appointments small and quick to
// read; the date of each time text is read once, when it is appended.
class AppointmentStore {
public:
    enum Field { ClientName = 0, Note = 1, ApptTime = 2 };

    qsizetype count() const { return qsizetype(m_entries.size()); }

    // Value of a field of appointment i, 1 <= i <= count().
    QString value(Field field, qsizetype i) const;
    QByteArrayView utf8(Field field, qsizetype i) const;

    void append(const QString &clientName, const QString &note, const QString &apptTime);
    void appendUtf8(QByteArrayView clientName, QByteArrayView note, QByteArrayView apptTime);
    // Removes appointment i; later appointments move down by one place.
    void remove(qsizetype i);
    void clear();
    void reserve(qsizetype appointments, qsizetype textBytes);

    // The date match. dateKey is TimeText::packDate of the time text, or 0
    // when it does not read as a date and time; such an appointment falls on
    // no date.
    int dateKey(qsizetype i) const { return entry(i).dateKey; }
    int minuteOfDay(qsizetype i) const { return entry(i).minute; }
    bool fallsOn(qsizetype i, int year, int month, int day) const;
    bool fallsIn(qsizetype i, int year, int month) const;

    // The day-position lookup: the store index of the p-th appointment, in
    // store order, that falls on the date; 0 when there is none.
    qsizetype DayPositionLookup(int year, int month, int day, qsizetype p) const;

private:
    friend class ScheduleReader;

    struct Entry {
        qint64 start; // of the client name; note and time text follow it
        quint32 length[3];
        qint32 dateKey;
        qint16 minute;
    };

    const Entry &entry(qsizetype i) const { return m_entries[size_t(i - 1)]; }
    // Records an appointment whose three values already stand at start in m_text.
    void addEntry(qint64 start, quint32 clientLength, quint32 noteLength, quint32 timeLength);
    void compact();

    QByteArray m_text;
    std::vector<Entry> m_entries;
    qint64 m_unusedBytes = 0; // text of removed appointments, dropped by compact()
};

// One of the three lists of the store, read-only: the names colClientNames,
// colNotes and colApptTimes stand for these.
class StoreColumn {
public:
    StoreColumn(const AppointmentStore &store, AppointmentStore::Field field)
        : m_store(store)
        , m_field(field) {}
    qsizetype count() const { return m_store.count(); }
    QString item(qsizetype i) const { return m_store.value(m_field, i); }
    QByteArrayView utf8(qsizetype i) const { return m_store.utf8(m_field, i); }

private:
    const AppointmentStore &m_store;
    AppointmentStore::Field m_field;
};
