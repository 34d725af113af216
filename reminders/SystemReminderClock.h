#pragma once

#include "ReminderClock.h"

#include <QTimer>

#include <chrono>
#include <functional>

// The alarm on one timer. Qt's timers count time the computer is awake, so a
// long wait would ring late by however long it slept, and a change of the
// system time would go unseen: the timer waits in steps of at most `step` and
// each step checks the wall clock again. A suspend or a clock change is thus
// noticed within one step of waking.
class SystemReminderClock : public ReminderClock
{
    Q_OBJECT

public:
    explicit SystemReminderClock(std::function<QDateTime()> wallClock = &QDateTime::currentDateTime,
                                 std::chrono::milliseconds step = std::chrono::minutes(1),
                                 QObject *parent = nullptr);

    QDateTime now() const override { return m_wallClock(); }
    void setAlarm(const QDateTime &at) override;
    void clearAlarm() override;

private:
    void ringIfDue();

    std::function<QDateTime()> m_wallClock;
    std::chrono::milliseconds m_step;
    QDateTime m_alarm;
    QTimer m_timer;
};
