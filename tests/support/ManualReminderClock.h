#pragma once

#include "ReminderClock.h"

#include <algorithm>

// A reminder clock that the test moves. The alarm rings only when the test
// moves the clock to or past its time.
class ManualReminderClock : public ReminderClock
{
public:
    explicit ManualReminderClock(const QDateTime &now)
        : m_now(now)
    {}

    QDateTime now() const override { return m_now; }
    void setAlarm(const QDateTime &at) override { m_alarm = at; }
    void clearAlarm() override { m_alarm = QDateTime(); }
    // Invalid while no alarm is set.
    QDateTime alarmTime() const { return m_alarm; }

    // Time passes until `to`; the alarm rings at its time on the way, each time
    // it is set again, as a timer's would.
    void advanceTo(const QDateTime &to)
    {
        while (m_alarm.isValid() && m_alarm <= to) {
            m_now = std::max(m_now, m_alarm);
            m_alarm = QDateTime();
            Q_EMIT alarm();
        }
        m_now = std::max(m_now, to);
    }
    // The computer sleeps until `to`: an alarm whose time came meanwhile rings
    // on waking, late.
    void sleepUntil(const QDateTime &to)
    {
        m_now = std::max(m_now, to);
        advanceTo(to);
    }

private:
    QDateTime m_now;
    QDateTime m_alarm;
};
