#include "ScheduleFileSide.h"

#include <QFileInfo>

ScheduleFileSide::ScheduleFileSide(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath())
{}

QString ScheduleFileSide::open()
{
    m_schedule = Schedule();
    m_modified = false;
    if (!QFileInfo::exists(m_path)) {
        m_schedule.name = QStringLiteral("My Schedule");
        m_modified = true;
        return {};
    }
    return ScheduleFile::Read(m_path, m_schedule, &m_stamp);
}

void ScheduleFileSide::apply(const SyncBatch &batch)
{
    batch.applyTo(m_schedule.appointments);
    m_modified = m_modified || !batch.isEmpty();
}

void ScheduleFileSide::save(std::function<void(const QString &error)> done)
{
    if (!m_modified) {
        done({});
        return;
    }
    if (m_stamp.ChangedOnDisk(m_path)) {
        done(QStringLiteral("Cannot save \"%1\": another program changed it during the sync; "
                            "nothing was written.")
                 .arg(m_path));
        return;
    }
    const QString error =
        ScheduleFile::Write(m_path, m_schedule.name, m_schedule.appointments, &m_stamp);
    if (error.isEmpty())
        m_modified = false;
    done(error);
}
