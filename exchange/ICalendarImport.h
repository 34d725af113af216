#pragma once

#include <QDate>
#include <QString>

class AppointmentStore;
class QIODevice;

// What an import did, or why it did nothing.
struct ImportResult {
    QString error; // empty on success; the store is then unchanged
    qsizetype added = 0;
    qsizetype present = 0;   // already in the schedule, so not added again
    qsizetype cancelled = 0; // cancelled events and cancelled occurrences
    qsizetype notEvents = 0; // to-dos, journal entries and free/busy times
    qsizetype noStart = 0;   // events without a start time
    QDate stoppedAt;         // valid when repeats went on after this day and were not read
    qsizetype cutShort = 0;  // repeating events with more repeats than are read

    // "Imported "work.ics": 3 appointments added, ..." with the reasons for
    // what was skipped, for the user.
    QString Summary(const QString &source) const;
};

// Reads the events of iCalendar (RFC 5545) text into a store. Each VEVENT
// gives appointments: the client name from SUMMARY, the note from DESCRIPTION
// (line breaks become spaces), the time text from DTSTART as the wall-clock
// time on this computer (UTC, TZID and floating times; an all-day date at
// midnight). Repeats (RRULE, RDATE, EXDATE, RECURRENCE-ID overrides) are
// expanded by libical up to their own end or until, whichever comes first,
// and to at most 10,000 for one event and a million in all.
// Cancelled events and other components are skipped. An appointment already
// in the store with the same time text, client name and note is not added
// again, so importing a file twice adds nothing. Text that libical cannot
// read leaves the store as it was; the error names the line where known.
namespace ICalendarImport {

struct Options {
    QDate until; // the last day repeats are read to; must be valid
};

// How far repeats are read unless the user says otherwise: a year from today.
inline QDate defaultUntil(QDate today)
{
    return today.addYears(1);
}

ImportResult Read(QIODevice &in, AppointmentStore &store, const Options &options);
// As above, for the file at path; the error names the file.
ImportResult Read(const QString &path, AppointmentStore &store, const Options &options);

} // namespace ICalendarImport
