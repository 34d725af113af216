#pragma once

#include "Desktop.h"
#include "FixedClock.h"
#include "ManualReminderClock.h"
#include "Module1.h"
#include "NamedWindowSystem.h"
#include "RecordingDialogPlatform.h"
#include "RecordingMessageBoxes.h"
#include "RecordingPrinter.h"
#include "RecordingReminderNotifier.h"
#include "SettingsStore.h"
#include "Shell.h"
#include "frmMain.h"

#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

// The main window over stand-ins for the desktop: a fixed clock, message
// boxes and dialogs that tests answer, a printer and reminders that record,
// and the reminders' clock at 8 AM on that day, moved by the test.
struct MainWindowFixture {
    // Settings left by an earlier window of the same test program are cleared
    // unless the test asks to start from them.
    enum Settings { FreshSettings, KeepSettings };

    // platformName: the window system the program is told it runs on; empty
    // for the one the test runs on.
    explicit MainWindowFixture(QDate today = QDate(2001, 8, 14),
                               const QString &commandLine = QString(),
                               Settings settingsAtStart = FreshSettings,
                               const QString &platformName = QString())
        : clock(today)
        , reminderClock(QDateTime(today, QTime(8, 0)))
        , notifier(reminderClock)
    {
        if (settingsAtStart == FreshSettings)
            QSettings(AppTitle, AppTitle).clear();
        if (!platformName.isEmpty())
            windows.setPlatformName(platformName);
        window = std::make_unique<frmMain>(m, desktop(), commandLine);
    }

    Desktop desktop()
    {
        Desktop d{&clock, &messages, &dialogs};
        d.shell = &shell;
        d.printer = &printer;
        d.settings = &settings;
        d.windows = &windows;
        d.reminderClock = &reminderClock;
        d.notifier = &notifier;
        return d;
    }

    QPushButton *day(int index) const
    {
        return window->findChild<QPushButton *>(QStringLiteral("cmdDay_%1").arg(index));
    }
    template <typename T = QPushButton> T *control(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QAction *action(const char *name) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }
    void click(const char *name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

    // Appointments and a name put in place as if read with the schedule: the
    // unsaved-changes flag stays as it was.
    void addAppointment(const QString &time, const QString &name = QStringLiteral("Client"),
                        const QString &note = QString())
    {
        AppointmentStore one;
        one.append(name, note, time);
        addAppointments(one);
    }
    void addAppointments(const AppointmentStore &added)
    {
        const bool modified = m.blnModified;
        m.edits().addMany(added);
        m.setModified(modified);
    }
    void setScheduleName(const QString &name)
    {
        const bool modified = m.blnModified;
        m.edits().rename(name);
        m.setModified(modified);
    }

    Module1 m;
    FixedClock clock;
    ManualReminderClock reminderClock;
    RecordingReminderNotifier notifier;
    RecordingMessageBoxes messages;
    RecordingDialogPlatform dialogs;
    RecordingPrinter printer;
    ProcessShell shell;
    QtSettingsStore settings;
    NamedWindowSystem windows;
    std::unique_ptr<frmMain> window;
};
