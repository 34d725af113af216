#pragma once

#include "ExportResult.h"

#include <QByteArray>
#include <QDateTime>

class AppointmentStore;
class QIODevice;

// How an iCalendar export writes its events.
struct ICalendarOptions {
    int minutes = 60; // from DTSTART to DTEND
    QDateTime stamp;  // DTSTAMP of every event; invalid: the time of the export
    // The schedule's time zone, whose wall clock the times are on; empty:
    // this computer's.
    QByteArray timeZone;
    // A display alarm this many minutes before each event; 0: none.
    int alarmMinutes = 0;
};

// The schedule as one iCalendar (RFC 5545) calendar named after it, with one
// VEVENT per appointment whose time text reads as a date and time: at that
// wall-clock time in the schedule's time zone, with the zone's VTIMEZONE
// from libical, or in floating time when libical does not know the zone.
// A UID comes from the appointment's values and its place among identical
// ones, so exporting an unchanged schedule again gives the same UIDs and a
// calendar that imports it twice updates instead of duplicating. Events are
// written one at a time: memory does not grow with the schedule.
namespace ICalendarExport {

[[nodiscard]] ExportResult write(QIODevice &out, const QString &name, const AppointmentStore &store,
                                 const ICalendarOptions &options = {});

// The UID of an appointment: the digest of its values (valueKey) and its rank
// among appointments with the same values, counted from 1.
QByteArray valueDigest(QByteArrayView valueKey);
QByteArray eventUid(const QByteArray &digest, int rank);

// One calendar holding the VEVENT of appointment i of store, as write makes
// it but with the given UID; empty when its time text does not read as a
// date and time.
QByteArray eventText(const AppointmentStore &store, qsizetype i, const QByteArray &uid,
                     const ICalendarOptions &options = {});

} // namespace ICalendarExport
