#include "ScheduleFileSide.h"

#include "ScheduleFile.h"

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
    if (!m.blnModified) {
        done({});
        return;
    }
    if (m_stamp.changedOnDisk(m_path)) {
        done(QStringLiteral("Cannot save \"%1\": another program changed it during the sync; "
                            "nothing was written.")
                 .arg(m_path));
        return;
    }
    const QString error = ScheduleFile::write(m_path, m.strScheduleName, m.appointments, &m_stamp);
    if (error.isEmpty())
        m.setModified(false);
    done(error);
}
