#pragma once

#include "ScheduleFile.h"

#include <QList>

// Two changed copies of one schedule brought together against the copy both
// began from. Appointments are compared as whole values (client, note, time)
// and counted, so two identical appointments stay two: for each value, what
// either side added is added once (both adding the same adds it once), and
// what either side removed is removed once. The name and the time zone are
// each taken from the side that changed them; when both changed them
// differently, ours wins and the conflict is told.
struct ScheduleMerge {
    // Theirs with our additions appended and our removals taken out.
    Schedule merged;
    bool nameConflict = false;
    bool zoneConflict = false;
    // What a holder of ours lacks of the merge: our store indexes to remove,
    // ascending, and the appointments to append.
    QList<qsizetype> removeFromOurs;
    AppointmentStore addToOurs;

    // Their additions and removals that the merge kept, as counted in
    // removeFromOurs and addToOurs.
    qsizetype theirsAdded() const { return addToOurs.count(); }
    qsizetype theirsRemoved() const { return removeFromOurs.size(); }
};

// Runs in time linear in the schedules' size when their appointments mostly
// keep their order, as edits, imports and syncs leave them; on any thread.
ScheduleMerge mergeSchedules(const Schedule &base, const Schedule &ours, const Schedule &theirs);

// A save that merges: ours is written to path, whose file held base when it
// was read with stamp; when another program changed the file since, its
// changes are merged in first and ours becomes the merge. stamp then
// describes the file written. The error names the file; nothing is written
// when the changed file cannot be read.
struct MergedSave {
    QString error;
    bool merged = false;
    qsizetype theirsAdded = 0;   // appointments another program added, kept
    qsizetype theirsRemoved = 0; // and those it removed, which stay removed
};
[[nodiscard]] MergedSave saveMerged(const QString &path, Schedule base, Schedule &ours,
                                    FileStamp &stamp);
