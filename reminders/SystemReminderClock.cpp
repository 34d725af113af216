/*
 * Rings the alarm from one single-shot timer that never waits longer than one step; each timeout
 * reads the wall clock again and either waits once more or emits alarm.
 */
#include "SystemReminderClock.h"

#include <algorithm>

SystemReminderClock::SystemReminderClock(std::function<QDateTime()> wallClock,
                                         std::chrono::milliseconds step, QObject *parent)
    : ReminderClock(parent)
    , m_wallClock(std::move(wallClock))
    , m_step(step)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SystemReminderClock::ringIfDue);
}

void SystemReminderClock::setAlarm(const QDateTime &at)
{
    m_alarm = at;
    // An alarm time already past gives a zero wait, so it rings on the next timeout.
    m_timer.start(std::clamp(now().msecsTo(at), qint64(0), qint64(m_step.count())));
}

void SystemReminderClock::clearAlarm()
{
    m_alarm = QDateTime();
    m_timer.stop();
}

void SystemReminderClock::ringIfDue()
{
    const qint64 left = now().msecsTo(m_alarm);
    if (left > 0) {
        m_timer.start(std::min(left, qint64(m_step.count())));
        return;
    }
    // Cleared before the signal, so an alarm set by its handler stays set.
    m_alarm = QDateTime();
    Q_EMIT alarm();
}
