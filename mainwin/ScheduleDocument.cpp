#include "ScheduleDocument.h"

#include "CommonDialog.h"
#include "DisplayText.h"
#include "EditHistory.h"
#include "FileWorker.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "MonthGrid.h"
#include "SingleLine.h"
#include "TimeLimit.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <sys/stat.h>

namespace {

// Read when a dialog opens, so that they are in the user's language.
TextArray strFilterNames()
{
    return {1,
            {QCoreApplication::translate("ScheduleDocument", "MXT Schedules (*.MXT)"),
             QCoreApplication::translate("ScheduleDocument", "All Files (*.*)")}};
}
const TextArray strFilterTypes{1, {QStringLiteral("*.mxt"), QStringLiteral("*.*")}};
const QString DefaultExt = QStringLiteral(".mxt");

// Whether path names the schedule's own file, which the stamp was taken of.
// The own file itself is not touched: its folder may be the one that does
// not answer while the user saves elsewhere.
bool isOwnFile(const QString &own, const FileStamp &stamp, const QString &path)
{
    if (own.isEmpty())
        return false;
    if (QDir::cleanPath(QFileInfo(own).absoluteFilePath()) ==
        QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
        return true;
    struct stat st;
    return stamp.exists && ::stat(QFile::encodeName(path).constData(), &st) == 0 &&
           st.st_dev == stamp.device && st.st_ino == stamp.inode;
}

QString folderOf(const QString &path)
{
    return DisplayText::cut(QFileInfo(path).absolutePath());
}

} // namespace

// One save: the look for another program's change, the question, the write.
struct ScheduleDocument::Save {
    QString path;
    QString absolute;
    quint64 schedule = 0;            // m_schedules when it began
    quint64 changes = 0;             // m_changes when the copy to write was taken
    std::function<void()> whenSaved; // set when the command returned before the end
    bool late = false;
    bool ended = false;
    bool saved = false;
};

// One look for another program's change of the schedule's file.
struct ScheduleDocument::Check {
    QString path;
    bool late = false;
    bool again = false; // another notice came meanwhile
};

ScheduleDocument::ScheduleDocument(Module1 &m, EditHistory &history, QWidget *window,
                                   MonthGrid &grid, QLabel *lblStatus, const Desktop &desktop,
                                   CommonDialog &dialog)
    : m(m)
    , m_history(history)
    , m_window(window)
    , m_grid(grid)
    , lblStatus(lblStatus)
    , m_desktop(desktop)
    , m_dialog(dialog)
    , m_worker(std::make_unique<FileWorker>())
    , m_gate([](const QString &) {})
{
    // A schedule name is shown as typed, never read as markup.
    lblStatus->setTextFormat(Qt::PlainText);
    // Programs that replace a file by renaming a new one over it change the
    // folder, not the file that is watched.
    m_reloadTimer = new QTimer(window);
    m_reloadTimer->setObjectName(QStringLiteral("reloadTimer"));
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(300);
    QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, m_window,
                     [this] { m_reloadTimer->start(); });
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, m_window,
                     [this] { m_reloadTimer->start(); });
    QObject::connect(m_reloadTimer, &QTimer::timeout, m_window, [this] { reloadIfChanged(); });
    QObject::connect(&m.edits(), &ScheduleEdits::scheduleChanged, m_worker.get(),
                     [this](const ScheduleChange &change) {
                         ++m_changes;
                         if (change.kind == ScheduleChange::Renamed) // an undone rename too
                             showStatus();
                     });
}

ScheduleDocument::~ScheduleDocument() = default;

void ScheduleDocument::setFolderGate(std::function<void(const QString &)> gate)
{
    m_gate = gate ? std::move(gate) : [](const QString &) {};
}

bool ScheduleDocument::fileWorkRunning() const
{
    return m_worker->running() > 0;
}

// Says on the status line when the work has waited past the answer limit.
template <typename Op> void ScheduleDocument::reportWhenLate(const std::shared_ptr<Op> &op)
{
    QTimer::singleShot(m_answerLimit, m_worker.get(), [this, weak = std::weak_ptr<Op>(op)] {
        if (const std::shared_ptr<Op> op = weak.lock()) {
            op->late = true;
            showStatus();
        }
    });
}

void ScheduleDocument::setStamp(const FileStamp &stamp)
{
    m_stamp = stamp;
    m_check.reset(); // a look under way compares with the stamp it began with
    showStatus();
}

// Watches the schedule's file and its folder; nothing for a schedule never saved.
void ScheduleDocument::followFile()
{
    if (const QStringList watched = m_watcher.files() + m_watcher.directories(); !watched.isEmpty())
        m_watcher.removePaths(watched);
    m_unreadableHash.reset();
    if (m.strScheduleFile.isEmpty())
        return;
    const QFileInfo file(m.strScheduleFile);
    m_watcher.addPath(file.absolutePath());
    m_watcher.addPath(file.absoluteFilePath());
}

