#include "QtDialogPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QRegularExpression>

namespace {

const QChar Nul(0);

// Qt 6.4's print dialog keeps offering "Pages from ... to" although its
// options leave the page range out; the report always prints the whole month,
// so a range chosen there would be ignored. Hide the choice once the dialog
// has set up its widgets for showing.
class WholeDocumentPrintDialog : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        for (const char *name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                                 "printCurrentPage", "printSelection"}) {
            if (QWidget *control = findChild<QWidget *>(QLatin1String(name))) {
                control->setEnabled(false);
                control->hide();
            }
        }
        // The word "to" between the page numbers has only a generated name in
        // Qt 6.4, "label_3"; it is looked for beside them alone.
        if (const QWidget *to = findChild<QWidget *>(QStringLiteral("to"))) {
            if (QWidget *word = to->parentWidget()->findChild<QLabel *>(QStringLiteral("label_3"),
                                                                        Qt::FindDirectChildrenOnly))
                word->hide();
        }
    }
};

} // namespace

QtDialogPlatform::QtDialogPlatform(QPrinter *printer)
    : m_printer(printer)
{}

QString QtDialogPlatform::qtPatterns(const QString &patterns)
{
    QStringList result;
    for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (trimmed == QLatin1String("*.*")) {
            result << QStringLiteral("*");
            continue;
        }
        // Native dialogs match case-sensitively; the system's patterns never did.
        QString anyCase;
        for (QChar c : trimmed) {
            if (c.toLower() != c.toUpper())
                anyCase += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
            else
                anyCase += c;
        }
        result << anyCase;
    }
    return result.join(QLatin1Char(' '));
}

namespace {

// Each filter's name and patterns, from the record's list of NUL-ended texts.
QList<std::pair<QString, QString>> filterRows(const QString &filter)
{
    QList<std::pair<QString, QString>> rows;
    const QStringList parts = filter.split(Nul);
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2)
        rows.append({parts[i], parts[i + 1]});
    return rows;
}

} // namespace

QStringList QtDialogPlatform::nameFilters(const QString &filter)
{
    QStringList filters;
    for (const auto &[name, patterns] : filterRows(filter))
        filters << name + QStringLiteral(" (") + qtPatterns(patterns) + QLatin1Char(')');
    return filters;
}

QStringList QtDialogPlatform::filterPatterns(const QString &filter)
{
    QStringList patterns;
    for (const auto &row : filterRows(filter))
        patterns << row.second;
    return patterns;
}

std::unique_ptr<QFileDialog> QtDialogPlatform::buildFileDialog(const OpenFileNameRecord &record,
                                                               QFileDialog::AcceptMode mode)
{
    auto dialog = std::make_unique<QFileDialog>(record.owner, upToNul(record.title));
    dialog->setAcceptMode(mode);
    // Must-exist would forbid Save As to a new name for the rest of the run,
    // since the bit stays set once File Open has set it.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen && (record.flags & OFN_FILEMUSTEXIST)
                            ? QFileDialog::ExistingFile
                            : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !(record.flags & OFN_OVERWRITEPROMPT));
    // The filter's own name is shown; the patterns Qt matches are our translation.
    dialog->setOption(QFileDialog::HideNameFilterDetails);

    const QStringList filters = nameFilters(record.filter);
    dialog->setNameFilters(filters);
    if (record.filterIndex >= 1 && record.filterIndex <= filters.size())
        dialog->selectNameFilter(filters[record.filterIndex - 1]);

    QString suffix = upToNul(record.defExt);
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog->setDefaultSuffix(suffix);
    // A filter for one kind of file gives a name typed without an extension
    // that kind's extension, as the desktop's own dialogs do; any other filter
    // keeps the default one.
    QObject::connect(
        dialog.get(), &QFileDialog::filterSelected, dialog.get(),
        [d = dialog.get(), filters, patterns = filterPatterns(record.filter),
         suffix](const QString &chosen) {
            // Shown without its patterns, the filter comes back as its name.
            qsizetype row = 0;
            while (row < filters.size() && filters[row] != chosen &&
                   !filters[row].startsWith(chosen + QStringLiteral(" (")))
                ++row;
            static const QRegularExpression oneKind(QStringLiteral("^\\*\\.([A-Za-z0-9]+)$"));
            const QRegularExpressionMatch match = oneKind.match(patterns.value(row).trimmed());
            d->setDefaultSuffix(match.hasMatch() ? match.captured(1) : suffix);
        });

    const QString folder = upToNul(record.initialDir);
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    const QString file = initialFile(record);
    if (!file.isEmpty())
        dialog->selectFile(file);
    return dialog;
}

bool QtDialogPlatform::GetOpenFileNameA(OpenFileNameRecord &record)
{
    return showFileDialog(record, QFileDialog::AcceptOpen);
}

bool QtDialogPlatform::GetSaveFileNameA(OpenFileNameRecord &record)
{
    return showFileDialog(record, QFileDialog::AcceptSave);
}

bool QtDialogPlatform::showFileDialog(OpenFileNameRecord &record, QFileDialog::AcceptMode mode)
{
    const std::unique_ptr<QFileDialog> dialog = buildFileDialog(record, mode);
    for (;;) {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return false;
        const QString path = dialog->selectedFiles().constFirst();
        // Qt's dialog accepts a name in a folder that does not exist; the
        // schedule could then not be saved there.
        if ((record.flags & OFN_PATHMUSTEXIST) && !QFileInfo(path).absoluteDir().exists()) {
            QMessageBox::warning(
                dialog.get(), dialog->windowTitle(),
                QCoreApplication::translate(
                    "FileDialog", "%1\nThe folder does not exist.\nCheck the path and try again.")
                    .arg(path));
            continue;
        }
        if ((record.flags & OFN_CREATEPROMPT) && !QFileInfo::exists(path) &&
            QMessageBox::question(
                dialog.get(), dialog->windowTitle(),
                QCoreApplication::translate("FileDialog",
                                            "%1\nThis file does not exist.\nCreate the file?")
                    .arg(path)) != QMessageBox::Yes)
            continue;
        returnFile(record, path);
        return true;
    }
}

std::unique_ptr<QDialog> QtDialogPlatform::buildPrintDialog(const PrintDialogRecord &record,
                                                            QPrinter *printer)
{
    if (record.flags & PD_PRINTSETUP)
        return std::make_unique<QPageSetupDialog>(printer, record.owner);
    std::unique_ptr<QPrintDialog> dialog;
    if (record.flags & PD_NOPAGENUMS)
        dialog = std::make_unique<WholeDocumentPrintDialog>(printer, record.owner);
    else
        dialog = std::make_unique<QPrintDialog>(printer, record.owner);
    QAbstractPrintDialog::PrintDialogOptions options = dialog->options();
    options.setFlag(QAbstractPrintDialog::PrintSelection, !(record.flags & PD_NOSELECTION));
    options.setFlag(QAbstractPrintDialog::PrintPageRange, !(record.flags & PD_NOPAGENUMS));
    options.setFlag(QAbstractPrintDialog::PrintToFile, !(record.flags & PD_HIDEPRINTTOFILE));
    dialog->setOptions(options);
    return dialog;
}

int QtDialogPlatform::PrintDlgA(PrintDialogRecord &record)
{
    return buildPrintDialog(record, m_printer)->exec() == QDialog::Accepted ? 1 : 0;
}
