#pragma once

#include <QString>

class Shell;

// Registers a file type with the freedesktop desktop in the user's own folders: a
// shared-mime-info package and icon for the type, a desktop entry per verb, and the
// default for "open" in mimeapps.list. A file is written only when its content changes,
// and the desktop's update tools run (through the Shell) only after a file they read
// changed. Create and AddVerb report nothing; Delete raises error 255 "Key Doesn't Exist".
class FileAssociation
{
public:
    explicit FileAssociation(Shell &shell);

    void Create(const QString &sExtension, const QString &sAppKeyName, const QString &sFileTypeName,
                const QString &sIconPath, qint16 intIconIndex);
    // sPath is a command line as QProcess::splitCommand reads it; "%1" stands for the file.
    void AddVerb(const QString &sAppKeyName, const QString &sVerb, const QString &sPath);
    // With a verb, removes that verb only; without, the extension and the whole type.
    void Delete(const QString &sExtension, const QString &sAppKeyName, const QString &sVerb);

    // The MIME type that stands for a type key: "MXT2.Schedule" gives
    // "application/x-mxt2-schedule".
    static QString MimeTypeName(const QString &sAppKeyName);
    // The file name of the desktop entry that AddVerb writes for a verb of a type.
    static QString DesktopEntryName(const QString &sAppKeyName, const QString &sVerb);
    // The Exec value of a desktop entry that runs the command line sPath, quoted and
    // escaped so that the desktop runs exactly the program and arguments it names.
    static QString DesktopExec(const QString &sPath);

private:
    void RunTool(const QString &name, const QString &folder);

    Shell &m_shell;
};
