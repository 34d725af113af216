#pragma once

#include "Desktop.h"
#include "FileStamp.h"
#include "ScheduleFile.h"

#include <QFileSystemWatcher>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class CommonDialog;
class EditHistory;
class FileWorker;
class Module1;
class MonthGrid;
class QLabel;
class QWidget;

// The open schedule as a document: File New, Open, Save and Save As, the
// rename through the status line, and the caption and status line that
// follow the schedule. A file that cannot be read or written is reported to
// the user and changes nothing. While nothing is unsaved, a change that
// another program makes to the file is read in; a save never silently
// replaces such a change. Saving, and looking for and reading such a change,
// run on worker threads: while a folder does not answer, the window stays
// usable, the status line says so, and Save As can save elsewhere.
class ScheduleDocument
{
public:
    ScheduleDocument(Module1 &m, EditHistory &history, QWidget *window, MonthGrid &grid,
                     QLabel *lblStatus, const Desktop &desktop, CommonDialog &dialog);
    ~ScheduleDocument();

    // Each asks before unsaved changes are lost; No changes nothing.
    void NewSchedule();
    // True when the file's schedule replaced the open one.
    bool OpenSchedule(const QString &path);
    // OpenSchedule without the question, and without showing a failure:
    // returns what went wrong, empty text when the schedule was replaced.
    [[nodiscard]] QString loadSchedule(const QString &path);
    // True when the file was written; it then becomes the schedule's file.
    // Before writing over its own file that another program changed since, it
    // asks; No writes nothing. A save still waiting for its folder when this
    // returns (false) goes on, and whenSavedLater runs if it succeeds.
    bool SaveSchedule(const QString &path, std::function<void()> whenSavedLater = {});
    void UpdateCaption();
    // A schedule recovered from a copy of unsaved changes, shown as unsaved changes of the
    // file at path (empty: never saved); the file itself is not touched. stamp is what
    // the changes were made to: a save asks before it replaces a file that differs.
    void restoreUnsaved(const QString &path, Schedule &schedule, const FileStamp &stamp);
    // Shows text on the status line until the schedule's name is shown again.
    void showNote(const QString &text);

    // The commands of the File menu and the status line, with the hourglass.
    void fileNew();
    void fileOpen();
    // True when the schedule was written; whenSavedLater as for SaveSchedule.
    bool fileSave(std::function<void()> whenSavedLater = {});
    bool fileSaveAs(std::function<void()> whenSavedLater = {});
    void renameSchedule();
    // A notice, such as a sync's progress, on the status line in place of the
    // schedule's name, until it is cleared with empty text.
    void showNotice(const QString &notice);

    // True when nothing is unsaved, or the user answers Yes to "Abandon file?".
    bool mayAbandon();

    // True once a schedule was opened from, or saved to, a file in this run.
    bool usedAFile() const { return m_usedAFile; }

    // How long the file may take to answer before it counts as unreachable.
    static constexpr std::chrono::seconds AnswerLimit{5};
    // How long a command waits for its file work before the window carries on
    // and deals with the result when it comes.
    static constexpr std::chrono::milliseconds ShortWait{500};

    // Where file work waits: each worker calls the gate with the path of the
    // file before it touches its folder. Tests hold it up there as a folder
    // that stops answering would.
    void setFolderGate(std::function<void(const QString &path)> gate);
    // Runs after OpenSchedule replaced the schedule with the file's at path.
    void setAfterOpen(std::function<void(const QString &path)> afterOpen)
    {
        m_afterOpen = std::move(afterOpen);
    }
    // Runs whenever the schedule was read from, or written to, the file at path.
    void setFileUsed(std::function<void(const QString &path)> fileUsed)
    {
        m_fileUsed = std::move(fileUsed);
    }
    // After how long waiting file work is reported on the status line.
    void setAnswerLimit(std::chrono::milliseconds limit) { m_answerLimit = limit; }
    // True while file work has not been dealt with, given up work included.
    bool fileWorkRunning() const;

private:
    struct Save;
    struct Check;

    void showStatus();
    void followFile();
    void reloadIfChanged();
    void checkedForReload(const std::shared_ptr<Check> &check, bool exists, bool changed,
                          Schedule &schedule, const FileStamp &stamp, const QString &error,
                          quint64 hash);
    void adopt(const QString &path, Schedule &schedule, const FileStamp &stamp);
    void setStamp(const FileStamp &stamp);
    void checkedForSave(const std::shared_ptr<Save> &save, bool changedByOthers);
    void written(const std::shared_ptr<Save> &save, const QString &error, const FileStamp &stamp);
    void endSave(const std::shared_ptr<Save> &save, bool saved);
    bool isCurrent(const std::shared_ptr<Save> &save) const;
    template <typename Op> void reportWhenLate(const std::shared_ptr<Op> &op);

    Module1 &m;
    EditHistory &m_history;
    QWidget *m_window;
    std::function<void(const QString &path)> m_afterOpen;
    std::function<void(const QString &path)> m_fileUsed;
    MonthGrid &m_grid;
    QLabel *lblStatus;
    Desktop m_desktop;
    CommonDialog &m_dialog;
    bool m_usedAFile = false;
    FileStamp m_stamp; // what the schedule's file held when last read or written
    QFileSystemWatcher m_watcher;
    QTimer *m_reloadTimer;                   // gathers the notices of one change
    std::optional<quint64> m_unreadableHash; // a changed file already reported as unreadable
    QString m_notice;

    std::unique_ptr<FileWorker> m_worker;
    std::function<void(const QString &)> m_gate;
    std::chrono::milliseconds m_answerLimit = AnswerLimit;
    quint64 m_schedules = 0;        // counts schedules replaced by New or a read
    quint64 m_changes = 0;          // counts changes of the schedule
    std::shared_ptr<Save> m_save;   // the latest save asked for, until it ends
    std::shared_ptr<Check> m_check; // the look for another program's change under way
    QSet<QString> m_saving;         // files a save is under way to, given up ones too
};
