// Undo and redo in the main window, and the unsaved work that outlives the window: the
// question that keeps it by default, its copy in the state folder, and the copy offered
// back at the next start.
#include "EditHistory.h"
#include "ScheduleDocument.h"
#include "ScheduleFile.h"
#include "TestDesktop.h"
#include "TestMain.h"
#include "UnsavedCopy.h"
#include "UnsavedCopyWriter.h"
#include "frmFind.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QThread>

#include <atomic>
#include <future>

using Command = std::function<void(MainWindowFixture &)>;
Q_DECLARE_METATYPE(Command)

namespace {

const QString Question = QStringLiteral("Your current schedule is not saved!  Abandon file?");

AppointmentStore storeOf(int appointments)
{
    AppointmentStore store;
    for (int i = 1; i <= appointments; ++i)
        store.append(QStringLiteral("Client %1").arg(i), QString(),
                     QStringLiteral("08/%1/2001 09:00").arg(i, 2, 10, QLatin1Char('0')));
    return store;
}

Appointment added(const char *name = "Added")
{
    return {QString::fromLatin1(name), QString(), QStringLiteral("08/20/2001 10:00")};
}

int appointmentsIn(const QString &path)
{
    Schedule schedule;
    return ScheduleFile::read(path, schedule).isEmpty() ? int(schedule.appointments.count()) : -1;
}

} // namespace

class UnsavedWorkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void editMenuNamesEachStep();
    void gridAndFindFollowUndo();
    void saveCommandsFollowSavedState();
    void questionDefaultKeepsWork_data();
    void questionDefaultKeepsWork();
    void copyLivesWhileChangesAreUnsaved();
    void abandonedAtExitLeavesNoCopy();
    void logoutAsksOrKeepsCopy();
    void unwritableStateFolderChangesNothingElse();
    void startOffersNewerCopy_data();
    void startOffersNewerCopy();
    void secondProgramKeepsItsHandsOffTheCopy();
    void startOffersEveryCopyLeftBehind();
    void lastUsedRecordedWhenOpenedOrSaved();
    void unreadableCopyIsKeptAndNotOfferedAgain();
    void reopenedFileDoesNotOfferChangesGivenUp();
    void hungStateFolderHoldsNothingUp();

private:
    std::unique_ptr<MainWindowFixture> open(const QString &path)
    {
        return std::make_unique<MainWindowFixture>(QDate(2001, 8, 14), path);
    }
    // A copy left by a program that has ended, as it writes one.
    void writeCopy(const QString &file, int appointments, const QDateTime &when,
                   const QString &owner = QStringLiteral("gone"),
                   const QString &name = QStringLiteral("Recovered"))
    {
        const QString copy = UnsavedCopy::pathFor(file, owner);
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
        QCOMPARE(UnsavedCopy::writeNote(copy, file), QString());
        QCOMPARE(ScheduleFile::write(copy, name, storeOf(appointments)), QString());
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadWrite) &&
                f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    static QString leftCopy(const QString &file) { return UnsavedCopy::pathFor(file, QStringLiteral("gone")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void UnsavedWorkTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(QStringLiteral("plans.mxt"));
    QCOMPARE(ScheduleFile::write(m_file, QStringLiteral("Plans"), storeOf(3)), QString());
    QDir(UnsavedCopy::folder()).removeRecursively();
    QDir(UnsavedCopy::runtimeFolder()).removeRecursively();
}

void UnsavedWorkTest::cleanup()
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(QDir::homePath() + QStringLiteral("/state")));
}

