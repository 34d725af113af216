// Every file the program writes, on a real file system that is full or
// read-only: the old file stays byte for byte and the user is told the
// file and the system's reason.
#include "FileTypeRegistration.h"
#include "QtPrinterDevice.h"
#include "ScheduleFile.h"
#include "SettingsStore.h"
#include "TestDesktop.h"
#include "TestMain.h"
#include "TmpfsMount.h"

#include <QPrinter>
#include <QProcess>

#include <cerrno>
#include <memory>

namespace {

// The system's own text for a full device (ENOSPC); every full-disk case requires the message it
// gets to contain it.
const QString FullDisk = qt_error_string(ENOSPC);

// Sets an environment variable until the end of the scope.
class Environment
{
public:
    // The old value and whether the variable was set at all are read in the initializer list,
    // before the body overwrites the variable, so the destructor can bring back either state.
    Environment(const char *name, const QString &value)
        : m_name(name)
        , m_old(qgetenv(name))
        , m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~Environment()
    {
        // A variable that was unset before is removed again rather than left holding the empty
        // value that qgetenv gave for it.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every use in this file passes
    // a string literal.
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

// The settings of this user in folder until the end of the scope.
class SettingsFolder
{
public:
    // Affects the QSettings objects created after this call, so a settings store must be made
    // inside this object's scope to write into folder.
    explicit SettingsFolder(const QString &folder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }
    ~SettingsFolder()
    {
        // Resets to the generic config location rather than to whatever path was in effect before
        // the constructor ran.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
};

// A schedule of July 2003, written outside the full disk.
QString scheduleOf(const QTemporaryDir &folder, int count)
{
    // Day numbers cycle from 1 to 28, zero padded: i = 29 gives 29 % 28 + 1 = 2, so "07/02/2003
    // 09:30". The schedule is written to the temporary folder, not the full disk, and an empty
    // string is returned if that write fails.
    AppointmentStore store;
    for (int i = 0; i < count; ++i)
        store.append(QStringLiteral("Client %1").arg(i), QStringLiteral("A note"),
                     QStringLiteral("07/%1/2003 09:30").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
    const QString path = folder.filePath(QStringLiteral("schedule.mxt"));
    const QString error = ScheduleFile::write(path, QStringLiteral("Plans"), store);
    return error.isEmpty() ? path : QString();
}

struct Run {
    int exitCode = -1;
    QString err;
};

// exitCode stays -1 when the program runs past 60 seconds or does not exit normally, so a test
// expecting exit code 1 fails in those cases. Standard error is read either way, so the message is
// available for the checks.
Run moxtrel(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(MOXTREL_BINARY), arguments);
    Run run;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QStringList filesIn(const QString &folder)
{
    // Hidden and system entries are listed too, so a temporary file left behind by a failed write,
    // such as a dot file, still shows up in the comparisons.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class FullDiskTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void settingsCutByQSettingsAreNotSaved();
    void readOnlyFileSystemNamesItsReason_data();
    void readOnlyFileSystemNamesItsReason();
    void readOnlyHomeSaysOnceThatSettingsCannotBeSaved();

private:
    // init creates a fresh 1 MiB tmpfs for every test function and cleanup drops it, so no case
    // sees files or filler left by another.
    std::unique_ptr<TmpfsMount> m_disk;
};

void FullDiskTest::init()
{
    m_disk = std::make_unique<TmpfsMount>(1024 * 1024);
}

void FullDiskTest::cleanup()
{
    m_disk.reset();
}

void FullDiskTest::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("big"); // the new file over 16 KiB

    // Each of the eight actions gets two rows, one small and one big: sixteen rows in all.
    for (const char *what : {"save", "save as", "export ics", "export csv", "print",
                             "print from the window", "registration", "settings"}) {
        QTest::addRow("%s, under 16 KiB", what) << what << false;
        QTest::addRow("%s, over 16 KiB", what) << what << true;
    }
}

void FullDiskTest::fullDiskKeepsOldFile()
{
    QFETCH(QString, what);
    QFETCH(bool, big);
    REQUIRE_TMPFS(*m_disk);
    TmpfsMount &disk = *m_disk;
    QTemporaryDir outside;
    // 1500 appointments make the new file larger than 16 KiB; 3 keep it smaller.
    const int count = big ? 1500 : 3;
    const QString schedule = scheduleOf(outside, count);
    QVERIFY(!schedule.isEmpty());
    // A printout of a month without appointments is under 16 KiB.
    const QString Empty = QStringLiteral("2003-01");
    // Old files big enough that the new one written over them is as asked.
    const QByteArray old = big ? QByteArray(20000, 'o') + '\n' : QByteArray("old\n");

    QString target;
    QString error;
    // Save and Save As go through the window. s.mxt is the opened file; Save As writes t.mxt,
    // which is first filled with the old bytes.
    if (what == QLatin1String("save") || what == QLatin1String("save as")) {
        const QString opened = disk.filePath(QStringLiteral("s.mxt"));
        QVERIFY(QFile::copy(QStringLiteral(MOXTREL_TEST_DATA "/worked_example.mxt"), opened));
        target = what == QLatin1String("save") ? opened : disk.filePath(QStringLiteral("t.mxt"));
        // For Save the target is the opened file itself, so the bytes it must keep are those of
        // the worked example.
        if (target != opened)
            writeFileBytes(target, old);
        const QByteArray before = fileBytes(target);
        MainWindowFixture f(QDate(2003, 7, 1), opened);
        for (int i = 0; i < count; ++i)
            f.addAppointment(QStringLiteral("07/15/2003 09:30"),
                             QStringLiteral("Client %1").arg(i));
        // Marks the schedule as changed; after the failed save it must still be marked.
        f.m.setModified(true);
        // The disk is filled only after every file the case needs has been created on it.
        disk.fill();
        if (what == QLatin1String("save")) {
            f.window->mnuFileSave_Click();
        } else {
            f.dialogs.setNextFile(target);
            f.window->mnuFileSaveAs_Click();
        }
        QCOMPARE(f.messages.messages.size(), 1);
        error = f.messages.messages.first().text;
        QVERIFY(f.m.blnModified);
        QCOMPARE(fileBytes(target), before);
        // Only the filler and the schedule files may remain, so no half-written or temporary file
        // is left behind.
        QCOMPARE(filesIn(disk.path()),
                 (QStringList{QStringLiteral("filler"), QStringLiteral("s.mxt")} +
                  (target == opened ? QStringList() : QStringList{QStringLiteral("t.mxt")})));
        QVERIFY2(error.contains("\"" + target + "\"") && error.contains(FullDisk),
                 qPrintable(error));
        // This branch has made all of its checks, so the shared checks at the end are skipped.
        return;
    }

    if (what.startsWith(QLatin1String("export")) || what == QLatin1String("print")) {
        const bool print = what == QLatin1String("print");
        target = disk.filePath(print ? QStringLiteral("out.pdf") : QStringLiteral("out"));
        writeFileBytes(target, old);
        disk.fill();
        // The big print is of July 2003, which holds the 1500 appointments; the small one is of
        // the empty month. The export format is the second word of the row name: "export ics"
        // gives "ics".
        const Run run =
            print ? moxtrel({QStringLiteral("--print"), big ? QStringLiteral("2003-07") : Empty,
                             QStringLiteral("--output"), target, schedule})
                  : moxtrel({QStringLiteral("--export"), target, QStringLiteral("--format"),
                             what.section(u' ', 1), schedule});
        QCOMPARE(run.exitCode, 1);
        error = run.err;
    } else if (what == QLatin1String("print from the window")) {
        target = disk.filePath(QStringLiteral("out.pdf"));
        writeFileBytes(target, old);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(target); // as Print to File in the print dialog
        QtPrinterDevice device(&printer);
        // The starting date picks the month that is printed: July 2003 holds the appointments,
        // January 2003 none.
        MainWindowFixture f(big ? QDate(2003, 7, 1) : QDate(2003, 1, 1), schedule);
        Desktop desktop = f.desktop();
        desktop.printer = &device;
        // The window is rebuilt with a desktop whose printer is the QPrinter device, so printing
        // writes to the PDF file on the full disk.
        f.window = std::make_unique<frmMain>(f.m, desktop, schedule);
        disk.fill();
        f.dialogs.setNextPrintResult(1);
        f.window->mnuFilePrint_Click();
        QCOMPARE(f.messages.messages.size(), 1);
        error = f.messages.messages.first().text;
        // The failure must leave the printer's output file name as it was set.
        QCOMPARE(printer.outputFileName(), target);
    } else if (what == QLatin1String("registration")) {
        // Only the config home is on the full disk, so mimeapps.list is written there, while the
        // data home lies outside it.
        const Environment config("XDG_CONFIG_HOME", disk.path());
        const Environment data("XDG_DATA_HOME", outside.path());
        target = disk.filePath(QStringLiteral("mimeapps.list"));
        // An existing file with one default entry; the comment line carries the old bytes, so the
        // file's size follows the small or big row.
        writeFileBytes(target, "[Default Applications]\ntext/plain=gedit.desktop\n#" + old);
        disk.fill();
        ProcessShell shell;
        error =
            FileTypeRegistration::registerFor(shell, outside.filePath(QStringLiteral("moxtrel")));
    } else {
        // QSettings is pointed at the full disk, so Moxtrel/Moxtrel.conf is written there.
        const SettingsFolder settingsFolder(disk.path());
        QtSettingsStore settings;
        target = disk.filePath(QStringLiteral("Moxtrel/Moxtrel.conf"));
        QVERIFY(QDir().mkpath(disk.filePath(QStringLiteral("Moxtrel"))));
        writeFileBytes(target, "[Settings]\nMainLeft=100\n");
        disk.fill();
        error = settings.saveSetting(QStringLiteral("Settings"), QStringLiteral("LastUsed"),
                                     QString::fromLatin1(old));
        // No temporary file may be left beside the settings file.
        QCOMPARE(filesIn(QFileInfo(target).path()), QStringList{QStringLiteral("Moxtrel.conf")});
        QCOMPARE(fileBytes(target), QByteArray("[Settings]\nMainLeft=100\n"));
    }
    QVERIFY2(error.contains("\"" + target + "\"") && error.contains(FullDisk), qPrintable(error));
    // The settings case checks its file inside its own branch, and the registration file is
    // checked against its whole earlier contents instead of the bare old bytes.
    if (what != QLatin1String("registration") && what != QLatin1String("settings")) {
        QCOMPARE(fileBytes(target), old);
        QCOMPARE(filesIn(disk.path()),
                 (QStringList{QStringLiteral("filler"), QFileInfo(target).fileName()}));
    } else if (what == QLatin1String("registration")) {
        QCOMPARE(fileBytes(target), "[Default Applications]\ntext/plain=gedit.desktop\n#" + old);
    }
}

void FullDiskTest::settingsCutByQSettingsAreNotSaved()
{
    // QSettings writes its draft on the full disk: it loses the value and
    // says nothing, which the check of the draft finds.
    REQUIRE_TMPFS(*m_disk);
    QTemporaryDir config;
    const SettingsFolder settingsFolder(config.path());
    // Only the temporary folder is on the full disk, while the settings folder lies elsewhere, so
    // only the draft QSettings writes fails.
    const Environment temporary("TMPDIR", m_disk->path());
    m_disk->fill();
    const QString target = config.filePath(QStringLiteral("Moxtrel/Moxtrel.conf"));
    const QString error = QtSettingsStore().saveSetting(
        QStringLiteral("Settings"), QStringLiteral("LastUsed"), QStringLiteral("/a.mxt"));
    // The message must name the settings file and report that it was not written in full.
    QVERIFY2(error.startsWith("Cannot save \"" + target + "\": ") &&
                 error.contains(QStringLiteral("could not be written in full")),
             qPrintable(error));
    // The settings file must never have been created.
    QVERIFY(!QFile::exists(target));
}

void FullDiskTest::readOnlyFileSystemNamesItsReason_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing file") << true;
    QTest::newRow("new file") << false;
}

void FullDiskTest::readOnlyFileSystemNamesItsReason()
{
    QFETCH(bool, exists);
    REQUIRE_TMPFS(*m_disk);
    const QString path = m_disk->filePath(QStringLiteral("s.mxt"));
    if (exists)
        QVERIFY(QFile::copy(QStringLiteral(MOXTREL_TEST_DATA "/worked_example.mxt"), path));
    // In the new-file row the path does not exist yet; whatever fileBytes gives for it must still
    // be what it gives after the failed write.
    const QByteArray old = fileBytes(path);
    // The mount is made read-only only after the existing file has been copied onto it.
    QVERIFY(m_disk->makeReadOnly());
    AppointmentStore store;
    store.append(QStringLiteral("Ann"), QString(), QStringLiteral("07/15/2003 09:30"));
    // The whole message is fixed: the quoted path, the EROFS text and a closing period.
    QCOMPARE(ScheduleFile::write(path, QStringLiteral("x"), store),
             "Cannot save \"" + path + "\": " + qt_error_string(EROFS) + ".");
    QCOMPARE(fileBytes(path), old);
}

void FullDiskTest::readOnlyHomeSaysOnceThatSettingsCannotBeSaved()
{
    REQUIRE_TMPFS(*m_disk);
    const TmpfsMount &home = *m_disk;
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config"))));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("data"))));
    // The config home, the data home and the QSettings folder all lie on the mount, so no settings
    // can be written anywhere.
    const Environment config("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")));
    const Environment data("XDG_DATA_HOME", home.filePath(QStringLiteral("data")));
    const SettingsFolder settingsFolder(home.filePath(QStringLiteral("config")));
    QVERIFY(m_disk->makeReadOnly());

    MainWindowFixture f;
    f.window->show();
    // The message may come after show returns, so the count is polled while the event loop runs.
    QTRY_COMPARE(f.messages.messages.size(), 1);
    const QString told = f.messages.messages.first().text;
    QVERIFY2(told.contains(QStringLiteral("cannot save its settings")) &&
                 told.contains(qt_error_string(EROFS)) && told.contains(home.path()),
             qPrintable(told));
    // The position and the last file cannot be saved either: not told again.
    f.window->close();
    // Saving the position and the last file at close fails too, but must not bring a second
    // message.
    QCOMPARE(f.messages.messages.size(), 1);
}

MOXTREL_TEST_MAIN(FullDiskTest)
#include "tst_fulldisk.moc"
