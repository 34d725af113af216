// Setting a sync up: finding calendars on a real Radicale, the settings kept
// under the schedule's path, passwords from the keyring or only for this run,
// and the command line's sync with its messages and exit status.
#include "CalDavClient.h"
#include "CalendarDiscovery.h"
#include "RadicaleServer.h"
#include "RecordingKeyring.h"
#include "RecordingSettingsStore.h"
#include "SyncCommand.h"
#include "SyncFixture.h"
#include "SyncPasswords.h"
#include "SyncSettings.h"
#include "TestMain.h"

#include <QSettings>

using namespace SyncFixture;

namespace {

// The one row each schedule here starts with, its fields split by '|'; a first sync against an
// empty calendar therefore reports exactly 1 sent.
const QString Ann = QStringLiteral("03/02/2026 09:00|Ann|first visit");

// What a single runSyncCommand call wrote and returned; status starts at -1 so a run that never
// set it cannot pass for exit status 0 or 1.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// A keyring that never answers, as one stuck behind an unlock prompt nobody sees.
struct SilentKeyring : Keyring {
    // Every callback handed over is parked here and none is ever called by the keyring itself; a
    // test calls one by hand to play an answer that comes too late.
    std::vector<Done> waiting;

    // Reads, writes and deletes all park their callback alike, so whichever call the command makes
    // first is the one left waiting.
    void readPassword(const QString &, Done done) override { waiting.push_back(std::move(done)); }
    void writePassword(const QString &, const QString &, Done done) override
    {
        waiting.push_back(std::move(done));
    }
    void deletePassword(const QString &, Done done) override { waiting.push_back(std::move(done)); }
};

// Both streams write into the Run's strings, so a test compares exactly what went to standard
// output and to standard error; runSyncCommand takes the settings before the keyring, the other
// way round from this helper.
Run runCommand(const SyncCommand &command, Keyring &keyring, SettingsStore &settings)
{
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = runSyncCommand(command, settings, keyring, out, err);
    return run;
}

} // namespace

// QTest runs the private slots in the order declared, each _data slot feeding rows to the slot of
// the same name; the shared server's calendars make that order matter, as the test adding one more
// calendar notes.
class SyncCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void discoveryFindsEventCalendars_data();
    void discoveryFindsEventCalendars();
    void commandSetsUpAndSyncs();
    void commandFails_data();
    void commandFails();
    void passwordInAddressIsKeptNowhere();
    void calendarOnAnotherServerIsFoundAgain();
    void keyringThatNeverAnswersIsGivenUp();
    void passwordWithoutKeyringLivesOnlyInThisRun();
    void keyringWithoutSessionBusSaysNone();

private:
    // Every call writes to the same file in the temporary folder, so only the last password
    // written is there; the rows that use it expect no complaint about its mode, so
    // writePasswordFile must leave it private.
    QString passwordFile(const QString &password);

    TestHome m_home; // HOME and XDG folders of the test's own, first of all
    // One server for the whole class, started once in initTestCase; any calendar a test makes
    // there stays for the tests after it.
    RadicaleServer m_server;
    QTemporaryDir m_dir;
};

// Makes three calendars for alice: work with the server's default kinds, home holding events and
// tasks, tasks holding tasks only; discovery must list Home and Work and leave Tasks out, as it
// holds no events. An invalid URL from makeCalendar means the calendar was not made.
void SyncCommandTest::initTestCase()
{
    const QString error = m_server.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_server.makeCalendar(QStringLiteral("work"), QStringLiteral("Work")).isValid());
    QVERIFY(m_server
                .makeCalendar(QStringLiteral("home"), QStringLiteral("Home"),
                              {QStringLiteral("VEVENT"), QStringLiteral("VTODO")})
                .isValid());
    QVERIFY(m_server
                .makeCalendar(QStringLiteral("tasks"), QStringLiteral("Tasks"),
                              {QStringLiteral("VTODO")})
                .isValid());
}

QString SyncCommandTest::passwordFile(const QString &password)
{
    const QString path = m_dir.filePath(QStringLiteral("password"));
    writePasswordFile(path, password.toUtf8());
    return path;
}