void UnsavedWorkTest::editMenuNamesEachStep()
{
    auto f = open(m_file);
    QAction *undo = f->action("mnuEditUndo");
    QAction *redo = f->action("mnuEditRedo");
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                     QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    f->window->history().deleteAppointment(2);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Delete Appointment"));
    undo->trigger();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("&Redo Delete Appointment"));
    QVERIFY(redo->isEnabled());
    // Undo and Find sit together in the Edit menu, above Find.
    const QList<QAction *> items =
        f->window->findChild<QMenu *>(QStringLiteral("mnuEdit"))->actions();
    QCOMPARE(items.indexOf(undo), 0);
    QCOMPARE(items.indexOf(redo), 1);
    QVERIFY(items.indexOf(f->action("mnuEditFind")) > 1);
}

void UnsavedWorkTest::gridAndFindFollowUndo()
{
    auto f = open(m_file);
    f->action("mnuEditFind")->trigger();
    auto *find = f->window->findChild<frmFind *>();
    find->findChild<QLineEdit *>()->setText(QStringLiteral("Client 2"));
    QAbstractItemModel *found = find->findChild<QTableView *>()->model();
    QTRY_COMPARE(found->rowCount(), 1);
    const int offset = f->m.lngDayOffset;
    QVERIFY(f->day(2 + offset)->font().bold());

    f->window->history().deleteAppointment(2);
    f->window->SetCalendar(8, 2001); // as the chooser's window does after a delete
    QVERIFY(!f->day(2 + offset)->font().bold());
    QTRY_COMPARE(found->rowCount(), 0);

    f->action("mnuEditUndo")->trigger();
    QVERIFY(f->day(2 + offset)->font().bold());
    QTRY_COMPARE(found->rowCount(), 1);
    f->action("mnuEditRedo")->trigger();
    QVERIFY(!f->day(2 + offset)->font().bold());
    QTRY_COMPARE(found->rowCount(), 0);
}

void UnsavedWorkTest::saveCommandsFollowSavedState()
{
    auto f = open(m_file);
    QAction *save = f->action("mnuFileSave");
    f->window->history().addAppointment(added());
    QVERIFY(save->isEnabled());
    QVERIFY(f->window->document().fileSave());
    QVERIFY(!save->isEnabled());
    f->window->history().renameSchedule(QStringLiteral("Renamed"));
    QVERIFY(save->isEnabled());
    f->action("mnuEditUndo")->trigger(); // back to the saved state
    QVERIFY(!save->isEnabled());
    QCOMPARE(f->control<QLabel>("lblStatus")->text(),
             QStringLiteral("Schedule Name: Plans (Click to change)"));
    QVERIFY(!f->m.blnModified);
    f->action("mnuEditUndo")->trigger(); // a step away from it, backwards
    QVERIFY(save->isEnabled());
    QCOMPARE(f->m.appointments.count(), 3);
    f->messages.setNextAnswer(Answer::Yes);
    f->window->mnuFileNew_Click(); // a new schedule: nothing to undo
    QVERIFY(!f->action("mnuEditUndo")->isEnabled());
    QVERIFY(!f->action("mnuEditRedo")->isEnabled());
}

void UnsavedWorkTest::questionDefaultKeepsWork_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("New") << Command([](MainWindowFixture &f) { f.window->mnuFileNew_Click(); })
                         << false;
    QTest::newRow("Open") << Command([](MainWindowFixture &f) {
        f.dialogs.setNextFile(QStringLiteral(MOXTREL_TEST_DATA "/month_report.mxt"));
        f.window->mnuFileOpen_Click();
    }) << false;
    // At exit No means save first; the schedule's own file takes it.
    QTest::newRow("exit") << Command([](MainWindowFixture &f) { f.window->close(); }) << true;
}

void UnsavedWorkTest::questionDefaultKeepsWork()
{
    QFETCH(Command, command);
    QFETCH(bool, savedFirst);
    auto f = open(m_file);
    f->window->history().addAppointment(added());
    command(*f); // the question gets its default answer, as from Enter
    QCOMPARE(f->messages.messages.size(), 1);
    QCOMPARE(f->messages.messages[0].text, Question);
    QCOMPARE(f->messages.messages[0].defaultAnswer, Answer::No);
    QCOMPARE(f->m.appointments.count(), 4);
    QTRY_COMPARE(appointmentsIn(m_file), savedFirst ? 4 : 3);
}

