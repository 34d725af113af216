#include "ScheduleStep.h"

#include "ScheduleEdits.h"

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
            if (r.index == m_schedule.appointments().count() + 1) {
                m_schedule.addMany(r.after);
            } else {
                for (qsizetype k = 0; k < r.after.count(); ++k)
                    m_schedule.insert(r.index + k, r.after.at(k + 1));
            }
            break;
        case ScheduleChange::Removed:
            m_schedule.remove(r.index);
            break;
        case ScheduleChange::Changed:
            m_schedule.change(r.index, r.after.at(1));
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
            m_schedule.removeMany(r->index, r->after.count());
            break;
        case ScheduleChange::Removed:
            m_schedule.insert(r->index, r->before);
            break;
        case ScheduleChange::Changed:
            // The new values stand last; the old ones go back where they were.
            m_schedule.remove(m_schedule.appointments().count());
            m_schedule.insert(r->index, r->before);
            break;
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
