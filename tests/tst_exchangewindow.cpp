// File Import and File Export in the main window, answered through the
// dialog and message-box seams.
#include "ScheduleFile.h"
#include "TestDesktop.h"
#include "TestMain.h"

#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>

#include <unistd.h>

namespace {

// Two appointments on July 10, 2003 and one in August.
const QByteArray Events("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                        "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20030701T000000Z\r\n"
                        "DTSTART:20030710T093000\r\nSUMMARY:Ann\r\nEND:VEVENT\r\n"
                        "BEGIN:VEVENT\r\nUID:b\r\nDTSTAMP:20030701T000000Z\r\n"
                        "DTSTART:20030710T140000\r\nSUMMARY:Bob\r\nDESCRIPTION:Paid\r\n"
                        "END:VEVENT\r\n"
                        "BEGIN:VEVENT\r\nUID:c\r\nDTSTAMP:20030701T000000Z\r\n"
                        "DTSTART:20030801T100000\r\nSUMMARY:Carl\r\nEND:VEVENT\r\n"
                        "END:VCALENDAR\r\n");

} // namespace

class ExchangeWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fileMenuHasImportAndExport();
    void importAddsMarksAndSummarises();
    void importOfUnreadableFileChangesNothing();
    void importShowsProgressAndCancelChangesNothing();
    void exportWritesTheChosenFormat_data();
    void exportWritesTheChosenFormat();
    void exportRefusesTheSchedulesOwnFile_data();
    void exportRefusesTheSchedulesOwnFile();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindowFixture> f;
};

void ExchangeWindowTest::init()
{
    // A new directory and window are made for each test function and each data row, so files and
    // messages never carry over.
    dir = std::make_unique<QTemporaryDir>();
    f = std::make_unique<MainWindowFixture>(QDate(2003, 7, 15));
}

void ExchangeWindowTest::cleanup()
{
    f->m.blnModified = false; // nothing to ask at close
    // The fixture is reset before the temporary directory it may have written into.
    f.reset();
    dir.reset();
}