void UnsavedWorkTest::copyLivesWhileChangesAreUnsaved()
{
    auto f = open(m_file);
    UnsavedCopyWriter &writer = f->window->unsavedCopy();
    const QString copy = writer.copyPath();
    // A state folder an earlier version left open to others is closed to them.
    const QString state = QFileInfo(UnsavedCopy::folder()).path();
    QVERIFY(QDir().mkpath(state));
    QVERIFY(QFile::setPermissions(state, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup |
                                             QFile::ReadOther | QFile::ExeOther));
    f->window->history().addAppointment(added());
    QTRY_COMPARE(appointmentsIn(copy), 4); // soon after the change
    QCOMPARE(appointmentsIn(m_file), 3);
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const auto exe = QFile::ExeOwner | QFile::ExeUser;
    QCOMPARE(QFileInfo(state).permissions(), ownerOnly | exe);
    QCOMPARE(QFileInfo(UnsavedCopy::folder()).permissions(), ownerOnly | exe);
    QCOMPARE(QFileInfo(copy).permissions(), ownerOnly);

    f->action("mnuEditUndo")->trigger();
    writer.wait();
    QVERIFY(!QFile::exists(copy));
    f->action("mnuEditRedo")->trigger();
    writer.writeNow();
    QCOMPARE(appointmentsIn(copy), 4);
    QVERIFY(f->window->document().fileSave());
    writer.wait();
    QVERIFY(!QFile::exists(copy));

    // A schedule never saved has a copy of its own, until it is saved under a name.
    f->window->mnuFileNew_Click();
    f->window->history().addAppointment(added());
    writer.writeNow();
    QCOMPARE(appointmentsIn(writer.copyPath()), 1);
    const QString other = m_dir->filePath(QStringLiteral("other.mxt"));
    f->dialogs.setNextFile(other);
    QVERIFY(f->window->document().fileSaveAs());
    writer.wait();
    QVERIFY(QDir(UnsavedCopy::folder()).isEmpty());
}

void UnsavedWorkTest::abandonedAtExitLeavesNoCopy()
{
    auto f = open(m_file);
    f->window->history().addAppointment(added());
    f->window->unsavedCopy().writeNow();
    QVERIFY(QFile::exists(f->window->unsavedCopy().copyPath()));
    f->messages.setNextAnswer(Answer::Yes);
    QVERIFY(f->window->close());
    f.reset();
    QVERIFY(QDir(UnsavedCopy::folder()).isEmpty());
    QCOMPARE(appointmentsIn(m_file), 3);
}

void UnsavedWorkTest::logoutAsksOrKeepsCopy()
{
    auto f = open(m_file);
    f->window->history().addAppointment(added());
    f->window->commitData(false);
    QCOMPARE(f->messages.messages.size(), 0);
    QCOMPARE(appointmentsIn(f->window->unsavedCopy().copyPath()), 4);
    QCOMPARE(appointmentsIn(m_file), 3);

    // Yes gives the changes up, and their copy with them, as at exit: gone before
    // the session may kill the program, although the copies' folder is slow.
    f->window->history().addAppointment(added("Later"));
    f->window->unsavedCopy().setFolderGate([](const QString &) { QThread::msleep(300); });
    f->messages.setNextAnswer(Answer::Yes);
    f->window->commitData(true);
    QCOMPARE(f->messages.messages.size(), 1);
    QVERIFY(!QFile::exists(f->window->unsavedCopy().copyPath()));
    QVERIFY(f->m.blnModified);
    f->window->unsavedCopy().setFolderGate({});

    f->window->commitData(true); // No, the default: saved first
    QCOMPARE(f->messages.messages.size(), 2);
    QCOMPARE(f->messages.messages[1].text, Question);
    QTRY_VERIFY(!f->m.blnModified);
    QCOMPARE(appointmentsIn(m_file), 5);
    f->window->unsavedCopy().wait();
    QVERIFY(!QFile::exists(f->window->unsavedCopy().copyPath()));
}

