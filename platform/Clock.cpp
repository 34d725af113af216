/*
 * Answers with the system's current local date.
 */
#include "Clock.h"

QDate SystemClock::today() const
{
    return QDate::currentDate();
}