// Each row names a path on the server and the sorted display names expected: from the root or
// alice's folder both event calendars, from a calendar's own address just that one.
void SyncCommandTest::discoveryFindsEventCalendars_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("the server's address")
        << QStringLiteral("/") << QStringList{QStringLiteral("Home"), QStringLiteral("Work")};
    QTest::newRow("the user's folder")
        << QStringLiteral("/alice/") << QStringList{QStringLiteral("Home"), QStringLiteral("Work")};
    QTest::newRow("a calendar's own address")
        << QStringLiteral("/alice/work/") << QStringList{QStringLiteral("Work")};
}

void SyncCommandTest::discoveryFindsEventCalendars()
{
    QFETCH(QString, address);
    QFETCH(QStringList, names);
    CalDavClient client;
    client.setCredentials(QStringLiteral("alice"), QStringLiteral("secret"));
    QList<CalendarInfo> found;
    // Starts as a non-empty text so a callback that never runs cannot pass as no error.
    QString error = QStringLiteral("(no answer)");
    bool done = false;
    discoverCalendars(client, m_server.url(address),
                      [&](const QList<CalendarInfo> &calendars, const QString &e) {
                          found = calendars;
                          error = e;
                          done = true;
                      });
    // Turns the event loop until the callback sets done, failing after 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    QCOMPARE(error, QString());
    QStringList foundNames;
    for (const CalendarInfo &c : found) {
        foundNames << c.displayName;
        // The paths follow from the names the calendars were made with: "Work" lower-cased gives
        // /alice/work/, "Home" gives /alice/home/.
        QCOMPARE(c.url.path(), QStringLiteral("/alice/%1/").arg(c.displayName.toLower()));
    }
    // Sorted because the test does not fix the order discovery answers in.
    foundNames.sort();
    QCOMPARE(foundNames, names);
}

void SyncCommandTest::commandSetsUpAndSyncs()
{
    const QString schedule = m_dir.filePath(QStringLiteral("work.mxt"));
    writeSchedule(schedule, {Ann});
    RecordingKeyring keyring;
    SyncCommand command;
    command.file = schedule;
    command.server = m_server.url(QStringLiteral("/alice/work/")).toString();
    command.user = QStringLiteral("alice");
    // The password comes from a file, so the keyring must not be asked, as checked below.
    command.passwordFile = passwordFile(QStringLiteral("secret"));
    command.until = Until;

    RecordingSettingsStore settings;
    Run run = runCommand(command, keyring, settings);
    QCOMPARE(run.err, QString());
    // The work calendar starts empty and the schedule holds Ann, so this first run adds nothing
    // here and sends one.
    QCOMPARE(run.out, QStringLiteral("Synced with Work: 0 added here, 1 sent, 0 removed\n"));
    QCOMPARE(run.status, 0);
    QVERIFY(keyring.asked.isEmpty());

    // Kept under the file's absolute path.
    const SyncSettings kept = SyncSettings::load(settings, schedule);
    QCOMPARE(kept.server, command.server);
    QCOMPARE(kept.user, command.user);
    // The address given is the calendar itself, so the calendar kept is that same address, with
    // the name the server gave it.
    QCOMPARE(kept.calendar, command.server);
    QCOMPARE(kept.calendarName, QStringLiteral("Work"));
    // The key is "Sync/", the absolute path less its leading slash, then "/User": a schedule at
    // /tmp/d/work.mxt keeps its user under Sync/tmp/d/work.mxt/User.
    QCOMPARE(
        settings.values.value(QStringLiteral("Sync/") + schedule.mid(1) + QStringLiteral("/User")),
        QStringLiteral("alice"));

    // Later runs need only the file; the password comes from the keyring.
    const QString key = SyncPasswords::accountKey(QStringLiteral("alice"), m_server.url());
    keyring.passwords.insert(key, QStringLiteral("secret"));
    SyncCommand again;
    again.file = schedule;
    again.until = Until;
    // Only the file and Until: server, user and calendar now come from the settings kept by the
    // first run.
    run = runCommand(again, keyring, settings);
    // Ann is on the server now and the schedule is unchanged, so nothing moves either way.
    QCOMPARE(run.out, QStringLiteral("Synced with Work: 0 added here, 0 sent, 0 removed\n"));
    QCOMPARE(run.status, 0);
    // Exactly one keyring call, a read of that key; nothing is written back.
    QCOMPARE(keyring.asked, QStringList{QStringLiteral("read ") + key});
}

