#include "frmMain.h"

#include "AppInfo.h"
#include "Calendar.h"
#include "Clock.h"
#include "CommonDialog.h"
#include "DayButton.h"
#include "EditHistory.h"
#include "FileTypeRegistration.h"
#include "LeftoverCopies.h"
#include "LineShape.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "MonthReport.h"
#include "Pictures.h"
#include "PreferencesStore.h"
#include "ProgramIcon.h"
#include "QuitSignals.h"
#include "ReminderNotifier.h"
#include "ReminderScheduler.h"
#include "ScheduleDocument.h"
#include "ScheduleExchange.h"
#include "ScheduleSync.h"
#include "StartupSettings.h"
#include "StatusLabel.h"
#include "Twips.h"
#include "UnsavedCopy.h"
#include "UnsavedCopyWriter.h"
#include "UnsavedWork.h"
#include "WaitCursor.h"
#include "WindowSystem.h"
#include "frmAbout.h"
#include "frmChoose.h"
#include "frmEditAppt.h"
#include "frmFind.h"
#include "frmPreferences.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <tuple>
#include <utility>

namespace {

// The client area below the menu bar, in twips.
constexpr int ClientWidth = 6612;
constexpr int ClientHeight = 5172;

} // namespace

frmMain::frmMain(Module1 &m, const Desktop &desktop, const QString &commandLine, QWidget *parent)
    : QMainWindow(parent)
    , m(m)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("%1 %2").arg(AppInfo::Name, AppInfo::ShortVersion));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(layoutFont(8));
    m_history = std::make_unique<EditHistory>(m);
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    connect(&m, &Module1::saveCommandsUpdated, this, [this](bool enabled) {
        mnuFileSave->setEnabled(enabled);
        cmdToolbarSave->setEnabled(enabled);
    });
    m_grid = std::make_unique<MonthGrid>(m, *m_desktop.clock, cmdDay, lblMonthYear);
    Form_Load(commandLine);
}

frmMain::~frmMain() = default;

