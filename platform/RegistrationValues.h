#pragma once

#include <QString>

// What the program registers its file type with: the fixed values, and the icon path and
// open command built from its executable's folder and file name. The command is in the
// form that QProcess::splitCommand reads, so that any folder or file name comes back
// unchanged.
struct RegistrationValues {
    static inline const QString Extension = QStringLiteral(".mxt");
    static inline const QString TypeKey = QStringLiteral("MXT2.Schedule");
    static inline const QString TypeName = QStringLiteral("Moxtrel File");
    static inline const QString Verb = QStringLiteral("open");

    QString sIconPath;
    QString sOpenCommand;

    // sFolder as QCoreApplication::applicationDirPath(), sExecutable as applicationFilePath().
    static RegistrationValues forExecutable(const QString &sFolder, const QString &sExecutable);

    // True when the executable was installed with its package: the package's desktop entry
    // lies under the same prefix (<prefix>/bin/moxtrel beside
    // <prefix>/share/applications/org.moxtrel.Moxtrel.desktop).
    static bool isInstalled(const QString &sExecutable);
};
