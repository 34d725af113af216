// Unsaved work in a real process ended from outside: SIGTERM and SIGKILL leave a copy of
// it, also where the state folder takes none, the next start offers it back, and a saved
// or abandoned schedule leaves none.
#include "ScheduleFile.h"
#include "TestMain.h"
#include "TmpfsMount.h"
#include "UnsavedCopy.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <csignal>

namespace {

// A process with its own home and state folder, offscreen.
struct Child {
    // state: the state folder, when not the home's own.
    explicit Child(const QTemporaryDir &home, const QString &state = QString(),
                   const QString &runtime = QString())
    {
        // Starts from the test's own environment, then points each XDG home at a folder in the
        // temporary home, e.g. XDG_STATE_HOME becomes <home>/state.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *sub : {"config", "data", "cache", "state"}) {
            QDir(home.path()).mkpath(QString::fromLatin1(sub));
            env.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(sub).toUpper()),
                       home.path() + u'/' + QLatin1String(sub));
        }
        // A given state folder replaces the one the loop just set.
        if (!state.isEmpty())
            env.insert(QStringLiteral("XDG_STATE_HOME"), state);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                   runtime.isEmpty() ? home.path() + QStringLiteral("/runtime") : runtime);
        env.insert(QStringLiteral("HOME"), home.path());
        // The offscreen platform lets the child open windows without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
    }
    ~Child()
    {
        // A child still running when the test returns or fails is killed, so no process outlives
        // its test.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    QByteArray start(const QString &program, const QStringList &args)
    {
        process.start(program, args);
        if (!process.waitForStarted())
            return QByteArray();
        // Lines of the test child: "ready ..." then "changed" when it edits.
        QByteArray out;
        const bool edits = args.contains(QStringLiteral("edit"));
        // Reading stops once "ready" has come, and "changed" too for an edit, or when no output
        // arrives within 20 seconds. The caller's contains() check then fails on the partial
        // output.
        while ((!out.contains("ready") || (edits && !out.contains("changed"))) &&
               process.waitForReadyRead(20000))
            out += process.readAllStandardOutput();
        // Empty when the process failed to start.
        return out;
    }
    QProcess process;
};

} // namespace

class UnsavedProcessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void sigtermKeepsCopyAndNextStartRestores();
    void sigkillTwoSecondsAfterChangeLeavesCopy();
    void savedOrAbandonedLeavesNone_data();
    void savedOrAbandonedLeavesNone();
    void programEndsOnSigtermWithItsSettings();
    void sigtermWithoutStateFolderKeepsCopyElsewhere_data();
    void sigtermWithoutStateFolderKeepsCopyElsewhere();

private:
    // The one copy the child left in its state folder, else empty text.
    QString copyOfFile() const
    {
        // The child's default state home is <home>/state, so its copies land in this folder.
        const QDir folder(m_home->filePath(QStringLiteral("state/moxtrel/recovery")));
        const QStringList copies = folder.entryList({QStringLiteral("plans-*.mxt")}, QDir::Files);
        // No copy and several copies both give empty text, so a read of the result fails.
        return copies.size() == 1 ? folder.filePath(copies[0]) : QString();
    }

    // Held by pointer so init() can replace it with a fresh folder for each test, removing the
    // last one.
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_file;
};

void UnsavedProcessTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_file = m_home->filePath(QStringLiteral("plans.mxt"));
    AppointmentStore store;
    // One appointment in the file; the child's edit adds one, hence the counts of 2 below.
    store.append(QStringLiteral("Ann"), QString(), QStringLiteral("07/14/2003 09:00"));
    QCOMPARE(ScheduleFile::write(m_file, QStringLiteral("Plans"), store), QString());
}

