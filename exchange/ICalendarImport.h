#pragma once

#include "AppointmentStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <functional>

class QIODevice;

// What an import did, or why it did nothing.
struct ImportResult {
    Q_DECLARE_TR_FUNCTIONS(ImportResult)

public:
    QString error; // empty on success; the store is then unchanged
    qsizetype added = 0;
    qsizetype present = 0;   // already in the schedule, so not added again
    qsizetype cancelled = 0; // cancelled events and cancelled occurrences
    qsizetype notEvents = 0; // to-dos, journal entries and free/busy times
    qsizetype noStart = 0;   // events without a start time
    QDate stoppedAt;         // valid when repeats went on after this day and were not read
    qsizetype cutShort = 0;  // repeating events with more repeats than are read
    qsizetype rulesCut = 0;  // repeating events whose rules took too long to follow
    AppointmentStore toAdd;  // what ReadNew found to add, in the order of the file
    QByteArray uid;          // of the first event read, cancelled or not

    // "Imported "work.ics": 3 appointments added, ..." with the reasons for
    // what was skipped, for the user.
    QString summary(const QString &source) const;
    // Appends toAdd to store.
    void addTo(AppointmentStore &store) const;
};

// Reads the events of iCalendar (RFC 5545) text into a store. Each VEVENT
// gives appointments: the client name from SUMMARY, the note from DESCRIPTION
// (line breaks become spaces; spaces around them are kept, though libical
// drops them), the time text from DTSTART as the wall-clock time in the
// schedule's zone, this computer's unless the options name another (UTC,
// TZID and floating times; an all-day date at midnight).
//
// A TZID counts when the file has a VTIMEZONE under it or when it names a
// zone of the system's time-zone database, whose rules then stand, even over
// the file's own VTIMEZONE of that name; any other time is read as floating.
// libical never turns a TZID into a file name: it is given no zoned time.
// A VTIMEZONE whose rules change more often than yearly, or too many times,
// is not used.
//
// Repeats (RRULE, RDATE, EXDATE, RECURRENCE-ID overrides) are expanded by
// libical up to their own end or until, whichever comes first, and to at most
// 10,000 for one event and a million in all. As a rule that never matches
// costs as much as one that always does, the steps of each rule's frequency
// (seconds, minutes, ...) are bounded too, per event and per file, and so is
// the time spent following rules; the summary says how many events this cut.
//
// Cancelled events and other components are skipped. An appointment already
// in the store with the same time text, client name and note is not added
// again, so importing a file twice adds nothing. Text that libical cannot
// read, components nested more than 100 deep, a component of more than 20,000
// lines (the calendar's own lines count as one), or a line longer than 1 MB
// leave the store as it was; the error names the line where known. A line that
// long of an attachment (ATTACH) or an extension (X-) is passed over instead:
// nothing reads them. Memory stays within three times the text and a
// constant: libical holds one component at a time, and these bounds are
// counted before it is handed any.
namespace ICalendarImport {

struct Options {
    QDate until; // the last day repeats are read to; must be valid
    // The schedule's time zone, whose wall clock times are read on; empty:
    // this computer's.
    QByteArray timeZone = {};
};

// How far repeats are read unless the user says otherwise: a year from today.
inline QDate defaultUntil(QDate today)
{
    return today.addYears(1);
}

// How far a read has come, in thousandths. Returning false stops the read,
// which then gives an error and nothing to add.
using Progress = std::function<bool(int permille)>;

// What importing into store would do, store only being read: the result's
// toAdd holds the appointments that are not in it yet. Runs on any thread.
[[nodiscard]] ImportResult readNew(QIODevice &in, const AppointmentStore &store,
                                   const Options &options, const Progress &progress = {});
// As above, for text in memory, which is not copied.
[[nodiscard]] ImportResult readNewText(QByteArrayView text, const AppointmentStore &store,
                                       const Options &options, const Progress &progress = {});
// As above, for the file at path; the error names the file.
[[nodiscard]] ImportResult readNew(const QString &path, const AppointmentStore &store,
                                   const Options &options, const Progress &progress = {});

// ReadNew, then its appointments added to store; toAdd is left empty.
[[nodiscard]] ImportResult read(QIODevice &in, AppointmentStore &store, const Options &options);
[[nodiscard]] ImportResult read(const QString &path, AppointmentStore &store,
                                const Options &options);

} // namespace ICalendarImport