void UnsavedWorkTest::unwritableStateFolderChangesNothingElse()
{
    const QString blocker = m_dir->filePath(QStringLiteral("state-is-a-file"));
    writeFileBytes(blocker, "not a folder");
    qputenv("XDG_STATE_HOME", QFile::encodeName(blocker));
    auto f = open(m_file);
    auto *status = f->control<QLabel>("lblStatus");
    f->window->history().addAppointment(added());
    f->window->unsavedCopy().writeNow();
    QTRY_VERIFY(status->text().contains(QStringLiteral("not copied")));
    QVERIFY(status->text().contains(blocker));
    QCOMPARE(f->messages.messages.size(), 0);

    f->messages.setNextInput(QStringLiteral("Still editing"));
    f->window->lblStatus_Click();
    QCOMPARE(status->text(), QStringLiteral("Schedule Name: Still editing (Click to change)"));
    f->window->history().addAppointment(added("Again"));
    f->window->unsavedCopy().writeNow();
    QCoreApplication::processEvents();
    QVERIFY(!status->text().contains(QStringLiteral("not copied"))); // told once
    QVERIFY(f->window->document().fileSave());
    QCOMPARE(appointmentsIn(m_file), 5);
    QCOMPARE(fileBytes(blocker), QByteArray("not a folder"));
}

void UnsavedWorkTest::startOffersNewerCopy_data()
{
    QTest::addColumn<bool>("ofNewSchedule");
    QTest::addColumn<bool>("openedLater"); // with File Open, not at start
    QTest::addColumn<int>("copyAge");      // seconds against the file's time
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("shown"); // appointments in the window
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("copyKept");
    QTest::newRow("newer, Yes: restored unsaved")
        << false << false << 60 << QList<Answer>{} << 1 << 7 << true << true;
    QTest::newRow("newer, No: deleted")
        << false << false << 60 << QList<Answer>{Answer::No} << 1 << 3 << false << false;
    // The real box answers Cancel when a signal or a logout ends its loop.
    QTest::newRow("newer, question ended unanswered: kept")
        << false << false << 60 << QList<Answer>{Answer::Cancel} << 1 << 3 << false << true;
    // Offered as older: a timer's import changed the file after the copy.
    QTest::newRow("older than the file, Yes: restored unsaved")
        << false << false << -60 << QList<Answer>{} << 1 << 7 << true << true;
    QTest::newRow("never saved, Yes")
        << true << false << 0 << QList<Answer>{} << 1 << 7 << true << true;
    // Else the next change would write over the copy.
    QTest::newRow("opened later, Yes: restored unsaved")
        << false << true << 60 << QList<Answer>{} << 1 << 7 << true << true;
    QTest::newRow("opened later, No: deleted")
        << false << true << 60 << QList<Answer>{Answer::No} << 1 << 3 << false << false;
}