void UnsavedProcessTest::sigtermKeepsCopyAndNextStartRestores()
{
    {
        Child child(*m_home);
        QVERIFY(child.start(QStringLiteral(MOXTREL_CHILD), {m_file, QStringLiteral("edit")})
                    .contains("changed"));
        ::kill(pid_t(child.process.processId()), SIGTERM);
        QVERIFY(child.process.waitForFinished(20000));
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process.exitCode(), 0);
    }
    Schedule copy;
    // ScheduleFile::read returns empty text on success.
    QCOMPARE(ScheduleFile::read(copyOfFile(), copy), QString());
    QCOMPARE(copy.appointments.count(), 2);

    // The question's default is Yes: the changes come back, unsaved; the file is untouched.
    const QByteArray file = fileBytes(m_file);
    // Started without "edit": "modified=1 count=2" shows the copy restored over the file's one
    // appointment.
    Child next(*m_home);
    QVERIFY(
        next.start(QStringLiteral(MOXTREL_CHILD), {m_file}).contains("ready modified=1 count=2"));
    ::kill(pid_t(next.process.processId()), SIGTERM);
    QVERIFY(next.process.waitForFinished(20000));
    QCOMPARE(next.process.exitCode(), 0);
    // Restoring does not save, so the file's bytes are unchanged.
    QCOMPARE(fileBytes(m_file), file);
    // The changes are still unsaved, so the copy stays.
    QVERIFY(!copyOfFile().isEmpty());
}

void UnsavedProcessTest::sigkillTwoSecondsAfterChangeLeavesCopy()
{
    Child child(*m_home);
    QVERIFY(child.start(QStringLiteral(MOXTREL_CHILD), {m_file, QStringLiteral("edit")})
                .contains("changed"));
    // The promise under test: killed two seconds after the change, the copy holds it.
    Schedule copy;
    // Polls for up to 2000 ms until the copy exists, parses and holds both appointments.
    QTRY_VERIFY_WITH_TIMEOUT(!copyOfFile().isEmpty() &&
                                 ScheduleFile::read(copyOfFile(), copy).isEmpty() &&
                                 copy.appointments.count() == 2,
                             2000);
    // SIGKILL runs no handler, so only what is already on disk can survive.
    child.process.kill();
    QVERIFY(child.process.waitForFinished(20000));
    // A fresh Schedule, so the count below comes from this read alone.
    copy = Schedule();
    QCOMPARE(ScheduleFile::read(copyOfFile(), copy), QString());
    QCOMPARE(copy.appointments.count(), 2);
}

void UnsavedProcessTest::savedOrAbandonedLeavesNone_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("appointments"); // in the file afterwards
    // The third argument is what the child does after its edit: "save" leaves 2 appointments in
    // the file, "quit" leaves the original 1.
    QTest::newRow("saved") << "save" << 2;
    QTest::newRow("abandoned") << "quit" << 1;
}

void UnsavedProcessTest::savedOrAbandonedLeavesNone()
{
    QFETCH(QString, then);
    QFETCH(int, appointments);
    Child child(*m_home);
    QVERIFY(child.start(QStringLiteral(MOXTREL_CHILD), {m_file, QStringLiteral("edit"), then})
                .contains("changed"));
    // The child ends by itself after that step; no signal is sent.
    QVERIFY(child.process.waitForFinished(20000));
    QCOMPARE(child.process.exitCode(), 0);
    // Hidden files count too, so the recovery folder must hold nothing at all.
    QCOMPARE(QDir(m_home->filePath(QStringLiteral("state/moxtrel/recovery")))
                 .entryList(QDir::Files | QDir::Hidden),
             QStringList());
    Schedule schedule;
    QCOMPARE(ScheduleFile::read(m_file, schedule), QString());
    QCOMPARE(schedule.appointments.count(), appointments);
}

// The program itself, not the test child: its settings are kept and it ends with 0.
void UnsavedProcessTest::programEndsOnSigtermWithItsSettings()
{
    Child program(*m_home);
    program.process.start(QStringLiteral(MOXTREL_BINARY), {m_file});
    QVERIFY(program.process.waitForStarted());
    // The file type is registered once the window loads, after the signals are watched.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile::exists(m_home->filePath(QStringLiteral("config/mimeapps.list"))), 20000);
    ::kill(pid_t(program.process.processId()), SIGTERM);
    QVERIFY(program.process.waitForFinished(20000));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
    // Read as INI from the child's config home, where the program's settings live.
    QSettings settings(m_home->filePath(QStringLiteral("config/Moxtrel/Moxtrel.conf")),
                       QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Settings/LastUsed")).toString(), m_file);
}

void UnsavedProcessTest::sigtermWithoutStateFolderKeepsCopyElsewhere_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("saved"); // else a schedule never saved, kept in the runtime folder
    QTest::newRow("read-only state folder: beside the schedule") << "read-only" << true;
    QTest::newRow("full state folder: beside the schedule") << "full" << true;
    QTest::newRow("state folder a file: beside the schedule") << "file" << true;
    QTest::newRow("state folder a file, never saved: in the runtime folder") << "file" << false;
    // Shares state and saved with the row above; the test tells it apart by its tag, which starts
    // with "nowhere".
    QTest::newRow("nowhere takes it: status 1 and said") << "file" << false;
}

