#include "ScheduleDocument.h"

#include "CommonDialog.h"
#include "DisplayText.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "MonthGrid.h"
#include "ScheduleFile.h"
#include "SingleLine.h"
#include "TimeLimit.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <sys/stat.h>

namespace {

const TextArray strFilterNames{
    1, {QStringLiteral("MXT Schedules (*.MXT)"), QStringLiteral("All Files (*.*)")}};
const TextArray strFilterTypes{1, {QStringLiteral("*.mxt"), QStringLiteral("*.*")}};
const QString DefaultExt = QStringLiteral(".mxt");

} // namespace

ScheduleDocument::ScheduleDocument(Module1 &m, QWidget *window, MonthGrid &grid, QLabel *lblStatus,
                                   const Desktop &desktop, CommonDialog &dialog)
    : m(m)
    , m_window(window)
    , m_grid(grid)
    , lblStatus(lblStatus)
    , m_desktop(desktop)
    , m_dialog(dialog)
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
}

bool ScheduleDocument::isOwnFile(const QString &path) const
{
    if (m.strScheduleFile.isEmpty())
        return false;
    const QFileInfo own(m.strScheduleFile);
    const QFileInfo other(path);
    return own.absoluteFilePath() == other.absoluteFilePath() ||
           (own.exists() && own.canonicalFilePath() == other.canonicalFilePath());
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
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!m_watcher.files().contains(absolute) && QFileInfo::exists(absolute))
        m_watcher.addPath(absolute); // the watched file was replaced by another
    // Unsaved changes are never thrown away; the save asks instead.
    if (m.blnModified)
        return;
    // Not under an open chooser or editor, whose rows name appointments of
    // the schedule as it is.
    if (QApplication::activeModalWidget()) {
        m_reloadTimer->start();
        return;
    }
    if (!m_stamp.ChangedOnDisk(path))
        return;
    const FileStamp now = FileStamp::Of(path);
    if (now.hash == m_unreadableHash)
        return;
    const QString error = LoadSchedule(path);
    if (!error.isEmpty()) {
        m_unreadableHash = now.hash;
        m_desktop.messages->ShowError(
            m_window, error + QStringLiteral(" The schedule in the window stays as it was."));
    }
}

bool ScheduleDocument::MayAbandon()
{
    return !m.blnModified ||
           m_desktop.messages->AskYesNo(
               m_window, AppTitle,
               QStringLiteral("Your current schedule is not saved!  Abandon file?"));
}

void ScheduleDocument::showStatus()
{
    lblStatus->setAccessibleName(QStringLiteral("Schedule name: %1. Press Enter to rename.")
                                     .arg(DisplayText::Cut(m.strScheduleName)));
    lblStatus->setText(QStringLiteral("Schedule Name: ") + DisplayText::Cut(m.strScheduleName) +
                       QStringLiteral(" (Click to change)"));
}

void ScheduleDocument::NewSchedule()
{
    if (!MayAbandon())
        return;
    m.ClearAppointments();
    m.strScheduleFile.clear();
    m_stamp = FileStamp();
    followFile();
    m.strScheduleName = QStringLiteral("My Schedule");
    showStatus();
    m_grid.ClearDayMarks();
    UpdateCaption();
    m.SetModified(false);
}

bool ScheduleDocument::OpenSchedule(const QString &path)
{
    if (!MayAbandon())
        return false;
    const QString error = LoadSchedule(path);
    if (!error.isEmpty())
        m_desktop.messages->ShowError(m_window, error);
    return error.isEmpty();
}

QString ScheduleDocument::LoadSchedule(const QString &path)
{
    // The file is read whole before anything of the open schedule changes,
    // so a file that cannot be read leaves it as it was.
    // A network folder that no longer answers would hold the window up for good.
    const QByteArray name = QFile::encodeName(path);
    if (!FinishesWithin(
            [name] {
                struct stat st;
                ::stat(name.constData(), &st);
            },
            AnswerLimit))
        return QStringLiteral("Cannot open \"%1\": the file did not answer within %2 seconds; its "
                              "folder may be on a network that cannot be reached.")
            .arg(path)
            .arg(AnswerLimit.count());
    Schedule schedule;
    FileStamp stamp;
    const QString error = ScheduleFile::Read(path, schedule, &stamp);
    if (!error.isEmpty())
        return error;
    m_stamp = stamp;
    m.appointments = std::move(schedule.appointments);
    m.strScheduleName = schedule.name;
    m.strScheduleFile = path;
    m_usedAFile = true;
    showStatus();
    m_grid.ClearDayMarks();
    m_grid.MarkDays();
    UpdateCaption();
    m.SetModified(false);
    followFile();
    return QString();
}

