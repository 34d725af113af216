// Sync against a broken or hostile CalDAV server the test scripts on loopback:
// the password goes only to the server given, only the calendar's own members
// are taken and touched, a listing that would empty the schedule waits for a
// yes, answers are capped and parsed off the window's thread, every request
// and the whole sync end in time, and one event shown twice counts once.
#include "CalDavClient.h"
#include "CalendarDiscovery.h"
#include "FixedClock.h"
#include "HostileServer.h"
#include "Keyring.h"
#include "Module1.h"
#include "RecordingDialogPlatform.h"
#include "RecordingKeyring.h"
#include "RecordingMessageBoxes.h"
#include "RecordingPrinter.h"
#include "RecordingSettingsStore.h"
#include "SettingsStore.h"
#include "Shell.h"
#include "SyncCommand.h"
#include "SyncFixture.h"
#include "SyncPasswords.h"
#include "SyncSettings.h"
#include "TestMain.h"
#include "frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QThreadPool>

using namespace SyncFixture;
using namespace std::chrono_literals;

namespace {

// One row with an empty note, written before a sync where the schedule must start with something.
const QString Ann = QStringLiteral("03/02/2026 09:00|Ann|");

// The head of a 207 answer whose body then comes as the server pleases.
const QByteArray MultistatusHead = "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n"
                                   "Connection: close\r\n\r\n<?xml version=\"1.0\"?>\n"
                                   "<d:multistatus xmlns:d=\"DAV:\">";

// A listing's PROPFIND, as against the calendar's own (Depth 0).
bool isListing(const HostileServer::Request &request)
{
    // Scripts use this to hit only the listing, letting other requests fall through to the
    // server's own answer by returning nullopt.
    return request.verb == "PROPFIND" && request.body.contains("getetag");
}

// The server holds an event for each name, one appointment each at 9:00 on
// days from 2 March 2026 on.
void fill(HostileServer &server, const QStringList &names)
{
    // For names {"Ann", "Bob"}: Ann at /cal/Ann.ics with etag "0" on 20260302T090000, Bob at
    // /cal/Bob.ics with etag "1" on 20260303T090000; the day is padded to two digits, so i = 8
    // gives day 10.
    for (int i = 0; i < names.size(); ++i)
        server.events.insert(
            "/cal/" + names[i].toUtf8() + ".ics",
            {"\"" + QByteArray::number(i) + '"',
             HostileServer::event(names[i].toUtf8() + "@hostile", names[i].toUtf8(),
                                  QStringLiteral("202603%1T090000")
                                      .arg(2 + i, 2, 10, QLatin1Char('0'))
                                      .toLatin1())});
}

QString rowOf(const QString &name, int i)
{
    // The schedule row that fill's i-th event becomes: rowOf("Cy", 2) is "03/04/2026 09:00|Cy|",
    // month before day.
    return QStringLiteral("03/%1/2026 09:00|%2|").arg(2 + i, 2, 10, QLatin1Char('0')).arg(name);
}

SyncResult syncWithin(const QString &schedule, const QUrl &calendar,
                      std::chrono::milliseconds timeout = SyncOptions::DefaultTimeout)
{
    // Every sync in these tests goes through here with the password "secret"; only the whole
    // sync's timeout varies, set to 2 seconds in the deadline test.
    return runSync(schedule, calendar, nullptr, QStringLiteral("secret"), 120000, timeout);
}

QString failed(const QString &reason)
{
    // The summary of a failed sync, whose ending promises the schedule is unchanged; tests check
    // that promise against the file's bytes.
    return QStringLiteral("Sync failed: %1. Nothing was lost; the schedule is saved.").arg(reason);
}

// The window on a schedule already set up to sync with the calendar.
struct SyncWindow {
    // Saves settings with the calendar as both server and calendar, named Hostile, and puts
    // alice's password in the keyring under the calendar's account key, so the window needs
    // nothing typed.
    SyncWindow(const QString &schedule, const QUrl &calendar)
    {
        const SyncSettings sync{calendar.toString(), QStringLiteral("alice"), calendar.toString(),
                                QStringLiteral("Hostile")};
        // A non-empty result from save is its error; the test cannot go on without the settings.
        if (!sync.save(settings, schedule).isEmpty())
            qFatal("cannot keep the sync settings");
        keyring.passwords.insert(SyncPasswords::accountKey(QStringLiteral("alice"), calendar),
                                 QStringLiteral("secret"));
        Desktop desktop{&clock,    &messages, &dialogs, &printer,
                        &settings, &shell,    nullptr,  &keyring};
        window = std::make_unique<frmMain>(m, desktop, schedule);
    }
    // The window's status label, looked up by object name; a missing label would be a null
    // pointer.
    QString status() const { return window->findChild<QLabel *>("lblStatus")->text(); }

