#pragma once

#include "DialogPlatform.h"

#include <QString>
#include <QStringList>

class QWidget;

// An array of text with the index of its first value, so that arrays of the
// same size but different bounds can be told apart.
struct TextArray {
    int lowerBound = 1;
    QStringList values;
    int upperBound() const { return lowerBound + int(values.size()) - 1; }
};

// The file-open, file-save, print and print-setup dialogs behind option bits
// that stay set until written false, four Show methods and the results of the
// last file dialog. A cancelled file dialog leaves ErrorResult in every text
// result; filter arrays of different bounds raise error 1000.
class CommonDialog
{
public:
    enum Option : quint32 {
        OSPCheckReadOnly = OFN_READONLY,
        OSPPromptIfExists = OFN_OVERWRITEPROMPT,
        OSPHideReadOnly = OFN_HIDEREADONLY,
        OSPPreserveCurrentDirectory = OFN_NOCHANGEDIR,
        OSPNoValidate = OFN_NOVALIDATE,
        OSPPathMustExist = OFN_PATHMUSTEXIST,
        OSPFileMustExist = OFN_FILEMUSTEXIST,
        OSPPromptCreateIfNotExists = OFN_CREATEPROMPT,
        OSPIgnoreSharing = OFN_SHAREAWARE,
        OSPNoTestFile = OFN_NOTESTFILECREATE,
        OSPHideNetworkButton = OFN_NONETWORKBUTTON,
        OSPReturnShortcutFile = OFN_NODEREFERENCELINKS,
    };

    // What every text result holds after a cancelled or failed file dialog.
    static inline const QString ErrorResult = QStringLiteral("Error");
    // True when a file dialog's result names a file: neither ErrorResult nor empty.
    static bool chosen(const QString &result) { return !result.isEmpty() && result != ErrorResult; }

    explicit CommonDialog(DialogPlatform &platform);

    bool option(Option option) const { return (m_lngFileFlags & option) != 0; }
    void setOption(Option option, bool value);
    // The options every file-open dialog of the program sets: the file and its
    // folder must exist; no network button, no read-only box.
    void setOpenOptions();
    // Those of every file-save dialog: the folder must exist, and writing over
    // a file is asked first; no network button, no read-only box.
    void setSaveOptions();
    // The folder every file dialog of the program opens in: that of the open
    // schedule's file, else the user's documents folder, else the home folder.
    static QString startFolder(const QString &scheduleFile);
    quint32 lngFileFlags() const { return m_lngFileFlags; }

    // True when the user chose a file. Throws RaisedError 1000 when the
    // filter arrays' bounds differ; nothing is shown then.
    bool ShowOpen(QWidget *frmObject, const QString &strDefaultFileName,
                  const QString &strDefaultFolder, const TextArray &strFilterNames,
                  const TextArray &strFilterTypes, qint16 intFilterIndex,
                  const QString &strDefaultExt, const QString &strDialogTitle);
    bool ShowSave(QWidget *frmObject, const QString &strDefaultFileName,
                  const QString &strDefaultFolder, const TextArray &strFilterNames,
                  const TextArray &strFilterTypes, qint16 intFilterIndex,
                  const QString &strDefaultExt, const QString &strDialogTitle);
    // True only when the dialog confirmed; the results are left alone.
    bool ShowPrint(QWidget *frmObject);
    bool ShowPrintSetup(QWidget *frmObject);

    QString OSRPathFile() const { return m_OSRPathFile; }
    QString OSRPath() const { return m_OSRPath; }
    QString OSRFile() const { return m_OSRFile; }
    QString OSRExtension() const { return m_OSRExtension; }
    QString OSR83PathFile() const { return m_OSR83PathFile; }
    QString OSR83File() const { return m_OSR83File; }
    bool OSRReadOnly() const { return m_OSRReadOnly; }

private:
    enum class FileDialog { Open, Save };
    bool showFile(FileDialog kind, QWidget *frmObject, const QString &strDefaultFileName,
                  const QString &strDefaultFolder, const TextArray &strFilterNames,
                  const TextArray &strFilterTypes, qint16 intFilterIndex,
                  const QString &strDefaultExt, const QString &strDialogTitle);
    bool showPrintDialog(QWidget *frmObject, quint32 flags);

    DialogPlatform &m_platform;
    quint32 m_lngFileFlags = 0;
    QString m_OSRPathFile;
    QString m_OSRPath;
    QString m_OSRFile;
    QString m_OSRExtension;
    QString m_OSR83PathFile;
    QString m_OSR83File;
    bool m_OSRReadOnly = false;
};
