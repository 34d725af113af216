/*
 * Runs file open, file save and print dialogs through a DialogPlatform: a record is filled from
 * the arguments and from the flags setOption collected, and the chosen file is read back into the
 * result members. Options set before ShowOpen or ShowSave apply to it and stay set for later
 * calls. On a cancelled file dialog every result string is ErrorResult.
 */
#include "CommonDialog.h"

#include "RaisedError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The separator and terminator character in every string the record carries.
const QChar Nul(0);

QString nuls(int count)
{
    return QString(count, Nul);
}

} // namespace

// Holds the platform by reference, so it must outlive this dialog.
CommonDialog::CommonDialog(DialogPlatform &platform)
    : m_platform(platform)
{}

void CommonDialog::setOpenOptions()
{
    setOption(OSPFileMustExist, true);
    setOption(OSPHideNetworkButton, true);
    setOption(OSPHideReadOnly, true);
    setOption(OSPPathMustExist, true);
}

void CommonDialog::setSaveOptions()
{
    setOption(OSPHideNetworkButton, true);
    setOption(OSPHideReadOnly, true);
    setOption(OSPPathMustExist, true);
    setOption(OSPPromptIfExists, true);
}

// From the path alone: a folder on a mount that hangs must not hang the
// window before the dialog even opens.
QString CommonDialog::startFolder(const QString &scheduleFile)
{
    // A known schedule file opens the dialog in its own folder.
    if (!scheduleFile.isEmpty())
        return QFileInfo(scheduleFile).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty or missing documents location falls back to the home folder.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Each option is a bit in the flags that showFile copies into every record.
void CommonDialog::setOption(Option option, bool value)
{
    if (value)
        m_lngFileFlags |= option;
    else
        m_lngFileFlags &= ~quint32(option);
}

bool CommonDialog::ShowOpen(QWidget *frmObject, const QString &strDefaultFileName,
                            const QString &strDefaultFolder, const TextArray &strFilterNames,
                            const TextArray &strFilterTypes, qint16 intFilterIndex,
                            const QString &strDefaultExt, const QString &strDialogTitle)
{
    return showFile(FileDialog::Open, frmObject, strDefaultFileName, strDefaultFolder,
                    strFilterNames, strFilterTypes, intFilterIndex, strDefaultExt, strDialogTitle);
}

bool CommonDialog::ShowSave(QWidget *frmObject, const QString &strDefaultFileName,
                            const QString &strDefaultFolder, const TextArray &strFilterNames,
                            const TextArray &strFilterTypes, qint16 intFilterIndex,
                            const QString &strDefaultExt, const QString &strDialogTitle)
{
    return showFile(FileDialog::Save, frmObject, strDefaultFileName, strDefaultFolder,
                    strFilterNames, strFilterTypes, intFilterIndex, strDefaultExt, strDialogTitle);
}

bool CommonDialog::showFile(FileDialog kind, QWidget *frmObject, const QString &strDefaultFileName,
                            const QString &strDefaultFolder, const TextArray &strFilterNames,
                            const TextArray &strFilterTypes, qint16 intFilterIndex,
                            const QString &strDefaultExt, const QString &strDialogTitle)
{
    // Names and patterns must pair one for one with equal bounds, or RaisedError 1000 names the
    // public call that failed.
    if (strFilterNames.lowerBound != strFilterTypes.lowerBound ||
        strFilterNames.upperBound() != strFilterTypes.upperBound())
        throw RaisedError(
            1000,
            kind == FileDialog::Open ? QStringLiteral("ShowOpen") : QStringLiteral("ShowSave"),
            QStringLiteral("The boundaries and sizes of the Filter arrays must be the same."));

    QString filter;
    // Each pair becomes name, NUL, pattern, NUL, and the record adds one NUL to end the list:
    // "Text" and "*.txt" give "Text NUL *.txt NUL NUL".
    for (qsizetype i = 0; i < strFilterNames.values.size(); ++i)
        filter += strFilterNames.values[i] + Nul + strFilterTypes.values[i] + Nul;

    OpenFileNameRecord record;
    record.structSize = 76;
    record.owner = frmObject;
    record.filter = filter + Nul;
    record.filterIndex = intFilterIndex;
    // The default name is padded with spaces and two NULs; maxFile is that whole length, the room
    // the platform gets for the path.
    record.file = strDefaultFileName + QString(1024, QLatin1Char(' ')) + nuls(2);
    record.maxFile = int(record.file.size());
    record.defExt = strDefaultExt + nuls(2);
    // A leading NUL makes the title read as empty to the platform.
    record.fileTitle = Nul + QString(512, QLatin1Char(' ')) + nuls(2);
    record.maxFileTitle = int(record.fileTitle.size());
    record.initialDir = strDefaultFolder + nuls(2);
    record.title = strDialogTitle;
    record.flags = m_lngFileFlags;

    const bool chosen = kind == FileDialog::Open ? m_platform.GetOpenFileNameA(record)
                                                 : m_platform.GetSaveFileNameA(record);
    if (!chosen) {
        m_OSRPathFile = m_OSRPath = m_OSRFile = m_OSRExtension = m_OSR83PathFile = m_OSR83File =
            ErrorResult;
        m_OSRReadOnly = false;
        return false;
    }

    // upToNul keeps text up to the first NUL; the platform's fileOffset and fileExtension split
    // one buffer into folder, name and extension.
    m_OSRPathFile = DialogPlatform::upToNul(record.file);
    m_OSRPath = DialogPlatform::upToNul(record.file.left(record.fileOffset));
    m_OSRFile = DialogPlatform::upToNul(record.file.mid(record.fileOffset));
    m_OSRExtension = DialogPlatform::upToNul(record.file.mid(record.fileExtension));
    QString shortPath;
    // Only the returned length of the short path is kept and lowercased; its file part follows the
    // last slash, or is all of it.
    const int length = m_platform.GetShortPathNameA(m_OSRPathFile, shortPath, 128);
    m_OSR83PathFile = shortPath.left(length).toLower();
    m_OSR83File = m_OSR83PathFile.mid(m_OSR83PathFile.lastIndexOf(QLatin1Char('/')) + 1);
    // Read-only comes from the flags as the platform left them after the call.
    m_OSRReadOnly = (record.flags & OFN_READONLY) != 0;
    return true;
}

// Hides the selection and page-number choices and the network button.
bool CommonDialog::ShowPrint(QWidget *frmObject)
{
    // Print to File stays offered: with no printer installed it is the only
    // way to print at all.
    return showPrintDialog(frmObject, PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON);
}

bool CommonDialog::ShowPrintSetup(QWidget *frmObject)
{
    return showPrintDialog(frmObject, PD_PRINTSETUP);
}

bool CommonDialog::showPrintDialog(QWidget *frmObject, quint32 flags)
{
    PrintDialogRecord record;
    record.structSize = 66;
    record.owner = frmObject;
    record.flags = flags;
    // True only when the platform returns exactly 1.
    return m_platform.PrintDlgA(record) == 1;
}
