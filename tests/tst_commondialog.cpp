// The dialog wrapper: option bits, the record it hands the dialogs, error
// 1000, the split of the chosen path, the "Error" sentinel; and how the Qt
// dialogs are set up from the record.
#include "CommonDialog.h"
#include "QtDialogPlatform.h"
#include "RaisedError.h"
#include "RecordingDialogPlatform.h"
#include "TestMain.h"

#include <QComboBox>
#include <QListView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// NUL character used to build the expected buffers: it ends each filter entry and each string, and
// a doubled NUL closes a list.
const QChar Nul(0);

// Display names with lower bound 1, so index 1 is the schedules filter and index 2 is all files;
// each pairs by index with the pattern in types.
const TextArray names{1,
                      {QStringLiteral("MXT Schedules (*.MXT)"), QStringLiteral("All Files (*.*)")}};
// Same lower bound and count as names, which ShowOpen and ShowSave require;
// differentBoundsRaiseError1000 breaks exactly this match.
const TextArray types{1, {QStringLiteral("*.mxt"), QStringLiteral("*.*")}};

// Opens with no owner and no initial folder, selects filter 1 with ".mxt" as default extension,
// and returns ShowOpen's confirmed flag, for tests where only the result and the text results
// matter.
bool showOpen(CommonDialog &dialog, const QString &defaultFile = QString())
{
    return dialog.ShowOpen(nullptr, defaultFile, QString(), names, types, 1, QStringLiteral(".mxt"),
                           QStringLiteral("Open Schedule"));
}

// Answers Qt's modal dialogs as they show, one step each, in order.
class ModalScript : public QObject
{
public:
    // A 10 ms timer drives the script because exec() of a modal dialog blocks the test in a nested
    // event loop; the timer still fires inside that loop and lets poll answer the dialog.
    ModalScript()
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
        m_timer.start(10);
    }
    // Wraps the step so that it runs only when the active modal is a T, and reports whether it
    // ran; for example, a QMessageBox step queued behind a file dialog waits while the file dialog
    // is still the modal.
    template <typename T> void then(std::function<void(T *)> step)
    {
        m_steps.append([step](QWidget *modal) {
            T *widget = qobject_cast<T *>(modal);
            if (widget)
                step(widget);
            return widget != nullptr;
        });
    }

private:
    // Only the first queued step is tried on each tick, and it is dropped only after it matched a
    // visible modal, so steps run strictly in order; a step whose widget type never appears blocks
    // every step after it.
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && !m_steps.isEmpty() && m_steps.constFirst()(modal))
            m_steps.removeFirst();
    }

    // Owned by the script, so polling stops when the script goes out of scope at the end of a
    // test.
    QTimer m_timer;
    // Queue of pending steps; each entry returns true once it has acted on the modal.
    QList<std::function<bool(QWidget *)>> m_steps;
};

// Fixed order of the six text results, so one comparison checks them all, such as six "Error"
// strings after a cancel or an unchanged list after a failed call.
QStringList textResults(const CommonDialog &d)
{
    return {d.OSRPathFile(),  d.OSRPath(),       d.OSRFile(),
            d.OSRExtension(), d.OSR83PathFile(), d.OSR83File()};
}

} // namespace

// Each private slot is one test; a slot ending in _data feeds rows to the slot of the same name
// without it.
class CommonDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsAreSingleBits_data();
    void optionsAreSingleBits();
    void recordCarriesFilterBuffersAndOptions();
    void differentBoundsRaiseError1000_data();
    void differentBoundsRaiseError1000();
    void confirmedPathIsSplit_data();
    void confirmedPathIsSplit();
    void shortFormIsLowerCase();
    void readOnlyComesFromReturnedOptionWord();
    void cancelSetsEveryTextResultToError();
    void printDialogsAreTrueOnlyForOne_data();
    void printDialogsAreTrueOnlyForOne();
    void qtPatternsMatchAnyCase_data();
    void qtPatternsMatchAnyCase();
    void qtFileDialogFollowsRecord();
    void qtOpenDialogListsSchedulesInAnyCase();
    void qtSaveDialogTakesExtensionOfChosenFilter();
    void qtSaveDialogAsksBeforeCreatingFile();
    void qtSaveDialogRefusesMissingFolder();
    void qtPrintDialogKeepsPrintToFile();
};

