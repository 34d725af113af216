#pragma once

#include <QString>
#include <QStringList>

// Starting other programs. A program is always started by its path or name
// with its arguments as a list, never through a command shell, so that no
// path or argument can change what runs.
class Shell
{
public:
    virtual ~Shell() = default;
    // Starts a program on its own and does not wait; false when it cannot start.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // Runs a program to its end: its exit code, or -1 when it could not start, did not
    // end normally or was still running after msecs (then it is stopped).
    virtual int run(const QString &program, const QStringList &arguments, int msecs) = 0;
    // The full path of a program found on PATH, or empty text.
    virtual QString findExecutable(const QString &name) = 0;
};

class ProcessShell : public Shell
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
    int run(const QString &program, const QStringList &arguments, int msecs) override;
    QString findExecutable(const QString &name) override;
};
