#pragma once

#include <QString>

class QWidget;

// Option bits of the file-open and file-save dialogs.
enum OpenFileNameFlag : quint32 {
    OFN_READONLY = 0x1,
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_NOCHANGEDIR = 0x8,
    OFN_NOVALIDATE = 0x100,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000,
    OFN_CREATEPROMPT = 0x2000,
    OFN_SHAREAWARE = 0x4000,
    OFN_NOTESTFILECREATE = 0x10000,
    OFN_NONETWORKBUTTON = 0x20000,
    OFN_NODEREFERENCELINKS = 0x100000,
};

// Option bits of the print and print-setup dialogs.
enum PrintDialogFlag : quint32 {
    PD_NOSELECTION = 0x4,
    PD_NOPAGENUMS = 0x8,
    PD_PRINTSETUP = 0x40,
    PD_HIDEPRINTTOFILE = 0x100000,
    PD_NONETWORKBUTTON = 0x200000,
};

// What a file-open or file-save dialog is given and hands back.
struct OpenFileNameRecord {
    quint32 structSize = 0;
    QWidget *owner = nullptr;
    // Each filter's name and pattern, each ended by a NUL; one more NUL ends the list.
    QString filter;
    int filterIndex = 0; // 1 for the first filter
    // In: the name the dialog starts with, then room and NULs.
    // Out: the chosen full path, ended by a NUL.
    QString file;
    int maxFile = 0;
    QString fileTitle;
    int maxFileTitle = 0;
    QString initialDir;
    QString title;
    quint32 flags = 0;  // OpenFileNameFlag bits; on return, as the dialog leaves them
    int fileOffset = 0; // out: where the file name begins in file
    // Out: where the extension begins (after the last dot of the file name), or
    // the offset of the ending NUL when the name has none.
    int fileExtension = 0;
    QString defExt;
};

// What a print or print-setup dialog is given.
struct PrintDialogRecord {
    quint32 structSize = 0;
    QWidget *owner = nullptr;
    quint32 flags = 0; // PrintDialogFlag bits
};

// The four desktop operations the dialog wrapper is written against. The
// program passes the real dialogs; tests pass answers.
class DialogPlatform
{
public:
    virtual ~DialogPlatform() = default;

    // Show the modal file dialog. True when the user confirmed a file; the
    // record then holds its path and offsets. False on Cancel or failure.
    virtual bool GetOpenFileNameA(OpenFileNameRecord &record) = 0;
    virtual bool GetSaveFileNameA(OpenFileNameRecord &record) = 0;
    // Shows the print dialog, or the print-setup dialog when PD_PRINTSETUP is
    // set; 1 when the user confirmed it.
    virtual int PrintDlgA(PrintDialogRecord &record) = 0;
    // Writes the short form of an existing path into shortPath and returns its
    // length; 0 when the path has none.
    virtual int GetShortPathNameA(const QString &longPath, QString &shortPath, int room) = 0;

    // A text field of a record: the text up to its first NUL, all of it when it has none.
    static QString upToNul(const QString &text);
    // The name a file dialog starts with: the file-name buffer up to its first
    // NUL, without the room of spaces after the name.
    static QString initialFile(const OpenFileNameRecord &record);
    // Hands a chosen path back in the record as a confirmed dialog does.
    static void returnFile(OpenFileNameRecord &record, const QString &path);
};
