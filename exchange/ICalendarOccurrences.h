#pragma once

#include "AppointmentStore.h"
#include "ICalendarImport.h"

#include <QByteArray>
#include <QString>

// Changes a server's calendar object as a calendar program does. Takes single
// occurrences out of a repeating event when one of them is deleted: the event gets an EXDATE for
// the occurrence, and an override of that occurrence (a VEVENT with its RECURRENCE-ID) goes. text
// is one calendar object: the VEVENTs of one UID, with their time zones.
//
// The appointments are those ICalendarImport reads from text with options.
// Each change is checked by reading the new text the same way: it must give
// exactly the appointments it gave before, less the one removed; else nothing
// is changed and the error says which appointment could not be taken out.
namespace ICalendarOccurrences {

struct Result {
    QByteArray text; // the new calendar object; empty on error
    QString error;
};

Result withoutAppointments(const QByteArray &text, const AppointmentStore &removed,
                           const ICalendarImport::Options &options);

// The calendar object with one of its appointments, before, made `after` in
// place: of the VEVENT it comes of, only SUMMARY, DESCRIPTION and DTSTART
// change, each only where the appointment's value changed, with DTEND moved
// as far as DTSTART on the event's own clock (DURATION stays). One occurrence
// of a repeating event gets a RECURRENCE-ID override made from the event, or
// its override is changed. Every other property and component stays as it
// was. Checked as withoutAppointments is.
Result withChange(const QByteArray &text, const Appointment &before, const Appointment &after,
                  const ICalendarImport::Options &options);

// The appointments ICalendarImport reads from text, with its error text, and
// the UID of its event when uid is given.
AppointmentStore appointmentsOf(const QByteArray &text, const ICalendarImport::Options &options,
                                QString *error, QByteArray *uid = nullptr);

} // namespace ICalendarOccurrences
