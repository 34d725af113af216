// A folder that stops answering, as a network share does when its server
// goes away: saving, looking for another program's change and reading it run
// on workers, the window stays usable and says so, Save As saves elsewhere,
// and work that answers late changes nothing that came after it.
#include "ScheduleDocument.h"
#include "ScheduleFile.h"
#include "TestDesktop.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// init sets this answer limit on the document, so a folder that does not answer is reported after
// 100 ms.
constexpr auto TestAnswerLimit = 100ms;

QString dataFile(const char *name)
{
    return QStringLiteral(MOXTREL_TEST_DATA "/") + QString::fromLatin1(name);
}

// Holds up the workers that touch a file in one folder until released, as a
// folder that does not answer holds up whoever touches it.
class HungFolder
{
public:
    // passFirst: how many touches get through before the folder hangs.
    explicit HungFolder(const QString &folder, int passFirst = 0)
        : m_state(std::make_shared<State>())
    {
        // The trailing slash keeps a sibling folder from matching: "/tmp/x/hung2/a.mxt" does not
        // start with "/tmp/x/hung/".
        m_state->folder = folder + QLatin1Char('/');
        m_state->passFirst = passFirst;
    }
    // Releasing in the destructor lets held workers go on when a test returns early or fails.
    ~HungFolder() { release(); }

    std::function<void(const QString &)> gate() const
    {
        // The lambda holds its own shared_ptr to the state, so a worker still waiting keeps the
        // state alive after the HungFolder is destroyed.
        return [state = m_state](const QString &path) {
            std::unique_lock<std::mutex> lock(state->mutex);
            // Paths outside the folder never wait and never use up passFirst. passFirst is
            // decremented after the comparison: with passFirst = 1 the first touch sees 1 and
            // passes, and the second sees 0 and waits.
            if (!QFileInfo(path).absoluteFilePath().startsWith(state->folder) ||
                state->passFirst-- > 0)
                return;
            // Counted under the mutex so that tests can poll how many workers are held.
            ++state->waiting;
            // Not for ever: a test that goes wrong fails instead of hanging.
            state->answered.wait_for(lock, 60s, [&state] { return state->released; });
            --state->waiting;
        };
    }
    int waiting() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->waiting;
    }
    void release()
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        // released stays true, so the predicate is already true for any later touch and that touch
        // does not wait.
        m_state->released = true;
        m_state->answered.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable answered;
        QString folder;
        int passFirst;
        int waiting = 0;
        bool released = false;
    };
    std::shared_ptr<State> m_state;
};

// The status text expected while a save waits for folder.
QString notSavedYet(const QString &folder)
{
    return QStringLiteral("The folder \"%1\" does not answer: the schedule is not saved yet. "
                          "Save As can save it in another folder.")
        .arg(folder);
}

} // namespace

class HungFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void saveWhileFolderHangs_data();
    void saveWhileFolderHangs();
    void changeCheckWhileFolderHangs_data();
    void changeCheckWhileFolderHangs();
    void exitWhileSaveHangs_data();
    void exitWhileSaveHangs();
    void exitDoesNotWaitForHungWork();
    void mountThatStopsAnswering();
    void openOnMountThatStopsAnswering();

private:
    QString open(const QString &folder);
    void addUnsavedAppointment(const QString &time);
    // Everything a late result could change but the status line.
    QStringList state() const;
    QString status() const { return f->control<QLabel>("lblStatus")->text(); }
    // The status line with no file work waiting.
    QString nameStatus() const
    {
        return QStringLiteral("Schedule Name: %1 (Click to change)").arg(f->m.strScheduleName);
    }
    // Proves the event loop runs: a timer fires.
    void verifyResponsive();
    // Runs test on a FUSE mount of a folder holding august_2001.mxt, with the
    // kernel caching as told; answering(false) stops the mount's server,
    // answering(true) lets it go on, as does the end of the test.
    void withStoppedMount(
        const QString &cache,
        const std::function<void(const QString &mount, const std::function<void(bool)> &)> &test);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindowFixture> f;
    QString hungFolder;
    QString otherFolder;
};

void HungFolderTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    f = std::make_unique<MainWindowFixture>(QDate(2001, 8, 14));
    f->window->document().setAnswerLimit(TestAnswerLimit);
    hungFolder = dir->filePath(QStringLiteral("hung"));
    otherFolder = dir->filePath(QStringLiteral("other"));
    // Both folders are created fresh for each test function, inside a temporary directory that
    // cleanup removes.
    QVERIFY(QDir().mkpath(hungFolder));
    QVERIFY(QDir().mkpath(otherFolder));
}

void HungFolderTest::cleanup()
{
    if (f) {
        // The gate is removed before the window is destroyed, so no work started during teardown
        // is held.
        f->window->document().setFolderGate(nullptr);
        f->m.blnModified = false; // nothing to ask at close
    }
    // The window is destroyed before the temporary directory that holds the files it uses.
    f.reset();
    dir.reset();
}

QString HungFolderTest::open(const QString &folder)
{
    const QString path = folder + QStringLiteral("/august_2001.mxt");
    // An existing copy is reused. qFatal is used because QVERIFY cannot be used in a function that
    // returns a value.
    if (!QFile::exists(path) && !QFile::copy(dataFile("august_2001.mxt"), path))
        qFatal("cannot copy the schedule");
    f->dialogs.setNextFile(path);
    f->click("cmdToolbarOpen");
    return path;
}

void HungFolderTest::addUnsavedAppointment(const QString &time)
{
    f->addAppointment(time, QStringLiteral("Added"));
    f->m.setModified(true);
}

QStringList HungFolderTest::state() const
{
    QStringList s{f->m.strScheduleName, f->m.strScheduleFile, f->window->windowTitle(),
                  QStringLiteral("modified=%1").arg(f->m.blnModified),
                  QStringLiteral("save=%1").arg(f->action("mnuFileSave")->isEnabled())};
    // The item lists are indexed from 1 to count.
    for (qsizetype i = 1; i <= f->m.appointments.count(); ++i)
        s << f->m.colClientNames.item(i) + QLatin1Char('|') + f->m.colApptTimes.item(i);
    return s;
}

void HungFolderTest::verifyResponsive()
{
    bool fired = false;
    // The timer uses the window as its context and fires only if the main thread's event loop
    // runs; QTRY_VERIFY keeps that loop running while it waits.
    QTimer::singleShot(0, f->window.get(), [&fired] { fired = true; });
    QTRY_VERIFY(fired);
}

void HungFolderTest::saveWhileFolderHangs_data()
{
    QTest::addColumn<QString>("meanwhile");
    // With whileWriting, HungFolder lets one touch through, so the hang comes at the second touch,
    // the write; otherwise the first touch hangs.
    QTest::addColumn<bool>("whileWriting"); // else while looking for another program's change
    QTest::newRow("nothing: the save ends when the folder answers") << "nothing" << false;
    QTest::newRow("saved elsewhere: the late save changes nothing") << "save as" << false;
    QTest::newRow("saved elsewhere while writing: the late save changes nothing")
        << "save as" << true;
    QTest::newRow("a new schedule: the late save changes nothing") << "new" << true;
    QTest::newRow("edited while writing: the edit stays unsaved") << "edit" << true;
    QTest::newRow("edited before writing: the edit is saved too") << "edit" << false;
    QTest::newRow("saved again: told that the first save still waits") << "save" << true;
}

