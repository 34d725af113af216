#pragma once

#include "DialogPlatform.h"

#include <QFileDialog>
#include <QStringList>

#include <memory>

class QPrinter;

// The dialog operations on Qt's file, print and page-setup dialogs. The print
// dialogs edit the one printer the program prints on, so their choices stay
// in force. Linux has no short (8.3) names.
class QtDialogPlatform : public DialogPlatform
{
public:
    explicit QtDialogPlatform(QPrinter *printer);

    bool GetOpenFileNameA(OpenFileNameRecord &record) override;
    bool GetSaveFileNameA(OpenFileNameRecord &record) override;
    int PrintDlgA(PrintDialogRecord &record) override;
    int GetShortPathNameA(const QString &, QString &, int) override { return 0; }

    // A file dialog set up from the record, not yet shown.
    static std::unique_ptr<QFileDialog> buildFileDialog(const OpenFileNameRecord &record,
                                                        QFileDialog::AcceptMode mode);
    // The print dialog, or the page-setup dialog for PD_PRINTSETUP, not yet shown.
    static std::unique_ptr<QDialog> buildPrintDialog(const PrintDialogRecord &record,
                                                     QPrinter *printer);
    // The record's filter list as Qt name filters: "name (patterns)".
    static QStringList nameFilters(const QString &filter);
    // The record's filter list as its patterns, one entry per filter.
    static QStringList filterPatterns(const QString &filter);
    // Patterns matched as the desktop's own dialogs match them: letters in
    // either case, "*.*" as every file; several patterns part at ';'.
    static QString qtPatterns(const QString &patterns);

private:
    bool showFileDialog(OpenFileNameRecord &record, QFileDialog::AcceptMode mode);

    QPrinter *m_printer;
};
