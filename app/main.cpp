#include "Clock.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "Shell.h"
#include "frmMain.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Day buttons show their back colour; Fusion draws buttons from the palette.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    SystemClock clock;
    QtMessageBoxes messages;
    ProcessShell shell;
    Module1 m;
    Desktop desktop{&clock, &messages};
    desktop.shell = &shell;
    frmMain window(m, desktop);
    window.show();
    return app.exec();
}
