#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The appointment store: three parallel lists of text (client name, note, time
// text), indexed from 1. Appending and removing act on all three at once, so
// they always have the same length. The values live in one UTF-8 buffer, each
// followed by the byte 0xFF, which UTF-8 never uses; an appointment is the
// offset of its first value. That keeps a store of a million appointments
// small and quick to read. The date of each time text is read once, when the
// appointment is appended.
class AppointmentStore
{
public:
    enum Field { ClientName = 0, Note = 1, ApptTime = 2 };

    qsizetype count() const { return qsizetype(m_start.size()); }

    // Value of a field of appointment i, 1 <= i <= count().
    QString value(Field field, qsizetype i) const;
    QByteArrayView utf8(Field field, qsizetype i) const;

    void append(const QString &clientName, const QString &note, const QString &apptTime);
    // Removes appointment i; later appointments move down by one place.
    void remove(qsizetype i);
    void clear();
    void reserve(qsizetype appointments, qsizetype textBytes);

    // The date match. dateKey is TimeText::packDate of the time text, or 0
    // when it does not read as a date and time; such an appointment falls on
    // no date.
    int dateKey(qsizetype i) const { return m_dateKey[size_t(i - 1)]; }
    // Hour * 60 + minute of the time text; -1 when it is not a time text.
    int minuteOfDay(qsizetype i) const;

    // The day-position lookup: the store index of the p-th appointment, in
    // store order, that falls on the date; 0 when there is none.
    qsizetype DayPositionLookup(int year, int month, int day, qsizetype p) const;

private:
    friend class ScheduleReader;
    static constexpr char Separator = char(0xFF);

    QByteArrayView valueAt(const char *p) const;
    // Records the appointment whose three values stand in m_text from start.
    void addEntry(qint64 start, QByteArrayView apptTime);
    void compact();

    QByteArray m_text;
    std::vector<qint64> m_start;
    std::vector<qint32> m_dateKey;
    qint64 m_unusedBytes = 0; // text of removed appointments, dropped by compact()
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
