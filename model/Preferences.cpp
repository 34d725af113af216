/*
 * Checks preferences against the ranges and choice lists that Preferences declares.
 */
#include "Preferences.h"

#include <algorithm>

namespace {

template <size_t N> bool isOneOf(const std::array<int, N> &choices, int value)
{
    return std::find(choices.begin(), choices.end(), value) != choices.end();
}

bool isHour(int hour)
{
    return hour >= 0 && hour <= 23;
}

} // namespace

bool Preferences::isValid() const
{
    // For example, fromHour 16 with toHour 6 fails, and so does a minuteStep or reminderLead of
    // 20.
    return isHour(fromHour) && isHour(toHour) && fromHour <= toHour &&
           isOneOf(MinuteSteps, minuteStep) && appointmentLength >= MinLength &&
           appointmentLength <= MaxLength && isOneOf(LeadChoices, reminderLead);
}
