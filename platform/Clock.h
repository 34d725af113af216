#pragma once

#include <QDate>

// Today's date. The program asks this clock, never the system directly, so
// that tests can fix the date.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock
{
public:
    QDate today() const override;
};
