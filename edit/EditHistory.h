#pragma once

#include "AppointmentStore.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

class Module1;
class ScheduleEdits;

// The undo history of the open schedule. The windows change the schedule by pushing steps
// here, never through ScheduleEdits themselves; each step is done as it is pushed. The
// unsaved-changes flag follows the history's clean state, and a replaced schedule (New,
// Open, a reload) starts a new, empty history.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    explicit EditHistory(Module1 &m, QObject *parent = nullptr);
    ~EditHistory() override;

    QUndoStack &stack() { return m_stack; }

    void addAppointment(const Appointment &appointment);                 // "Add Appointment"
    void changeAppointment(qsizetype i, const Appointment &appointment); // "Change Appointment"
    void deleteAppointment(qsizetype i);                                 // "Delete Appointment"
    void renameSchedule(const QString &name);                            // "Rename Schedule"
    void import(const AppointmentStore &added);                          // "Import"
    // Any sequence of ScheduleEdits calls made by edit as one step named text, which
    // undo takes back whole. A step that changes nothing is left out of the history.
    void push(const QString &text, std::function<void(ScheduleEdits &)> edit);

    // The schedule as it stands is the saved one.
    void setSaved();
    // No state in the history is the saved one: a schedule restored from a copy, or
    // one edited while it was being saved.
    void setNoneSaved();

private:
    void followCleanState();

    Module1 &m;
    QUndoStack m_stack;
};
