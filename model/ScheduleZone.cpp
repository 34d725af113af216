/*
 * Turns the zone id a schedule records into a QTimeZone, falling back to this computer's zone for
 * an empty or unknown id.
 */
#include "ScheduleZone.h"

namespace ScheduleZone {

QByteArray systemId()
{
    return QTimeZone::systemTimeZoneId();
}

bool isKnown(const QByteArray &id)
{
    return !id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id);
}

QTimeZone of(const QByteArray &id)
{
    if (isKnown(id))
        return QTimeZone(id);
    const QTimeZone system(systemId());
    // A system id that builds no valid zone gives way to Qt's own system zone.
    return system.isValid() ? system : QTimeZone::systemTimeZone();
}

} // namespace ScheduleZone
