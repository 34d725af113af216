#include "AppInfo.h"
#include "Clock.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "QtDialogPlatform.h"
#include "QtPrinterDevice.h"
#include "SettingsStore.h"
#include "Shell.h"
#include "frmMain.h"

#include <QApplication>
#include <QPrinter>
#include <QStyleFactory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(AppInfo::Name));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AppInfo::Version));
    // Wayland matches the window to the installed desktop entry by this id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppInfo::Id));
    // Day buttons show their back colour; Fusion draws buttons from the palette.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    SystemClock clock;
    QtMessageBoxes messages;
    // The one printer: the print dialogs set it up and the report prints on it.
    QPrinter printer(QPrinter::HighResolution);
    QtDialogPlatform dialogs(&printer);
    QtPrinterDevice printerDevice(&printer);
    QtSettingsStore settings;
    ProcessShell shell;
    const Desktop desktop{&clock, &messages, &dialogs, &printerDevice, &settings, &shell};

    // The whole text after the program's name is one path: Qt has already
    // taken its own options out, and the rest are joined as they were typed.
    const QString commandLine = app.arguments().mid(1).join(QLatin1Char(' '));

    Module1 m;
    frmMain window(m, desktop, commandLine);
    window.show();
    return app.exec();
}
