#include "ScheduleStep.h"

#include "ScheduleEdits.h"

#include <algorithm>
#include <vector>

namespace {

// One change notice, with what it takes to do it again and to take it back.
struct Recorded {
    ScheduleChange::Kind kind;
    qsizetype index;
    AppointmentStore after;        // Added: the appointments added; Changed: the new values
    Appointment before;            // Removed, Changed
    QString nameBefore, nameAfter; // Renamed
    QByteArray zoneBefore, zoneAfter; // Rezoned
};

// Where an appointment with these values stands: at `hint` when it is there,
// else the last one with them; 0 when there is none. Another program's
// changes, merged in at a save, may have moved or taken away what a step
// recorded.
qsizetype locate(const AppointmentStore &store, const Appointment &a, qsizetype hint)
{
    const QByteArray client = a.clientName.toUtf8(), note = a.note.toUtf8(),
                     time = a.apptTime.toUtf8();
    const auto matches = [&](qsizetype i) {
        return store.utf8(AppointmentStore::ApptTime, i) == time &&
               store.utf8(AppointmentStore::ClientName, i) == client &&
               store.utf8(AppointmentStore::Note, i) == note;
    };
    if (hint >= 1 && hint <= store.count() && matches(hint))
        return hint;
    for (qsizetype i = store.count(); i >= 1; --i) {
        if (matches(i))
            return i;
    }
    return 0;
}

// A place to put an appointment back at, within the store as it now is.
qsizetype within(const AppointmentStore &store, qsizetype index)
{
    return std::clamp<qsizetype>(index, 1, store.count() + 1);
}

// Removes the appointments of `values` from index on, as they were added
// there; those moved meanwhile are found by value, those gone are left.
void removeAdded(ScheduleEdits &schedule, qsizetype index, const AppointmentStore &values)
{
    const AppointmentStore &store = schedule.appointments();
    bool inPlace = index + values.count() - 1 <= store.count();
    for (qsizetype k = 1; inPlace && k <= values.count(); ++k)
        inPlace = store.at(index + k - 1) == values.at(k);
    if (inPlace) {
        schedule.removeMany(index, values.count());
        return;
    }
    for (qsizetype k = values.count(); k >= 1; --k) {
        if (const qsizetype i = locate(store, values.at(k), index + k - 1))
            schedule.remove(i);
    }
}

} // namespace

struct ScheduleStep::Record {
    std::vector<Recorded> changes;
};

ScheduleStep::ScheduleStep(ScheduleEdits &schedule, const QString &text,
                           std::function<void(ScheduleEdits &)> edit)
    : QUndoCommand(text)
    , m_schedule(schedule)
    , m_edit(std::move(edit))
{}

ScheduleStep::~ScheduleStep() = default;

void ScheduleStep::redo()
{
    if (m_edit) {
        m_record = std::make_unique<Record>();
        QString name = m_schedule.name();
        QByteArray zone = m_schedule.timeZone();
        const QMetaObject::Connection recording = QObject::connect(
            &m_schedule, &ScheduleEdits::scheduleChanged,
            [this, &name, &zone](const ScheduleChange &c) {
                Q_ASSERT(c.kind != ScheduleChange::Replaced);
                Q_ASSERT(c.kind != ScheduleChange::Removed || c.count == 1);
                Recorded r{c.kind, c.index, {}, c.before, {}, {}, {}, {}};
                const AppointmentStore &store = m_schedule.appointments();
                if (c.kind == ScheduleChange::Added) {
                    for (qsizetype i = c.index; i < c.index + c.count; ++i) {
                        const Appointment a = store.at(i);
                        r.after.append(a.clientName, a.note, a.apptTime);
                    }
                } else if (c.kind == ScheduleChange::Changed) {
                    const Appointment a = store.at(store.count());
                    r.after.append(a.clientName, a.note, a.apptTime);
                } else if (c.kind == ScheduleChange::Renamed) {
                    r.nameBefore = std::exchange(name, m_schedule.name());
                    r.nameAfter = name;
                } else if (c.kind == ScheduleChange::Rezoned) {
                    r.zoneBefore = std::exchange(zone, m_schedule.timeZone());
                    r.zoneAfter = zone;
                }
                m_record->changes.push_back(std::move(r));
            });
        std::exchange(m_edit, {})(m_schedule);
        QObject::disconnect(recording);
        setObsolete(m_record->changes.empty());
        return;
    }
    for (const Recorded &r : m_record->changes) {
        switch (r.kind) {
        case ScheduleChange::Added:
            if (r.index >= m_schedule.appointments().count() + 1) {
                m_schedule.addMany(r.after);
            } else {
                for (qsizetype k = 0; k < r.after.count(); ++k)
                    m_schedule.insert(r.index + k, r.after.at(k + 1));
            }
            break;
        case ScheduleChange::Removed:
            if (const qsizetype i = locate(m_schedule.appointments(), r.before, r.index))
                m_schedule.remove(i);
            break;
        case ScheduleChange::Changed:
            if (const qsizetype i = locate(m_schedule.appointments(), r.before, r.index))
                m_schedule.change(i, r.after.at(1));
            else
                m_schedule.add(r.after.at(1)); // the edit's result is kept all the same
            break;
        case ScheduleChange::Renamed:
            m_schedule.rename(r.nameAfter);
            break;
        case ScheduleChange::Rezoned:
            m_schedule.setTimeZone(r.zoneAfter);
            break;
        case ScheduleChange::Replaced:
            break;
        }
    }
}

void ScheduleStep::undo()
{
    for (auto r = m_record->changes.rbegin(); r != m_record->changes.rend(); ++r) {
        switch (r->kind) {
        case ScheduleChange::Added:
            removeAdded(m_schedule, r->index, r->after);
            break;
        case ScheduleChange::Removed:
            m_schedule.insert(within(m_schedule.appointments(), r->index), r->before);
            break;
        case ScheduleChange::Changed: {
            // The new values stand last; the old ones go back where they were.
            const AppointmentStore &store = m_schedule.appointments();
            if (const qsizetype i = locate(store, r->after.at(1), store.count()))
                m_schedule.remove(i);
            m_schedule.insert(within(store, r->index), r->before);
            break;
        }
        case ScheduleChange::Renamed:
            m_schedule.rename(r->nameBefore);
            break;
        case ScheduleChange::Rezoned:
            m_schedule.setTimeZone(r->zoneBefore);
            break;
        case ScheduleChange::Replaced:
            break;
        }
    }
}
