#include "RegistrationValues.h"

#include "AppInfo.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

RegistrationValues RegistrationValues::forExecutable(const QString &sFolder,
                                                     const QString &sExecutable)
{
    QString folder = sFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    // A Linux executable has no extension to add or strip: its file name is what runs.
    const QString program = folder + QFileInfo(sExecutable).fileName();

    // A quote in a folder name would end the quoted path early, so it is written as three
    // quotes; any white space, not only a space, needs the quotes to stay one argument.
    QString path = program;
    path.replace(u'"', QStringLiteral("\"\"\""));
    if (std::any_of(program.cbegin(), program.cend(), [](QChar c) { return c.isSpace(); }))
        path = u'"' + path + u'"';
    return {path, path + QStringLiteral(" %1")};
}

bool RegistrationValues::isInstalled(const QString &sExecutable)
{
    // MOXTREL_DATA_FROM_BIN: the install's data folder seen from its program folder. The
    // executable's path has its links resolved, so "bin/.." may be cleaned away as text.
    return QFileInfo::exists(QDir::cleanPath(
        QFileInfo(sExecutable).path() + QStringLiteral("/" MOXTREL_DATA_FROM_BIN "/applications/") +
        QLatin1String(AppInfo::Id) + QStringLiteral(".desktop")));
}