    Module1 m;
    // The clock stands at today's date.
    FixedClock clock{QDate::currentDate()};
    RecordingMessageBoxes messages;
    RecordingDialogPlatform dialogs;
    RecordingPrinter printer;
    ProcessShell shell;
    QtSettingsStore settings;
    RecordingKeyring keyring;
    // Declared last so it is destroyed first, before the fakes it was handed pointers to.
    std::unique_ptr<frmMain> window;
};

} // namespace

class SyncHostileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void discoveryAsksOnlyTheServerGiven_data();
    void discoveryAsksOnlyTheServerGiven();
    void redirectDuringSyncGoesNowhere();
    void onlyMembersAreTakenAndTouched();
    void largeRemovalWaitsForYes_data();
    void largeRemovalWaitsForYes();
    void windowAsksBeforeLargeRemoval_data();
    void windowAsksBeforeLargeRemoval();
    void answersAreCapped_data();
    void answersAreCapped();
    void bigAnswerIsParsedOffTheWindowsThread();
    void slowServerMeetsDeadlines_data();
    void slowServerMeetsDeadlines();
    void hangDuringDiscoverySaysWhatHappened_data();
    void hangDuringDiscoverySaysWhatHappened();
    void oneUidAtTwoHrefsCountsOnce();

private:
    // answersAreCapped with row "an endless listing" gives answersAreCappedanendlesslisting.mxt:
    // each function and row gets its own schedule.
    QString schedulePath() const
    {
        return m_dir.filePath(
            QString::fromLatin1(QTest::currentTestFunction()) +
            QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' ')) +
            QStringLiteral(".mxt"));
    }

    QTemporaryDir m_dir;
    // Made afresh in init before every test and every row, so scripts, events and recorded
    // requests never carry over.
    std::unique_ptr<HostileServer> m_server;
    // Another server on this computer, which must hear nothing.
    std::unique_ptr<HostileServer> m_other;
};

void SyncHostileTest::init()
{
    m_server = std::make_unique<HostileServer>();
    m_other = std::make_unique<HostileServer>(QHostAddress(QStringLiteral("127.0.0.2")));
    // Port 0 means a server failed to listen.
    QVERIFY(m_server->port() != 0);
    QVERIFY(m_other->port() != 0);
}