void ScheduleDocument::reloadIfChanged()
{
    const QString path = m.strScheduleFile;
    if (path.isEmpty())
        return;
    // One look at a time: a folder that does not answer holds up one thread,
    // not one for every notice.
    if (m_check) {
        m_check->again = true;
        return;
    }
    // Unsaved changes are never thrown away, the save asks instead; a save
    // under way decides what the file holds.
    const bool mayReload = !m.blnModified && !m_save;
    // Not under an open chooser or editor, whose rows name appointments of
    // the schedule as it is.
    if (mayReload && QApplication::activeModalWidget()) {
        m_reloadTimer->start();
        return;
    }
    auto check = std::make_shared<Check>();
    check->path = path;
    m_check = check;
    reportWhenLate(check);
    m_worker->run(
        [this, check, path, absolute = QFileInfo(path).absoluteFilePath(), gate = m_gate,
         stamp = m_stamp, mayReload]() -> std::function<void()> {
            gate(path);
            const bool exists = QFileInfo::exists(absolute);
            const bool changed = mayReload && stamp.changedOnDisk(path);
            Schedule schedule;
            FileStamp now;
            QString error;
            quint64 hash = 0;
            if (changed) {
                error = ScheduleFile::read(path, schedule, &now);
                if (!error.isEmpty())
                    hash = FileStamp::of(path).hash;
            }
            return [this, check, exists, changed, schedule, now, error, hash]() mutable {
                checkedForReload(check, exists, changed, schedule, now, error, hash);
            };
        },
        ShortWait);
}

void ScheduleDocument::checkedForReload(const std::shared_ptr<Check> &check, bool exists,
                                        bool changed, Schedule &schedule, const FileStamp &stamp,
                                        const QString &error, quint64 hash)
{
    if (check != m_check)
        return; // the schedule or its file changed meanwhile
    m_check.reset();
    showStatus();
    if (check->again)
        m_reloadTimer->start();
    const QString absolute = QFileInfo(check->path).absoluteFilePath();
    if (exists && !m_watcher.files().contains(absolute))
        m_watcher.addPath(absolute); // the watched file was replaced by another
    if (!changed || m.blnModified || m_save)
        return;
    if (QApplication::activeModalWidget()) {
        m_reloadTimer->start();
        return;
    }
    if (!error.isEmpty()) {
        if (hash == m_unreadableHash)
            return;
        m_unreadableHash = hash;
        m_desktop.messages->showError(
            m_window, error + QLatin1Char(' ') +
                          QCoreApplication::translate(
                              "ScheduleDocument", "The schedule in the window stays as it was."));
        return;
    }
    adopt(check->path, schedule, stamp);
}

bool ScheduleDocument::mayAbandon()
{
    return !m.blnModified ||
           m_desktop.messages->askYesNo(
               m_window, AppTitle,
               QCoreApplication::translate("ScheduleDocument",
                                           "Your current schedule is not saved!  Abandon file?"),
               Answer::No); // Enter keeps the work
}

void ScheduleDocument::showStatus()
{
    QString instead;
    if (m_save && m_save->late) {
        instead =
            QCoreApplication::translate(
                "ScheduleDocument", "The folder \"%1\" does not answer: the schedule is not saved "
                                    "yet. Save As can save it in another folder.")
                .arg(folderOf(m_save->path));
        if (m_save->whenSaved)
            instead += QLatin1Char(' ') + QCoreApplication::translate("ScheduleDocument",
                                                                      "%1 closes once it is saved.")
                                              .arg(AppTitle);
    } else if (m_check && m_check->late) {
        instead = QCoreApplication::translate("ScheduleDocument",
                                              "The folder \"%1\" of the schedule does not answer.")
                      .arg(folderOf(m_check->path));
    } else {
        instead = m_notice;
    }
    if (!instead.isEmpty()) {
        lblStatus->setAccessibleName(instead);
        lblStatus->setText(instead);
        return;
    }
    lblStatus->setAccessibleName(
        QCoreApplication::translate("ScheduleDocument", "Schedule name: %1. Press Enter to rename.")
            .arg(DisplayText::cut(m.strScheduleName)));
    lblStatus->setText(
        QCoreApplication::translate("ScheduleDocument", "Schedule Name: %1 (Click to change)")
            .arg(DisplayText::cut(m.strScheduleName)));
}

void ScheduleDocument::showNotice(const QString &notice)
{
    m_notice = notice;
    showStatus();
}

