#include "ScheduleExchange.h"

#include "Clock.h"
#include "CommonDialog.h"
#include "EditHistory.h"
#include "ICalendarImport.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "Preferences.h"
#include "SameFile.h"
#include "ScheduleExport.h"
#include "WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace {

void showSummary(MessageBoxes &messages, QWidget *window, const QString &text)
{
    messages.msgBox(window, {AppTitle, text, MessageRequest::OkOnly, Answer::Ok});
}

// An import on a thread of its own, which owns all it touches: Cancel then
// returns at once even while a folder that no longer answers holds the
// thread, which is left to end on its own and its result dropped.
struct ImportJob {
    std::atomic<int> permille{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    ImportResult result; // set before finished
};

// What importing the file would add to a copy of the store, worked out away
// from the window, which meanwhile shows the progress with a Cancel button;
// nothing when the user cancelled.
std::optional<ImportResult> readWithProgress(QWidget *window, const QString &path,
                                             const AppointmentStore &store,
                                             const ICalendarImport::Options &options)
{
    auto job = std::make_shared<ImportJob>();
    std::thread([job, path, store, options] {
        job->result = ICalendarImport::readNew(path, store, options, [&job = *job](int permille) {
            job.permille = permille;
            return !job.cancelled;
        });
        job->finished = true;
    }).detach();

    QProgressDialog progress(QCoreApplication::translate("ScheduleExchange", "Importing \"%1\"...")
                                 .arg(QFileInfo(path).fileName()),
                             QCoreApplication::translate("ScheduleExchange", "Cancel"), 0, 1000,
                             window);
    progress.setObjectName(QStringLiteral("importProgress"));
    progress.setWindowTitle(AppTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.show();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (job->finished)
            loop.quit();
        else
            progress.setValue(job->permille);
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        job->cancelled = true;
        loop.quit();
    });
    poll.start(50);
    loop.exec();
    if (job->cancelled)
        return std::nullopt;
    return std::move(job->result);
}

} // namespace

ScheduleExchange::ScheduleExchange(Module1 &m, EditHistory &history, QWidget *window,
                                   const Desktop &desktop, CommonDialog &dialog,
                                   const Preferences &preferences,
                                   std::function<void()> redraw)
    : m(m)
    , m_history(history)
    , m_window(window)
    , m_desktop(desktop)
    , m_dialog(dialog)
    , m_preferences(preferences)
    , m_redraw(std::move(redraw))
{}

void ScheduleExchange::fileImport()
{
    WaitCursor wait(m_window);
    // The same options as File Open; they stay set on the dialog as its do.
    m_dialog.setOpenOptions();
    m_dialog.ShowOpen(m_window, QString(), CommonDialog::startFolder(m.strScheduleFile),
                      {1,
                       {QStringLiteral("iCalendar (*.ics)"),
                        QCoreApplication::translate("ScheduleExchange", "All Files (*.*)")}},
                      {1, {QStringLiteral("*.ics"), QStringLiteral("*.*")}}, 1,
                      QStringLiteral(".ics"),
                      QCoreApplication::translate("ScheduleExchange", "Import Events"));
    const QString path = m_dialog.OSRPathFile();
    if (!CommonDialog::chosen(path))
        return;
    // The schedule changes here, on the window's thread, through its edits,
    // and only once the import was read whole.
    const std::optional<ImportResult> result = readWithProgress(
        m_window, path, m.appointments,
        {ICalendarImport::defaultUntil(m_desktop.clock->today()), m.edits().timeZone()});
    if (!result)
        return;
    if (!result->error.isEmpty()) {
        m_desktop.messages->showError(m_window, result->error);
        return;
    }
    if (result->added > 0) {
        m_history.import(result->toAdd);
        m_redraw();
    }
    showSummary(*m_desktop.messages, m_window, result->summary(QFileInfo(path).fileName()));
}

void ScheduleExchange::fileExport()
{
    WaitCursor wait(m_window);
    // The same options as File Save As.
    m_dialog.setSaveOptions();
    // Named after the schedule's file, beside it.
    const QString suggested = m.strScheduleFile.isEmpty()
                                  ? QString()
                                  : QFileInfo(m.strScheduleFile)
                                        .dir()
                                        .filePath(QFileInfo(m.strScheduleFile).completeBaseName() +
                                                  QStringLiteral(".ics"));
    m_dialog.ShowSave(m_window, suggested, CommonDialog::startFolder(m.strScheduleFile),
                      {1, {QStringLiteral("iCalendar (*.ics)"), QStringLiteral("CSV (*.csv)")}},
                      {1, {QStringLiteral("*.ics"), QStringLiteral("*.csv")}}, 1,
                      QStringLiteral(".ics"),
                      QCoreApplication::translate("ScheduleExchange", "Export Schedule"));
    const QString path = m_dialog.OSRPathFile();
    if (!CommonDialog::chosen(path))
        return;
    if (isSameFile(path, m.strScheduleFile)) {
        m_desktop.messages->showError(
            m_window,
            QCoreApplication::translate(
                "ScheduleExchange", "Cannot export to \"%1\": it is the file of the open schedule, "
                                    "which the export would replace. Choose another name.")
                .arg(path));
        return;
    }
    // A name that ends in neither .ics nor .csv gets iCalendar, the default.
    const ScheduleExport::Format format =
        ScheduleExport::formatOfPath(path) == ScheduleExport::Format::Csv
            ? ScheduleExport::Format::Csv
            : ScheduleExport::Format::ICalendar;
    ICalendarOptions options;
    options.minutes = m_preferences.appointmentLength;
    options.timeZone = m.edits().timeZone();
    const ExportResult result =
        ScheduleExport::write(path, format, m.strScheduleName, m.appointments, options);
    if (!result.error.isEmpty())
        m_desktop.messages->showError(m_window, result.error);
    else
        showSummary(*m_desktop.messages, m_window, result.summary(QFileInfo(path).fileName()));
}
