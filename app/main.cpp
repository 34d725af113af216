#include "Clock.h"
#include "MessageBoxes.h"
#include "Module1.h"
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
    Module1 m;
    frmMain window(m, Desktop{&clock, &messages});
    window.show();
    return app.exec();
}
