#pragma once

#include "Desktop.h"

#include <QString>

class CommonDialog;
class Module1;
class MonthGrid;
class QLabel;
class QWidget;

// The open schedule as a document: File New, Open, Save and Save As, the
// rename through the status line, and the caption and status line that
// follow the schedule. A file that cannot be read or written is reported to
// the user and changes nothing.
class ScheduleDocument
{
public:
    ScheduleDocument(Module1 &m, QWidget *window, MonthGrid &grid, QLabel *lblStatus,
                     const Desktop &desktop, CommonDialog &dialog);

    // Each asks before unsaved changes are lost; No changes nothing.
    void NewSchedule();
    // True when the file's schedule replaced the open one.
    bool OpenSchedule(const QString &path);
    // OpenSchedule without the question, and without showing a failure:
    // returns what went wrong, empty text when the schedule was replaced.
    QString LoadSchedule(const QString &path);
    // True when the file was written; it then becomes the schedule's file.
    bool SaveSchedule(const QString &path);
    void UpdateCaption();

    // The commands of the File menu and the status line, with the hourglass.
    void FileNew();
    void FileOpen();
    bool FileSave(); // true when the schedule was written
    bool FileSaveAs();
    void RenameSchedule();

    // True when nothing is unsaved, or the user answers Yes to "Abandon file?".
    bool MayAbandon();

    // True once a schedule was opened from, or saved to, a file in this run.
    bool UsedAFile() const { return m_usedAFile; }

private:
    void showStatus();

    Module1 &m;
    QWidget *m_window;
    MonthGrid &m_grid;
    QLabel *lblStatus;
    Desktop m_desktop;
    CommonDialog &m_dialog;
    bool m_usedAFile = false;
};
