// Unsaved work in a real process ended from outside: SIGTERM and SIGKILL leave a copy of
// it, the next start offers it back, and a saved or abandoned schedule leaves none.
#include "ScheduleFile.h"
#include "TestMain.h"
#include "UnsavedCopy.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <csignal>

namespace {

// A process with its own home and state folder, offscreen.
struct Child {
    explicit Child(const QTemporaryDir &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *sub : {"config", "data", "cache", "state"}) {
            QDir(home.path()).mkpath(QString::fromLatin1(sub));
            env.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(sub).toUpper()),
                       home.path() + u'/' + QLatin1String(sub));
        }
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
    }
    ~Child()
    {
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
        while ((!out.contains("ready") || (edits && !out.contains("changed"))) &&
               process.waitForReadyRead(20000))
            out += process.readAllStandardOutput();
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

private:
    QString copyOfFile() const { return m_home->path() + u'/' + m_copyName; }

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_file;
    QString m_copyName; // in the home, as the child's state folder makes it
};

void UnsavedProcessTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_file = m_home->filePath(QStringLiteral("plans.mxt"));
    AppointmentStore store;
    store.append(QStringLiteral("Ann"), QString(), QStringLiteral("07/14/2003 09:00"));
    QCOMPARE(ScheduleFile::write(m_file, QStringLiteral("Plans"), store), QString());
    // The copy's name as the child sees it: its state folder is under its own home.
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("state"))));
    m_copyName = QDir(m_home->path()).relativeFilePath(UnsavedCopy::pathFor(m_file));
    qputenv("XDG_STATE_HOME", state);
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
    QCOMPARE(ScheduleFile::read(copyOfFile(), copy), QString());
    QCOMPARE(copy.appointments.count(), 2);

    // The question's default is Yes: the changes come back, unsaved; the file is untouched.
    const QByteArray file = fileBytes(m_file);
    Child next(*m_home);
    QVERIFY(
        next.start(QStringLiteral(MOXTREL_CHILD), {m_file}).contains("ready modified=1 count=2"));
    ::kill(pid_t(next.process.processId()), SIGTERM);
    QVERIFY(next.process.waitForFinished(20000));
    QCOMPARE(next.process.exitCode(), 0);
    QCOMPARE(fileBytes(m_file), file);
    QVERIFY(QFile::exists(copyOfFile()));
}

void UnsavedProcessTest::sigkillTwoSecondsAfterChangeLeavesCopy()
{
    Child child(*m_home);
    QVERIFY(child.start(QStringLiteral(MOXTREL_CHILD), {m_file, QStringLiteral("edit")})
                .contains("changed"));
    // The promise under test: killed two seconds after the change, the copy holds it.
    Schedule copy;
    QTRY_VERIFY_WITH_TIMEOUT(
        ScheduleFile::read(copyOfFile(), copy).isEmpty() && copy.appointments.count() == 2, 2000);
    child.process.kill();
    QVERIFY(child.process.waitForFinished(20000));
    copy = Schedule();
    QCOMPARE(ScheduleFile::read(copyOfFile(), copy), QString());
    QCOMPARE(copy.appointments.count(), 2);
}

void UnsavedProcessTest::savedOrAbandonedLeavesNone_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("appointments"); // in the file afterwards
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
    QVERIFY(child.process.waitForFinished(20000));
    QCOMPARE(child.process.exitCode(), 0);
    QVERIFY(QDir(m_home->filePath(QStringLiteral("state/moxtrel/recovery")))
                .entryList(QDir::Files | QDir::Hidden)
                .isEmpty());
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
    QSettings settings(m_home->filePath(QStringLiteral("config/Moxtrel/Moxtrel.conf")),
                       QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Settings/LastUsed")).toString(), m_file);
}

QTEST_GUILESS_MAIN(UnsavedProcessTest)
#include "tst_unsavedprocess.moc"