void SyncCommandTest::commandFails_data()
{
    QTest::addColumn<QString>("server");
    // "file:..." a password file; "open:..." one others may read; else a missing file's name
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("keyring");
    QTest::addColumn<QString>("reason");

    // The work calendar's full address, used by most rows so that the password side is what fails.
    const QString work = m_server.url(QStringLiteral("/alice/work/")).toString();
    // Host and port as the messages name the server, without a scheme.
    const QString server = QStringLiteral("127.0.0.1:%1").arg(m_server.port());
    // No server and a fresh settings store, so the schedule has nothing kept; a good password file
    // is given so the failure can only be the missing set-up.
    QTest::newRow("not set up") << QString() << QStringLiteral("file:secret") << true
                                << QStringLiteral("\"%1\" is not set up to sync; give --server "
                                                  "and --user");
    // No password file and a keyring that answers but holds nothing for alice at this server.
    QTest::newRow("no password in the keyring")
        << work << QString() << true
        << QStringLiteral("the keyring holds no password for alice@http://%1; give one with "
                          "--password-file")
               .arg(server);
    // The keyring reports it is not there at all, which has its own message.
    QTest::newRow("no keyring") << work << QString() << false
                                << QStringLiteral("no keyring answers; give the password with "
                                                  "--password-file");
    // A name in the temporary folder that is never written.
    QTest::newRow("password file missing")
        << work << QStringLiteral("missing") << true
        << QStringLiteral("cannot read the password file \"%1\": No such file or directory");
    // Mode 0644 as set in commandFails; a file others may read is refused.
    QTest::newRow("password file others may read")
        << work << QStringLiteral("open:secret") << true
        << QStringLiteral("the password file \"%1\" can be read by others (mode 0644); make it "
                          "private with chmod 600");
    // The file is read but the server turns down the password it holds.
    QTest::newRow("wrong password")
        << work << QStringLiteral("file:wrong") << true
        << QStringLiteral("%1 refused the user name or password").arg(server);
    // The root finds both Home and Work; arg fills only the lowest marker, %1, so %2 is left for
    // commandFails to fill with both calendars.
    QTest::newRow("a server with two calendars")
        << m_server.url().toString() << QStringLiteral("file:secret") << true
        << QStringLiteral("%1 holds 2 calendars: %2; give the one to use with --server")
               .arg(server);
}

void SyncCommandTest::commandFails()
{
    QFETCH(QString, server);
    QFETCH(QString, password);
    QFETCH(bool, keyring);
    QFETCH(QString, reason);

    // Named after the row's tag, e.g. "wrong password.mxt", so every row works on a schedule of
    // its own.
    const QString schedule =
        m_dir.filePath(QStringLiteral("%1.mxt").arg(QString::fromLatin1(QTest::currentDataTag())));
    writeSchedule(schedule, {Ann});
    // Kept to prove that a failed run leaves the schedule's bytes as they were.
    const QByteArray before = fileBytes(schedule);
    RecordingKeyring keys;
    keys.available = keyring;
    SyncCommand command;
    command.file = schedule;
    command.server = server;
    command.user = QStringLiteral("alice");
    command.until = Until;
    // "file:secret" writes "secret" to the password file; mid(5) drops the five-character prefix.
    if (password.startsWith(QLatin1String("file:"))) {
        command.passwordFile = passwordFile(password.mid(5));
    } else if (password.startsWith(QLatin1String("open:"))) {
        command.passwordFile = passwordFile(password.mid(5));
        // Adds group and other read to the owner's read and write, giving mode 0644.
        QFile::setPermissions(command.passwordFile, QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadOther);
    } else if (!password.isEmpty())
        command.passwordFile = m_dir.filePath(password);
    // The set-up row, checked first, gets the schedule's path, the two password-file rows the
    // file's path, and the two-calendar row both calendars, Home before Work; the keyring rows
    // never match "password file", since their "--password-file" has hyphens.
    if (reason.contains(QLatin1String("\"%1\" is not set up")))
        reason = reason.arg(schedule);
    else if (reason.contains(QLatin1String("password file")))
        reason = reason.arg(command.passwordFile);
    else if (reason.contains(QLatin1String("%2")))
        reason =
            reason.arg(QStringLiteral("\"Home\" (%1), \"Work\" (%2)")
                           .arg(m_server.url(QStringLiteral("/alice/home/")).toDisplayString(),
                                m_server.url(QStringLiteral("/alice/work/")).toDisplayString()));

    // A fresh store, so no row sees settings kept by another.
    RecordingSettingsStore settings;
    const Run run = runCommand(command, keys, settings);
    // On failure nothing goes to standard output, one line goes to standard error with the fixed
    // ending, and the exit status is 1.
    QCOMPARE(run.out, QString());
    QCOMPARE(
        run.err,
        QStringLiteral("Sync failed: %1. Nothing was lost; the schedule is saved.\n").arg(reason));
    QCOMPARE(run.status, 1);
    QCOMPARE(fileBytes(schedule), before);
}