// One row per option with its expected bit; the option travels as int because that is the column's
// type.
void CommonDialogTest::optionsAreSingleBits_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<quint32>("bit");
    const struct {
        const char *name;
        CommonDialog::Option option;
        quint32 bit;
    } rows[] = {
        {"OSPCheckReadOnly", CommonDialog::OSPCheckReadOnly, 0x1},
        {"OSPPromptIfExists", CommonDialog::OSPPromptIfExists, 0x2},
        {"OSPHideReadOnly", CommonDialog::OSPHideReadOnly, 0x4},
        {"OSPPreserveCurrentDirectory", CommonDialog::OSPPreserveCurrentDirectory, 0x8},
        {"OSPNoValidate", CommonDialog::OSPNoValidate, 0x100},
        {"OSPPathMustExist", CommonDialog::OSPPathMustExist, 0x800},
        {"OSPFileMustExist", CommonDialog::OSPFileMustExist, 0x1000},
        {"OSPPromptCreateIfNotExists", CommonDialog::OSPPromptCreateIfNotExists, 0x2000},
        {"OSPIgnoreSharing", CommonDialog::OSPIgnoreSharing, 0x4000},
        {"OSPNoTestFile", CommonDialog::OSPNoTestFile, 0x10000},
        {"OSPHideNetworkButton", CommonDialog::OSPHideNetworkButton, 0x20000},
        {"OSPReturnShortcutFile", CommonDialog::OSPReturnShortcutFile, 0x100000},
    };
    // The row name becomes the data tag shown when a row fails.
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.option) << row.bit;
}

// Checks that a fresh dialog starts at 0, that clearing an unset option is a no-op, and that
// setting an option twice still gives exactly its one bit rather than toggling it.
void CommonDialogTest::optionsAreSingleBits()
{
    QFETCH(int, option);
    QFETCH(quint32, bit);
    const auto opt = CommonDialog::Option(option);
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    QCOMPARE(dialog.lngFileFlags(), 0u);

    dialog.setOption(opt, false);
    QCOMPARE(dialog.lngFileFlags(), 0u);
    dialog.setOption(opt, true);
    dialog.setOption(opt, true);
    QCOMPARE(dialog.lngFileFlags(), bit);
    QVERIFY(dialog.option(opt));

    // Clearing one bit leaves the others set.
    dialog.setOption(CommonDialog::OSPHideNetworkButton, true);
    dialog.setOption(CommonDialog::OSPFileMustExist, true);
    // Expected flags once the row's own bit is cleared from the two just set: for OSPFileMustExist
    // (0x1000) only 0x20000 is left, and for OSPCheckReadOnly both stay, 0x21000.
    const quint32 others = (0x20000u | 0x1000u) & ~bit;
    dialog.setOption(opt, false);
    QCOMPARE(dialog.lngFileFlags(), others);
    QVERIFY(!dialog.option(opt));
}

