/*
 * Applies one sync batch to the schedule's edits: removals first, then additions, then a zone when
 * given.
 */
#include "SyncLocalSide.h"

#include "ScheduleEdits.h"

void SyncBatch::applyTo(ScheduleEdits &edits) const
{
    for (auto it = removals.crbegin(); it != removals.crend(); ++it)
        edits.remove(*it);
    edits.addMany(additions);
    if (!timeZone.isEmpty())
        edits.setTimeZone(timeZone);
}
