#pragma once

#include "Clock.h"

// A clock that tests set.
class FixedClock : public Clock
{
public:
    explicit FixedClock(QDate today)
        : m_today(today)
    {}
    QDate today() const override { return m_today; }

private:
    QDate m_today;
};