void frmMain::buildControls()
{
    m_client = new QWidget(this);
    m_client->setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    setCentralWidget(m_client);

    // An etched rule under the menu bar, in the palette's shadow and light.
    auto *Line7 = new LineShape(QPalette::Dark, m_client);
    Line7->setObjectName(QStringLiteral("Line7"));
    Twips::place(Line7, 0, 0, 6600, 15);
    auto *Line8 = new LineShape(QPalette::Light, m_client);
    Line8->setObjectName(QStringLiteral("Line8"));
    Twips::place(Line8, 0, 12, 6600, 15);

    // Pictures carry no words: each button has a name for screen readers.
    struct Tool {
        const char *name, *picture, *tip, *spoken;
        int left;
        void (frmMain::*handler)();
    };
    const Tool tools[] = {
        {"cmdToolbarNew", "new", QT_TR_NOOP("Create new schedule"), QT_TR_NOOP("New schedule"), 0,
         &frmMain::mnuFileNew_Click},
        {"cmdToolbarOpen", "open", QT_TR_NOOP("Open schedule"), QT_TR_NOOP("Open schedule"), 360,
         &frmMain::mnuFileOpen_Click},
        {"cmdToolbarSave", "save", QT_TR_NOOP("Save schedule"), QT_TR_NOOP("Save schedule"), 720,
         &frmMain::mnuFileSave_Click},
        {"cmdToolbarPrint", "print", QT_TR_NOOP("Print schedule"), QT_TR_NOOP("Print month"), 1200,
         &frmMain::mnuFilePrint_Click},
        {"cmdToolbarHelp", "help", QT_TR_NOOP("About Moxtrel"), QT_TR_NOOP("About Moxtrel"), 1680,
         &frmMain::mnuHelpAbout_Click},
    };
    for (const Tool &tool : tools) {
        auto *button = new QPushButton(m_client);
        button->setObjectName(QString::fromLatin1(tool.name));
        Pictures::setButtonPicture(button, QLatin1String(tool.picture));
        button->setIconSize(QSize(16, 15));
        button->setToolTip(tr(tool.tip));
        button->setAccessibleName(tr(tool.spoken));
        // Reached by Tab; a click does not take the focus from the grid.
        button->setFocusPolicy(Qt::TabFocus);
        Twips::place(button, tool.left, 60, 372, 372);
        connect(button, &QPushButton::clicked, this, tool.handler);
        if (tool.handler == &frmMain::mnuFileSave_Click)
            cmdToolbarSave = button;
    }

    struct Arrow {
        const char *name, *picture, *tip, *spoken;
        int left;
        void (frmMain::*handler)();
    };
    for (const Arrow &arrow : {Arrow{"cmdLeft", "left", QT_TR_NOOP("Go back one month"),
                                     QT_TR_NOOP("Previous month"), 0, &frmMain::cmdLeft_Click},
                               Arrow{"cmdRight", "right", QT_TR_NOOP("Go forward one month"),
                                     QT_TR_NOOP("Next month"), 6000, &frmMain::cmdRight_Click}}) {
        auto *button = new QPushButton(m_client);
        button->setObjectName(QString::fromLatin1(arrow.name));
        Pictures::setButtonPicture(button, QLatin1String(arrow.picture));
        button->setIconSize(QSize(16, 16));
        button->setToolTip(tr(arrow.tip));
        button->setAccessibleName(tr(arrow.spoken));
        Twips::place(button, arrow.left, 480, 612, 372);
        connect(button, &QPushButton::clicked, this, arrow.handler);
        (arrow.handler == &frmMain::cmdLeft_Click ? cmdLeft : cmdRight) = button;
    }

    lblMonthYear = new QLabel(Calendar::monthTitle(2001, 8), m_client);
    lblMonthYear->setObjectName(QStringLiteral("lblMonthYear"));
    lblMonthYear->setFont(layoutFont(12));
    Twips::place(lblMonthYear, 2640, 480, 1332, 300);
    lblMonthYear->adjustSize();

    // The locale's first day of the week heads the first column.
    int n = 0;
    for (int left : {120, 1080, 2004, 2880, 3960, 5004, 5880}) {
        auto *label = new QLabel(Calendar::columnDayName(n), m_client);
        label->setObjectName(QStringLiteral("Label%1").arg(++n));
        label->move(Twips::toPixels(left), Twips::toPixels(960));
        label->adjustSize();
    }

    n = 0;
    for (int x : {840, 1800, 2760, 3840, 4800, 5640}) {
        auto *line = new LineShape(QPalette::WindowText, m_client);
        line->setObjectName(QStringLiteral("Line%1").arg(++n));
        line->setGeometry(Twips::toPixels(x), Twips::toPixels(960), 1,
                          Twips::toPixels(4800) - Twips::toPixels(960));
    }

    const int columnLeft[] = {180, 1140, 2100, 3120, 4140, 5040, 6000};
    const int rowTop[] = {1320, 1920, 2520, 3120, 3720, 4320};
    for (int i = 0; i < MonthGrid::DayButtons; ++i) {
        auto *button = new DayButton(m_client);
        button->setObjectName(QStringLiteral("cmdDay_%1").arg(i));
        Twips::place(button, columnLeft[i % 7], rowTop[i / 7], 492, 492);
        // Laid out as the source of the two day colours the program uses.
        button->setBackColor(i == 1 ? Module1::HighlightColor : Module1::ButtonFaceColor);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdDay_Click(i); });
        button->installEventFilter(this);
        cmdDay[size_t(i)] = button;
    }

    lblStatus = new StatusLabel(m_client);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setToolTip(tr("Shows current schedule name"));
    Twips::place(lblStatus, 0, 4920, 6612, 252);
    connect(lblStatus, &StatusLabel::clicked, this, &frmMain::lblStatus_Click);
}