void SyncHostileTest::discoveryAsksOnlyTheServerGiven_data()
{
    // Where the server's answers point; OTHER is the other server's address,
    // SERVER this one's; empty where the test's own answer goes on.
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("error");

    // %1 is the address the server pointed at.
    const QString refused = QStringLiteral("%1 is not on SERVER, the server given; nothing is "
                                           "sent there");
    // /dav/ answers 301 to the other server; the other columns are empty since nothing past the
    // redirect is reached.
    QTest::newRow("redirect to another server")
        << QStringLiteral("OTHER/dav/") << QString() << QString() << QString()
        << QStringLiteral("SERVER redirects to OTHER/dav/, which is not the server given; nothing "
                          "is sent there. Give that address if it is the right one");
    // The principal named by /dav/ lies on the other server.
    QTest::newRow("principal on another server")
        << QString() << QStringLiteral("OTHER/principal/") << QString() << QString()
        << refused.arg(QStringLiteral("OTHER/principal/"));
    // A principal over plain http on a computer other than this one is refused for the http alone;
    // the message does not speak of the server given.
    QTest::newRow("principal over plain http to another computer")
        << QString() << QStringLiteral("http://192.0.2.1/principal/") << QString() << QString()
        << QStringLiteral("192.0.2.1 is addressed with plain http, which only a server on this "
                          "computer may be; use https");
    // The same host by https still counts as another server than the http one given.
    QTest::newRow("principal by https on the same host")
        << QString() << QStringLiteral("https://SERVER/principal/") << QString() << QString()
        << refused.arg(QStringLiteral("https://SERVER/principal/"));
    // The principal is here but names a calendar home on the other server.
    QTest::newRow("calendar home on another server")
        << QString() << QStringLiteral("/principal/") << QStringLiteral("OTHER/home/") << QString()
        << refused.arg(QStringLiteral("OTHER/home/"));
    // The home is here too, but the only calendar it lists is on the other server, which has its
    // own message.
    QTest::newRow("calendars only on another server")
        << QString() << QStringLiteral("/principal/") << QStringLiteral("/home/")
        << QStringLiteral("OTHER/cal/")
        << QStringLiteral("SERVER names calendars only on another server, such as OTHER/cal/; "
                          "give that address if it is the right one");
}

void SyncHostileTest::discoveryAsksOnlyTheServerGiven()
{
    QFETCH(QString, redirect);
    QFETCH(QString, principal);
    QFETCH(QString, home);
    QFETCH(QString, calendar);
    QFETCH(QString, error);
    const QString other = m_other->url(QString()).toString();
    const QString server = CalDavClient::serverName(m_server->url());
    // Used on both the server's answers and the expected error, so both name the same real
    // addresses.
    const auto place = [&](QString text) {
        return text.replace(QLatin1String("OTHER"), other)
            .replace(QLatin1String("SERVER"), server)
            .toUtf8();
    };
    // A 207 answer with one response for the path, holding the given properties with 200 OK.
    const auto found = [](const QByteArray &path, const QByteArray &property) {
        return HostileServer::multistatus("<d:response><d:href>" + path +
                                          "</d:href><d:propstat><d:prop>" + property +
                                          "</d:prop><d:status>HTTP/1.1 200 OK</d:status>"
                                          "</d:propstat></d:response>");
    };
    m_server->setScript(
        [&](const HostileServer::Request &request) -> std::optional<HostileServer::Answer> {
            // The redirect row answers /dav/ with 301 and a Location header; every other row
            // answers it with the principal.
            if (request.path == "/dav/" && !redirect.isEmpty())
                return HostileServer::answer(301, {}, "Location: " + place(redirect) + "\r\n");
            if (request.path == "/dav/")
                return found(request.path, "<d:resourcetype><d:collection/></d:resourcetype>"
                                           "<d:current-user-principal><d:href>" +
                                               place(principal) +
                                               "</d:href></d:current-user-principal>");
            if (request.path == "/principal/")
                return found(request.path, "<c:calendar-home-set><d:href>" + place(home) +
                                               "</d:href></c:calendar-home-set>");
            if (request.path == "/home/")
                return HostileServer::multistatus(
                    "<d:response><d:href>" + place(calendar) +
                    "</d:href><d:propstat><d:prop><d:resourcetype><d:collection/><c:calendar/>"
                    "</d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
                    "</d:response>");
            // Any other path is 404, so a client that wanders off ends in a failed discovery.
            return HostileServer::answer(404);
        });

    CalDavClient client;
    client.setCredentials(QStringLiteral("alice"), QStringLiteral("secret"));
    QString reason = QStringLiteral("(no answer)");
    bool done = false;
    discoverCalendars(client, m_server->url(QStringLiteral("/dav/")),
                      [&](const QList<CalendarInfo> &calendars, const QString &e) {
                          // A failure here returns from the callback without setting done, so the
                          // wait below fails when its time runs out.
                          QVERIFY(calendars.isEmpty());
                          reason = e;
                          done = true;
                      });
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    QCOMPARE(reason, QString::fromUtf8(place(error)));
    // The given server was asked and the other heard nothing.
    QVERIFY(!m_server->requests.isEmpty());
    QCOMPARE(m_other->requests.size(), 0);
}

