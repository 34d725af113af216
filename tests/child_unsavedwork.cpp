// The main window as the program runs it, for tst_unsavedprocess to end by a signal: the
// questions get their default answers, and with "edit" it adds an appointment once the
// window runs, leaving it unsaved. "save" then saves it; "quit" then closes the window,
// answering Yes to "Abandon file?". It prints what it holds once the window runs and
// "changed" after its change.
//   child_unsavedwork FILE [edit [save|quit]]
#include "EditHistory.h"
#include "ScheduleDocument.h"
#include "TestDesktop.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    MainWindowFixture f(QDate(2003, 7, 1), args.value(0), MainWindowFixture::KeepSettings);
    f.window->show();
    QTimer::singleShot(0, [&] {
        std::printf("ready modified=%d count=%d\n", int(f.m.blnModified),
                    int(f.m.appointments.count()));
        if (args.contains(QStringLiteral("edit"))) {
            f.window->history().addAppointment(
                {QStringLiteral("Unsaved"), QString(), QStringLiteral("07/15/2003 09:30")});
            std::printf("changed\n");
        }
        std::fflush(stdout);
        if (args.contains(QStringLiteral("save")) &&
            f.window->document().fileSave([&] { f.window->close(); }))
            f.window->close();
        if (args.contains(QStringLiteral("quit"))) {
            f.messages.setNextAnswer(Answer::Yes);
            f.window->close();
        }
    });
    return app.exec();
}
