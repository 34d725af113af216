#pragma once

#include "Clock.h"
#include "Desktop.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "RecordingDialogPlatform.h"
#include "RecordingPrinter.h"
#include "Shell.h"
#include "frmMain.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

// The main window over stand-ins for the desktop: a fixed clock, message
// boxes and dialogs that tests answer, and a printer that records.
struct MainWindowFixture {
    explicit MainWindowFixture(QDate today = QDate(2001, 8, 14))
        : clock(today)
    {
        window = std::make_unique<frmMain>(m, desktop());
    }

    Desktop desktop()
    {
        Desktop d{&clock, &messages, &dialogs};
        d.shell = &shell;
        d.printer = &printer;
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

    void addAppointment(const QString &time, const QString &name = QStringLiteral("Client"),
                        const QString &note = QString())
    {
        m.appointments.append(name, note, time);
    }

    Module1 m;
    FixedClock clock;
    RecordingMessageBoxes messages;
    RecordingDialogPlatform dialogs;
    RecordingPrinter printer;
    ProcessShell shell;
    std::unique_ptr<frmMain> window;
};
