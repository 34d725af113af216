#pragma once

#include <QUndoCommand>

#include <functional>
#include <memory>

class ScheduleEdits;

// One step of the undo history made of whatever ScheduleEdits calls `edit` makes.
// The first redo runs it and records its change notices; undo takes them back in reverse
// order (what was removed goes back at its index, what was added is removed, a change gets
// its `before` values back at its index), and a later redo plays them again.
// An appointment that another program's change, merged in at a save, moved is
// found by its values; one it took away is left out, and one put back goes
// where it still fits.
// A step that changed nothing is obsolete, so QUndoStack drops it.
// Removals recorded must be of one appointment at a time, and no step may replace the store.
class ScheduleStep : public QUndoCommand
{
public:
    // text names the step in the Edit menu: "Add Appointment".
    ScheduleStep(ScheduleEdits &schedule, const QString &text,
                 std::function<void(ScheduleEdits &)> edit);
    ~ScheduleStep() override;

    void redo() override;
    void undo() override;

private:
    struct Record;
    ScheduleEdits &m_schedule;
    std::function<void(ScheduleEdits &)> m_edit; // until it has run
    std::unique_ptr<Record> m_record;
};