bool ScheduleDocument::SaveSchedule(const QString &path)
{
    if (isOwnFile(path) && m_stamp.ChangedOnDisk(path) &&
        !m_desktop.messages->AskYesNo(
            m_window, AppTitle,
            QStringLiteral("The file \"%1\" was changed by another program after you opened it.  "
                           "Replace it with your schedule?")
                .arg(QFileInfo(path).fileName()),
            Answer::No))
        return false;
    FileStamp stamp;
    const QString error = ScheduleFile::Write(path, m.strScheduleName, m.appointments, &stamp);
    if (!error.isEmpty()) {
        m_desktop.messages->ShowError(m_window, error);
        return false;
    }
    m_stamp = stamp;
    m.strScheduleFile = path;
    m_usedAFile = true;
    UpdateCaption();
    m.SetModified(false);
    followFile();
    return true;
}

void ScheduleDocument::UpdateCaption()
{
    const qsizetype slash = m.strScheduleFile.lastIndexOf(QLatin1Char('/'));
    QString caption = AppTitle;
    if (slash >= 0) {
        // Qt reads "[*]" in a title as the modified marker and "[*][*]" as the
        // text itself, so a file name shows as it stands.
        caption +=
            QStringLiteral(" - ") + DisplayText::Cut(QStringView(m.strScheduleFile).mid(slash + 1))
                                        .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    }
    m_window->setWindowTitle(caption);
}

void ScheduleDocument::FileNew()
{
    WaitCursor wait(m_window);
    NewSchedule();
}

void ScheduleDocument::FileOpen()
{
    WaitCursor wait(m_window);
    m_dialog.setOption(CommonDialog::OSPFileMustExist, true);
    m_dialog.setOption(CommonDialog::OSPHideNetworkButton, true);
    m_dialog.setOption(CommonDialog::OSPHideReadOnly, true);
    m_dialog.setOption(CommonDialog::OSPPathMustExist, true);
    m_dialog.ShowOpen(m_window, QString(), QString(), strFilterNames, strFilterTypes, 1, DefaultExt,
                      QStringLiteral("Open Schedule"));
    if (CommonDialog::Chosen(m_dialog.OSRPathFile()))
        OpenSchedule(m_dialog.OSRPathFile());
}

bool ScheduleDocument::FileSave()
{
    if (m.strScheduleFile.isEmpty())
        return FileSaveAs();
    WaitCursor wait(m_window);
    return SaveSchedule(m.strScheduleFile);
}

bool ScheduleDocument::FileSaveAs()
{
    WaitCursor wait(m_window);
    m_dialog.setOption(CommonDialog::OSPHideNetworkButton, true);
    m_dialog.setOption(CommonDialog::OSPHideReadOnly, true);
    m_dialog.setOption(CommonDialog::OSPPathMustExist, true);
    m_dialog.setOption(CommonDialog::OSPPromptIfExists, true);
    m_dialog.ShowSave(m_window, m.strScheduleFile, QString(), strFilterNames, strFilterTypes, 1,
                      DefaultExt, QStringLiteral("Save Schedule"));
    return CommonDialog::Chosen(m_dialog.OSRPathFile()) && SaveSchedule(m_dialog.OSRPathFile());
}

void ScheduleDocument::RenameSchedule()
{
    WaitCursor wait(m_window);
    // A name too long to show is offered cut; taken back unchanged, it stays whole.
    const QString shown = DisplayText::Cut(m.strScheduleName);
    const QString answer = SingleLine(m_desktop.messages->InputBox(
        m_window, {QStringLiteral("Enter a new name for this schedule:"),
                   QStringLiteral("Change Name"), shown}));
    if (!answer.isEmpty()) {
        m.SetModified(true);
        if (answer != shown)
            m.strScheduleName = answer;
    }
    showStatus();
}