void SyncHostileTest::redirectDuringSyncGoesNowhere()
{
    m_server->setScript(
        [&](const HostileServer::Request &request) -> std::optional<HostileServer::Answer> {
            // Only the calendar listing is redirected, to the other server's calendar; the rest
            // get the server's default answers.
            if (isListing(request))
                return HostileServer::answer(
                    301, {}, "Location: " + m_other->calendar().toEncoded() + "\r\n");
            return std::nullopt;
        });
    // The other server holds Ann, so a client that followed the redirect would bring her into the
    // schedule.
    fill(*m_other, {QStringLiteral("Ann")});
    const QString schedule = schedulePath();
    const SyncResult result = syncWithin(schedule, m_server->calendar());
    QCOMPARE(result.summary(),
             failed(QStringLiteral("%1 redirects to %2, which is not the server given; nothing "
                                   "is sent there. Give that address if it is the right one")
                        .arg(CalDavClient::serverName(m_server->url()),
                             m_other->calendar().toDisplayString())));
    // Nothing reached the other server and the schedule gains no rows.
    QCOMPARE(m_other->requests.size(), 0);
    QCOMPARE(scheduleRows(schedule), QStringList());
}

// Hrefs outside the collection, above it, below it or on another server are
// neither read nor changed, and the base never holds them.
void SyncHostileTest::onlyMembersAreTakenAndTouched()
{
    fill(*m_server, {QStringLiteral("Ann")});
    // One event text stored at five hrefs that are not members of /cal/: outside it, above it
    // through ../, above it through an encoded ../, inside a sub-collection, and on the other
    // server.
    const QByteArray secret = HostileServer::event("secret@hostile", "Secret");
    const QByteArray other = m_other->url(QStringLiteral("/cal/z.ics")).toEncoded();
    for (const QByteArray &href :
         {QByteArray("/other/secret.ics"), QByteArray("/cal/../other/x.ics"),
          QByteArray("/cal/%2e%2e/other/y.ics"), QByteArray("/cal/sub/w.ics"), other})
        m_server->events.insert(href, {"\"s\"", secret});
    const QString schedule = schedulePath();
    SyncResult result = syncWithin(schedule, m_server->calendar());
    QVERIFY2(result.ok, qPrintable(result.summary()));
    // Only Ann is added of the six entries the server lists.
    QCOMPARE(result.added, 1);
    QCOMPARE(scheduleRows(schedule), QStringList{rowOf(QStringLiteral("Ann"), 0)});

    // Everything deleted here: only the member goes on the server too.
    writeSchedule(schedule, {});
    // The schedule was emptied, so this sync removes what was synced, on the server too.
    result = syncWithin(schedule, m_server->calendar());
    QVERIFY2(result.ok, qPrintable(result.summary()));
    // Every request of both syncs named only the collection or Ann's own href, and no body
    // mentioned the foreign paths.
    for (const HostileServer::Request &request : std::as_const(m_server->requests)) {
        QVERIFY2(request.path == "/cal/" || request.path == "/cal/Ann.ics",
                 request.verb + ' ' + request.path);
        QVERIFY2(!request.body.contains("other") && !request.body.contains("sub"),
                 request.body.constData());
    }
    // The five foreign entries remain; only Ann's was deleted.
    QCOMPARE(m_server->events.size(), 5);
    QVERIFY(!m_server->events.contains("/cal/Ann.ics"));
    QCOMPARE(m_other->requests.size(), 0);
}