void SyncCommandTest::passwordInAddressIsKeptNowhere()
{
    const QString schedule = m_dir.filePath(QStringLiteral("address.mxt"));
    writeSchedule(schedule, {Ann});
    // Made here, after the discovery tests and the two-calendar failure have run, since those
    // expect only Home and Work at the root; moving this test up would break them.
    const QUrl calendar = m_server.makeCalendar(QStringLiteral("typed"), QStringLiteral("Typed"));
    QVERIFY(calendar.isValid());
    RecordingKeyring keyring;
    SyncCommand command;
    command.file = schedule;
    // The user name and password ride in the address itself; no user and no password file are
    // given.
    QUrl withPassword = calendar;
    withPassword.setUserName(QStringLiteral("alice"));
    withPassword.setPassword(QStringLiteral("secret"));
    command.server = withPassword.toString();
    command.until = Until;

    RecordingSettingsStore settings;
    const Run run = runCommand(command, keyring, settings);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("Synced with Typed: 0 added here, 1 sent, 0 removed\n"));
    // The run succeeds yet warns on standard error that the typed password is not kept.
    QCOMPARE(run.err, QStringLiteral("The password in --server is used for this sync only and "
                                     "is kept nowhere; for later syncs give --password-file, or "
                                     "keep it in the keyring with the window's Sync Settings.\n"));
    // The password came from the address, so the keyring is neither read nor written.
    QVERIFY(keyring.asked.isEmpty());
    // The user name is kept; the password is nowhere in the settings.
    const SyncSettings kept = SyncSettings::load(settings, schedule);
    // The server kept is the address without its user name and password.
    QCOMPARE(kept.server, calendar.toString());
    QCOMPARE(kept.user, QStringLiteral("alice"));
    QCOMPARE(kept.calendar, kept.server);
    // No value anywhere in the store holds the password text.
    for (const QString &value : std::as_const(settings.values))
        QVERIFY2(!value.contains(QLatin1String("secret")), qPrintable(value));
}

// As a redirect once left it: the calendar kept is on another server than
// the address given, and is found again there.
void SyncCommandTest::calendarOnAnotherServerIsFoundAgain()
{
    RecordingSettingsStore settings;
    const QString schedule = m_dir.filePath(QStringLiteral("elsewhere.mxt"));
    const SyncSettings kept{m_server.url(QStringLiteral("/alice/")).toString(),
                            QStringLiteral("alice"),
                            QStringLiteral("http://127.0.0.2:%1/alice/work/").arg(m_server.port()),
                            QStringLiteral("Work")};
    // save returns an empty string on success.
    QCOMPARE(kept.save(settings, schedule), QString());
    const SyncSettings loaded = SyncSettings::load(settings, schedule);
    // With the kept calendar on another host than the server, the loaded settings count as not set
    // up, while server and user survive for a fresh search.
    QVERIFY(!loaded.isSetUp());
    QCOMPARE(loaded.server, kept.server);
    QCOMPARE(loaded.user, kept.user);
}

