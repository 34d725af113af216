#pragma once

#include "AppointmentStore.h"

class ScheduleEdits;

#include <QList>
#include <QString>

#include <functional>

// What a sync changes in the schedule: appointments to remove, by their store
// index in the store as SyncLocalSide::appointments() gave it, ascending, and
// appointments to append. A sync hands over one batch at most.
struct SyncBatch {
    QList<qsizetype> removals;
    AppointmentStore additions;
    QByteArray timeZone; // the zone to record, for a schedule that names none yet

    bool isEmpty() const
    {
        return removals.isEmpty() && additions.count() == 0 && timeZone.isEmpty();
    }
    // Removes from the last index to the first, so that each index still
    // names its appointment, then appends the additions in order: the one
    // place a sync changes a schedule, through its one door.
    void applyTo(ScheduleEdits &edits) const;
};

// The schedule's side of a sync, which the window and the command line each
// give: the sync reads the store, hands back one batch to apply, and asks for
// saves. The store is read and the batch applied in one call of the sync, so
// no other change comes between them.
class SyncLocalSide
{
public:
    virtual ~SyncLocalSide() = default;

    // The schedule file's absolute path; what the sync remembers is kept under it.
    virtual QString schedulePath() const = 0;
    virtual const AppointmentStore &appointments() const = 0;
    // The zone the schedule's times are meant in; empty: this computer's.
    virtual QByteArray timeZone() const = 0;
    // Applies the batch at once, as one change (one undo step in the window).
    virtual void apply(const SyncBatch &batch) = 0;
    // Saves the schedule if it has unsaved changes, as File Save does, and then
    // calls done, at once or later, with an empty text or what went wrong
    // (naming the file).
    virtual void save(std::function<void(const QString &error)> done) = 0;
    // Whether a sync may remove `removed` of the `synced` appointments it
    // knows, more than half of them: answer gets true for yes, at once or
    // later. Without a person to ask, no.
    virtual void confirmRemovals(qsizetype removed, qsizetype synced,
                                 std::function<void(bool yes)> answer)
    {
        Q_UNUSED(removed)
        Q_UNUSED(synced)
        answer(false);
    }
};