void UnsavedProcessTest::sigtermWithoutStateFolderKeepsCopyElsewhere()
{
    QFETCH(QString, state);
    QFETCH(bool, saved);
    const bool nowhere = QByteArray(QTest::currentDataTag()).startsWith("nowhere");
    const QString blocker = m_home->filePath(QStringLiteral("blocker"));
    // A plain file, so no path under it, such as blocker/state, can become a folder.
    writeFileBytes(blocker, "not a folder");
    std::unique_ptr<TmpfsMount> disk;
    QString stateHome = blocker + QStringLiteral("/state");
    if (state != QLatin1String("file")) {
        // For the full and read-only rows the state folder is a tmpfs mount of 256 * 1024 bytes.
        disk = std::make_unique<TmpfsMount>(256 * 1024);
        REQUIRE_TMPFS(*disk);
        stateHome = disk->path();
        if (state == QLatin1String("full"))
            disk->fill();
        else
            QVERIFY(disk->makeReadOnly());
    }
    // For "nowhere" the runtime folder also sits under the plain file, so neither place can take
    // the copy. Otherwise empty text gives Child's default <home>/runtime.
    const QString runtime = nowhere ? blocker + QStringLiteral("/runtime") : QString();
    // An empty first argument gives a schedule never saved.
    const QStringList args = saved ? QStringList{m_file, QStringLiteral("edit")}
                                   : QStringList{QString(), QStringLiteral("edit")};
    {
        Child child(*m_home, stateHome, runtime);
        QVERIFY(child.start(QStringLiteral(MOXTREL_CHILD), args).contains("changed"));
        ::kill(pid_t(child.process.processId()), SIGTERM);
        QVERIFY(child.process.waitForFinished(20000));
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        // Read after the child ends, for what it said about where the copy went.
        const QString said = QString::fromLocal8Bit(child.process.readAllStandardError());
        if (nowhere) {
            QCOMPARE(child.process.exitCode(), 1);
            QVERIFY2(said.contains(QStringLiteral("could not be kept anywhere")), qPrintable(said));
            // No copy was kept, so there is nothing further to look for.
            return;
        }
        QCOMPARE(child.process.exitCode(), 0);
        QVERIFY2(said.contains(QStringLiteral("the unsaved changes are kept in")),
                 qPrintable(said));
    }
    // A saved schedule's copy sits hidden beside its file as .plans-*.unsaved.mxt; a schedule
    // never saved goes to runtime/moxtrel/recovery as unsaved-*.mxt.
    const QString folder = saved ? m_home->path() : m_home->filePath(QStringLiteral("runtime/moxtrel/recovery"));
    const QStringList copies =
        QDir(folder).entryList({saved ? QStringLiteral(".plans-*.unsaved.mxt")
                                      : QStringLiteral("unsaved-*.mxt")},
                               QDir::Files | QDir::Hidden);
    QCOMPARE(copies.size(), 1);
    // Only the owner may read or write the copy.
    QCOMPARE(QFileInfo(folder + u'/' + copies[0]).permissions(),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                 QFileDevice::WriteUser);

    // The next start, with the state folder as broken, offers them back.
    Child next(*m_home, stateHome);
    // The restored count is 2 for a saved schedule (its 1 plus the edit) and 1 for a never-saved
    // one (the edit alone).
    QVERIFY(next.start(QStringLiteral(MOXTREL_CHILD), {m_file}).contains("ready modified=1 count="
                                                                        + QByteArray(saved ? "2" : "1")));
    ::kill(pid_t(next.process.processId()), SIGTERM);
    QVERIFY(next.process.waitForFinished(20000));
}

QTEST_GUILESS_MAIN(UnsavedProcessTest)
#include "tst_unsavedprocess.moc"
