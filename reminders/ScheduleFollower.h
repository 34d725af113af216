#pragma once

#include "AppointmentValues.h"

class AppointmentStore;
struct ScheduleChange;

// What follows the open schedule is told of each change of its store, right
// after the store has changed. One appointment's change comes as one notice, so
// a follower keeps up without reading the store; only a replacement of the
// whole store (open, new, reload) hands over the store to be read once.
class ScheduleFollower
{
public:
    virtual ~ScheduleFollower() = default;

    virtual void appointmentAdded(const AppointmentValues &appointment) = 0;
    virtual void appointmentRemoved(const AppointmentValues &appointment) = 0;
    // An edit: the appointment that had the values `before` now has `after`.
    virtual void appointmentChanged(const AppointmentValues &before,
                                    const AppointmentValues &after) = 0;
    virtual void replacedAll(const AppointmentStore &store) = 0;

    // Passes on one change made through ScheduleEdits, whose store is `store`,
    // as the notices above: reads the appointments the change added, and the
    // whole store only for a replacement.
    void follow(const ScheduleChange &change, const AppointmentStore &store);
};
