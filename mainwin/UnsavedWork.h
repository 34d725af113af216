#pragma once

#include <QString>

class MessageBoxes;
class ScheduleDocument;
class UnsavedCopyWriter;
class QWidget;

// Offers back the unsaved changes that a crash, a kill or a logout left in a copy whose
// program has ended. At start every such copy is offered, those of the schedule being
// opened (path) first, one question each naming its schedule, until one is restored; after
// File Open, those of the file opened. A copy older than its file is offered as such, and
// restored as changes that Save asks about. Yes shows the changes as unsaved changes of
// their file; No deletes the copy; a question left unanswered keeps it. A copy that cannot
// be read is reported and kept, never offered again. The writer's pending work, then the
// copies' folders, are each waited for no longer than the writer waits: a folder that does
// not answer is reported, and nothing is offered.
void offerUnsavedCopies(const QString &path, ScheduleDocument &document, UnsavedCopyWriter &writer,
                        MessageBoxes &messages, QWidget *window);
// True when a copy of file was restored.
bool offerUnsavedCopy(const QString &file, ScheduleDocument &document, UnsavedCopyWriter &writer,
                      MessageBoxes &messages, QWidget *window);
