#pragma once

#include "Desktop.h"
#include "MonthGrid.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QDate;
class QLabel;
class QPushButton;
class CommonDialog;
class DayButton;
class EditHistory;
class frmFind;
class Module1;
class PreferencesStore;
class ScheduleDocument;
class ScheduleExchange;
class ScheduleSync;
class StartupSettings;
class StatusLabel;
class UnsavedCopyWriter;
struct Appointment;

// The main window: the month grid with its month stepping, the toolbar, the
// File, Edit and Help menus and the status line. It wires these to the logic that
// does the work and to the dialogs.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    // commandLine: the path of a schedule to open at start, or empty text.
    frmMain(Module1 &m, const Desktop &desktop, const QString &commandLine = QString(),
            QWidget *parent = nullptr);
    ~frmMain() override;

    // Shows a month, marks its days from the store; the one way to redraw.
    void SetCalendar(qint32 lngMonth, qint32 lngYear);
    // The window's one file and print dialog, whose options last the whole run.
    CommonDialog &commonDialog() { return *m_commonDialog; }
    // The open schedule as a document; tests reach its file work through it.
    ScheduleDocument &document() { return *m_document; }
    EditHistory &history() { return *m_history; }
    UnsavedCopyWriter &unsavedCopy() { return *m_unsavedCopy; }

    // A logout: asks as at exit when the session manager lets the program ask, else
    // keeps a copy of unsaved changes.
    void commitData(bool mayAsk);
    // SIGTERM, SIGHUP, SIGINT: keeps the unsaved changes and the settings, then ends.
    void endOnSignal();

    // The preferences, read at start and changed by Edit Preferences; follow
    // its changed signal.
    PreferencesStore &preferences() { return *m_preferences; }
    ScheduleSync &sync() { return *m_sync; }

public Q_SLOTS:
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileImport_Click();
    void mnuFileExport_Click();
    void mnuFileSyncSettings_Click();
    void mnuFileSyncNow_Click();
    void mnuFilePrintSetup_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    void mnuEditFind_Click();
    void mnuEditPreferences_Click();
    void mnuViewToday_Click();
    void mnuHelpAbout_Click();
    // selectDayPosition: the appointment the chooser selects as it opens; 0 for none.
    void cmdDay_Click(int index, qsizetype selectDayPosition = 0);
    // The day of an appointment found: its month, then the day's chooser on it.
    void showFoundDay(int year, int month, int day, qsizetype dayPosition);
    void cmdLeft_Click();
    void cmdRight_Click();
    void lblStatus_Click();

protected:
    // The day buttons' keys: the arrows, Home, End, PageUp and PageDown move
    // through days and months; Enter opens the day as Space and a click do.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void Form_Load(const QString &commandLine);
    void followReminders();
    // A reminder's "Open": the window comes to the front on the appointment's day.
    void openReminderDay(QDate day, const Appointment &appointment);
    void announceFocusDay();
    void focusGridDay(int day, Qt::FocusReason reason = Qt::OtherFocusReason);
    bool placesWindows() const;
    void placeFind();
    [[nodiscard]] QString saveFindPlace();
    void centreFrame();
    bool Form_Unload();
    bool mayAbandon();
    QString saveSettings();
    void reportSettingsError(const QString &error);

    Module1 &m;
    Desktop m_desktop;
    QWidget *m_client = nullptr;
    std::array<DayButton *, MonthGrid::DayButtons> cmdDay{};
    QLabel *lblMonthYear = nullptr;
    StatusLabel *lblStatus = nullptr;
    QAction *mnuFileSave = nullptr;
    QPushButton *cmdToolbarSave = nullptr;
    QPushButton *cmdLeft = nullptr;
    QPushButton *cmdRight = nullptr;
    frmFind *m_find = nullptr; // made when first asked for
    std::unique_ptr<EditHistory> m_history;
    std::unique_ptr<MonthGrid> m_grid;
    std::unique_ptr<CommonDialog> m_commonDialog;
    std::unique_ptr<ScheduleDocument> m_document;
    std::unique_ptr<ScheduleExchange> m_exchange;
    std::unique_ptr<ScheduleSync> m_sync;
    std::unique_ptr<StartupSettings> m_settings;
    std::unique_ptr<UnsavedCopyWriter> m_unsavedCopy;
    std::unique_ptr<PreferencesStore> m_preferences;
    QString m_startupError; // shown once the window is on screen
    bool m_startupOpenFailed = false;
    QString m_settingsError; // the registration's, shown once the window is on screen
    bool m_settingsErrorTold = false;
    bool m_centreOnShow = false; // no saved position: centre once the frame is known
};
