#pragma once

#include <QByteArray>
#include <QTimeZone>

// The time zone a schedule's wall-clock times are meant in. A schedule that
// names none is in this computer's zone, whichever that is at the time.
namespace ScheduleZone {

// This computer's zone as an IANA id, as a schedule records it.
QByteArray systemId();
// The zone of a schedule that names id; this computer's for none, or for an
// id the system's zone database does not know.
QTimeZone of(const QByteArray &id);
// True when id names a zone the system knows.
bool isKnown(const QByteArray &id);

} // namespace ScheduleZone
