#pragma once

#include "FileStamp.h"
#include "Module1.h"
#include "ScheduleFile.h"
#include "SyncLocalSide.h"

// A schedule file as the local side of a sync, for the command line: read
// whole, changed in memory, and saved as File Save saves it: only by a
// complete new file, merged with what another program changed meanwhile.
class ScheduleFileSide : public SyncLocalSide
{
public:
    explicit ScheduleFileSide(const QString &path);

    // Reads the file; a file that does not exist yet starts an empty schedule
    // named "My Schedule", written at the first save.
    [[nodiscard]] QString open();

    QString schedulePath() const override { return m_path; }
    const AppointmentStore &appointments() const override { return m.appointments; }
    QByteArray timeZone() const override { return m.edits().timeZone(); }
    void apply(const SyncBatch &batch) override;
    void save(std::function<void(const QString &error)> done) override;

private:
    QString m_path;
    Module1 m;
    FileStamp m_stamp;
    Schedule m_base; // the file as last read or written
};