void SyncCommandTest::keyringThatNeverAnswersIsGivenUp()
{
    const QString schedule = m_dir.filePath(QStringLiteral("silent.mxt"));
    writeSchedule(schedule, {Ann});
    const QByteArray before = fileBytes(schedule);
    SilentKeyring keyring;
    SyncCommand command;
    command.file = schedule;
    command.server = m_server.url(QStringLiteral("/alice/work/")).toString();
    command.user = QStringLiteral("alice");
    command.until = Until;
    // 50 ms is shown as 0.05 seconds in the message below; no password file is given, so the
    // keyring is the only place to wait on.
    command.keyringWaitMs = 50;

    RecordingSettingsStore settings;
    const Run run = runCommand(command, keyring, settings);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("Sync failed: the keyring did not answer within 0.05 seconds; "
                                     "give the password with --password-file. Nothing was lost; "
                                     "the schedule is saved.\n"));
    QCOMPARE(run.status, 1);
    // Giving up leaves the schedule untouched.
    QCOMPARE(fileBytes(schedule), before);

    // Its answer, when it comes at last, finds the run over and changes nothing.
    QCOMPARE(keyring.waiting.size(), size_t(1));
    // Plays the keyring's late Ok answer, then lets the event loop run whatever that queues.
    keyring.waiting.front()({Keyring::Status::Ok, QStringLiteral("secret"), {}});
    QCoreApplication::processEvents();
    QCOMPARE(fileBytes(schedule), before);
}

void SyncCommandTest::passwordWithoutKeyringLivesOnlyInThisRun()
{
    RecordingKeyring keyring;
    keyring.available = false;
    // SyncPasswords over a keyring that reports itself absent.
    SyncPasswords passwords(keyring);
    const QString key = SyncPasswords::accountKey(
        QStringLiteral("alice"), QUrl(QStringLiteral("https://dav.example.org/x/")));
    // The key keeps scheme and host and drops the path: "/x/" does not appear in it.
    QCOMPARE(key, QStringLiteral("alice@https://dav.example.org"));

    Keyring::Answer answer;
    // The answer is compared straight after find returns, so with no keyring it comes back before
    // find returns.
    passwords.find(key, [&](const Keyring::Answer &a) { answer = a; });
    QCOMPARE(answer.status, Keyring::Status::NoKeyring); // the caller asks the user
    QString error = QStringLiteral("(no answer)");
    // Remembering succeeds with an empty error even though no keyring can store it.
    passwords.remember(key, QStringLiteral("typed"), [&](const QString &e) { error = e; });
    QCOMPARE(error, QString());
    // This second find is answered from the password remembered in this SyncPasswords, as the
    // keyring calls below show.
    passwords.find(key, [&](const Keyring::Answer &a) { answer = a; });
    QCOMPARE(answer.status, Keyring::Status::Ok);
    QCOMPARE(answer.password, QStringLiteral("typed"));
    // Asked of the keyring once; kept nowhere but in this run.
    QCOMPARE(keyring.asked,
             (QStringList{QStringLiteral("read ") + key, QStringLiteral("write ") + key}));
    QVERIFY(keyring.passwords.isEmpty());
    // The application's settings file, in the test's own home, does not hold the typed password
    // either.
    QVERIFY(!readText(QSettings(QStringLiteral("Moxtrel"), QStringLiteral("Moxtrel")).fileName())
                 .contains(QStringLiteral("typed")));
}

void SyncCommandTest::keyringWithoutSessionBusSaysNone()
{
    // The real keyring, where no session bus runs, as on a server.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Points the bus at a socket path in the temporary folder that nothing listens on.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_dir.path()) + "/no-bus");
    // The real keyring, not a recording one.
    QtKeychainKeyring keyring;
    bool done = false;
    Keyring::Answer answer;
    keyring.readPassword(QStringLiteral("alice@https://dav.example.org"),
                         [&](const Keyring::Answer &a) {
                             answer = a;
                             done = true;
                         });
    // The keyring answers through its callback; the event loop turns until it does, for up to 60
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    // Restored before the comparison, which returns from the test on failure and would leave the
    // bus variable pointing nowhere.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    QCOMPARE(answer.status, Keyring::Status::NoKeyring);
}

// A QCoreApplication main with no GUI, since nothing here makes widgets.
QTEST_GUILESS_MAIN(SyncCommandTest)

#include "tst_synccommand.moc"