void ScheduleDocument::NewSchedule()
{
    if (!mayAbandon())
        return;
    ++m_schedules;
    m_save.reset(); // one still waiting for its folder is given up
    setStamp(FileStamp());
    m.edits().replace(Schedule::NewName, AppointmentStore());
    m.strScheduleFile.clear();
    followFile();
    showStatus();
    m_grid.clearDayMarks();
    UpdateCaption();
}

bool ScheduleDocument::OpenSchedule(const QString &path)
{
    if (!mayAbandon())
        return false;
    const QString error = loadSchedule(path);
    if (!error.isEmpty()) {
        m_desktop.messages->showError(m_window, error);
        return false;
    }
    if (m_afterOpen)
        m_afterOpen(path);
    return true;
}

QString ScheduleDocument::loadSchedule(const QString &path)
{
    // The file is read whole before anything of the open schedule changes,
    // so a file that cannot be read leaves it as it was. A network folder that
    // no longer answers would hold the window up for good, also where the
    // file's attributes are cached and only its bytes hang: the whole read runs
    // on a thread of its own, within the answer limit.
    struct Read {
        Schedule schedule;
        FileStamp stamp;
        QString error;
    };
    auto read = std::make_shared<Read>();
    if (!finishesWithin(
            [read, path, gate = m_gate] {
                gate(path);
                read->error = ScheduleFile::read(path, read->schedule, &read->stamp);
            },
            AnswerLimit))
        return QCoreApplication::translate(
                   "ScheduleDocument",
                   "Cannot open \"%1\": the file did not answer within %2 seconds; "
                   "its folder may be on a network that cannot be reached.")
            .arg(path, QString::number(AnswerLimit.count()));
    if (!read->error.isEmpty())
        return read->error;
    adopt(path, read->schedule, read->stamp);
    return QString();
}

// The schedule read from the file at path replaces the open one.
void ScheduleDocument::adopt(const QString &path, Schedule &schedule, const FileStamp &stamp)
{
    ++m_schedules;
    m_save.reset(); // one still waiting for its folder is given up
    setStamp(stamp);
    m.edits().replace(schedule.name, std::move(schedule.appointments));
    m.strScheduleFile = path;
    m_usedAFile = true;
    showStatus();
    m_grid.clearDayMarks();
    m_grid.markDays();
    UpdateCaption();
    followFile();
    if (m_fileUsed && !path.isEmpty())
        m_fileUsed(path);
}

bool ScheduleDocument::SaveSchedule(const QString &path, std::function<void()> whenSavedLater)
{
    auto save = std::make_shared<Save>();
    save->path = path;
    save->absolute = QFileInfo(path).absoluteFilePath();
    // Two writes of one file could end in either order, the older last.
    if (m_saving.contains(save->absolute)) {
        m_desktop.messages->showError(
            m_window,
            QCoreApplication::translate("ScheduleDocument",
                                        "Cannot save \"%1\" yet: an earlier save of it is still "
                                        "waiting for its folder to answer. Save As can save the "
                                        "schedule in another folder.")
                .arg(path));
        return false;
    }
    save->schedule = m_schedules;
    m_save = save; // one still waiting for its folder is given up for this one
    m_saving.insert(save->absolute);
    showStatus();
    reportWhenLate(save);
    m_worker->run(
        [this, save, path, own = m.strScheduleFile, stamp = m_stamp,
         gate = m_gate]() -> std::function<void()> {
            gate(path);
            const bool changed = isOwnFile(own, stamp, path) && stamp.changedOnDisk(path);
            return [this, save, changed] { checkedForSave(save, changed); };
        },
        ShortWait);
    if (save->ended)
        return save->saved;
    save->whenSaved = std::move(whenSavedLater);
    return false;
}

bool ScheduleDocument::isCurrent(const std::shared_ptr<Save> &save) const
{
    return save == m_save && save->schedule == m_schedules;
}

void ScheduleDocument::checkedForSave(const std::shared_ptr<Save> &save, bool changedByOthers)
{
    const auto giveUp = [this, &save] {
        m_saving.remove(save->absolute);
        endSave(save, false);
    };
    if (!isCurrent(save))
        return giveUp();
    if (changedByOthers &&
        !m_desktop.messages->askYesNo(
            m_window, AppTitle,
            QCoreApplication::translate(
                "ScheduleDocument",
                "The file \"%1\" was changed by another program after you opened it.  "
                "Replace it with your schedule?")
                .arg(QFileInfo(save->path).fileName()),
            Answer::No))
        return giveUp();
    if (!isCurrent(save)) // while the question was open
        return giveUp();
    // The worker writes a copy: edits made meanwhile stay unsaved.
    save->changes = m_changes;
    m_worker->run(
        [this, save, path = save->path, name = m.strScheduleName, appointments = m.appointments,
         gate = m_gate]() -> std::function<void()> {
            gate(path);
            FileStamp stamp;
            const QString error = ScheduleFile::write(path, name, appointments, &stamp);
            return [this, save, error, stamp] { written(save, error, stamp); };
        },
        ShortWait);
}