void SyncHostileTest::largeRemovalWaitsForYes_data()
{
    // events is how many are synced first, and asked whether the second sync must stop for a yes.
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("kept"); // still listed by the server
    QTest::addColumn<bool>("asked");

    // The rows bound the rule: 8 of 8 gone asks, 7 of 12 asks, 6 of 12, exactly half, does not,
    // and 5 of 5 does not though the whole schedule goes.
    QTest::newRow("an empty listing after a good sync") << 8 << 0 << true;
    QTest::newRow("more than half") << 12 << 5 << true;
    QTest::newRow("half") << 12 << 6 << false;
    QTest::newRow("a handful, all of the schedule") << 5 << 0 << false;
}

// From the command line there is nobody to ask: no.
void SyncHostileTest::largeRemovalWaitsForYes()
{
    QFETCH(int, events);
    QFETCH(int, kept);
    QFETCH(bool, asked);
    QStringList names;
    for (int i = 0; i < events; ++i)
        names << QStringLiteral("Client%1").arg(i);
    // The first sync brings every ClientN here, checked by the row count below.
    fill(*m_server, names);
    const QString schedule = schedulePath();
    QVERIFY(syncWithin(schedule, m_server->calendar()).ok);
    QCOMPARE(scheduleRows(schedule).size(), events);
    const QByteArray before = fileBytes(schedule);

    // Removes from the end in the map's key order, which is by href text: Client10 and Client11
    // sort before Client2.
    while (m_server->events.size() > kept)
        m_server->events.erase(std::prev(m_server->events.end()));
    // Forgets the first sync's requests so the check below covers only the second.
    m_server->requests.clear();
    const SyncResult result = syncWithin(schedule, m_server->calendar());
    // Half or fewer gone, or a small schedule: the sync removes them here without asking.
    if (!asked) {
        QVERIFY2(result.ok, qPrintable(result.summary()));
        QCOMPARE(result.removed, events - kept);
        QCOMPARE(scheduleRows(schedule).size(), kept);
        return;
    }
    // With nobody to say yes, the answer is no: the sync fails and names both counts, e.g. 7 of
    // the 12.
    QCOMPARE(result.summary(),
             failed(QStringLiteral("the calendar Hostile no longer holds %1 of the %2 "
                                   "appointments synced with it, which would all be removed "
                                   "here; nothing was changed. To remove them, sync in the "
                                   "window and answer Yes")
                        .arg(events - kept)
                        .arg(events)));
    QCOMPARE(fileBytes(schedule), before);
    // Only PROPFINDs were sent: the stopped sync fetched and changed nothing on the server.
    for (const HostileServer::Request &request : std::as_const(m_server->requests))
        QVERIFY2(request.verb == "PROPFIND", request.verb.constData());

    // The command line's own words and exit status.
    RecordingSettingsStore settings;
    const QString calendar = m_server->calendar().toString();
    // Sets the schedule up as the window would, the calendar as both server and calendar.
    QCOMPARE(SyncSettings({calendar, QStringLiteral("alice"), calendar, QStringLiteral("Hostile")})
                 .save(settings, schedule),
             QString());
    const QString password = m_dir.filePath(QStringLiteral("password"));
    writePasswordFile(password, "secret");
    RecordingKeyring keyring;
    SyncCommand command;
    command.file = schedule;
    command.passwordFile = password;
    command.until = Until;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // The command fails with status 1 and prints the same summary the direct sync gave.
    QCOMPARE(runSyncCommand(command, settings, keyring, outStream, errStream), 1);
    QCOMPARE(err, result.summary() + QLatin1Char('\n'));
    QCOMPARE(fileBytes(schedule), before);
}

