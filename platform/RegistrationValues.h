#pragma once

#include <QString>

// The icon path and the open command under which the program registers its file type,
// built from its executable's folder and file name. The command is in the form that
// QProcess::splitCommand reads, so that any folder or file name comes back unchanged.
struct RegistrationValues {
    QString sIconPath;
    QString sOpenCommand;

    // sFolder as QCoreApplication::applicationDirPath(), sExecutable as applicationFilePath().
    static RegistrationValues ForExecutable(const QString &sFolder, const QString &sExecutable);
};