void UnsavedWorkTest::startOffersNewerCopy()
{
    QFETCH(bool, ofNewSchedule);
    QFETCH(bool, openedLater);
    QFETCH(int, copyAge);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, questions);
    QFETCH(int, shown);
    QFETCH(bool, modified);
    QFETCH(bool, copyKept);
    const QString file = ofNewSchedule ? QString() : m_file;

    // The fixture's own window opens a file without copies; the window under test
    // comes once the answers are set.
    MainWindowFixture f(QDate(2001, 8, 14), QStringLiteral(MOXTREL_TEST_DATA "/month_report.mxt"));
    f.window.reset();
    QSettings(AppTitle, AppTitle).clear();
    // Opened later, the copy is left while the window runs, as by another program.
    if (openedLater)
        f.window = std::make_unique<frmMain>(f.m, f.desktop(), QString());
    writeCopy(file, 7, QFileInfo(m_file).lastModified().addSecs(copyAge));
    const QByteArray before = fileBytes(m_file);
    for (Answer a : answers)
        f.messages.setNextAnswer(a);
    if (openedLater) {
        f.dialogs.setNextFile(file);
        f.action("mnuFileOpen")->trigger();
    } else {
        f.window = std::make_unique<frmMain>(f.m, f.desktop(), file);
    }
    f.window->unsavedCopy().wait(); // where No removes the copy

    QCOMPARE(f.messages.messages.size(), questions);
    if (questions) {
        QVERIFY(f.messages.messages[0].text.startsWith(QStringLiteral(
            "Moxtrel was closed without saving the changes to \"Recovered\" made at ")));
        QCOMPARE(f.messages.messages[0].text.endsWith(QStringLiteral(".  Restore them?")),
                 copyAge >= 0);
        QCOMPARE(f.messages.messages[0].text.contains(
                     QStringLiteral("They are older than the file, which was changed since")),
                 copyAge < 0);
        QCOMPARE(f.messages.messages[0].defaultAnswer, Answer::Yes);
    }
    QCOMPARE(f.m.appointments.count(), shown);
    QCOMPARE(f.m.blnModified, modified);
    QCOMPARE(f.action("mnuFileSave")->isEnabled(), modified);
    QCOMPARE(f.m.strScheduleFile, file);
    QCOMPARE(QFile::exists(leftCopy(file)), copyKept);
    QCOMPARE(fileBytes(m_file), before);
    if (copyAge < 0) {
        // The file holds what the copy does not: Save asks before it replaces it.
        f.messages.setNextAnswer(Answer::No);
        f.window->document().fileSave();
        QTRY_COMPARE(f.messages.messages.size(), 2);
        QVERIFY(f.messages.messages[1].text.contains(QStringLiteral("changed by another program")));
        QTRY_VERIFY(!f.window->document().fileWorkRunning());
        QCOMPARE(fileBytes(m_file), before);
    }
}

// Two programs on one schedule: each keeps a copy of its own, locked to it, so
// that the other neither offers it at its start nor removes it with its save.
void UnsavedWorkTest::secondProgramKeepsItsHandsOffTheCopy()
{
    auto first = open(m_file);
    UnsavedCopyWriter &firstWriter = first->window->unsavedCopy();
    first->window->history().addAppointment(added("First's"));
    QVERIFY(firstWriter.writeNow());
    const QString firstCopy = firstWriter.copyPath();
    QCOMPARE(appointmentsIn(firstCopy), 4);

    MainWindowFixture second(QDate(2001, 8, 14), m_file, MainWindowFixture::KeepSettings);
    QCOMPARE(second.messages.messages.size(), 0);
    QCOMPARE(second.m.appointments.count(), 3);
    UnsavedCopyWriter &secondWriter = second.window->unsavedCopy();
    QVERIFY(secondWriter.copyPath() != firstCopy);
    second.window->history().addAppointment(added("Second's"));
    QVERIFY(secondWriter.writeNow());
    QCOMPARE(appointmentsIn(secondWriter.copyPath()), 4);
    QVERIFY(second.window->document().fileSave());
    QVERIFY(secondWriter.wait());
    QVERIFY(!QFile::exists(secondWriter.copyPath()));
    QCOMPARE(appointmentsIn(firstCopy), 4);
    second.m.blnModified = false; // nothing to ask at close
}

