#include "AppInfo.h"
#include "Clock.h"
#include "CommandLine.h"
#include "Commands.h"
#include "DBusReminderNotifier.h"
#include "Keyring.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "PreferencesStore.h"
#include "QtDialogPlatform.h"
#include "QtPrinterDevice.h"
#include "SettingsStore.h"
#include "Shell.h"
#include "SystemReminderClock.h"
#include "Translations.h"
#include "WindowSystem.h"
#include "frmMain.h"

#include <QApplication>
#include <QPrinter>
#include <QStyleFactory>

namespace {

int runWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Qt has taken its own options out; the rest are ours.
    const CommandLine commandLine = CommandLine::parse(app.arguments());
    SystemClock clock;
    if (!commandLine.error.isEmpty())
        return runCommand(commandLine, QDateTime::currentDateTime());

    Translations::install();
    QCoreApplication::setApplicationName(QString::fromLatin1(AppInfo::Name));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AppInfo::Version));
    // Wayland matches the window to the installed desktop entry by this id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppInfo::Id));
    // Day buttons show their back colour; Fusion draws buttons from the palette.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QtMessageBoxes messages;
    // The one printer: the print dialogs set it up and the report prints on it.
    QPrinter printer(QPrinter::HighResolution);
    QtDialogPlatform dialogs(&printer);
    QtPrinterDevice printerDevice(&printer);
    QtSettingsStore settings;
    ProcessShell shell;
    QtKeychainKeyring keyring;
    QtWindowSystem windows;
    SystemReminderClock reminderClock;
    DBusReminderNotifier notifier;
    const Desktop desktop{&clock, &messages, &dialogs, &printerDevice, &settings,
                          &shell, &windows,  &keyring, &reminderClock, &notifier};

    Module1 m;
    frmMain window(m, desktop, commandLine.file);
    window.show();
    return app.exec();
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char **argv)
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    CommandLine::Needs needs = CommandLine::needsOf(words);
    // Without a display Qt would abort on the window's first step. The command
    // line says so instead; words that are not ours, Qt's own options for the
    // window, are then a usage error.
    if (needs == CommandLine::NeedsWindow && !hasDisplay())
        needs = CommandLine::NeedsNothing;
    if (needs == CommandLine::NeedsWindow)
        return runWindow(argc, argv);

    const QDateTime now = QDateTime::currentDateTime();
    if (needs == CommandLine::NeedsFonts) {
        // The report measures text in real fonts; without a display they come
        // through the offscreen platform.
        if (!hasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        // The printed report speaks the user's language, as Print does.
        Translations::install();
        return runCommand(CommandLine::parse(app.arguments()), now, {&QtPrinterDevice::toPdf});
    }
    QCoreApplication app(argc, argv);
    QtSettingsStore settings;
    QtKeychainKeyring keyring;
    // An event sent by --sync lasts as long as an appointment does in the window.
    PreferencesStore preferences(settings);
    preferences.load();
    return runCommand(CommandLine::parse(app.arguments()), now,
                      {{}, &settings, &keyring, preferences.current().appointmentLength,
                       preferences.current().reminderLead});
}