void SyncHostileTest::windowAsksBeforeLargeRemoval_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void SyncHostileTest::windowAsksBeforeLargeRemoval()
{
    QFETCH(bool, yes);
    QStringList names;
    for (int i = 0; i < 8; ++i)
        names << QStringLiteral("Client%1").arg(i);
    fill(*m_server, names);
    const QString schedule = schedulePath();
    QVERIFY(syncWithin(schedule, m_server->calendar()).ok);
    const QByteArray before = fileBytes(schedule);
    // Now the server lists nothing, so all 8 would go.
    m_server->emptyListing = true;

    // The test does nothing to the window but wait: it expects the sync to start by itself on a
    // schedule already set up.
    SyncWindow w(schedule, m_server->calendar());
    // Set before the question comes, since the window asks while the test only waits.
    w.messages.setNextAnswer(yes ? Answer::Yes : Answer::No);
    // Waits until the status reads "Synced..." or "Sync failed...", past "Syncing".
    QTRY_VERIFY_WITH_TIMEOUT(w.status().startsWith(QLatin1String("Sync")) &&
                                 !w.status().startsWith(QLatin1String("Syncing")),
                             30000);
    // The only message is the question, with Yes and No and No as the default.
    QCOMPARE(w.messages.messages.size(), 1);
    const MessageRequest &question = w.messages.messages[0];
    QCOMPARE(question.text, QStringLiteral("The calendar Hostile no longer holds 8 of the 8 "
                                           "appointments synced with it.\n\nRemove them from "
                                           "this schedule too? No changes nothing, and the next "
                                           "sync asks again."));
    QCOMPARE(question.buttons, MessageRequest::YesNo);
    QCOMPARE(question.defaultAnswer, Answer::No);
    // Yes removes all eight here; No leaves the file as it was and the status says why.
    if (yes) {
        QCOMPARE(w.status(),
                 QStringLiteral("Synced with Hostile: 0 added here, 0 sent, 8 removed"));
        QCOMPARE(scheduleRows(schedule), QStringList());
    } else {
        QVERIFY2(w.status().startsWith(QLatin1String("Sync failed: the calendar Hostile no "
                                                     "longer holds 8 of the 8")),
                 qPrintable(w.status()));
        QCOMPARE(fileBytes(schedule), before);
        QCOMPARE(w.m.appointments.count(), 8);
    }
}

void SyncHostileTest::answersAreCapped_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("summary");

    // An endless listing is cut off at 64 MB and the whole sync fails.
    QTest::newRow("an endless listing")
        << QStringLiteral("listing")
        << failed(QStringLiteral("SERVER sent an answer larger than 64 MB, which was not read"));
    // Bob is the one unreadable event, so Ann and Cy are added and the summary counts Bob apart.
    const QString oneLeft = QStringLiteral("Synced with Hostile: 2 added here, 0 sent, 0 "
                                           "removed; 1 event on the server is too large to read");
    QTest::newRow("an endless event among others") << QStringLiteral("endless event") << oneLeft;
    QTest::newRow("an event over its limit") << QStringLiteral("large event") << oneLeft;
}