void HungFolderTest::saveWhileFolderHangs()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, whileWriting);
    const QString path = open(hungFolder);
    const QByteArray before = fileBytes(path);
    addUnsavedAppointment(QStringLiteral("08/20/2001 10:00"));
    HungFolder hung(hungFolder, whileWriting ? 1 : 0);
    f->window->document().setFolderGate(hung.gate());
    const QString caption = f->window->windowTitle();

    // fileSave returns false while the save has not finished.
    QVERIFY(!f->window->document().fileSave());

    // Exactly one worker is held by the folder.
    QTRY_COMPARE(hung.waiting(), 1);
    verifyResponsive();
    QTRY_COMPARE(status(), notSavedYet(hungFolder));
    QCOMPARE(f->control<QLabel>("lblStatus")->accessibleName(), status());
    QVERIFY(f->m.blnModified);
    QVERIFY(f->action("mnuFileSave")->isEnabled());
    QCOMPARE(f->window->windowTitle(), caption);
    QCOMPARE(fileBytes(path), before);
    // While it waits the window reports only in its status line, never with a message box.
    QCOMPARE(f->messages.messages.size(), 0);

    const QString elsewhere = otherFolder + QStringLiteral("/safe.mxt");
    if (meanwhile == QLatin1String("save as")) {
        f->dialogs.setNextFile(elsewhere);
        f->action("mnuFileSaveAs")->trigger();
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel - safe.mxt"));
        QVERIFY(!f->m.blnModified);
        QCOMPARE(status(), nameStatus());
        Schedule saved;
        QCOMPARE(ScheduleFile::read(elsewhere, saved), QString());
        QCOMPARE(saved.appointments.count(), 7);
    } else if (meanwhile == QLatin1String("new")) {
        f->messages.setNextAnswer(Answer::Yes); // abandon the unsaved schedule
        f->click("cmdToolbarNew");
        QCOMPARE(f->m.strScheduleName, QStringLiteral("My Schedule"));
    } else if (meanwhile == QLatin1String("edit")) {
        addUnsavedAppointment(QStringLiteral("08/21/2001 11:00"));
    } else if (meanwhile == QLatin1String("save")) {
        // A second save of the same file is refused with a message instead of starting another
        // write.
        QVERIFY(!f->window->document().fileSave());
        QCOMPARE(f->messages.messages.size(), 1);
        QCOMPARE(f->messages.messages[0].text,
                 QStringLiteral("Cannot save \"%1\" yet: an earlier save of it is still waiting "
                                "for its folder to answer. Save As can save the schedule in "
                                "another folder.")
                     .arg(path));
        QCOMPARE(hung.waiting(), 1); // no second write of the same file
    }
    // A snapshot of everything after the step taken meanwhile; where the late save must change
    // nothing, the state is compared with it after the release.
    const QStringList meantime = state();
    const qsizetype messages = f->messages.messages.size();

    hung.release();
    // Waits until every worker has ended before checking what the late result did.
    QTRY_VERIFY(!f->window->document().fileWorkRunning());

    QCOMPARE(status(), nameStatus());
    // Here the held save lands: the schedule is no longer modified, Save is disabled, and the file
    // holds the added appointment.
    if (meanwhile == QLatin1String("nothing") || meanwhile == QLatin1String("save")) {
        QVERIFY(!f->m.blnModified);
        QVERIFY(!f->action("mnuFileSave")->isEnabled());
        QVERIFY(fileBytes(path).contains("08/20/2001 10:00"));
    } else if (meanwhile == QLatin1String("edit")) {
        // The file holds the schedule as it was when the write began.
        QVERIFY(fileBytes(path).contains("08/20/2001 10:00"));
        // With the hang before writing, the edit came before the schedule was taken for writing
        // and is saved too; with the hang during writing, the edit stays unsaved.
        QCOMPARE(fileBytes(path).contains("08/21/2001 11:00"), !whileWriting);
        QCOMPARE(f->m.blnModified, whileWriting);
        QCOMPARE(f->action("mnuFileSave")->isEnabled(), whileWriting);
        QCOMPARE(f->window->windowTitle(), caption);
    } else {
        QCOMPARE(state(), meantime);
    }
    // The late result must not bring any new message.
    QCOMPARE(f->messages.messages.size(), messages);
}

void HungFolderTest::changeCheckWhileFolderHangs_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing: the change is read when the folder answers") << "nothing";
    QTest::newRow("saved elsewhere: nothing is read") << "save as";
    QTest::newRow("edited: the edit is kept") << "edit";
}

