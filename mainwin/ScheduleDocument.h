#pragma once

#include "Desktop.h"
#include "FileStamp.h"

#include <QFileSystemWatcher>
#include <QString>
#include <QTimer>

#include <optional>

class CommonDialog;
class Module1;
class MonthGrid;
class QLabel;
class QWidget;

// The open schedule as a document: File New, Open, Save and Save As, the
// rename through the status line, and the caption and status line that
// follow the schedule. A file that cannot be read or written is reported to
// the user and changes nothing. While nothing is unsaved, a change that
// another program makes to the file is read in; a save never silently
// replaces such a change.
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
    // Before writing over its own file that another program changed since, it
    // asks; No writes nothing.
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

    // How long the file may take to answer before it counts as unreachable.
    static constexpr std::chrono::seconds AnswerLimit{5};

private:
    void showStatus();
    bool isOwnFile(const QString &path) const;
    void followFile();
    void reloadIfChanged();

    Module1 &m;
    QWidget *m_window;
    MonthGrid &m_grid;
    QLabel *lblStatus;
    Desktop m_desktop;
    CommonDialog &m_dialog;
    bool m_usedAFile = false;
    FileStamp m_stamp; // what the schedule's file held when last read or written
    QFileSystemWatcher m_watcher;
    QTimer *m_reloadTimer;        // gathers the notices of one change
    std::optional<quint64> m_unreadableHash; // a changed file already reported as unreadable
};
