#pragma once

#include <QString>

class Shell;

// Registers a file type with the freedesktop desktop in the user's own folders: a
// shared-mime-info package and icon for the type, a desktop entry per verb, and "open"
// listed in mimeapps.list (the default unless the user chose another program). A file is
// written only when its content changes, and the desktop's update tools run (through the
// Shell, a few seconds at most each) only after a file they read changed. Create and
// AddVerb report nothing; Delete raises error 255 "Key Doesn't Exist". Files are
// written through SafeSave; the first one that could not be written is kept in error().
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

    // "Cannot save "<file>": <reason>." for the first file that could not be
    // written, or empty text.
    QString error() const { return m_error; }

    // The MIME type that stands for a type key: "MXT2.Schedule" gives
    // "application/x-mxt2-schedule".
    static QString mimeTypeName(const QString &sAppKeyName);
    // The freedesktop icon name of the type, also the stem of the files written for it.
    static QString iconName(const QString &sAppKeyName);
    // The shared-mime-info package that Create writes for the type; a package installed
    // for every user is made by the same function.
    static QByteArray mimePackage(const QString &sExtension, const QString &sAppKeyName,
                                  const QString &sFileTypeName);
    // The file name of the desktop entry that AddVerb writes for a verb of a type.
    static QString desktopEntryName(const QString &sAppKeyName, const QString &sVerb);
    // The Exec value of a desktop entry that runs the command line sPath, quoted and
    // escaped so that the desktop runs exactly the program and arguments it names.
    static QString desktopExec(const QString &sPath);

private:
    void runTool(const QString &name, const QString &folder);

    Shell &m_shell;
    QString m_error;
};