void ScheduleDocument::written(const std::shared_ptr<Save> &save, const QString &error,
                               const FileStamp &stamp)
{
    m_saving.remove(save->absolute);
    if (!isCurrent(save)) {
        // Given up for a newer save, it still wrote the schedule's file: what
        // the file holds now is the program's, not another program's change.
        if (error.isEmpty() && save->schedule == m_schedules && save->path == m.strScheduleFile)
            setStamp(stamp);
        return endSave(save, false);
    }
    if (!error.isEmpty()) {
        m_desktop.messages->showError(m_window, error);
        return endSave(save, false);
    }
    const bool editedSince = m_changes != save->changes;
    setStamp(stamp);
    m.strScheduleFile = save->path;
    m_usedAFile = true;
    if (m_fileUsed)
        m_fileUsed(save->path);
    UpdateCaption();
    // Edits made while the copy was written are unsaved; no step of the history is
    // known to be the file's any more.
    if (editedSince)
        m_history.setNoneSaved();
    else
        m_history.setSaved();
    followFile();
    endSave(save, true);
}

void ScheduleDocument::endSave(const std::shared_ptr<Save> &save, bool saved)
{
    save->ended = true;
    save->saved = saved;
    if (save != m_save)
        return;
    m_save.reset();
    showStatus();
    if (saved && save->whenSaved)
        save->whenSaved();
}

void ScheduleDocument::UpdateCaption()
{
    const qsizetype slash = m.strScheduleFile.lastIndexOf(QLatin1Char('/'));
    QString caption = AppTitle;
    if (slash >= 0) {
        // Qt reads "[*]" in a title as the modified marker and "[*][*]" as the
        // text itself, so a file name shows as it stands.
        caption +=
            QStringLiteral(" - ") + DisplayText::cut(QStringView(m.strScheduleFile).mid(slash + 1))
                                        .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    }
    m_window->setWindowTitle(caption);
}

void ScheduleDocument::restoreUnsaved(const QString &path, Schedule &schedule,
                                      const FileStamp &stamp)
{
    adopt(path, schedule, stamp);
    m_history.setNoneSaved();
}

void ScheduleDocument::showNote(const QString &text)
{
    lblStatus->setAccessibleName(text);
    lblStatus->setText(text);
}

void ScheduleDocument::fileNew()
{
    WaitCursor wait(m_window);
    NewSchedule();
}

void ScheduleDocument::fileOpen()
{
    WaitCursor wait(m_window);
    m_dialog.setOpenOptions();
    m_dialog.ShowOpen(m_window, QString(), CommonDialog::startFolder(m.strScheduleFile), strFilterNames(), strFilterTypes, 1,
                      DefaultExt, QCoreApplication::translate("ScheduleDocument", "Open Schedule"));
    if (CommonDialog::chosen(m_dialog.OSRPathFile()))
        OpenSchedule(m_dialog.OSRPathFile());
}

bool ScheduleDocument::fileSave(std::function<void()> whenSavedLater)
{
    if (m.strScheduleFile.isEmpty())
        return fileSaveAs(std::move(whenSavedLater));
    WaitCursor wait(m_window);
    return SaveSchedule(m.strScheduleFile, std::move(whenSavedLater));
}

bool ScheduleDocument::fileSaveAs(std::function<void()> whenSavedLater)
{
    WaitCursor wait(m_window);
    m_dialog.setSaveOptions();
    m_dialog.ShowSave(m_window, m.strScheduleFile, CommonDialog::startFolder(m.strScheduleFile), strFilterNames(), strFilterTypes, 1,
                      DefaultExt, QCoreApplication::translate("ScheduleDocument", "Save Schedule"));
    return CommonDialog::chosen(m_dialog.OSRPathFile()) &&
           SaveSchedule(m_dialog.OSRPathFile(), std::move(whenSavedLater));
}

void ScheduleDocument::renameSchedule()
{
    WaitCursor wait(m_window);
    // A name too long to show is offered cut; taken back unchanged, it stays whole.
    const QString shown = DisplayText::cut(m.strScheduleName);
    const QString answer = singleLine(m_desktop.messages->inputBox(
        m_window,
        {QCoreApplication::translate("ScheduleDocument", "Enter a new name for this schedule:"),
         QCoreApplication::translate("ScheduleDocument", "Change Name"), shown}));
    if (!answer.isEmpty())
        m_history.renameSchedule(answer != shown ? answer : m.strScheduleName);
    showStatus();
}