// A save must reach only the platform's save entry point, and the record it hands over carries
// fixed sizes, NUL-framed buffers and the option word unchanged.
void CommonDialogTest::recordCarriesFilterBuffersAndOptions()
{
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    dialog.setOption(CommonDialog::OSPHideReadOnly, true);
    QWidget owner;
    dialog.ShowSave(&owner, QStringLiteral("/home/ann/a.mxt"), QStringLiteral("/home/ann"), names,
                    types, 2, QStringLiteral(".mxt"), QStringLiteral("Save Schedule"));

    QCOMPARE(platform.opens.size(), 0);
    QCOMPARE(platform.saves.size(), 1);
    const OpenFileNameRecord &r = platform.saves.constFirst();
    // Fixed record size the platform receives on every file dialog call.
    QCOMPARE(r.structSize, 76u);
    QCOMPARE(r.owner, &owner);
    // Names and patterns alternate, each ended by NUL, with one more NUL ending the list: name1,
    // pattern1, name2, pattern2, then an empty entry.
    QCOMPARE(r.filter, QStringLiteral("MXT Schedules (*.MXT)") + Nul + "*.mxt" + Nul +
                           "All Files (*.*)" + Nul + "*.*" + Nul + Nul);
    QCOMPARE(r.filterIndex, 2);
    // The default file is padded with 1024 spaces and two NULs so the dialog has room to write a
    // longer path; maxFile is that whole length, and initialFile strips the padding back off.
    QCOMPARE(r.file,
             QStringLiteral("/home/ann/a.mxt") + QString(1024, QLatin1Char(' ')) + Nul + Nul);
    QCOMPARE(r.maxFile, int(r.file.size()));
    QCOMPARE(DialogPlatform::initialFile(r), QStringLiteral("/home/ann/a.mxt"));
    // Fixed capacity for the file title, independent of the default file's length.
    QCOMPARE(r.maxFileTitle, 515);
    QCOMPARE(r.defExt, QStringLiteral(".mxt") + Nul + Nul);
    QCOMPARE(r.initialDir, QStringLiteral("/home/ann") + Nul + Nul);
    QCOMPARE(r.title, QStringLiteral("Save Schedule"));
    // Only OSPHideReadOnly (0x4) was set, so the record's flags are exactly that bit.
    QCOMPARE(r.flags, 0x4u);
}

// Types arrays that differ from names only in lower bound (0 to 1 against 1 to 2) or only in count
// (1 to 1 against 1 to 2).
void CommonDialogTest::differentBoundsRaiseError1000_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<TextArray>("otherTypes");

    const TextArray zeroBased{0, types.values};
    const TextArray shorter{1, {QStringLiteral("*.mxt")}};
    QTest::newRow("open, 1 to 2 against 0 to 1") << false << zeroBased;
    QTest::newRow("save, 1 to 2 against 0 to 1") << true << zeroBased;
    QTest::newRow("open, 1 to 2 against 1 to 1") << false << shorter;
}

// A successful open first fills the text results, so the failing call can be shown to leave them
// untouched as well as raising error 1000.
void CommonDialogTest::differentBoundsRaiseError1000()
{
    QFETCH(bool, save);
    QFETCH(TextArray, otherTypes);
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    platform.setNextFile(QStringLiteral("/home/ann/a.mxt"));
    QVERIFY(showOpen(dialog));
    const QStringList before = textResults(dialog);

    // The call must throw before reaching the platform; returning normally falls through to QFAIL.
    try {
        if (save)
            dialog.ShowSave(nullptr, QString(), QString(), names, otherTypes, 1, QString(),
                            QString());
        else
            dialog.ShowOpen(nullptr, QString(), QString(), names, otherTypes, 1, QString(),
                            QString());
        QFAIL("no error raised");
    } catch (const RaisedError &error) {
        QCOMPARE(error.number(), 1000);
        // The source names the method that raised the error, so open and save rows expect
        // different text.
        QCOMPARE(error.source(), save ? QStringLiteral("ShowSave") : QStringLiteral("ShowOpen"));
        QCOMPARE(error.description(),
                 QStringLiteral("The boundaries and sizes of the Filter arrays must be the same."));
    }
    // One platform call in total: the earlier successful open, none from the failing call.
    QCOMPARE(platform.opens.size() + platform.saves.size(), 1);
    QCOMPARE(textResults(dialog), before);
}

