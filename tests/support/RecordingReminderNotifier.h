#pragma once

#include "ReminderClock.h"
#include "ReminderNotifier.h"

#include <vector>

// Keeps every reminder shown, with the clock's time when it was shown, and lets
// the test act as the user who chooses "Open" on one.
class RecordingReminderNotifier : public ReminderNotifier
{
public:
    struct Shown {
        QDateTime at;
        ReminderNotice notice;
    };

    explicit RecordingReminderNotifier(const ReminderClock &clock)
        : m_clock(clock)
    {}

    void show(const ReminderNotice &notice) override { shown.push_back({m_clock.now(), notice}); }
    void open(size_t k) { Q_EMIT opened(shown.at(k).notice); }

    std::vector<Shown> shown;

private:
    const ReminderClock &m_clock;
};