void SyncHostileTest::answersAreCapped()
{
    QFETCH(QString, what);
    QFETCH(QString, summary);
    fill(*m_server, {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    if (what == QLatin1String("large event")) {
        QByteArray description;
        // Each piece is 72 'a's, a line break and a space, a folded line that continues the one
        // before, added until the text reaches 17 << 20 bytes, 17 MiB.
        const QByteArray line = QByteArray(72, 'a') + "\r\n ";
        while (description.size() < (17 << 20))
            description += line;
        // Puts the long DESCRIPTION in front of SUMMARY in Bob's stored event, so his answer ends
        // but is too large, unlike the endless row.
        m_server->events["/cal/Bob.ics"].text.replace("SUMMARY:", "DESCRIPTION:" + description +
                                                                      "\r\nSUMMARY:");
    }
    m_server->setScript(
        [&](const HostileServer::Request &request) -> std::optional<HostileServer::Answer> {
            // The listing row answers the listing endlessly; the endless-event row answers any
            // request whose body names Bob.ics, so only Bob's fetch never ends.
            if ((what == QLatin1String("listing") && isListing(request)) ||
                (what == QLatin1String("endless event") && request.body.contains("Bob.ics")))
                return HostileServer::Answer{HostileServer::Answer::Endless, MultistatusHead};
            return std::nullopt;
        });
    const QString schedule = schedulePath();
    // An empty schedule, so every row after the sync came from the server.
    writeSchedule(schedule, {});
    const QByteArray before = fileBytes(schedule);
    const SyncResult result = syncWithin(schedule, m_server->calendar());
    QCOMPARE(result.summary(),
             summary.replace(QLatin1String("SERVER"), CalDavClient::serverName(m_server->url())));
    // Ann and Cy at their own days; Bob, index 1, is missing.
    if (result.ok)
        QCOMPARE(scheduleRows(schedule),
                 (QStringList{rowOf(QStringLiteral("Ann"), 0), rowOf(QStringLiteral("Cy"), 2)}));
    else
        QCOMPARE(fileBytes(schedule), before);
}

// The window keeps turning while a long listing is parsed: its timers tick
// while a worker thread is at the parse.
void SyncHostileTest::bigAnswerIsParsedOffTheWindowsThread()
{
    // 150000 responses, each a sub-collection under /cal/ with an etag; none is a member event, so
    // the sync adds nothing but still has to parse all of them.
    QByteArray listing;
    for (int i = 0; i < 150000; ++i)
        listing += "<d:response><d:href>/cal/sub" + QByteArray::number(i) +
                   "/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>"
                   "</d:resourcetype><d:getetag>\"" +
                   QByteArray::number(i) +
                   "\"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
                   "</d:response>";
    m_server->setScript(
        [&](const HostileServer::Request &request) -> std::optional<HostileServer::Answer> {
            if (isListing(request))
                return HostileServer::multistatus(listing);
            return std::nullopt;
        });
    int ticksWhileParsing = 0;
    QTimer ticks;
    // A tick runs only when this thread's event loop turns; one counted while a pool thread is
    // busy shows the loop kept turning during the parse.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        if (QThreadPool::globalInstance()->activeThreadCount() > 0)
            ++ticksWhileParsing;
    });
    // Fires every millisecond, so even a short parse gets ticks.
    ticks.start(1);
    const QString schedule = schedulePath();
    const SyncResult result = syncWithin(schedule, m_server->calendar());
    QVERIFY2(result.ok, qPrintable(result.summary()));
    QVERIFY2(ticksWhileParsing > 0, "the window stood still while the answer was parsed");
}

void SyncHostileTest::slowServerMeetsDeadlines_data()
{
    // kind travels as an int and is turned back into the server's Answer kind.
    QTest::addColumn<int>("kind");
    QTest::newRow("a byte now and then") << int(HostileServer::Answer::Trickle);
    QTest::newRow("no answer") << int(HostileServer::Answer::Silence);
}

