/*
 * Holds a schedule file in memory for a command-line sync: open reads it, apply changes it, and
 * save writes it merged with the file as last read. open must come first, because it sets the base
 * and file stamp that save compares against.
 */
#include "ScheduleFileSide.h"

#include "ScheduleFile.h"
#include "ScheduleMerge.h"

#include <QFileInfo>

ScheduleFileSide::ScheduleFileSide(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath())
{}

QString ScheduleFileSide::open()
{
    Schedule schedule;
    if (QFileInfo::exists(m_path)) {
        if (QString error = ScheduleFile::read(m_path, schedule, &m_stamp); !error.isEmpty())
            return error;
        m_base = schedule;
        m.edits().replace(schedule.name, std::move(schedule.appointments), schedule.timeZone);
    } else {
        m.edits().replace(Schedule::NewName, {});
        m.setModified(true);
    }
    return {};
}

void ScheduleFileSide::apply(const SyncBatch &batch)
{
    batch.applyTo(m.edits());
}

void ScheduleFileSide::save(std::function<void(const QString &error)> done)
{
    // Unmodified: done gets no error and the file is left alone.
    if (!m.blnModified) {
        done({});
        return;
    }
    Schedule ours{m.strScheduleName, m.appointments, m.edits().timeZone()};
    const MergedSave saved = saveMerged(m_path, m_base, ours, m_stamp);
    if (saved.error.isEmpty()) {
        // Only a successful save moves the base, so a failed one merges against the old file again
        // next time.
        m_base = ours;
        if (saved.merged) // what the other program changed is part of the schedule now
            m.edits().replace(ours.name, ours.appointments, ours.timeZone);
        m.setModified(false);
    }
    done(saved.error);
}