// The path keeps its trailing slash, and the extension is the text after the last dot of the file
// part, without the dot and in its own case: "/srv/a.2003.MXT" gives "MXT", while a dot in a
// folder name gives no extension, and a bare name gives an empty path.
void CommonDialogTest::confirmedPathIsSplit_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("extension");

    QTest::newRow("file in a folder") << "/home/ann/a.mxt"
                                      << "/home/ann/"
                                      << "a.mxt"
                                      << "mxt";
    QTest::newRow("file in the root folder") << "/a.mxt"
                                             << "/"
                                             << "a.mxt"
                                             << "mxt";
    QTest::newRow("no extension") << "/home/ann/notes"
                                  << "/home/ann/"
                                  << "notes"
                                  << "";
    QTest::newRow("dot only in the folder") << "/home/ann.b/notes"
                                            << "/home/ann.b/"
                                            << "notes"
                                            << "";
    QTest::newRow("last of several dots") << "/srv/a.2003.MXT"
                                          << "/srv/"
                                          << "a.2003.MXT"
                                          << "MXT";
    QTest::newRow("bare name") << "a.mxt"
                               << ""
                               << "a.mxt"
                               << "mxt";
}

// Runs one open that returns the chosen path, then checks each split result against the row.
void CommonDialogTest::confirmedPathIsSplit()
{
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QFETCH(QString, file);
    QFETCH(QString, extension);
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    platform.setNextFile(chosen);

    QVERIFY(showOpen(dialog));
    QCOMPARE(dialog.OSRPathFile(), chosen);
    QCOMPARE(dialog.OSRPath(), path);
    QCOMPARE(dialog.OSRFile(), file);
    QCOMPARE(dialog.OSRExtension(), extension);
    // Linux has no short names.
    QCOMPARE(dialog.OSR83PathFile(), QString());
    QCOMPARE(dialog.OSR83File(), QString());
    // OSPCheckReadOnly is never set here, so the read-only result stays false.
    QVERIFY(!dialog.OSRReadOnly());
}

// The 8.3 results come from the platform's short path, lowered in case: "/DATA/LONGNA~1.MXT" gives
// "/data/longna~1.mxt", and the file part is what follows the last slash.
void CommonDialogTest::shortFormIsLowerCase()
{
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    platform.setNextFile(QStringLiteral("/Data/Long Name.MXT"));
    platform.setShortPath(QStringLiteral("/Data/Long Name.MXT"),
                          QStringLiteral("/DATA/LONGNA~1.MXT"));

    QVERIFY(showOpen(dialog));
    QCOMPARE(dialog.OSR83PathFile(), QStringLiteral("/data/longna~1.mxt"));
    QCOMPARE(dialog.OSR83File(), QStringLiteral("longna~1.mxt"));
}

// With bit 0x1 set before the open, the read-only result is true afterwards, and the option word
// still reads 0x1.
void CommonDialogTest::readOnlyComesFromReturnedOptionWord()
{
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    dialog.setOption(CommonDialog::OSPCheckReadOnly, true);
    platform.setNextFile(QStringLiteral("/home/ann/a.mxt"));
    QVERIFY(showOpen(dialog));
    QVERIFY(dialog.OSRReadOnly());
    QCOMPARE(dialog.lngFileFlags(), 0x1u);
}

// A first open sets real results and read-only; the second has no new file set, so it must report
// a cancel.
void CommonDialogTest::cancelSetsEveryTextResultToError()
{
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    dialog.setOption(CommonDialog::OSPCheckReadOnly, true);
    platform.setNextFile(QStringLiteral("/home/ann/a.mxt"));
    QVERIFY(showOpen(dialog));

    // Cancelling overwrites every text result with "Error" rather than keeping the first open's
    // values.
    QVERIFY(!showOpen(dialog));
    QCOMPARE(textResults(dialog), QStringList(6, QStringLiteral("Error")));
    QVERIFY(!dialog.OSRReadOnly());
    // The options stay for the next dialog.
    QCOMPARE(dialog.lngFileFlags(), 0x1u);
}

