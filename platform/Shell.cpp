#include "Shell.h"

#include <QProcess>
#include <QStandardPaths>

bool ProcessShell::StartDetached(const QString &program, const QStringList &arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

int ProcessShell::Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(60000) ||
        process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

QString ProcessShell::FindExecutable(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}