// At start, whichever file opens: every copy that a program which ended left
// behind, one question each, naming its schedule, the newest first; the first
// Yes restores its schedule and leaves the rest for later.
void UnsavedWorkTest::startOffersEveryCopyLeftBehind()
{
    MainWindowFixture f(QDate(2001, 8, 14), QStringLiteral(MOXTREL_TEST_DATA "/month_report.mxt"));
    f.window.reset();
    QSettings(AppTitle, AppTitle).clear();
    const QString other = m_dir->filePath(QStringLiteral("other.mxt"));
    QCOMPARE(ScheduleFile::write(other, QStringLiteral("Other"), storeOf(2)), QString());
    const QDateTime now = QDateTime::currentDateTime();
    writeCopy(other, 5, now.addSecs(60), QStringLiteral("gone"), QStringLiteral("Other Plans"));
    writeCopy(QString(), 6, now.addSecs(30), QStringLiteral("gone"),
              QStringLiteral("Never Saved"));
    writeCopy(QString(), 1, now.addSecs(10), QStringLiteral("older"), QStringLiteral("Oldest"));
    f.messages.setNextAnswer(Answer::Cancel); // unanswered: kept
    f.messages.setNextAnswer(Answer::Yes);
    f.window = std::make_unique<frmMain>(f.m, f.desktop(), m_file);
    f.window->unsavedCopy().wait();

    QCOMPARE(f.messages.messages.size(), 2);
    QVERIFY2(f.messages.messages[0].text.contains(
                 QStringLiteral("\"Other Plans\" in \"%1\" made at ").arg(other)),
             qPrintable(f.messages.messages[0].text));
    QVERIFY2(f.messages.messages[1].text.contains(QStringLiteral("\"Never Saved\" made at ")),
             qPrintable(f.messages.messages[1].text));
    QCOMPARE(f.m.strScheduleName, QStringLiteral("Never Saved"));
    QCOMPARE(f.m.strScheduleFile, QString());
    QCOMPARE(f.m.appointments.count(), 6);
    QVERIFY(f.m.blnModified);
    for (const char *owner : {"gone", "older"})
        QVERIFY(QFile::exists(UnsavedCopy::pathFor(QString(), QLatin1String(owner))));
    QVERIFY(QFile::exists(leftCopy(other)));
}

// The last file is recorded as it is opened or saved, not only at exit: a
// program killed in its first session starts again on its schedule.
void UnsavedWorkTest::lastUsedRecordedWhenOpenedOrSaved()
{
    auto f = open(QString());
    f->window->history().addAppointment(added());
    const QString first = m_dir->filePath(QStringLiteral("first.mxt"));
    f->dialogs.setNextFile(first);
    QVERIFY(f->window->document().fileSaveAs());
    QCOMPARE(QSettings(AppTitle, AppTitle).value(QStringLiteral("Settings/LastUsed")).toString(),
             first);
    f->dialogs.setNextFile(m_file);
    f->action("mnuFileOpen")->trigger();
    QCOMPARE(QSettings(AppTitle, AppTitle).value(QStringLiteral("Settings/LastUsed")).toString(),
             m_file);
}

void UnsavedWorkTest::unreadableCopyIsKeptAndNotOfferedAgain()
{
    const QString copy = leftCopy(m_file);
    QVERIFY(QDir().mkpath(UnsavedCopy::folder()));
    QCOMPARE(UnsavedCopy::writeNote(copy, m_file), QString());
    writeFileBytes(copy, "\"Broken\"\r\n 5 \r\n\"only one line\"\r\n");
    {
        auto f = open(m_file);
        QCOMPARE(f->messages.messages.size(), 1);
        QVERIFY(f->messages.messages[0].text.contains(copy));
        QCOMPARE(f->m.appointments.count(), 3);
        QVERIFY(!f->m.blnModified);
    }
    QCOMPARE(fileBytes(copy + QStringLiteral(".unreadable")),
             QByteArray("\"Broken\"\r\n 5 \r\n\"only one line\"\r\n"));
    auto again = open(m_file);
    QCOMPARE(again->messages.messages.size(), 0);
}

