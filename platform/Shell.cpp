/*
 * Runs other programs through QProcess with their arguments as a list.
 */
#include "Shell.h"

#include <QProcess>
#include <QStandardPaths>

bool ProcessShell::startDetached(const QString &program, const QStringList &arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

int ProcessShell::run(const QString &program, const QStringList &arguments, int msecs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The output is discarded, and the error channel is forwarded to this program's own.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -1;
    if (!process.waitForFinished(msecs)) {
        // A program still running after msecs is killed and waited for before -1 is returned.
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString ProcessShell::findExecutable(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}