void HungFolderTest::changeCheckWhileFolderHangs()
{
    QFETCH(QString, meanwhile);
    const QString path = open(hungFolder);
    // With passFirst at 0, the first touch of the folder, the check for another program's change,
    // hangs.
    HungFolder hung(hungFolder);
    f->window->document().setFolderGate(hung.gate());
    AppointmentStore theirs;
    theirs.append(QStringLiteral("Zoe"), QString(), QStringLiteral("08/20/2001 11:00"));
    // Written directly by the test thread, which does not pass through the gate, as another
    // program would change the file.
    QCOMPARE(ScheduleFile::write(path, QStringLiteral("Theirs"), theirs), QString());

    QTRY_COMPARE(hung.waiting(), 1);
    verifyResponsive();
    QTRY_COMPARE(
        status(),
        QStringLiteral("The folder \"%1\" of the schedule does not answer.").arg(hungFolder));
    QCOMPARE(f->m.strScheduleName, QStringLiteral("Dental Practice"));

    if (meanwhile == QLatin1String("save as")) {
        f->dialogs.setNextFile(otherFolder + QStringLiteral("/safe.mxt"));
        f->action("mnuFileSaveAs")->trigger();
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel - safe.mxt"));
        QCOMPARE(status(), nameStatus());
    } else if (meanwhile == QLatin1String("edit")) {
        addUnsavedAppointment(QStringLiteral("08/21/2001 11:00"));
    }
    const QStringList meantime = state();

    hung.release();
    QTRY_VERIFY(!f->window->document().fileWorkRunning());

    if (meanwhile == QLatin1String("nothing")) {
        // The other program's version is read in: its name, with its one appointment.
        QCOMPARE(f->m.strScheduleName, QStringLiteral("Theirs"));
        QCOMPARE(f->m.appointments.count(), 1);
    } else {
        QCOMPARE(state(), meantime);
    }
    QCOMPARE(status(), nameStatus());
    QCOMPARE(f->messages.messages.size(), 0);
}

void HungFolderTest::exitWhileSaveHangs_data()
{
    QTest::addColumn<bool>("abandon"); // at a second exit, while the save waits
    QTest::newRow("the window closes once the save is done") << false;
    QTest::newRow("abandoning the changes at a second exit closes at once") << true;
}

void HungFolderTest::exitWhileSaveHangs()
{
    QFETCH(bool, abandon);
    const QString path = open(hungFolder);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    addUnsavedAppointment(QStringLiteral("08/20/2001 10:00"));
    HungFolder hung(hungFolder);
    f->window->document().setFolderGate(hung.gate());

    f->messages.setNextAnswer(Answer::No); // "Abandon file?" No: save first
    // close returns false and the window stays open while the save waits.
    QVERIFY(!f->window->close());

    QVERIFY(f->window->isVisible());
    verifyResponsive();
    QTRY_COMPARE(status(),
                 notSavedYet(hungFolder) + QStringLiteral(" Moxtrel closes once it is saved."));
    QVERIFY(f->m.blnModified);

    if (abandon) {
        f->messages.setNextAnswer(Answer::Yes);
        QVERIFY(f->window->close());
        // Two messages: the question at the first exit and the one at the second.
        QCOMPARE(f->messages.messages.size(), 2);
        hung.release();
        QTRY_VERIFY(!f->window->document().fileWorkRunning());
        // The window stays closed after the late save ends.
        QVERIFY(!f->window->isVisible());
        return;
    }
    hung.release();
    QTRY_VERIFY(!f->window->isVisible());
    QVERIFY(!f->m.blnModified);
    QVERIFY(fileBytes(path).contains("08/20/2001 10:00"));
    // Only the first question was asked.
    QCOMPARE(f->messages.messages.size(), 1);
}

