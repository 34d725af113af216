#pragma once

#include <QDateTime>
#include <QObject>

// The wall clock and the one alarm that the reminders wait with. The alarm
// rings once, at or after the time it was set for, by the wall clock; setting it
// again replaces it.
class ReminderClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QDateTime now() const = 0;
    virtual void setAlarm(const QDateTime &at) = 0;
    virtual void clearAlarm() = 0;

Q_SIGNALS:
    void alarm();
};