// A state folder on a network home that stops answering: writing the copy, waiting
// for it at exit or on a signal, and looking for copies at start each give up after
// the wait limit, say so, and go on.
void UnsavedWorkTest::hungStateFolderHoldsNothingUp()
{
    // Each gate holds the folder up until its promise is kept.
    std::promise<void> writing;
    std::promise<void> looking;
    const auto hungUntil = [](std::promise<void> &answer) {
        return [answered = answer.get_future().share()](const QString &) { answered.wait(); };
    };
    const auto answerAll = qScopeGuard([&] {
        for (std::promise<void> *answer : {&writing, &looking}) {
            try {
                answer->set_value();
            } catch (const std::future_error &) { // answered already
            }
        }
    });

    auto f = open(m_file);
    UnsavedCopyWriter &writer = f->window->unsavedCopy();
    const QString copy = writer.copyPath();
    writer.setWaitLimit(std::chrono::milliseconds(200));
    writer.setFolderGate(hungUntil(writing));
    f->window->history().addAppointment(added());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not end within"));
    QVERIFY(!writer.writeNow());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not end within"));
    f->window->commitData(false); // a logout: the session waits for nobody
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not end within"));
    f.reset(); // the writer's thread is left to end on its own
    writing.set_value();
    QTRY_COMPARE(appointmentsIn(copy), 4); // once the folder answers
    UnsavedCopy::remove(copy, nullptr);

    // Looking for the copy of a file opened is bounded too.
    MainWindowFixture g(QDate(2001, 8, 14), QStringLiteral(MOXTREL_TEST_DATA "/month_report.mxt"));
    g.window.reset();
    QSettings(AppTitle, AppTitle).clear();
    g.window = std::make_unique<frmMain>(g.m, g.desktop(), QString());
    writeCopy(m_file, 7, QFileInfo(m_file).lastModified().addSecs(60));
    g.window->unsavedCopy().setWaitLimit(std::chrono::milliseconds(200));
    g.window->unsavedCopy().setFolderGate(hungUntil(looking));
    g.dialogs.setNextFile(m_file);
    g.action("mnuFileOpen")->trigger();
    QCOMPARE(g.messages.messages.size(), 1);
    QVERIFY(g.messages.messages[0].text.contains(QStringLiteral("did not answer within")));
    QCOMPARE(g.m.appointments.count(), 3);
    QVERIFY(!g.m.blnModified);
    QCOMPARE(appointmentsIn(leftCopy(m_file)), 7); // kept for the next start
}

// File Open of the same file, Yes to the question: the changes given up are not
// offered back as left by a crash, even while their copy's folder is slow to
// remove it.
void UnsavedWorkTest::reopenedFileDoesNotOfferChangesGivenUp()
{
    auto f = open(m_file);
    UnsavedCopyWriter &writer = f->window->unsavedCopy();
    // The writer's own thread is the first to touch the folder; from then on it is slow.
    std::atomic<QThread *> writerThread{nullptr};
    writer.setFolderGate([&writerThread](const QString &) {
        QThread *expected = nullptr;
        if (!writerThread.compare_exchange_strong(expected, QThread::currentThread()) &&
            expected == QThread::currentThread())
            QThread::msleep(300);
    });
    QFile(m_file).setFileTime(QDateTime::currentDateTime().addSecs(-60),
                              QFileDevice::FileModificationTime);
    f->window->history().addAppointment(added());
    QVERIFY(writer.writeNow());
    QCOMPARE(appointmentsIn(writer.copyPath()), 4);

    f->messages.setNextAnswer(Answer::Yes);
    f->dialogs.setNextFile(m_file);
    f->action("mnuFileOpen")->trigger();
    QCOMPARE(f->messages.messages.size(), 1);
    QCOMPARE(f->messages.messages[0].text, Question);
    QCOMPARE(f->m.appointments.count(), 3);
    QVERIFY(!f->m.blnModified);
    QVERIFY(writer.wait());
    QVERIFY(!QFile::exists(writer.copyPath()));
}

MOXTREL_TEST_MAIN(UnsavedWorkTest)
#include "tst_unsavedwork.moc"
