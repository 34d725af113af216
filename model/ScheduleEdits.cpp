/*
 * Applies each edit to the name, zone or store, then reports it through changed(). changed() calls
 * setModified on the Module1 it holds before emitting scheduleChanged, so followers already see
 * the new modified state.
 */
#include "ScheduleEdits.h"

#include "Module1.h"

ScheduleEdits::ScheduleEdits(Module1 &m)
    : m(m)
{}

void ScheduleEdits::changed(bool modified, const ScheduleChange &change)
{
    m.setModified(modified);
    Q_EMIT scheduleChanged(change);
}

void ScheduleEdits::add(const Appointment &appointment)
{
    m_appointments.append(appointment.clientName, appointment.note, appointment.apptTime);
    // After the append, count() is the new appointment's 1-based index: a store of 3 gives index
    // 4.
    changed(true, {ScheduleChange::Added, m_appointments.count(), 1, {}, {}});
}

void ScheduleEdits::insert(qsizetype i, const Appointment &appointment)
{
    m_appointments.insert(i, appointment);
    changed(true, {ScheduleChange::Added, i, 1, {}, {}});
}

void ScheduleEdits::change(qsizetype i, const Appointment &appointment)
{
    Appointment before = m_appointments.remove(i);
    m_appointments.append(appointment.clientName, appointment.note, appointment.apptTime);
    // index is where the appointment stood before, and before holds its old values; it now stands
    // at count().
    changed(true, {ScheduleChange::Changed, i, 1, std::move(before), {}});
}

Appointment ScheduleEdits::remove(qsizetype i)
{
    Appointment removed = m_appointments.remove(i);
    changed(true, {ScheduleChange::Removed, i, 1, removed, {}});
    return removed;
}

void ScheduleEdits::removeMany(qsizetype i, qsizetype count)
{
    // One appointment goes through remove(), so its notice carries before rather than removed;
    // zero or less does nothing.
    if (count <= 1) {
        if (count == 1)
            remove(i);
        return;
    }
    ScheduleChange change{ScheduleChange::Removed, i, count, {}, {}};
    // Copied before any removal, while the indexes still match.
    for (qsizetype k = i; k < i + count; ++k) {
        const Appointment a = m_appointments.at(k);
        change.removed.append(a.clientName, a.note, a.apptTime);
    }
    // From the last one down, so that a run at the end moves nothing.
    for (qsizetype k = i + count - 1; k >= i; --k)
        m_appointments.remove(k);
    changed(true, change);
}

void ScheduleEdits::addMany(const AppointmentStore &added)
{
    if (added.count() == 0)
        return;
    // Taken before appending: a store of 5 plus 2 added gives indexes 6 and 7.
    const qsizetype first = m_appointments.count() + 1;
    for (qsizetype i = 1; i <= added.count(); ++i)
        m_appointments.append(added.value(AppointmentStore::ClientName, i),
                              added.value(AppointmentStore::Note, i),
                              added.value(AppointmentStore::ApptTime, i));
    changed(true, {ScheduleChange::Added, first, added.count(), {}, {}});
}

void ScheduleEdits::rename(const QString &name)
{
    m_name = name;
    // Unlike setTimeZone, there is no equality check, so the same name still notifies.
    changed(true, {ScheduleChange::Renamed, 0, 0, {}, {}});
}

void ScheduleEdits::setTimeZone(const QByteArray &zone)
{
    if (zone == m_timeZone)
        return;
    m_timeZone = zone;
    changed(true, {ScheduleChange::Rezoned, 0, 0, {}, {}});
}

void ScheduleEdits::replace(const QString &name, AppointmentStore appointments,
                            const QByteArray &timeZone)
{
    m_name = name;
    m_timeZone = timeZone;
    m_appointments = std::move(appointments);
    // Marked unmodified; followers see Replaced as wholeStore and rebuild.
    changed(false, {ScheduleChange::Replaced, 1, m_appointments.count(), {}, {}});
}