// Only an answer of exactly 1 confirms; 0, 2 and -1 all come back false, for both the print and
// the page setup dialog.
void CommonDialogTest::printDialogsAreTrueOnlyForOne_data()
{
    QTest::addColumn<bool>("setup");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("print confirmed") << false << 1 << true;
    QTest::newRow("print cancelled") << false << 0 << false;
    QTest::newRow("print returns 2") << false << 2 << false;
    QTest::newRow("setup confirmed") << true << 1 << true;
    QTest::newRow("setup returns -1") << true << -1 << false;
}

// A file chosen beforehand shows that the print dialogs leave the file results alone.
void CommonDialogTest::printDialogsAreTrueOnlyForOne()
{
    QFETCH(bool, setup);
    QFETCH(int, answer);
    QFETCH(bool, confirmed);
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    platform.setNextFile(QStringLiteral("/home/ann/a.mxt"));
    QVERIFY(showOpen(dialog));
    platform.setNextPrintResult(answer);

    QWidget owner;
    QCOMPARE(setup ? dialog.ShowPrintSetup(&owner) : dialog.ShowPrint(&owner), confirmed);
    QCOMPARE(platform.prints.size(), 1);
    const PrintDialogRecord &r = platform.prints.constFirst();
    // Fixed size of the print record, distinct from the 76 of the file record.
    QCOMPARE(r.structSize, 66u);
    QCOMPARE(r.owner, &owner);
    // No selection, no page range, no network button; Print to File stays.
    QCOMPARE(r.flags, setup ? 0x40u : 0x20000Cu);
    // The path from the earlier open survives the print call whatever its answer.
    QCOMPARE(dialog.OSRPathFile(), QStringLiteral("/home/ann/a.mxt"));
}

// Each letter turns into a bracket of its lower and upper case, "*.*" becomes "*", semicolons
// become spaces, and digits, '?', '_' and '*' pass through unchanged.
void CommonDialogTest::qtPatternsMatchAnyCase_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("qt");

    QTest::newRow("schedules") << "*.mxt"
                               << "*.[mM][xX][tT]";
    QTest::newRow("every file") << "*.*"
                                << "*";
    QTest::newRow("several patterns") << "*.txt;*.Doc"
                                      << "*.[tT][xX][tT] *.[dD][oO][cC]";
    QTest::newRow("digits and wildcards stay") << "a?_1.*"
                                               << "[aA]?_1.*";
}

// Pure string conversion, so no dialog or platform is needed.
void CommonDialogTest::qtPatternsMatchAnyCase()
{
    QFETCH(QString, pattern);
    QFETCH(QString, qt);
    QCOMPARE(QtDialogPlatform::qtPatterns(pattern), qt);
}

