#include "EditHistory.h"

#include "Module1.h"
#include "ScheduleStep.h"

EditHistory::EditHistory(Module1 &m, QObject *parent)
    : QObject(parent)
    , m(m)
{
    // Each edit marks the schedule modified; once a step is done or undone, the
    // history knows better.
    connect(&m_stack, &QUndoStack::indexChanged, this, &EditHistory::followCleanState);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &EditHistory::followCleanState);
    connect(&m.edits(), &ScheduleEdits::scheduleChanged, this, [this](const ScheduleChange &c) {
        if (c.wholeStore())
            m_stack.clear();
    });
}

// The stack empties itself as it goes: that is no change of the schedule.
EditHistory::~EditHistory()
{
    m_stack.disconnect(this);
}

void EditHistory::followCleanState()
{
    if (m.blnModified == m_stack.isClean())
        m.setModified(!m_stack.isClean());
}

// Followed here too: the clean state may not move, as when nothing was done since the
// schedule was read.
void EditHistory::setSaved()
{
    m_stack.setClean();
    followCleanState();
}

void EditHistory::setNoneSaved()
{
    m_stack.resetClean();
    followCleanState();
}

void EditHistory::push(const QString &text, std::function<void(ScheduleEdits &)> edit)
{
    m_stack.push(new ScheduleStep(m.edits(), text, std::move(edit)));
}

void EditHistory::addAppointment(const Appointment &appointment)
{
    push(tr("Add Appointment"), [appointment](ScheduleEdits &e) { e.add(appointment); });
}

void EditHistory::changeAppointment(qsizetype i, const Appointment &appointment)
{
    push(tr("Change Appointment"),
         [i, appointment](ScheduleEdits &e) { e.change(i, appointment); });
}

void EditHistory::deleteAppointment(qsizetype i)
{
    push(tr("Delete Appointment"), [i](ScheduleEdits &e) { e.remove(i); });
}

void EditHistory::renameSchedule(const QString &name)
{
    push(tr("Rename Schedule"), [name](ScheduleEdits &e) { e.rename(name); });
}

void EditHistory::import(const AppointmentStore &added)
{
    push(tr("Import", "The step Undo takes back: File Import"),
         [&added](ScheduleEdits &e) { e.addMany(added); });
}