// The whole sync, the command line's search for the calendar, and each
// request end within their time.
void SyncHostileTest::slowServerMeetsDeadlines()
{
    QFETCH(int, kind);
    m_server->setScript(
        [&](const HostileServer::Request &) -> std::optional<HostileServer::Answer> {
            // Every request gets the same slow answer: the multistatus head, then the body
            // trickled out or never sent.
            return HostileServer::Answer{HostileServer::Answer::Kind(kind), MultistatusHead, 200};
        });
    const QString schedule = schedulePath();
    writeSchedule(schedule, {Ann});
    const QByteArray before = fileBytes(schedule);
    // The whole sync is given 2 seconds and is stopped when they run out.
    QCOMPARE(syncWithin(schedule, m_server->calendar(), 2s).summary(),
             failed(QStringLiteral("the sync did not end within 2 seconds and was stopped")));
    QCOMPARE(fileBytes(schedule), before);

    RecordingSettingsStore settings;
    RecordingKeyring keyring;
    const QString password = m_dir.filePath(QStringLiteral("password"));
    writePasswordFile(password, "secret");
    SyncCommand command;
    command.file = schedule;
    // A server and user but no calendar kept, so the command first searches for calendars and that
    // search meets the 2 seconds.
    command.server = m_server->url(QStringLiteral("/dav/")).toString();
    command.user = QStringLiteral("alice");
    command.passwordFile = password;
    command.timeout = 2s;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(runSyncCommand(command, settings, keyring, outStream, errStream), 1);
    QCOMPARE(err, failed(QStringLiteral("%1 did not name its calendars within 2 seconds")
                             .arg(CalDavClient::serverName(m_server->url()))) +
                      QLatin1Char('\n'));
    QCOMPARE(fileBytes(schedule), before);

    // One request alone.
    CalDavClient client;
    // One PROPFIND alone, under the client's own two limits, outside any sync.
    client.setServer(m_server->url());
    // The messages below both name 2 seconds, for a trickle and for silence alike, though the two
    // kinds fail in different words.
    client.setTimeouts(5000, 2000);
    DavReply reply;
    bool done = false;
    client.propfind(m_server->calendar(), 0, {}, [&](const DavReply &r) {
        reply = r;
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    // No answer came back complete, so status is 0 and failure tells which way it failed.
    QCOMPARE(reply.status, 0);
    QCOMPARE(reply.failure, kind == HostileServer::Answer::Trickle
                                ? QStringLiteral("%1 did not finish its answer within 2 seconds")
                                      .arg(CalDavClient::serverName(m_server->url()))
                                : QStringLiteral("cannot reach %1: no answer within 2 seconds")
                                      .arg(CalDavClient::serverName(m_server->url())));
}

void SyncHostileTest::hangDuringDiscoverySaysWhatHappened_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");
    // A head then a byte a minute: the answer starts and stalls.
    QTest::newRow("an answer that stops part way")
        << int(HostileServer::Answer::Trickle)
        << QStringLiteral("%1 stopped in the middle of its answer: nothing came for 2 seconds");
    // Nothing at all.
    QTest::newRow("no answer") << int(HostileServer::Answer::Silence)
                               << QStringLiteral("cannot reach %1: no answer within 2 seconds");
}

void SyncHostileTest::hangDuringDiscoverySaysWhatHappened()
{
    QFETCH(int, kind);
    QFETCH(QString, error);
    // A byte a minute is as good as none.
    m_server->setScript(
        [&](const HostileServer::Request &) -> std::optional<HostileServer::Answer> {
            return HostileServer::Answer{HostileServer::Answer::Kind(kind), MultistatusHead, 60000};
        });
    CalDavClient client;
    // Only the 2000 value can run out inside the 30 second wait below; the error then tells a
    // stalled answer from one never begun.
    client.setTimeouts(2000, 30000);
    QString reason = QStringLiteral("(no answer)");
    bool done = false;
    discoverCalendars(client, m_server->url(QStringLiteral("/dav/")),
                      [&](const QList<CalendarInfo> &, const QString &e) {
                          reason = e;
                          done = true;
                      });
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    QCOMPARE(reason, error.arg(CalDavClient::serverName(m_server->url())));
}

// copy.ics repeats Ann's entry, same etag and text, so one UID is listed at two hrefs.
void SyncHostileTest::oneUidAtTwoHrefsCountsOnce()
{
    fill(*m_server, {QStringLiteral("Ann")});
    m_server->events.insert("/cal/copy.ics", m_server->events.value("/cal/Ann.ics"));
    const QString schedule = schedulePath();
    SyncResult result = syncWithin(schedule, m_server->calendar());
    // Counted once: one row added.
    QCOMPARE(result.summary(),
             QStringLiteral("Synced with Hostile: 1 added here, 0 sent, 0 removed"));
    QCOMPARE(scheduleRows(schedule), QStringList{rowOf(QStringLiteral("Ann"), 0)});
    // A second sync sees nothing new either way and removes nothing.
    result = syncWithin(schedule, m_server->calendar());
    QCOMPARE(result.summary(),
             QStringLiteral("Synced with Hostile: 0 added here, 0 sent, 0 removed"));
    QCOMPARE(scheduleRows(schedule), QStringList{rowOf(QStringLiteral("Ann"), 0)});
    // Both hrefs remain on the server; neither copy was deleted.
    QCOMPARE(m_server->events.size(), 2);
}

MOXTREL_TEST_MAIN(SyncHostileTest)

#include "tst_synchostile.moc"