// Builds a save record (OSPFileMustExist, filter 2) and then an open record (also
// OSPPromptIfExists) through the recorder, and checks how each becomes a QFileDialog.
void CommonDialogTest::qtFileDialogFollowsRecord()
{
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    dialog.setOption(CommonDialog::OSPFileMustExist, true);
    dialog.ShowSave(nullptr, QStringLiteral("/tmp/a.mxt"), QString(), names, types, 2,
                    QStringLiteral(".mxt"), QStringLiteral("Save Schedule"));
    dialog.setOption(CommonDialog::OSPPromptIfExists, true);
    showOpen(dialog);
    const OpenFileNameRecord save = platform.saves.constFirst();
    const OpenFileNameRecord open = platform.opens.constFirst();

    // Each filter keeps its display name and appends the case-free Qt pattern in parentheses.
    const QStringList filters{QStringLiteral("MXT Schedules (*.MXT) (*.[mM][xX][tT])"),
                              QStringLiteral("All Files (*.*) (*)")};
    const auto saveDialog = QtDialogPlatform::buildFileDialog(save, QFileDialog::AcceptSave);
    QCOMPARE(saveDialog->windowTitle(), QStringLiteral("Save Schedule"));
    QCOMPARE(saveDialog->acceptMode(), QFileDialog::AcceptSave);
    // File Open's must-exist bit would otherwise forbid saving under a new name.
    QCOMPARE(saveDialog->fileMode(), QFileDialog::AnyFile);
    // The save record was taken before OSPPromptIfExists was set, so the save dialog skips Qt's
    // overwrite question.
    QVERIFY(saveDialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(saveDialog->nameFilters(), filters);
    // The dialog shows the filter's own name.
    QCOMPARE(saveDialog->selectedNameFilter(), QStringLiteral("All Files (*.*)"));
    // The leading dot of ".mxt" is dropped, since Qt adds its own.
    QCOMPARE(saveDialog->defaultSuffix(), QStringLiteral("mxt"));
    // With no initial folder, the folder comes from the default file "/tmp/a.mxt".
    QCOMPARE(saveDialog->directory().absolutePath(), QStringLiteral("/tmp"));

    const auto openDialog = QtDialogPlatform::buildFileDialog(open, QFileDialog::AcceptOpen);
    // OSPFileMustExist was set, so the open dialog accepts only files that exist.
    QCOMPARE(openDialog->fileMode(), QFileDialog::ExistingFile);
    QVERIFY(!openDialog->testOption(QFileDialog::DontConfirmOverwrite));
    // Filter index 1 selects the first filter.
    QCOMPARE(openDialog->selectedNameFilter(), QStringLiteral("MXT Schedules (*.MXT)"));
}

// Qt's own dialog already ignores case; this shows that the bracketed
// patterns the native dialogs need still work in it.
// Choosing the filter of one kind of file gives a name typed without an
// extension that kind's extension.
void CommonDialogTest::qtSaveDialogTakesExtensionOfChosenFilter()
{
    // Three filters with default extension ".ics"; the test expects the suffix to follow the
    // chosen filter's single extension and, for "*.*", to return to the record's ".ics".
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    dialog.ShowSave(nullptr, QString(), QString(),
                    {1,
                     {QStringLiteral("iCalendar (*.ics)"), QStringLiteral("CSV (*.csv)"),
                      QStringLiteral("All Files (*.*)")}},
                    {1, {QStringLiteral("*.ics"), QStringLiteral("*.csv"), QStringLiteral("*.*")}},
                    1, QStringLiteral(".ics"), QStringLiteral("Export Schedule"));
    const auto save =
        QtDialogPlatform::buildFileDialog(platform.saves.constFirst(), QFileDialog::AcceptSave);
    // Qt's own widget-based file dialog names its filter combo "fileTypeCombo"; the test fails if
    // the built dialog has none.
    auto *types = save->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QCOMPARE(save->defaultSuffix(), QStringLiteral("ics"));
    // A key press changes the selection as a user would, so the dialog reacts through the combo's
    // change signal.
    QTest::keyClick(types, Qt::Key_Down);
    QCOMPARE(types->currentIndex(), 1);
    QCOMPARE(save->defaultSuffix(), QStringLiteral("csv"));
    QTest::keyClick(types, Qt::Key_Down);
    QCOMPARE(save->defaultSuffix(), QStringLiteral("ics"));
}

// Creates schedule files with upper, lower and mixed case extensions, plus a .txt file and a file
// named just "mxt", none of which the schedules filter should show except the three schedules.
void CommonDialogTest::qtOpenDialogListsSchedulesInAnyCase()
{
    QTemporaryDir folder;
    for (const char *name : {"A.MXT", "b.mxt", "c.Mxt", "d.txt", "mxt"})
        QVERIFY(QFile(folder.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly));
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    dialog.ShowOpen(nullptr, QString(), folder.path(), names, types, 1, QStringLiteral(".mxt"),
                    QStringLiteral("Open Schedule"));

    const auto open =
        QtDialogPlatform::buildFileDialog(platform.opens.constFirst(), QFileDialog::AcceptOpen);
    auto *list = open->findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(list);
    // Reads the rows under the view's root and sorts them, since the view's order is not part of
    // what is checked.
    auto listed = [list] {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    // Retries because the dialog's file model fills its rows asynchronously.
    QTRY_COMPARE(listed(), QStringList({"A.MXT", "b.mxt", "c.Mxt"}));
}

// The recorder only builds the record; the real Qt platform then shows it, and the script accepts
// a name inside a folder that does not exist.
void CommonDialogTest::qtSaveDialogRefusesMissingFolder()
{
    QTemporaryDir folder;
    RecordingDialogPlatform recorder;
    CommonDialog dialog(recorder);
    dialog.setOption(CommonDialog::OSPPathMustExist, true);
    dialog.ShowSave(nullptr, QStringLiteral("no such folder/new.mxt"), folder.path(), names, types,
                    1, QStringLiteral(".mxt"), QStringLiteral("Save Schedule"));
    // A copy, since the Qt platform writes its results into the record it is given.
    OpenFileNameRecord record = recorder.saves.constFirst();
    QStringList warnings;
    ModalScript script;
    script.then(std::function<void(QFileDialog *)>(
        [](QFileDialog *d) { static_cast<QDialog *>(d)->accept(); }));
    // The warning must come with an OK button; its text is kept for the comparison below.
    script.then(std::function<void(QMessageBox *)>([&warnings](QMessageBox *box) {
        warnings << box->text();
        box->button(QMessageBox::Ok)->click();
    }));
    // The file dialog shows again after the warning; rejecting it ends the call with false.
    script.then(std::function<void(QFileDialog *)>([](QFileDialog *d) { d->reject(); }));

    QtDialogPlatform platform(nullptr);
    QVERIFY(!platform.GetSaveFileNameA(record));
    // The relative name is resolved against the record's initial folder before it is reported.
    QCOMPARE(warnings, QStringList{folder.filePath(QStringLiteral("no such folder/new.mxt")) +
                                   QStringLiteral("\nThe folder does not exist.\nCheck the path "
                                                  "and try again.")});
}

// A name with no extension gets ".mxt" and does not exist yet, so the dialog asks before creating
// it: No returns to the file dialog, and Yes ends the call confirmed.
void CommonDialogTest::qtSaveDialogAsksBeforeCreatingFile()
{
    QTemporaryDir folder;
    RecordingDialogPlatform recorder;
    CommonDialog dialog(recorder);
    dialog.setOption(CommonDialog::OSPPromptCreateIfNotExists, true);
    dialog.ShowSave(nullptr, QStringLiteral("new"), folder.path(), names, types, 1,
                    QStringLiteral(".mxt"), QStringLiteral("Save Schedule"));
    OpenFileNameRecord record = recorder.saves.constFirst();
    QStringList questions;
    ModalScript script;
    auto answer = [&questions](QMessageBox::StandardButton button) {
        return std::function<void(QMessageBox *)>([&questions, button](QMessageBox *box) {
            questions << box->text();
            box->button(button)->click();
        });
    };
    const std::function<void(QFileDialog *)> accept = [](QFileDialog *d) {
        static_cast<QDialog *>(d)->accept();
    };
    script.then(accept);
    script.then(answer(QMessageBox::No)); // back to the file dialog
    script.then(accept);
    script.then(answer(QMessageBox::Yes));

    QtDialogPlatform platform(nullptr);
    // Returns true only after the second question is answered Yes.
    QVERIFY(platform.GetSaveFileNameA(record));

    const QString path = folder.filePath(QStringLiteral("new.mxt"));
    // On success the buffer holds the full path with the default extension and a single NUL,
    // without the earlier padding.
    QCOMPARE(record.file, path + Nul);
    // fileOffset indexes the start of the file name and fileExtension the character after its last
    // dot, both within record.file.
    QCOMPARE(record.file.mid(record.fileOffset), QStringLiteral("new.mxt") + Nul);
    QCOMPARE(record.file.mid(record.fileExtension), QStringLiteral("mxt") + Nul);
    // Both questions carry the same text, one for each time the name was accepted.
    QCOMPARE(
        questions,
        QStringList(2, path + QStringLiteral("\nThis file does not exist.\nCreate the file?")));

    // The script's timer still runs, so a step queued now answers the next call, whose rejection
    // makes it return false.
    script.then(std::function<void(QFileDialog *)>([](QFileDialog *d) { d->reject(); }));
    QVERIFY(!platform.GetSaveFileNameA(record));
}

// Records one print and one page setup call, then builds a Qt dialog from each record around one
// shared printer.
void CommonDialogTest::qtPrintDialogKeepsPrintToFile()
{
    RecordingDialogPlatform platform;
    CommonDialog dialog(platform);
    dialog.ShowPrint(nullptr);
    dialog.ShowPrintSetup(nullptr);
    QPrinter printer;

    // prints[0] came from ShowPrint and prints[1] from ShowPrintSetup, in the order the calls were
    // made.
    const auto print = QtDialogPlatform::buildPrintDialog(platform.prints[0], &printer);
    auto *printDialog = qobject_cast<QPrintDialog *>(print.get());
    QVERIFY(printDialog);
    QCOMPARE(printDialog->printer(), &printer);
    // Print to file stays offered while page range and selection are turned off.
    QVERIFY(printDialog->testOption(QAbstractPrintDialog::PrintToFile));
    QVERIFY(!printDialog->testOption(QAbstractPrintDialog::PrintPageRange));
    QVERIFY(!printDialog->testOption(QAbstractPrintDialog::PrintSelection));
    // Nothing in the shown dialog offers a page range.
    printDialog->show();
    // Each named page range control of Qt's print dialog must be both disabled and hidden.
    for (const char *name : {"printRange", "from", "to", "pagesRadioButton"}) {
        const QWidget *control = printDialog->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(control, name);
        QVERIFY2(!control->isEnabled() && !control->isVisibleTo(printDialog), name);
    }
    // Not even the word between the page numbers is left, once the options
    // that hold the printed range show.
    const QList<QPushButton *> buttons = printDialog->findChildren<QPushButton *>();
    // Finds the options button by its English text with mnemonic, so this lookup depends on
    // untranslated labels.
    const auto options = std::find_if(buttons.begin(), buttons.end(), [](QPushButton *button) {
        return button->text().startsWith(QLatin1String("&Options"));
    });
    QVERIFY(options != buttons.end());
    (*options)->click();
    QVERIFY(
        printDialog->findChild<QWidget *>(QStringLiteral("printAll"))->isVisibleTo(printDialog));
    // Any visible child with a text property, ampersands and spaces removed, must not read "to".
    for (const QWidget *control : printDialog->findChildren<QWidget *>()) {
        const QVariant text = control->property("text");
        if (control->isVisibleTo(printDialog) && text.isValid())
            QVERIFY2(text.toString().remove(QLatin1Char('&')).trimmed() != QLatin1String("to"),
                     qPrintable(control->objectName()));
    }
    // Hidden before the page setup dialog is built on the same printer.
    printDialog->hide();

    // Without a printer installed the printer prints to PDF, which Qt warns of.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        QTest::ignoreMessage(QtWarningMsg,
                             "QPageSetupDialog: Cannot be used on non-native printers");
    // The setup record yields a page setup dialog rather than a print dialog, bound to the same
    // printer.
    const auto setup = QtDialogPlatform::buildPrintDialog(platform.prints[1], &printer);
    auto *setupDialog = qobject_cast<QPageSetupDialog *>(setup.get());
    QVERIFY(setupDialog);
    QCOMPARE(setupDialog->printer(), &printer);
}

MOXTREL_TEST_MAIN(CommonDialogTest)
#include "tst_commondialog.moc"