void frmMain::buildMenus()
{
    auto add = [this](QMenu *menu, const char *name, const QString &caption,
                      const QKeySequence &shortcut, void (frmMain::*handler)()) {
        QAction *action = menu->addAction(caption, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    QMenu *mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    add(mnuFile, "mnuFileNew", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
        &frmMain::mnuFileNew_Click);
    add(mnuFile, "mnuFileOpen", tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O),
        &frmMain::mnuFileOpen_Click);
    mnuFileSave = add(mnuFile, "mnuFileSave", tr("&Save..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                      &frmMain::mnuFileSave_Click);
    add(mnuFile, "mnuFileSaveAs", tr("Save &As..."), QKeySequence(), &frmMain::mnuFileSaveAs_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
    add(mnuFile, "mnuFileImport", tr("&Import..."), QKeySequence(), &frmMain::mnuFileImport_Click);
    add(mnuFile, "mnuFileExport", tr("&Export..."), QKeySequence(), &frmMain::mnuFileExport_Click);
    add(mnuFile, "mnuFileSyncSettings", tr("S&ync Settings..."), QKeySequence(),
        &frmMain::mnuFileSyncSettings_Click);
    add(mnuFile, "mnuFileSyncNow", tr("Sync &Now"), QKeySequence(Qt::Key_F5),
        &frmMain::mnuFileSyncNow_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBarExchange"));
    add(mnuFile, "mnuFilePrintSetup", tr("Print Set&up..."), QKeySequence(),
        &frmMain::mnuFilePrintSetup_Click);
    add(mnuFile, "mnuFilePrint", tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P),
        &frmMain::mnuFilePrint_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    add(mnuFile, "mnuFileExit", tr("E&xit"), QKeySequence(), &frmMain::mnuFileExit_Click);

    QMenu *mnuEdit = menuBar()->addMenu(tr("&Edit", "The menu"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    QAction *undo = add(mnuEdit, "mnuEditUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                        &frmMain::mnuEditUndo_Click);
    QAction *redo =
        add(mnuEdit, "mnuEditRedo", tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
            &frmMain::mnuEditRedo_Click);
    redo->setShortcuts({redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Each names the step it takes back or does again.
    const QUndoStack *stack = &m_history->stack();
    for (auto [action, verb, named, canChanged, textChanged] :
         {std::tuple(undo, tr("&Undo"),
                     tr("&Undo %1", "The menu item; %1 names the step, such as Add Appointment"),
                     &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged),
          std::tuple(redo, tr("&Redo"),
                     tr("&Redo %1", "The menu item; %1 names the step, such as Add Appointment"),
                     &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged)}) {
        action->setEnabled(false);
        connect(stack, canChanged, action, &QAction::setEnabled);
        connect(stack, textChanged, action,
                [action = action, verb = verb, named = named](const QString &step) {
                    action->setText(step.isEmpty() ? verb : named.arg(step));
                });
    }
    mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuEditBar0"));
    add(mnuEdit, "mnuEditFind", tr("&Find Appointments..."), QKeySequence(Qt::CTRL | Qt::Key_F),
        &frmMain::mnuEditFind_Click);
    mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuEditBarPreferences"));
    add(mnuEdit, "mnuEditPreferences", tr("&Preferences..."), QKeySequence(),
        &frmMain::mnuEditPreferences_Click)
        ->setMenuRole(QAction::PreferencesRole);

    QMenu *mnuView = menuBar()->addMenu(tr("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    add(mnuView, "mnuViewToday", tr("&Today"), QKeySequence(Qt::CTRL | Qt::Key_T),
        &frmMain::mnuViewToday_Click);

    QMenu *mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    add(mnuHelp, "mnuHelpAbout", tr("&About..."), QKeySequence(Qt::Key_F1),
        &frmMain::mnuHelpAbout_Click);

    // The desktop's usual key for quitting, beside the menu's Exit. Desktops
    // without a key of their own for it get Ctrl+Q.
    auto *quit = new QAction(this);
    quit->setObjectName(QStringLiteral("actQuit"));
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    quit->setShortcuts(keys);
    connect(quit, &QAction::triggered, this, &frmMain::mnuFileExit_Click);
    addAction(quit);
}

void frmMain::Form_Load(const QString &commandLine)
{
    m_commonDialog = std::make_unique<CommonDialog>(*m_desktop.dialogs);
    m_preferences = std::make_unique<PreferencesStore>(*m_desktop.settings, this);
    m_preferences->load();
    followReminders();
    m_document = std::make_unique<ScheduleDocument>(m, *m_history, this, *m_grid, lblStatus,
                                                    m_desktop, *m_commonDialog);
    m_exchange = std::make_unique<ScheduleExchange>(
        m, *m_history, this, m_desktop, *m_commonDialog, m_preferences->current(),
        [this] { SetCalendar(m.lngCurMonth, m.lngCurYear); });
    m_sync = std::make_unique<ScheduleSync>(m, *m_history, *m_document, m_desktop,
                                            m_preferences->current(), this);
    m_unsavedCopy = std::make_unique<UnsavedCopyWriter>(m);
    // Told once, and the editing goes on.
    connect(m_unsavedCopy.get(), &UnsavedCopyWriter::failed, this, [this](const QString &error) {
        m_document->showNote(tr("Unsaved changes are not copied for safety: %1").arg(error));
    });
    connect(new QuitSignals(this), &QuitSignals::received, this, &frmMain::endOnSignal);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        commitData(manager.allowsInteraction());
        manager.release();
    });
    m_settings = std::make_unique<StartupSettings>(*m_desktop.settings);
    // Recorded at once, not only at exit: a program killed in its first session
    // still opens, and offers the changes to, the schedule it was on.
    m_document->setFileUsed([this](const QString &path) {
        const QString error = m_settings->saveLastUsed(path);
        if (isVisible())
            reportSettingsError(error);
        else if (m_settingsError.isEmpty())
            m_settingsError = error;
    });
    m.lngDayColor = cmdDay[0]->backColor();
    m.lngTodayColor = cmdDay[1]->backColor();
    cmdDay[1]->setBackColor(m.lngDayColor);
    WaitCursor wait(this);
    m_settingsError = FileTypeRegistration::registerFor(*m_desktop.shell,
                                                        QCoreApplication::applicationFilePath());
    // The client area keeps its laid-out height under the menu bar; the
    // window manager adds its own title bar and borders around it.
    if (placesWindows())
        move(m_settings->mainPosition(size(), &m_centreOnShow));
    m_grid->InitCalendar(m_client->width());
    // The keyboard starts on today, so that Enter opens it rather than the
    // first toolbar button.
    focusGridDay(m_grid->focusDay());

    // Before a schedule is opened: the file it opens may be one to put back.
    offerLeftoverCopies(this, *m_desktop.messages);
    const QString path = commandLine.isEmpty() ? m_settings->lastUsed() : commandLine;
    if (!path.isEmpty())
        m_startupError = m_document->loadSchedule(path);
    m_startupOpenFailed = !m_startupError.isEmpty();
    if (path.isEmpty() || m_startupOpenFailed)
        m_document->NewSchedule();
    offerUnsavedCopies(path, *m_document, *m_unsavedCopy, *m_desktop.messages, this);
    // A file opened later may have a copy too; its next change would write over it.
    m_document->setAfterOpen([this](const QString &opened) {
        offerUnsavedCopy(opened, *m_document, *m_unsavedCopy, *m_desktop.messages, this);
    });
}

// One scheduler for the whole run, told of every change of the schedule, from
// the one that Form_Load opens on, and of every change of the lead.
void frmMain::followReminders()
{
    if (!m_desktop.reminderClock || !m_desktop.notifier)
        return;
    auto *reminders = new ReminderScheduler(*m_desktop.reminderClock, *m_desktop.notifier, this);
    reminders->setLeadMinutes(m_preferences->current().reminderLead);
    connect(m_preferences.get(), &PreferencesStore::changed, reminders,
            [reminders](const Preferences &p) { reminders->setLeadMinutes(p.reminderLead); });
    connect(&m.edits(), &ScheduleEdits::scheduleChanged, reminders,
            [this, reminders](const ScheduleChange &change) {
                reminders->follow(change, m.appointments);
            });
    connect(reminders, &ReminderScheduler::openDayRequested, this, &frmMain::openReminderDay);
    connect(m_desktop.notifier, &ReminderNotifier::unavailable, this,
            [this](const QString &message) { m_document->showNote(message); });
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_centreOnShow) {
        QTimer::singleShot(0, this, &frmMain::centreFrame);
        // Without a window manager, or with one that adds no frame, the frame
        // never grows: from then on, moves are the user's own.
        QTimer::singleShot(2000, this, [this] { m_centreOnShow = false; });
    }
    if (!m_startupError.isEmpty())
        QTimer::singleShot(0, this, [this, error = std::exchange(m_startupError, QString())] {
            m_desktop.messages->showError(this, error);
        });
    if (!m_settingsError.isEmpty())
        QTimer::singleShot(0, this, [this, error = std::exchange(m_settingsError, QString())] {
            reportSettingsError(error);
        });
}

// Told once a run, with the first file and reason: every later save of the
// settings would fail the same way.
void frmMain::reportSettingsError(const QString &error)
{
    if (error.isEmpty() || std::exchange(m_settingsErrorTold, true))
        return;
    m_desktop.messages->showError(
        this, tr("%1 cannot save its settings: the window position, the last schedule "
                 "used and the .mxt file type are not kept. %2")
                  .arg(AppTitle, error));
}

// The frame a window manager adds is known only some time after the window
// shows: the whole frame, title bar included, is centred again once it is.
void frmMain::centreFrame()
{
    const QSize frame = frameGeometry().size();
    move(StartupSettings::centred(frame));
    if (frame != size())
        m_centreOnShow = false;
}

void frmMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_centreOnShow && isVisible())
        centreFrame();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

// Saves the position and the last file, and offers to save unsaved changes.
// False keeps the window open: the user asked to save and no save happened.
bool frmMain::Form_Unload()
{
    WaitCursor wait(this);
    QString settingsError;
    // Where the program cannot place its windows, it cannot tell where they
    // are either: the place saved before is kept for a session that can.
    if (placesWindows() && !isMinimized())
        settingsError = m_settings->saveMainPosition(frameGeometry().topLeft());
    if (m_find) {
        const QString error = saveFindPlace();
        if (settingsError.isEmpty())
            settingsError = error;
    }
    // Here No to "Abandon file?" means save first. A save that waits for its
    // folder keeps the window open and usable, and closes it once it is done.
    if (!mayAbandon() && !m_document->fileSave([this] { close(); }))
        return false;
    const QString error = saveSettings();
    reportSettingsError(settingsError.isEmpty() ? error : settingsError);
    return true;
}

// The question, and the copy of unsaved changes goes with the changes given up.
bool frmMain::mayAbandon()
{
    const bool modified = m.blnModified;
    if (!m_document->mayAbandon())
        return false;
    if (modified)
        m_unsavedCopy->discard();
    return true;
}

// After the question, so that a schedule first saved there opens next time.
// A last file that could not be opened today (a drive not mounted) is kept
// for the next start unless the user went on to another file.
QString frmMain::saveSettings()
{
    if (m_startupOpenFailed && !m_document->usedAFile())
        return QString();
    return m_settings->saveLastUsed(m.strScheduleFile);
}

void frmMain::commitData(bool mayAsk)
{
    if (!isMinimized())
        reportSettingsError(m_settings->saveMainPosition(frameGeometry().topLeft()));
    // The copy first: the session may end the program at any moment from here on.
    m_unsavedCopy->writeNow();
    if (mayAsk && !mayAbandon())
        m_document->fileSave();
    // A copy given up is gone before the session may kill the program.
    m_unsavedCopy->wait();
    reportSettingsError(saveSettings());
}

void frmMain::endOnSignal()
{
    QString keptIn;
    const QString error = m_unsavedCopy->keepAnywhere(&keptIn);
    if (!isMinimized())
        (void)m_settings->saveMainPosition(frameGeometry().topLeft());
    (void)saveSettings();
    // Nobody may be there to see a window: what became of the changes is said where the
    // signal's sender can read it.
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n",
                     qPrintable(tr("%1: the unsaved changes could not be kept anywhere: %2")
                                    .arg(AppTitle, error)));
    else if (!keptIn.isEmpty() && !keptIn.startsWith(UnsavedCopy::folder() + u'/'))
        std::fprintf(stderr, "%s\n",
                     qPrintable(tr("%1: the unsaved changes are kept in \"%2\", as the state "
                                   "folder took no copy; the next start offers them back.")
                                    .arg(AppTitle, keptIn)));
    const int status = error.isEmpty() ? 0 : 1;
    // Ends every event loop, a question's included: none of them may answer Yes.
    QCoreApplication::exit(status);
    // A signal during the questions at start comes before the main event loop,
    // which exit() does not reach: quit it as soon as it runs.
    QMetaObject::invokeMethod(
        qApp, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}

void frmMain::SetCalendar(qint32 lngMonth, qint32 lngYear)
{
    m_grid->SetCalendar(lngMonth, lngYear);
    announceFocusDay();
}

// A screen reader says where the user is: the focused day speaks its own
// name; the arrow buttons describe the day the grid is on.
void frmMain::announceFocusDay()
{
    const QString where = m_grid->dayButtonOf(m_grid->focusDay())->accessibleName();
    cmdLeft->setAccessibleDescription(where);
    cmdRight->setAccessibleDescription(where);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<DayButton *>(watched);
    if (!button || (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn))
        return QMainWindow::eventFilter(watched, event);
    const int day = button->text().toInt();
    if (event->type() == QEvent::FocusIn) {
        m_grid->setFocusDay(day);
        announceFocusDay();
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const QDate from(m.lngCurYear, m.lngCurMonth, day);
    QDate to;
    switch (key->key()) {
    case Qt::Key_Left:
        to = from.addDays(-1);
        break;
    case Qt::Key_Right:
        to = from.addDays(1);
        break;
    case Qt::Key_Up:
        to = from.addDays(-7);
        break;
    case Qt::Key_Down:
        to = from.addDays(7);
        break;
    case Qt::Key_Home:
        to = QDate(from.year(), from.month(), 1);
        break;
    case Qt::Key_End:
        to = QDate(from.year(), from.month(), from.daysInMonth());
        break;
    case Qt::Key_PageUp:
        to = from.addMonths(-1);
        break;
    case Qt::Key_PageDown:
        to = from.addMonths(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button->click();
        return true;
    default:
        return false;
    }
    if (!to.isValid())
        return true;
    if (to.month() != m.lngCurMonth || to.year() != m.lngCurYear) {
        WaitCursor wait(this);
        // Drawn anew, the grid hides the focused day, and Qt would pass the
        // focus on to the next control, which a screen reader would speak.
        button->clearFocus();
        SetCalendar(to.month(), to.year());
    }
    focusGridDay(to.day(), Qt::TabFocusReason);
    return true;
}

// The grid's Tab stop moves to the day and takes the keyboard, at once when
// the window is active, else when it next is.
void frmMain::focusGridDay(int day, Qt::FocusReason reason)
{
    m_grid->setFocusDay(day);
    m_grid->dayButtonOf(m_grid->focusDay())->setFocus(reason);
    announceFocusDay();
}

void frmMain::cmdRight_Click()
{
    WaitCursor wait(this);
    if (m.lngCurMonth == 12)
        SetCalendar(1, m.lngCurYear + 1);
    else
        SetCalendar(m.lngCurMonth + 1, m.lngCurYear);
}

void frmMain::cmdLeft_Click()
{
    WaitCursor wait(this);
    if (m.lngCurMonth == 1)
        SetCalendar(12, m.lngCurYear - 1);
    else
        SetCalendar(m.lngCurMonth - 1, m.lngCurYear);
}

void frmMain::mnuFileExit_Click()
{
    close();
}

void frmMain::mnuFileNew_Click()
{
    m_document->fileNew();
}

void frmMain::mnuFileOpen_Click()
{
    m_document->fileOpen();
}

void frmMain::mnuFileSave_Click()
{
    const auto saved = [this] { m_sync->scheduleSaved(); };
    if (m_document->fileSave(saved))
        saved();
}

void frmMain::mnuFileSaveAs_Click()
{
    const auto saved = [this] { m_sync->scheduleSaved(); };
    if (m_document->fileSaveAs(saved))
        saved();
}

void frmMain::mnuFileImport_Click()
{
    m_exchange->fileImport();
}

void frmMain::mnuFileExport_Click()
{
    m_exchange->fileExport();
}

void frmMain::mnuFileSyncSettings_Click()
{
    m_sync->showSettings();
}

void frmMain::mnuFileSyncNow_Click()
{
    m_sync->syncNow();
}

void frmMain::mnuFilePrintSetup_Click()
{
    WaitCursor wait(this);
    m_commonDialog->ShowPrintSetup(this);
}

void frmMain::mnuFilePrint_Click()
{
    WaitCursor wait(this);
    if (!m_commonDialog->ShowPrint(this))
        return;
    const QString error = MonthReport(m.strScheduleName, m.appointments, m.lngCurYear,
                                      m.lngCurMonth, *m_desktop.printer)
                              .printMonth();
    if (!error.isEmpty())
        m_desktop.messages->showError(this, error);
}

void frmMain::mnuHelpAbout_Click()
{
    frmAbout about(m_desktop, this);
    about.exec();
}

void frmMain::mnuEditUndo_Click()
{
    WaitCursor wait(this);
    m_history->stack().undo();
    SetCalendar(m.lngCurMonth, m.lngCurYear);
}

void frmMain::mnuEditRedo_Click()
{
    WaitCursor wait(this);
    m_history->stack().redo();
    SetCalendar(m.lngCurMonth, m.lngCurYear);
}

void frmMain::mnuEditFind_Click()
{
    if (!m_find) {
        m_find = new frmFind(m, *m_desktop.clock, this);
        connect(m_find, &frmFind::dayChosen, this, &frmMain::showFoundDay);
        placeFind();
    }
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
    m_find->focusSearch();
}

// Without a window system of its own, the one Qt runs on.
bool frmMain::placesWindows() const
{
    return m_desktop.windows ? m_desktop.windows->placesWindows()
                             : QtWindowSystem().placesWindows();
}

// Find stays above the main window and must not hide the calendar: it opens
// beside it, in the size and place it had last; where the windows cannot be
// placed, in its last size wherever the desktop puts it.
void frmMain::placeFind()
{
    m_find->resize(m_settings->findSize(m_find->size()));
    if (!placesWindows())
        return;
    // Find's frame is known only once it shows; the main window's is alike.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QSize frameSize = m_find->size().grownBy(frame);
    if (const std::optional<QPoint> saved = m_settings->findPosition(frameSize)) {
        m_find->move(*saved);
        return;
    }
    const QRect place =
        StartupSettings::beside(outer, frameSize, frameSize / 2, screen()->availableGeometry());
    m_find->move(place.topLeft());
    m_find->resize(place.size().shrunkBy(frame));
}

QString frmMain::saveFindPlace()
{
    const QString error = m_settings->saveFindSize(m_find->size());
    if (!error.isEmpty() || !placesWindows())
        return error;
    return m_settings->saveFindPosition(m_find->frameGeometry().topLeft());
}

void frmMain::mnuEditPreferences_Click()
{
    frmPreferences preferences(m_preferences->current(), *m_desktop.messages, this);
    if (preferences.exec() != QDialog::Accepted)
        return;
    WaitCursor wait(this);
    if (const QString error = m_preferences->save(preferences.preferences()); !error.isEmpty())
        m_desktop.messages->showError(
            this, tr("%1 cannot save its preferences: they hold until %1 closes. %2")
                      .arg(AppTitle, error));
}

void frmMain::mnuViewToday_Click()
{
    const QDate today = m_desktop.clock->today();
    if (today.month() != m.lngCurMonth || today.year() != m.lngCurYear) {
        WaitCursor wait(this);
        SetCalendar(today.month(), today.year());
    }
    focusGridDay(today.day(), Qt::ShortcutFocusReason);
}

void frmMain::showFoundDay(int year, int month, int day, qsizetype dayPosition)
{
    SetCalendar(month, year);
    // The keyboard goes on from the day shown, once the dialogs have closed.
    focusGridDay(day);
    cmdDay_Click(day + m.lngDayOffset, dayPosition);
}

void frmMain::cmdDay_Click(int index, qsizetype selectDayPosition)
{
    m.lngSelDay = cmdDay[size_t(index)]->text().toInt();
    {
        frmChoose chooser(
            m, *m_history, *m_desktop.messages,
            [this](qint32 month, qint32 year) { SetCalendar(month, year); }, this,
            selectDayPosition);
        chooser.exec();
    }
    if (m.lngSelDay == 0)
        return;
    QDate booked;
    {
        frmEditAppt editor(m, *m_history, m_preferences->current(), *m_desktop.messages, this);
        if (editor.exec() == QDialog::Accepted)
            booked = editor.apptDate();
    }
    if (m.lngSelDay == 0)
        return;
    // An appointment moved to another month is shown there.
    if (booked.isValid() && (booked.month() != m.lngCurMonth || booked.year() != m.lngCurYear)) {
        SetCalendar(booked.month(), booked.year());
        m_grid->setFocusDay(booked.day());
        announceFocusDay();
    } else {
        SetCalendar(m.lngCurMonth, m.lngCurYear);
    }
}

// A dialog of the window that is open keeps the user's unfinished work in
// it: it comes to the front instead of the day.
void frmMain::openReminderDay(QDate day, const Appointment &appointment)
{
    // Back as it was before it was minimized, maximized or not.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    showFoundDay(day.year(), day.month(), day.day(),
                 ReminderScheduler::dayPositionOf(m.appointments, day, appointment));
}

void frmMain::lblStatus_Click()
{
    m_document->renameSchedule();
}
