#pragma once

#include "ValueEnds.h"

#include <QByteArray>
#include <QList>
#include <QString>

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
// one UTF-8 buffer, an appointment's three in field order; where each one ends
// is kept in ValueEnds, and the date of each time text, read once when the
// appointment is added, in three bytes. An appointment of three empty values
// thus costs about three bytes, as little as its lines in a file.
class AppointmentStore
{
public:
    enum Field { ClientName = 0, Note = 1, ApptTime = 2 };
    // The values of appointment i are values FieldCount * (i - 1) + field of the text.
    static constexpr int FieldCount = 3;

    qsizetype count() const { return m_dateLow.size(); }

    // Value of a field of appointment i, 1 <= i <= count().
    QString value(Field field, qsizetype i) const;
    QByteArrayView utf8(Field field, qsizetype i) const
    {
        const auto [start, end] = m_ends.range(FieldCount * (i - 1) + field);
        return QByteArrayView(m_text.constData() + start, end - start);
    }

    void append(const QString &clientName, const QString &note, const QString &apptTime);
    // Puts an appointment at store index i, 1 <= i <= count() + 1; the one
    // there and those after it move up by one place.
    void insert(qsizetype i, const Appointment &appointment);
    // Removes appointment i and returns it; later appointments move down by one place.
    Appointment remove(qsizetype i);
    Appointment at(qsizetype i) const;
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
    // Its reverse: the day position of appointment i among the appointments
    // of its date, in store order.
    qsizetype dayPositionOf(qsizetype i) const;

    // Builds a store from a text that a reader lays out itself.
    class Builder;

private:
    void addEntry(const qint64 (&ends)[FieldCount], QByteArrayView apptTime);
    void squeeze();

    QByteArray m_text;
    ValueEnds m_ends;
    // The date keys, 24 bits each: the low 16 and the high 8 bits in lists
    // of their own, so that every key is read with aligned loads.
    QList<quint16> m_dateLow;
    QList<quint8> m_dateHigh;
};

// A store built from a text laid out by its reader, values back to back in
// store order, so that no value is copied twice.
class AppointmentStore::Builder
{
public:
    // Records the next appointment, whose values end at ends in the text,
    // its time text being apptTime.
    void add(const qint64 (&ends)[FieldCount], QByteArrayView apptTime)
    {
        m_store.addEntry(ends, apptTime);
    }
    // The store, once the text holds every value recorded, and no more.
    AppointmentStore finish(QByteArray text);

private:
    AppointmentStore m_store;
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
