#pragma once

#include "AppointmentStore.h"

#include <QObject>
#include <QString>

class Module1;

// What one edit of the schedule changed, enough for a follower to bring
// itself up to date without walking the store.
struct ScheduleChange {
    enum Kind {
        // count appointments now stand at store indexes index to index + count - 1;
        // those that stood at index and after moved up by count.
        Added,
        // The count appointments from index on were removed; later ones moved down by count.
        Removed,
        // Appointment index was removed and its new values appended at the end,
        // so later ones moved down by one and it is now the last (count is 1).
        Changed,
        // Only the schedule's name changed.
        Renamed,
        // Only the schedule's time zone changed: every time now means another moment.
        Rezoned,
        // The whole store and the name were replaced: a new schedule, or one read from a file.
        Replaced,
    };
    Kind kind = Replaced;
    qsizetype index = 0;
    qsizetype count = 0;
    // For Changed, and Removed of one appointment: the values the appointment
    // had, which the store no longer holds.
    Appointment before;
    // For Removed of several: the appointments removed, in their store order.
    AppointmentStore removed;

    bool wholeStore() const { return kind == Replaced; }
    // Where the appointment that stood at store index i stands after this
    // change, in a store now holding count appointments; 0 when it is gone.
    qsizetype follow(qsizetype i, qsizetype count) const
    {
        switch (kind) {
        case Added:
            return i >= index ? i + this->count : i;
        case Removed:
            return i < index ? i : i < index + this->count ? 0 : i - this->count;
        case Changed:
            return i == index ? count : i > index ? i - 1 : i;
        case Renamed:
        case Rezoned:
            return i;
        case Replaced:
            break;
        }
        return 0;
    }
};

// The schedule's name and appointments, and the one door through which they
// change: the windows, the document commands and the import all edit here.
// Each edit sets blnModified (true, or false for a replacement) through
// Module1's SetModified, which runs UpdateSaveCommands, and then emits one
// scheduleChanged. Store indexes are those of AppointmentStore, from 1.
class ScheduleEdits : public QObject
{
    Q_OBJECT

public:
    explicit ScheduleEdits(Module1 &m);

    const QString &name() const { return m_name; }
    // The zone the times are meant in, as an IANA id; empty: this computer's.
    const QByteArray &timeZone() const { return m_timeZone; }
    const AppointmentStore &appointments() const { return m_appointments; }

    // Appends an appointment.
    void add(const Appointment &appointment);
    // Puts an appointment at store index i, 1 <= i <= count + 1.
    void insert(qsizetype i, const Appointment &appointment);
    // Removes appointment i and appends the new values: an edited appointment
    // moves to the end of the store.
    void change(qsizetype i, const Appointment &appointment);
    // Removes appointment i and returns it.
    Appointment remove(qsizetype i);
    // Removes count appointments from store index i on, with one notice; nothing for none.
    void removeMany(qsizetype i, qsizetype count);
    // Appends every appointment of added, in its order; nothing for none.
    void addMany(const AppointmentStore &added);
    // Sets the name; the same name counts as an edit too.
    void rename(const QString &name);
    // Sets the time zone; nothing for the same one. The times stay as they are.
    void setTimeZone(const QByteArray &zone);
    // A new schedule, or one read from a file, in place of the open one; it
    // starts unmodified.
    void replace(const QString &name, AppointmentStore appointments,
                 const QByteArray &timeZone = {});

Q_SIGNALS:
    void scheduleChanged(const ScheduleChange &change);

private:
    void changed(bool modified, const ScheduleChange &change);

    Module1 &m;
    QString m_name;
    QByteArray m_timeZone;
    AppointmentStore m_appointments;
};
