#pragma once

#include <QString>

class MessageBoxes;
class ScheduleDocument;
class UnsavedCopyWriter;
class QWidget;

// Offers back the unsaved changes that a crash, a kill or a logout left in a copy: at start
// the copy of the schedule being opened (path) when it is newer than its file, else that of
// a schedule never saved; after File Open, that of the file opened. Yes shows them as
// unsaved changes; No deletes the copy. A copy that cannot be read is reported and kept,
// never offered again. The writer's pending work, then the copies' folder, are each waited
// for no longer than the writer waits: a folder that does not answer is reported, and
// nothing is offered.
void offerUnsavedCopies(const QString &path, ScheduleDocument &document, UnsavedCopyWriter &writer,
                        MessageBoxes &messages, QWidget *window);
// True when the copy of file was restored.
bool offerUnsavedCopy(const QString &file, ScheduleDocument &document, UnsavedCopyWriter &writer,
                      MessageBoxes &messages, QWidget *window);