// Run again as a program of its own, which gives up its window while a save
// is held up for good and must still end at once.
void HungFolderTest::exitDoesNotWaitForHungWork()
{
    if (qEnvironmentVariableIsSet("MOXTREL_HUNG_CHILD")) {
        open(hungFolder);
        addUnsavedAppointment(QStringLiteral("08/20/2001 10:00"));
        // Never deleted, so no destructor releases it, and the worker is still held when the
        // function returns.
        auto *hung = new HungFolder(hungFolder); // never released
        f->window->document().setFolderGate(hung->gate());
        QVERIFY(!f->window->document().fileSave());
        QTRY_COMPARE(hung->waiting(), 1);
        f->messages.setNextAnswer(Answer::Yes); // "Abandon file?"
        QVERIFY(f->window->close());
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MOXTREL_HUNG_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // The same test binary is started with only this test function and the variable set, so the
    // child takes the branch above.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("exitDoesNotWaitForHungWork")});
    QVERIFY(child.waitForStarted());
    // Well below the minute the held-up worker waits.
    const bool ended = child.waitForFinished(20000);
    if (!ended)
        child.kill();
    QVERIFY2(ended, "the program did not end while a worker was held up");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // Standard output is shown if the child fails, since it holds the child's test report.
    QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
}

// A real file system that stops answering: a FUSE mount whose server is
// stopped, as a network share's is when the network goes away.
void HungFolderTest::mountThatStopsAnswering()
{
    // No caching in the kernel: every touch of the mount reaches the server.
    withStoppedMount(QStringLiteral("attr_timeout=0,entry_timeout=0,negative_timeout=0"),
                     [this](const QString &mount, const std::function<void(bool)> &answering) {
                         const QString path = open(mount);
                         QCOMPARE(f->m.strScheduleName, QStringLiteral("Dental Practice"));
                         addUnsavedAppointment(QStringLiteral("08/20/2001 10:00"));
                         // Stops the server with SIGSTOP, so the next touches of the mount wait
                         // for it.
                         answering(false);

                         QVERIFY(!f->window->document().fileSave());
                         verifyResponsive();
                         // The status names the mount folder as the folder that does not answer.
                         QTRY_COMPARE(status(), notSavedYet(mount));
                         const QString elsewhere = otherFolder + QStringLiteral("/safe.mxt");
                         f->dialogs.setNextFile(elsewhere);
                         // Save As to a folder outside the mount succeeds while the mount does not
                         // answer.
                         f->action("mnuFileSaveAs")->trigger();
                         QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel - safe.mxt"));
                         QVERIFY(!f->m.blnModified);
                         QVERIFY(fileBytes(elsewhere).contains("08/20/2001 10:00"));
                         QCOMPARE(f->messages.messages.size(), 0);
                         const QStringList meantime = state();

                         answering(true);
                         // Work on the real mount may take longer to end once it answers again, so
                         // the timeout is 30 seconds.
                         QTRY_VERIFY_WITH_TIMEOUT(!f->window->document().fileWorkRunning(),
                                                  30000);
                         QCOMPARE(state(), meantime);
                         QCOMPARE(f->messages.messages.size(), 0);
                         QCOMPARE(path, mount + QStringLiteral("/august_2001.mxt"));
                     });
}

// File Open of a file whose attributes the kernel still holds, on a mount that
// stopped answering (on NFS the normal case): only its bytes hang. The open
// gives up within the answer limit and changes nothing.
void HungFolderTest::openOnMountThatStopsAnswering()
{
    // Long kernel caching of attributes and entries, so that after one stat only the file's bytes
    // need the stopped server.
    withStoppedMount(QStringLiteral("attr_timeout=600,entry_timeout=600"),
                     [this](const QString &mount, const std::function<void(bool)> &answering) {
                         const QString path = mount + QStringLiteral("/august_2001.mxt");
                         QVERIFY(QFileInfo::exists(path)); // its attributes are cached now
                         const QStringList before = state();
                         answering(false);
                         QElapsedTimer took;
                         took.start();
                         f->dialogs.setNextFile(path);
                         f->click("cmdToolbarOpen");
                         // The open must give up well within 15 seconds, and the elapsed time is
                         // printed if it does not.
                         QVERIFY2(took.elapsed() < 15000, qPrintable(QString::number(took.elapsed())));
                         QCOMPARE(f->messages.messages.size(), 1);
                         QCOMPARE(f->messages.messages[0].text,
                                  QStringLiteral("Cannot open \"%1\": the file did not answer "
                                                 "within 5 seconds; its folder may be on a "
                                                 "network that cannot be reached.")
                                      .arg(path));
                         QCOMPARE(state(), before);
                         // Lets the server run again, so the mount can be unmounted.
                         answering(true);
                     });
}

void HungFolderTest::withStoppedMount(
    const QString &cache,
    const std::function<void(const QString &, const std::function<void(bool)> &)> &test)
{
    // The test is skipped rather than failed when bindfs cannot be found.
    if (QStandardPaths::findExecutable(QStringLiteral("bindfs")).isEmpty())
        QSKIP("bindfs is not installed: the test on a real mount that stops answering did not run");
    const QString source = dir->filePath(QStringLiteral("source"));
    const QString mount = dir->filePath(QStringLiteral("mount"));
    QVERIFY(QDir().mkpath(source));
    QVERIFY(QDir().mkpath(mount));
    QVERIFY(QFile::copy(dataFile("august_2001.mxt"), source + QStringLiteral("/august_2001.mxt")));

    QProcess server;
    // A test that dies does not leave a stopped server behind.
    server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // -f keeps bindfs in the foreground, so the process QProcess started is the server whose pid
    // is then stopped and continued.
    server.start(QStringLiteral("bindfs"),
                 {QStringLiteral("-f"), QStringLiteral("-o"), cache, source, mount});
    QVERIFY(server.waitForStarted());
    // The folder counts as mounted once its device differs from that of the temporary directory
    // holding it.
    const auto mounted = [&] {
        struct stat a, b;
        return ::stat(QFile::encodeName(mount).constData(), &a) == 0 &&
               ::stat(QFile::encodeName(dir->path()).constData(), &b) == 0 && a.st_dev != b.st_dev;
    };
    // Polls for up to 100 × 50 ms = 5 seconds, giving up early if the server exits.
    for (int i = 0; i < 100 && !mounted() && server.state() == QProcess::Running; ++i)
        QTest::qWait(50);
    if (!mounted()) {
        server.kill();
        server.waitForFinished();
        QSKIP(
            qPrintable(QStringLiteral("bindfs could not mount a folder here (FUSE needs root or "
                                      "fusermount): %1")
                           .arg(QString::fromLocal8Bit(server.readAllStandardError()).trimmed())));
    }
    const pid_t pid = pid_t(server.processId());
    // Whatever happens to the test, the server answers again in the end.
    std::mutex watchMutex;
    std::condition_variable watchDone;
    bool done = false;
    // Sends SIGCONT after at most 60 seconds, or as soon as done is set, so the server runs again
    // even when the test is stuck and calls held on the mount can return.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(watchMutex);
        watchDone.wait_for(lock, 60s, [&done] { return done; });
        ::kill(pid, SIGCONT);
    });
    // In order: the watchdog is woken and joined, which continues the server; the window is
    // destroyed; the mount is unmounted with umount or, if that fails, fusermount -u; and then the
    // server is given ten seconds to exit before it is killed.
    const auto finish = qScopeGuard([&] {
        {
            const std::lock_guard<std::mutex> lock(watchMutex);
            done = true;
        }
        watchDone.notify_all();
        watchdog.join();
        f.reset(); // lets go of the watches on the mount
        if (QProcess::execute(QStringLiteral("umount"), {mount}) != 0)
            QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), mount});
        if (!server.waitForFinished(10000)) {
            server.kill();
            server.waitForFinished();
        }
    });

    // The callback stops or continues the server, and fails the test if the signal cannot be sent.
    test(mount, [pid](bool answering) { QCOMPARE(::kill(pid, answering ? SIGCONT : SIGSTOP), 0); });
}

MOXTREL_TEST_MAIN(HungFolderTest)
#include "tst_hungfolder.moc"
