// For tests of a save cut short: saves a schedule as the program does, and
// stops at a named step of the save, saying "stopped", until it is killed.
// Arguments: the schedule file, the number of appointments, the step.
// Run as root, it first becomes an ordinary user, so that folder modes apply.
#include "SafeSave.h"
#include "ScheduleFile.h"

#include <QCoreApplication>

#include <cstdio>

#include <unistd.h>

namespace {

QByteArray stopAt;

void stopHere(const char *step)
{
    if (stopAt != step)
        return;
    std::puts("stopped");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        return 3;
    stopAt = args[3].toUtf8();
    SafeSave::setStepHook(stopHere);
    AppointmentStore store;
    for (int i = 0; i < args[2].toInt(); ++i)
        store.append(QStringLiteral("New client %1").arg(i), QStringLiteral("A note"),
                     QStringLiteral("07/15/2003 09:30"));
    const QString error = ScheduleFile::write(args[1], QStringLiteral("New"), store);
    std::puts(error.isEmpty() ? "saved" : qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}
