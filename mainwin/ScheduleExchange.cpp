#include "ScheduleExchange.h"

#include "Clock.h"
#include "CommonDialog.h"
#include "ICalendarImport.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "SameFile.h"
#include "ScheduleExport.h"
#include "WaitCursor.h"

#include <QDir>
#include <QFileInfo>

namespace {

void showSummary(MessageBoxes &messages, QWidget *window, const QString &text)
{
    messages.MsgBox(window, {AppTitle, text, MessageRequest::OkOnly, Answer::Ok});
}

} // namespace

ScheduleExchange::ScheduleExchange(Module1 &m, QWidget *window, const Desktop &desktop,
                                   CommonDialog &dialog, std::function<void()> redraw)
    : m(m)
    , m_window(window)
    , m_desktop(desktop)
    , m_dialog(dialog)
    , m_redraw(std::move(redraw))
{}

void ScheduleExchange::FileImport()
{
    WaitCursor wait(m_window);
    // The same options as File Open; they stay set on the dialog as its do.
    m_dialog.setOpenOptions();
    m_dialog.ShowOpen(m_window, QString(), QString(),
                      {1, {QStringLiteral("iCalendar (*.ics)"), QStringLiteral("All Files (*.*)")}},
                      {1, {QStringLiteral("*.ics"), QStringLiteral("*.*")}}, 1,
                      QStringLiteral(".ics"), QStringLiteral("Import Events"));
    const QString path = m_dialog.OSRPathFile();
    if (!CommonDialog::Chosen(path))
        return;
    // Read into a copy: the schedule changes only through its edits.
    AppointmentStore read = m.appointments;
    const ImportResult result = ICalendarImport::Read(
        path, read, {ICalendarImport::defaultUntil(m_desktop.clock->today())});
    if (!result.error.isEmpty()) {
        m_desktop.messages->ShowError(m_window, result.error);
        return;
    }
    if (result.added > 0) {
        AppointmentStore added;
        for (qsizetype i = m.appointments.count() + 1; i <= read.count(); ++i) {
            const Appointment a = read.at(i);
            added.append(a.clientName, a.note, a.apptTime);
        }
        m.edits().addMany(added);
        m_redraw();
    }
    showSummary(*m_desktop.messages, m_window, result.Summary(QFileInfo(path).fileName()));
}

void ScheduleExchange::FileExport()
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
    m_dialog.ShowSave(m_window, suggested, QString(),
                      {1, {QStringLiteral("iCalendar (*.ics)"), QStringLiteral("CSV (*.csv)")}},
                      {1, {QStringLiteral("*.ics"), QStringLiteral("*.csv")}}, 1,
                      QStringLiteral(".ics"), QStringLiteral("Export Schedule"));
    const QString path = m_dialog.OSRPathFile();
    if (!CommonDialog::Chosen(path))
        return;
    if (IsSameFile(path, m.strScheduleFile)) {
        m_desktop.messages->ShowError(
            m_window,
            QStringLiteral("Cannot export to \"%1\": it is the file of the open schedule, "
                           "which the export would replace. Choose another name.")
                .arg(path));
        return;
    }
    // A name that ends in neither .ics nor .csv gets iCalendar, the default.
    const ScheduleExport::Format format =
        ScheduleExport::FormatOfPath(path) == ScheduleExport::Format::Csv
            ? ScheduleExport::Format::Csv
            : ScheduleExport::Format::ICalendar;
    const ExportResult result =
        ScheduleExport::Write(path, format, m.strScheduleName, m.appointments);
    if (!result.error.isEmpty())
        m_desktop.messages->ShowError(m_window, result.error);
    else
        showSummary(*m_desktop.messages, m_window, result.Summary(QFileInfo(path).fileName()));
}