void ExchangeWindowTest::fileMenuHasImportAndExport()
{
    auto *mnuFile = f->window->menuBar()->findChild<QMenu *>(QStringLiteral("mnuFile"));
    QVERIFY(mnuFile);
    QStringList items;
    for (QAction *action : mnuFile->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // Separators appear as "-" and item texts keep their "&" mnemonics, so the comparison also
    // checks the accelerator keys.
    QCOMPARE(items, (QStringList{"&New", "&Open...", "&Save...", "Save &As...", "-", "&Import...",
                                 "&Export...", "S&ync Settings...", "Sync No&w", "-",
                                 "Print Set&up...", "&Print...", "-", "E&xit"}));
}

void ExchangeWindowTest::importAddsMarksAndSummarises()
{
    const QString path = dir->filePath(QStringLiteral("work.ics"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Events);
    file.close();

    f->dialogs.setNextFile(path);
    f->action("mnuFileImport")->trigger();

    // Exactly one open dialog was asked for. It carries the import title, lists iCalendar first
    // and is owned by the main window.
    QCOMPARE(f->dialogs.opens.size(), 1);
    const OpenFileNameRecord &asked = f->dialogs.opens.constFirst();
    QCOMPARE(asked.title, QStringLiteral("Import Events"));
    QVERIFY(asked.filter.startsWith(QStringLiteral("iCalendar (*.ics)")));
    QCOMPARE(asked.owner, f->window.get());

    QCOMPARE(f->m.appointments.count(), 3);
    QVERIFY(f->m.blnModified);
    QVERIFY(f->action("mnuFileSave")->isEnabled());
    // July 2003 starts on a Tuesday: day d sits on button d + 1.
    QCOMPARE(f->day(11)->toolTip(), QStringLiteral("2 appointment(s)"));
    QVERIFY(f->day(11)->font().bold());
    QCOMPARE(f->messages.messages.size(), 1);
    QCOMPARE(f->messages.messages[0].text,
             QStringLiteral("Imported \"work.ics\": 3 appointments added, 0 already in the "
                            "schedule."));
    // After the import ends, no progress dialog is left as a child of the window.
    QVERIFY(!f->window->findChild<QProgressDialog *>());

    // The same file again adds nothing.
    f->m.setModified(false);
    f->dialogs.setNextFile(path);
    f->action("mnuFileImport")->trigger();
    // All three events match appointments already in the schedule, so none is added and the
    // summary counts them as already there.
    QCOMPARE(f->m.appointments.count(), 3);
    QVERIFY(!f->m.blnModified);
    QCOMPARE(f->messages.messages[1].text,
             QStringLiteral("Imported \"work.ics\": 0 appointments added, 3 already in the "
                            "schedule."));
}

void ExchangeWindowTest::importOfUnreadableFileChangesNothing()
{
    const QString path = dir->filePath(QStringLiteral("notes.ics"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Just some notes\n");
    file.close();
    // An existing appointment shows that the failed import leaves the schedule untouched.
    f->addAppointment(QStringLiteral("07/10/2003 09:30"));

    f->dialogs.setNextFile(path);
    f->action("mnuFileImport")->trigger();
    QCOMPARE(f->m.appointments.count(), 1);
    QVERIFY(!f->m.blnModified);
    QCOMPARE(f->messages.messages.size(), 1);
    QCOMPARE(f->messages.messages[0].icon, MessageRequest::Warning);
    // The warning quotes the full path and the failing line, while the success summary quotes only
    // the file name.
    QCOMPARE(f->messages.messages[0].text,
             QStringLiteral("Cannot import \"%1\": line 1: this is not iCalendar data: Just some "
                            "notes.")
                 .arg(path));

    // A cancelled dialog does nothing at all.
    f->action("mnuFileImport")->trigger();
    QCOMPARE(f->messages.messages.size(), 1);
}

// The import runs away from the window, which shows its progress; Cancel
// leaves the schedule as it was.
void ExchangeWindowTest::importShowsProgressAndCancelChangesNothing()
{
    const QString path = dir->filePath(QStringLiteral("work.ics"));
    writeFileBytes(path, Events);
    f->addAppointment(QStringLiteral("07/10/2003 09:30"));

    // QPointer turns null when the dialog is deleted, which the check after the import relies on.
    QPointer<QProgressDialog> progress;
    bool shown = false;
    QString label;
    // The zero-delay timer fires from the event loop that runs while the import is in progress.
    // There it reads the dialog's state and clicks its button to cancel.
    QTimer::singleShot(0, f->window.get(), [&] {
        progress = f->window->findChild<QProgressDialog *>(QStringLiteral("importProgress"));
        if (!progress)
            return;
        shown = progress->isVisible() && progress->isModal();
        label = progress->labelText();
        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    });
    f->dialogs.setNextFile(path);
    f->action("mnuFileImport")->trigger();

    QVERIFY(shown);
    QCOMPARE(label, QStringLiteral("Importing \"work.ics\"..."));
    QVERIFY(!progress); // gone with the import
    // The cancelled import adds none of the three events and posts no summary.
    QCOMPARE(f->m.appointments.count(), 1);
    QVERIFY(!f->m.blnModified);
    QCOMPARE(f->messages.messages.size(), 0);
}

void ExchangeWindowTest::exportWritesTheChosenFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");

    // The extension chooses the format regardless of case, so ".CSV" writes CSV. A name with no
    // extension falls back to iCalendar.
    QTest::newRow("iCalendar") << "plans.ics" << QByteArray("BEGIN:VCALENDAR\r\n");
    QTest::newRow("CSV") << "plans.CSV" << QByteArray("Date,Time,Client Name,Note\r\n");
    QTest::newRow("no extension: iCalendar") << "plans" << QByteArray("BEGIN:VCALENDAR\r\n");
}

void ExchangeWindowTest::exportWritesTheChosenFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);

    // Saving as plans.mxt first gives the export dialog a file to base its suggestion on, which is
    // checked below as plans.ics in the same folder.
    const QString schedule = dir->filePath(QStringLiteral("plans.mxt"));
    f->setScheduleName(QStringLiteral("Dr. Ruiz"));
    f->addAppointment(QStringLiteral("07/10/2003 09:30"), QStringLiteral("Ann"));
    // This time cannot be read as a date and time, so the export leaves it out and reports it in
    // the summary.
    f->addAppointment(QStringLiteral("not a time"));
    f->dialogs.setNextFile(schedule);
    f->action("mnuFileSaveAs")->trigger();

    const QString path = dir->filePath(name);
    f->dialogs.setNextFile(path);
    f->action("mnuFileExport")->trigger();

    // saves[0] is the Save As dialog and saves[1] is the export dialog.
    QCOMPARE(f->dialogs.saves.size(), 2);
    const OpenFileNameRecord &asked = f->dialogs.saves[1];
    QCOMPARE(asked.title, QStringLiteral("Export Schedule"));
    // upToNul keeps the filter's first entry, so iCalendar must be offered first, with CSV listed
    // after it.
    QCOMPARE(DialogPlatform::upToNul(asked.filter), QStringLiteral("iCalendar (*.ics)"));
    QVERIFY(asked.filter.contains(QStringLiteral("CSV (*.csv)")));
    QCOMPARE(DialogPlatform::initialFile(asked), dir->filePath(QStringLiteral("plans.ics")));

    QVERIFY(fileBytes(path).startsWith(start));
    // The export writes another file, so it leaves the flag as clear as Save As left it.
    QVERIFY(!f->m.blnModified);
    QCOMPARE(f->messages.messages.size(), 1);
    QCOMPARE(
        f->messages.messages[0].text,
        QStringLiteral("Exported 1 appointment to \"%1\". Left out 1 appointment whose time is "
                       "not a date and time.")
            .arg(name));
}

void ExchangeWindowTest::exportRefusesTheSchedulesOwnFile_data()
{
    QTest::addColumn<QString>("alias"); // how the chosen name reaches the schedule's file
    QTest::newRow("same path") << "same path";
    QTest::newRow("relative") << "relative";
    QTest::newRow("symbolic link") << "symbolic link";
    QTest::newRow("hard link") << "hard link";
}

void ExchangeWindowTest::exportRefusesTheSchedulesOwnFile()
{
    QFETCH(QString, alias);
    const QString schedule = dir->filePath(QStringLiteral("plans.mxt"));
    f->addAppointment(QStringLiteral("07/10/2003 09:30"), QStringLiteral("Ann"));
    f->dialogs.setNextFile(schedule);
    f->action("mnuFileSaveAs")->trigger();
    const QByteArray before = fileBytes(schedule);
    QVERIFY(!before.isEmpty());
    // The "same path" row keeps the schedule's own absolute path.
    QString chosen = schedule;
    if (alias == QLatin1String("relative")) {
        // The relative name resolves against the current directory set below, and "sub" must exist
        // for "sub/.." to resolve.
        chosen = QStringLiteral("sub/../plans.mxt");
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("sub")));
    } else if (alias == QLatin1String("symbolic link")) {
        chosen = dir->filePath(QStringLiteral("link.ics"));
        QVERIFY(QFile::link(schedule, chosen));
    } else if (alias == QLatin1String("hard link")) {
        chosen = dir->filePath(QStringLiteral("hard.ics"));
        // POSIX link makes a second name for the same file and returns 0 on success, so only
        // comparing the files themselves, not their paths, can reveal the match.
        QCOMPARE(
            ::link(QFile::encodeName(schedule).constData(), QFile::encodeName(chosen).constData()),
            0);
    }
    // The previous current directory is restored after the export, so later tests do not resolve
    // paths inside this temporary directory.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir->path());
    f->dialogs.setNextFile(chosen);
    f->action("mnuFileExport")->trigger();
    QDir::setCurrent(previous);

    QCOMPARE(f->messages.messages.size(), 1);
    const MessageRequest &error = f->messages.messages[0];
    QCOMPARE(error.icon, MessageRequest::Warning);
    // The warning quotes the name exactly as it was chosen, not the resolved path of the schedule.
    QCOMPARE(error.text, QStringLiteral("Cannot export to \"%1\": it is the file of the open "
                                        "schedule, which the export would replace. Choose "
                                        "another name.")
                             .arg(chosen));
    // The schedule's file must keep its exact bytes, proving the export never wrote to it.
    QCOMPARE(fileBytes(schedule), before);
}

MOXTREL_TEST_MAIN(ExchangeWindowTest)
#include "tst_exchangewindow.moc"
