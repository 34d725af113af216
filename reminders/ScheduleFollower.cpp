/*
 * Turns one ScheduleChange into the follower's notices: added appointments are read from the store
 * by index, removed and edited ones come from values the change kept, and a replacement or new
 * time zone hands over the whole store.
 */
#include "ScheduleFollower.h"

#include "ScheduleEdits.h"

void ScheduleFollower::follow(const ScheduleChange &change, const AppointmentStore &store)
{
    switch (change.kind) {
    case ScheduleChange::Added:
        // The added appointments sit at store indices change.index through change.index + count -
        // 1.
        for (qsizetype i = change.index; i < change.index + change.count; ++i)
            appointmentAdded(store.at(i));
        break;
    case ScheduleChange::Removed:
        if (change.count == 1)
            appointmentRemoved(change.before);
        for (qsizetype i = 1; i <= change.removed.count(); ++i)
            appointmentRemoved(change.removed.at(i));
        break;
    case ScheduleChange::Changed:
        appointmentChanged(change.before, store.at(store.count()));
        break;
    case ScheduleChange::Replaced:
    case ScheduleChange::Rezoned: // every time is another moment now
        replacedAll(store);
        break;
    case ScheduleChange::Renamed:
        break;
    }
}
