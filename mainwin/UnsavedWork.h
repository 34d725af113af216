#pragma once

#include <QString>

class MessageBoxes;
class ScheduleDocument;
class UnsavedCopyWriter;
class QWidget;

// At start, offers back the unsaved changes that a crash, a kill or a logout left in a
// copy: the copy of the schedule being opened (path) when it is newer than its file, else
// that of a schedule never saved. Yes shows them as unsaved changes; No deletes the copy.
// A copy that cannot be read is reported and kept, never offered again.
void offerUnsavedCopies(const QString &path, ScheduleDocument &document, UnsavedCopyWriter &writer,
                        MessageBoxes &messages, QWidget *window);
