// Two-way sync with a real Radicale server: the first sync either way, a sync
// with nothing to do, changes on either side and on both, a repeating event
// of another program, a sync cut off part way and run again, two computers
// through one calendar, and the failures a user meets.
#include "CountingNetworkAccess.h"
#include "CuttingProxy.h"
#include "ICalendarExport.h"
#include "RadicaleServer.h"
#include "StoreOf.h"
#include "SyncBase.h"
#include "SyncFixture.h"
#include "TestMain.h"
#include "ValueKey.h"

using namespace SyncFixture;

namespace {

const QString Ann = QStringLiteral("03/02/2026 09:00|Ann|first visit");
const QString Bob = QStringLiteral("03/03/2026 10:30|Bob|");
const QString Cy = QStringLiteral("03/04/2026 14:00|Cy|paid");
// The cut-off sync makes ten HTTP requests, authentication rounds included.
constexpr int LastCut = 11;

// Takes the list by value so a braced list can be passed straight in; every comparison here is
// between sorted lists, so expectations are sorted the same way the rows read back are.
QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

} // namespace

// Qt Test runs each private slot as a test: initTestCase once before all, init before every test
// and every data row, and the _data slots fill the rows their test fetches.
class SyncTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Starts only the plain-http server; the https one is started lazily by the one failure row
    // that needs it, and both stay up for the whole run.
    void initTestCase();
    // Gives each test and each data row its own calendar and schedule file, so no test sees the
    // events or the last-sync memory of another.
    void init();

    void firstSyncUp();
    void firstSyncDownIntoEmptySchedule();
    void syncWithNothingToDoSendsNothing();
    void changesOnEitherSide_data();
    void changesOnEitherSide();
    void occurrenceOfRepeatingServerEventDeletedHere();
    void serverWithoutSyncCollection();
    void serverChangesDuringSync_data();
    void serverChangesDuringSync();
    void syncCutOffEndsAsUninterrupted_data();
    void syncCutOffEndsAsUninterrupted();
    void twoComputersConverge();
    void failureNamesReasonAndKeepsSchedule_data();
    void failureNamesReasonAndKeepsSchedule();
    void summaryCountsWhatWasLeft_data();
    void summaryCountsWhatWasLeft();
    void baseKeepsJournalOfCutOffSync();

private:
    // Applies another client's changes: "+row" adds an event, "-row" deletes
    // the event of row, "row>row" rewrites it.
    void changeOnServer(const QStringList &changes);
    // Static because it touches only the file it is given, which lets twoComputersConverge apply
    // the same change notation to either computer's schedule.
    static void changeHere(const QString &schedule, const QStringList &changes);

    TestHome m_home; // HOME and XDG folders of the test's own, first of all
    RadicaleServer m_server;
    // port() stays 0 until start() runs; failureNamesReasonAndKeepsSchedule checks that to start
    // it once.
    RadicaleServer m_httpsServer{true};
    // One temporary folder holds every schedule of the run; names differ by m_count, except the
    // fixed names some tests use.
    QTemporaryDir m_dir;
    QUrl m_calendar;
    QString m_schedule;
    // Counts init calls; the first test gets calendar cal1 and schedule practice1.mxt, the next
    // cal2 and practice2.mxt, and so on.
    int m_count = 0;
};

void SyncTest::initTestCase()
{
    // start() reports failure as error text; an empty string means the server is up, and without
    // it no test can run.
    const QString error = m_server.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void SyncTest::init()
{
    // Incremented before use, so numbering starts at 1 and a data row never reuses the calendar of
    // the row before.
    ++m_count;
    m_calendar = m_server.makeCalendar(QStringLiteral("cal%1").arg(m_count),
                                       QStringLiteral("Practice calendar"));
    QVERIFY(m_calendar.isValid());
    m_schedule = m_dir.filePath(QStringLiteral("practice%1.mxt").arg(m_count));
}

// Writes straight to the server, not through runSync, so each change looks like the work of
// another client that the next sync must discover.
void SyncTest::changeOnServer(const QStringList &changes)
{
    for (const QString &change : changes) {
        if (change.startsWith(QLatin1Char('+'))) {
            // The UID comes from the hash of the whole change text, so within one run the same
            // "+row" always maps to the same UID, and it never takes the form the program gives
            // its own events.
            const QByteArray uid = "other-" + QByteArray::number(qHash(change)) + "@example.org";
            // 201 means the server created a new resource at that href.
            QCOMPARE(m_server.put(m_calendar.resolved(QUrl(QString::fromLatin1(uid) + ".ics")),
                                  otherClientEvent(uid, change.mid(1))),
                     201);
        } else if (change.startsWith(QLatin1Char('-'))) {
            // hrefOf looks up the server event whose row reads as the given text; an empty href
            // means no such row, and the failing change is printed.
            const QString href = hrefOf(m_server, m_calendar, change.mid(1));
            QVERIFY2(!href.isEmpty(), qPrintable(change));
            QCOMPARE(m_server.remove(m_server.url(href)), 200);
        } else {
            // A rewrite is "old>new": rows[0] locates the event and rows[1] is its new content.
            const QStringList rows = change.split(QLatin1Char('>'));
            const QString href = hrefOf(m_server, m_calendar, rows[0]);
            QVERIFY2(!href.isEmpty(), qPrintable(change));
            // The same UID: the event itself is changed.
            const QByteArray text = m_server.events(m_calendar).value(href);
            // Adding 4 skips the characters of "UID:"; the value runs to the end of that line, and
            // trimmed() drops the carriage return of the CRLF line end.
            const qsizetype uidAt = text.indexOf("UID:") + 4;
            const QByteArray uid = text.mid(uidAt, text.indexOf('\n', uidAt) - uidAt).trimmed();
            // Putting new content at the same href under the same UID replaces the event, so the
            // sync sees a new ETag on a known href rather than a delete plus an add.
            QCOMPARE(m_server.put(m_server.url(href), otherClientEvent(uid, rows[1])), 201);
        }
    }
}

// Edits the schedule file directly, as a user would between syncs; rows not named in changes are
// left as they are.
void SyncTest::changeHere(const QString &schedule, const QStringList &changes)
{
    QStringList rows = scheduleRows(schedule);
    for (const QString &change : changes) {
        if (change.startsWith(QLatin1Char('+'))) {
            rows << change.mid(1);
        } else if (change.startsWith(QLatin1Char('-'))) {
            // removeOne takes out only the first equal row, so of two identical appointments one
            // is removed at a time; a row not present is silently ignored.
            rows.removeOne(change.mid(1));
        } else {
            const QStringList pair = change.split(QLatin1Char('>'));
            rows.removeOne(pair[0]);
            // The changed row goes to the end; order does not matter because every comparison
            // sorts.
            rows << pair[1];
        }
    }
    // The whole file is rewritten with the edited rows before any sync runs.
    writeSchedule(schedule, rows);
}

void SyncTest::firstSyncUp()
{
    // Two identical appointments are two events.
    writeSchedule(m_schedule, {Ann, Bob, Bob, QStringLiteral("not a time|Dee|")});
    // Without a network counter runSync uses its default access; the error text is printed if ok
    // is false.
    const SyncResult result = runSync(m_schedule, m_calendar);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Worked count: Ann and both Bobs are sent, 3 in all; the row without a valid time is neither
    // sent nor counted anywhere in the summary.
    QCOMPARE(result.summary(),
             QStringLiteral("Synced with Practice calendar: 0 added here, 3 sent, 0 removed"));
    // Both Bobs reach the server, so identical rows are not merged by value when sent.
    QCOMPARE(serverRows(m_server, m_calendar), sorted({Ann, Bob, Bob}));
    // An appointment without a valid time stays here.
    QCOMPARE(scheduleRows(m_schedule), sorted({Ann, Bob, Bob, QStringLiteral("not a time|Dee|")}));
}

void SyncTest::firstSyncDownIntoEmptySchedule()
{
    changeOnServer({QLatin1Char('+') + Ann, QLatin1Char('+') + Cy});
    // new.mxt does not exist yet; the sync has to create it from the server's events.
    const QString schedule = m_dir.filePath(QStringLiteral("new.mxt"));
    const SyncResult result = runSync(schedule, m_calendar);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.summary(),
             QStringLiteral("Synced with Practice calendar: 2 added here, 0 sent, 0 removed"));
    QCOMPARE(scheduleRows(schedule), sorted({Ann, Cy}));
}

void SyncTest::syncWithNothingToDoSendsNothing()
{
    writeSchedule(m_schedule, {Ann, Bob, Cy});
    // The first sync sends all three rows; the loop checks the two syncs that follow it.
    QVERIFY(runSync(m_schedule, m_calendar).ok);
    // The second sync sees its own events come back; the third sees nothing new.
    for (int round = 0; round < 2; ++round) {
        // A fresh counter each round, so the counts of one round never add to the next.
        CountingNetworkAccess network;
        // Bytes, not rows, are compared, which proves the file was not even rewritten.
        const QByteArray before = fileBytes(m_schedule);
        const SyncResult result = runSync(m_schedule, m_calendar, &network);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.summary(),
                 QStringLiteral("Synced with Practice calendar: 0 added here, 0 sent, 0 removed"));
        QCOMPARE(network.counts.value("PUT"), 0);
        QCOMPARE(network.counts.value("DELETE"), 0);
        // No more than two requests in all; the total is printed if this fails.
        QVERIFY2(network.total() <= 2, qPrintable(QString::number(network.total())));
        QCOMPARE(fileBytes(m_schedule), before);
    }
}

// The counts column reads added here, sent, removed, both kept; "sent" takes in deletions sent as
// well as uploads, and a change counts as one remove plus one add on the side that receives it.
void SyncTest::changesOnEitherSide_data()
{
    QTest::addColumn<QStringList>("here");
    QTest::addColumn<QStringList>("there");
    QTest::addColumn<QStringList>("expected");
    // Worked for "several at once": here Dee is added and Cy deleted, so 2 sent; there Ann changes
    // and Bob is deleted, so 1 added here and 2 removed here, giving {1, 2, 2, 0}.
    QTest::addColumn<QList<int>>("counts"); // added here, sent, removed, both kept

    // AnnHere keeps Ann's time and changes only the note; AnnThere moves the time and changes the
    // note too, so the two conflicting versions differ in both fields.
    const QString Dee = QStringLiteral("03/05/2026 08:00|Dee|");
    const QString AnnHere = QStringLiteral("03/02/2026 09:00|Ann|second visit");
    const QString AnnThere = QStringLiteral("03/02/2026 11:00|Ann|moved");
    // The three lambdas build the change notation shared by changeHere and changeOnServer.
    const auto add = [](const QString &row) { return QLatin1Char('+') + row; };
    const auto del = [](const QString &row) { return QLatin1Char('-') + row; };
    const auto change = [](const QString &from, const QString &to) {
        return from + QLatin1Char('>') + to;
    };

    QTest::newRow("added here") << QStringList{add(Dee)} << QStringList{}
                                << QStringList{Ann, Bob, Cy, Dee} << QList<int>{0, 1, 0, 0};
    QTest::newRow("added on the server")
        << QStringList{} << QStringList{add(Dee)} << QStringList{Ann, Bob, Cy, Dee}
        << QList<int>{1, 0, 0, 0};
    // The server's Dee carries another client's UID, yet nothing is sent or added, so matching is
    // by the appointment's content.
    QTest::newRow("added the same on both sides")
        << QStringList{add(Dee)} << QStringList{add(Dee)} << QStringList{Ann, Bob, Cy, Dee}
        << QList<int>{0, 0, 0, 0};
    QTest::newRow("changed here") << QStringList{change(Ann, AnnHere)} << QStringList{}
                                  << QStringList{AnnHere, Bob, Cy} << QList<int>{0, 2, 0, 0};
    QTest::newRow("changed on the server")
        << QStringList{} << QStringList{change(Ann, AnnThere)} << QStringList{AnnThere, Bob, Cy}
        << QList<int>{1, 0, 1, 0};
    QTest::newRow("deleted here") << QStringList{del(Bob)} << QStringList{} << QStringList{Ann, Cy}
                                  << QList<int>{0, 1, 0, 0};
    QTest::newRow("deleted on the server")
        << QStringList{} << QStringList{del(Bob)} << QStringList{Ann, Cy} << QList<int>{0, 0, 1, 0};
    QTest::newRow("deleted on both sides") << QStringList{del(Bob)} << QStringList{del(Bob)}
                                           << QStringList{Ann, Cy} << QList<int>{0, 0, 0, 0};
    // Both versions survive as two appointments on both sides: AnnThere is added here, AnnHere is
    // sent, and the original Ann is counted neither as removed nor as sent.
    QTest::newRow("changed on both sides: both kept")
        << QStringList{change(Ann, AnnHere)} << QStringList{change(Ann, AnnThere)}
        << QStringList{AnnHere, AnnThere, Bob, Cy} << QList<int>{1, 1, 0, 1};
    QTest::newRow("changed the same on both sides")
        << QStringList{change(Ann, AnnThere)} << QStringList{change(Ann, AnnThere)}
        << QStringList{AnnThere, Bob, Cy} << QList<int>{0, 0, 0, 0};
    // A server change beats a local delete: AnnThere comes back here and counts as both kept.
    QTest::newRow("deleted here, changed on the server: the change stays")
        << QStringList{del(Ann)} << QStringList{change(Ann, AnnThere)}
        << QStringList{AnnThere, Bob, Cy} << QList<int>{1, 0, 0, 1};
    // A local change beats a server delete: AnnHere is sent again, and this case does not count as
    // both kept.
    QTest::newRow("changed here, deleted on the server: the change stays")
        << QStringList{change(Ann, AnnHere)} << QStringList{del(Ann)}
        << QStringList{AnnHere, Bob, Cy} << QList<int>{0, 1, 0, 0};
    QTest::newRow("several at once")
        << QStringList{add(Dee), del(Cy)} << QStringList{change(Ann, AnnThere), del(Bob)}
        << QStringList{AnnThere, Dee} << QList<int>{1, 2, 2, 0};
}

void SyncTest::changesOnEitherSide()
{
    QFETCH(QStringList, here);
    QFETCH(QStringList, there);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, counts);

    // The baseline is synced first so the later sync has a memory of the last sync to compare both
    // sides with.
    writeSchedule(m_schedule, {Ann, Bob, Cy});
    QVERIFY(runSync(m_schedule, m_calendar).ok);
    changeHere(m_schedule, here);
    // Both sides are edited before the one sync under test, so changes meet without an
    // intermediate sync.
    changeOnServer(there);

    const SyncResult result = runSync(m_schedule, m_calendar);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Compared as one list, so a failure shows all four counts at once.
    QCOMPARE((QList<int>{int(result.added), int(result.sent), int(result.removed),
                         int(result.bothKept)}),
             counts);
    // QFETCH gives a local copy, so sorting it in place does not alter the data row.
    expected.sort();
    QCOMPARE(scheduleRows(m_schedule), expected);
    QCOMPARE(serverRows(m_server, m_calendar), expected);
    // Only the both-kept rows check the wording; in both of them one row is added here, and sent
    // is taken from the result because it is 1 in one row and 0 in the other.
    if (result.bothKept == 1)
        QCOMPARE(result.summary(), QStringLiteral("Synced with Practice calendar: 1 added here, "
                                                  "%1 sent, 0 removed; 1 changed on both sides, "
                                                  "both versions kept")
                                       .arg(result.sent));

    // Both sides are in step: the next sync finds nothing to do.
    const SyncResult again = runSync(m_schedule, m_calendar);
    // Worded summary, not just ok, so a sync that redoes work fails here.
    QCOMPARE(again.summary(),
             QStringLiteral("Synced with Practice calendar: 0 added here, 0 sent, 0 removed"));
    QCOMPARE(scheduleRows(m_schedule), expected);
}

void SyncTest::occurrenceOfRepeatingServerEventDeletedHere()
{
    // Weekly in Berlin across the change to summer time, one week left out.
    const QByteArray weekly =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Other//EN\r\n"
        "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
        "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\n"
        "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
        "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
        "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
        "END:VTIMEZONE\r\n"
        "BEGIN:VEVENT\r\nUID:weekly-berlin@other.example\r\nDTSTAMP:20260101T000000Z\r\n"
        "DTSTART;TZID=Europe/Berlin:20260302T090000\r\n"
        "DTEND;TZID=Europe/Berlin:20260302T100000\r\n"
        "RRULE:FREQ=WEEKLY;COUNT=6\r\nEXDATE;TZID=Europe/Berlin:20260316T090000\r\n"
        "SUMMARY:Team\r\nDESCRIPTION:weekly\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // The event is put at a fixed href so its text can be fetched by path after the sync.
    const QUrl event = m_calendar.resolved(QUrl(QStringLiteral("weekly.ics")));
    QCOMPARE(m_server.put(event, weekly), 201);

    QVERIFY(runSync(m_schedule, m_calendar).ok);
    QStringList rows = scheduleRows(m_schedule);
    // COUNT=6 occurrences less the one EXDATE give 5 appointment rows.
    QCOMPARE(rows.size(), 5);
    // The third week, the first after the change to summer time, goes.
    std::sort(rows.begin(), rows.end(), [](const QString &a, const QString &b) {
        const auto date = [](const QString &row) {
            return QDateTime::fromString(row.section(QLatin1Char('|'), 0, 0), "MM/dd/yyyy HH:mm");
        };
        return date(a) < date(b);
    });
    // takeAt both removes the occurrence from the rows and keeps it, so the rest are written back
    // without it.
    const QString gone = rows.takeAt(2);
    writeSchedule(m_schedule, rows);

    // One sent: the deleted occurrence goes up as a rewrite of the repeating event, not as a
    // deletion of the event.
    const SyncResult result = runSync(m_schedule, m_calendar);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.sent, 1);
    rows.sort();
    QCOMPARE(scheduleRows(m_schedule), rows);
    QCOMPARE(serverRows(m_server, m_calendar), rows);
    // The event stays, with the week left out besides the one before.
    const QByteArray text = m_server.events(m_calendar).value(event.path());
    QVERIFY2(text.contains("weekly-berlin@other.example"), text.constData());
    // Two EXDATE lines: the one the other program wrote plus the one this sync added; the second
    // check finds the time of the occurrence just removed.
    QCOMPARE(text.count("EXDATE"), 2);
    QVERIFY2(text.contains("20260323T090000"), text.constData());

    const SyncResult again = runSync(m_schedule, m_calendar);
    QCOMPARE(again.summary(),
             QStringLiteral("Synced with Practice calendar: 0 added here, 0 sent, 0 removed"));
}

void SyncTest::serverWithoutSyncCollection()
{
    // The proxy forwards to the real server but refuses sync-collection requests, so the sync must
    // fall back to listing ETags.
    CuttingProxy proxy(m_server.port());
    proxy.refuse("sync-collection");
    // Only the sync goes through the proxy; changeOnServer still writes to the server directly via
    // m_calendar.
    const QUrl calendar = m_server.url(m_calendar.path(), proxy.port());
    const QString Dee = QStringLiteral("03/05/2026 08:00|Dee|");
    writeSchedule(m_schedule, {Ann, Bob, Cy});
    QVERIFY(runSync(m_schedule, calendar).ok);
    changeHere(m_schedule, {QLatin1Char('-') + Cy});
    changeOnServer({QLatin1Char('+') + Dee, QLatin1Char('-') + Bob});

    // The events' ETags come from PROPFIND instead.
    const SyncResult result = runSync(m_schedule, calendar);
    // Worked count: Dee is added here, the deletion of Cy is sent, and Bob is removed here, one
    // each.
    QCOMPARE(result.summary(),
             QStringLiteral("Synced with Practice calendar: 1 added here, 1 sent, 1 removed"));
    QCOMPARE(scheduleRows(m_schedule), sorted({Ann, Dee}));
    QCOMPARE(serverRows(m_server, m_calendar), sorted({Ann, Dee}));
    CountingNetworkAccess network;
    QVERIFY(runSync(m_schedule, calendar, &network).ok);
    // An exact map, so any request other than the two PROPFINDs, including a PUT or DELETE, fails
    // the test.
    QCOMPARE(network.counts, (QMap<QByteArray, int>{{"PROPFIND", 2}}));
}

void SyncTest::serverChangesDuringSync_data()
{
    QTest::addColumn<QStringList>("here");
    // Besides the change notation, "=row" puts on the server the very event this program would
    // make for that row.
    QTest::addColumn<QString>("there"); // what another client does just before the request
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("summary");

    const QString Bob2 = QStringLiteral("03/03/2026 10:30|Bob|cancelled");
    const QString Dee = QStringLiteral("03/05/2026 08:00|Dee|");
    // Rewriting Bob with the same content only gives a new ETag; the delete still goes through and
    // counts as 1 sent.
    QTest::newRow("rewritten without a change before the delete")
        << QStringList{QLatin1Char('-') + Bob} << Bob + QLatin1Char('>') + Bob
        << QByteArray("DELETE") << QStringList{Ann, Cy}
        << QStringLiteral("0 added here, 1 sent, 0 removed");
    // A real change seen just before the delete stops it: nothing is sent, and Bob2 arrives with
    // the next sync.
    QTest::newRow("changed before the delete: left for the next sync")
        << QStringList{QLatin1Char('-') + Bob} << Bob + QLatin1Char('>') + Bob2
        << QByteArray("DELETE") << QStringList{Ann, Bob2, Cy}
        << QStringLiteral("0 added here, 0 sent, 0 removed; 1 changed on the server meanwhile, "
                          "left for the next sync");
    // The event already exists under the program's own UID when the create is due, so nothing is
    // sent or counted.
    QTest::newRow("the same event made before the create")
        << QStringList{QLatin1Char('+') + Dee} << QLatin1Char('=') + Dee << QByteArray("PUT")
        << QStringList{Ann, Bob, Cy, Dee} << QStringLiteral("0 added here, 0 sent, 0 removed");
}

void SyncTest::serverChangesDuringSync()
{
    QFETCH(QStringList, here);
    QFETCH(QString, there);
    QFETCH(QByteArray, verb);
    QFETCH(QStringList, expected);
    QFETCH(QString, summary);

    writeSchedule(m_schedule, {Ann, Bob, Cy});
    QVERIFY(runSync(m_schedule, m_calendar).ok);
    changeHere(m_schedule, here);
    CountingNetworkAccess network;
    // Runs before each request of the sync; it acts only on the verb of the row, and only once.
    network.beforeRequest = [&](const QByteArray &v, const QUrl &) {
        if (v != verb || there.isEmpty())
            return;
        if (there.startsWith(QLatin1Char('='))) {
            // As a sync cut off before it heard back would have left it.
            const AppointmentStore store = storeOf({there.mid(1)});
            const QByteArray uid =
                ICalendarExport::eventUid(ICalendarExport::valueDigest(valueKey(store, 1)), 1);
            m_server.put(m_calendar.resolved(QUrl(QString::fromLatin1(uid + ".ics"))),
                         ICalendarExport::eventText(store, 1, uid));
        } else {
            // A new stamp is a new ETag, even where nothing else changes.
            changeOnServer({there});
        }
        // Clearing the captured string makes later requests with the same verb pass untouched.
        there.clear();
    };
    const SyncResult result = runSync(m_schedule, m_calendar, &network);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.summary(), QStringLiteral("Synced with Practice calendar: ") + summary);

    // The follow-up sync settles whatever was left, then both sides must match expected.
    const SyncResult next = runSync(m_schedule, m_calendar);
    QVERIFY2(next.ok, qPrintable(next.error));
    expected.sort();
    QCOMPARE(scheduleRows(m_schedule), expected);
    QCOMPARE(serverRows(m_server, m_calendar), expected);
}

// Thirteen rows: one unlimited and one for each limit from 0 through LastCut.
void SyncTest::syncCutOffEndsAsUninterrupted_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("not cut off") << -1;
    // Going by the row names, the limit is how many requests pass before the proxy cuts the
    // connection.
    for (int k = 0; k <= LastCut; ++k)
        QTest::addRow("cut off after %d requests", k) << k;
}

void SyncTest::syncCutOffEndsAsUninterrupted()
{
    QFETCH(int, limit);
    CuttingProxy proxy(m_server.port());
    const QUrl calendar = m_server.url(m_calendar.path(), proxy.port());
    const QString Dee = QStringLiteral("03/05/2026 08:00|Dee|");
    const QString Eve = QStringLiteral("03/06/2026 11:15|Eve|new");
    const QString Fay = QStringLiteral("03/07/2026 16:45|Fay|");
    const QString AnnThere = QStringLiteral("03/02/2026 11:00|Ann|moved");
    const QString BobHere = QStringLiteral("03/03/2026 10:30|Bob|late");

    writeSchedule(m_schedule, {Ann, Bob, Cy, Dee});
    QVERIFY(runSync(m_schedule, calendar).ok);
    // Local changes: Fay added, Bob changed, Dee deleted.
    changeHere(m_schedule,
               {QLatin1Char('+') + Fay, Bob + QLatin1Char('>') + BobHere, QLatin1Char('-') + Dee});
    // Server changes: Eve added, Ann changed, Cy deleted; the two sides touch different
    // appointments, so no conflict arises.
    changeOnServer(
        {QLatin1Char('+') + Eve, Ann + QLatin1Char('>') + AnnThere, QLatin1Char('-') + Cy});

    // The baseline sync above ran without a limit, so only this sync is cut.
    proxy.setLimit(limit);
    const SyncResult cut = runSync(m_schedule, calendar);
    // A cut sync may also finish when the limit is high enough; when it fails, its message must
    // name the proxy's host and port as given to the sync.
    if (!cut.ok)
        QVERIFY2(cut.summary().contains(QStringLiteral("127.0.0.1:%1").arg(proxy.port())),
                 qPrintable(cut.summary()));
    // The rows cut the sync at each of its requests.
    if (limit < 0)
        QVERIFY2(proxy.passed() <= LastCut, qPrintable(QString::number(proxy.passed())));
    // The limit is lifted so the rerun goes through.
    proxy.setLimit(-1);
    const SyncResult rerun = runSync(m_schedule, calendar);
    QVERIFY2(rerun.ok, qPrintable(rerun.error));

    // Worked: Ann as moved there, Bob as changed here, Eve and Fay from each side, with Cy and Dee
    // gone.
    const QStringList expected = sorted({AnnThere, BobHere, Eve, Fay});
    QCOMPARE(scheduleRows(m_schedule), expected);
    // Nothing was sent twice: one event for each appointment.
    QCOMPARE(m_server.events(m_calendar).size(), expected.size());
    QCOMPARE(serverRows(m_server, m_calendar), expected);
    QCOMPARE(runSync(m_schedule, calendar).summary(),
             QStringLiteral("Synced with Practice calendar: 0 added here, 0 sent, 0 removed"));
}

void SyncTest::twoComputersConverge()
{
    // Each computer has its own home, so its own memory of the last sync.
    QTemporaryDir homeA;
    QTemporaryDir homeB;
    // The memory of the last sync lives under XDG_DATA_HOME, so it is saved here and restored once
    // both computers are done.
    const QByteArray ownData = qgetenv("XDG_DATA_HOME");
    const QString a = m_dir.filePath(QStringLiteral("a.mxt"));
    const QString b = m_dir.filePath(QStringLiteral("b.mxt"));
    // Each call repoints XDG_DATA_HOME before syncing, so each computer reads and writes only its
    // own memory.
    const auto syncOn = [this](const QTemporaryDir &home, const QString &schedule) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        return runSync(schedule, m_calendar);
    };
    const QString AnnLater = QStringLiteral("03/02/2026 15:00|Ann|first visit");
    const QString Gil = QStringLiteral("03/09/2026 07:15|Gil|");

    // Bob was entered on both computers.
    writeSchedule(a, {Ann, Bob});
    writeSchedule(b, {Bob, Cy});
    // Order A, B, A: A sends Ann and Bob, B finds its Bob already there and sends Cy, A then
    // fetches Cy; the Bob entered on both ends up once.
    for (const auto &[home, schedule] :
         {std::pair{&homeA, a}, std::pair{&homeB, b}, std::pair{&homeA, a}})
        QVERIFY(syncOn(*home, schedule).ok);
    QCOMPARE(scheduleRows(a), sorted({Ann, Bob, Cy}));
    QCOMPARE(scheduleRows(b), sorted({Ann, Bob, Cy}));

    // Second round: A deletes Cy and adds Gil, B moves Ann; the same A, B, A order carries every
    // change to both.
    changeHere(a, {QLatin1Char('-') + Cy, QLatin1Char('+') + Gil});
    changeHere(b, {Ann + QLatin1Char('>') + AnnLater});
    for (const auto &[home, schedule] :
         {std::pair{&homeA, a}, std::pair{&homeB, b}, std::pair{&homeA, a}})
        QVERIFY(syncOn(*home, schedule).ok);
    qputenv("XDG_DATA_HOME", ownData);

    const QStringList expected = sorted({AnnLater, Bob, Gil});
    QCOMPARE(scheduleRows(a), expected);
    QCOMPARE(scheduleRows(b), expected);
    QCOMPARE(serverRows(m_server, m_calendar), expected);
}

void SyncTest::failureNamesReasonAndKeepsSchedule_data()
{
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");

    // The host and port as the failure messages write them.
    const QString server = QStringLiteral("127.0.0.1:%1").arg(m_server.port());
    QTest::newRow("wrong password")
        << QString() << QStringLiteral("wrong")
        << QStringLiteral("%1 refused the user name or password").arg(server);
    QTest::newRow("unknown calendar")
        << m_server.url(QStringLiteral("/alice/nothing-here/")).toString() << QString()
        << QStringLiteral("http://%1/alice/nothing-here/ is not a calendar").arg(server);
    QTest::newRow("a folder, not a calendar")
        << m_server.url(QStringLiteral("/alice/")).toString() << QString()
        << QStringLiteral("http://%1/alice/ is not a calendar").arg(server);
    // A port with nothing listening, so the connection is refused.
    const quint16 gone = freePort();
    QTest::newRow("server gone")
        << QStringLiteral("http://127.0.0.1:%1/alice/cal/").arg(gone) << QString()
        << QStringLiteral("cannot reach 127.0.0.1:%1: Connection refused").arg(gone);
    // "https" is a marker; the row's port is filled into the reason once the https server is
    // running.
    QTest::newRow("self-signed certificate")
        << QStringLiteral("https") << QString()
        << QStringLiteral("the certificate of 127.0.0.1:%1 is not trusted: The certificate is "
                          "self-signed, and untrusted");
    // A non-local host over plain http is refused before any request is made.
    QTest::newRow("plain http to another computer")
        << QStringLiteral("http://192.0.2.1/alice/cal/") << QString()
        << QStringLiteral("192.0.2.1 is addressed with plain http, which only a server on this "
                          "computer may be; use https");
}

void SyncTest::failureNamesReasonAndKeepsSchedule()
{
    QFETCH(QString, calendar);
    QFETCH(QString, password);
    QFETCH(QString, reason);

    // An empty calendar means this test's own calendar, so the wrong-password row reaches a real
    // calendar.
    QUrl url = calendar.isEmpty() ? m_calendar : QUrl(calendar);
    if (calendar == QLatin1String("https")) {
        // Started at most once; later rows find a nonzero port and reuse it.
        if (m_httpsServer.port() == 0) {
            const QString error = m_httpsServer.start();
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        url = m_httpsServer.url(QStringLiteral("/alice/cal/"));
        // reason is the fetched local copy, so filling in the port does not alter the data row.
        reason = reason.arg(m_httpsServer.port());
    }
    writeSchedule(m_schedule, {Ann, Bob});
    const QByteArray before = fileBytes(m_schedule);
    CountingNetworkAccess network;
    const SyncResult result = runSync(m_schedule, url, &network,
                                      password.isEmpty() ? QStringLiteral("secret") : password);
    QCOMPARE(
        result.summary(),
        QStringLiteral("Sync failed: %1. Nothing was lost; the schedule is saved.").arg(reason));
    // The schedule's bytes must be unchanged after any failure.
    QCOMPARE(fileBytes(m_schedule), before);
    // Only rows whose host is not the loopback address are checked, and for them no request may
    // leave at all.
    if (url.host() != QLatin1String("127.0.0.1"))
        QCOMPARE(network.total(), 0);
}

void SyncTest::summaryCountsWhatWasLeft_data()
{
    // The summaries show the wording for one and for several: "event" for 1, "events" for 2.
    QTest::addColumn<int>("unreadable");
    QTest::addColumn<int>("notTakenOut");
    QTest::addColumn<QString>("summary");
    QTest::newRow("one of each") << 1 << 1
                                 << QStringLiteral("; 1 event on the server could not be read; 1 "
                                                   "deleted appointment could not be taken out "
                                                   "of its repeating event on the server");
    QTest::newRow("several") << 2 << 3
                             << QStringLiteral("; 2 events on the server could not be read; 3 "
                                               "deleted appointments could not be taken out of "
                                               "its repeating event on the server");
}

void SyncTest::summaryCountsWhatWasLeft()
{
    QFETCH(int, unreadable);
    QFETCH(int, notTakenOut);
    QFETCH(QString, summary);
    // Built by hand with no server; counts left unset read as 0 in the summary.
    SyncResult result;
    result.ok = true;
    result.calendarName = QStringLiteral("Practice");
    result.unreadable = unreadable;
    result.notTakenOut = notTakenOut;
    // The counts of what was left are appended after the three usual counts, each part after a
    // semicolon.
    QCOMPARE(result.summary(),
             QStringLiteral("Synced with Practice: 0 added here, 0 sent, 0 removed") + summary);
}

void SyncTest::baseKeepsJournalOfCutOffSync()
{
    // The base file is located from the schedule path; save writes the whole base, and recordEvent
    // and recordRemoval append to the journal.
    SyncBaseFile file(m_schedule);
    SyncBase base;
    base.calendar = QStringLiteral("https://example.org/cal/");
    base.syncToken = QStringLiteral("token-1");
    base.events.insert(QStringLiteral("/cal/a.ics"), {QStringLiteral("/cal/a.ics"), "\"1\"", {}});
    base.events.insert(QStringLiteral("/cal/b.ics"), {QStringLiteral("/cal/b.ics"), "\"2\"", {}});
    // An empty string means success for save, recordEvent, recordRemoval and load alike.
    QCOMPARE(file.save(base), QString());
    const BaseEvent c{QStringLiteral("/cal/c.ics"),
                      "\"3\"",
                      {"Cy\xFFpaid\xFF"
                       "03/04/2026 14:00"}};
    // The journal now adds c and removes a after the saved base.
    QCOMPARE(file.recordEvent(c), QString());
    QCOMPARE(file.recordRemoval(QStringLiteral("/cal/a.ics")), QString());
    {
        // A crash cut the last line short.
        QFile journal(QFileInfo(file.path()).path() + QLatin1Char('/') +
                      QFileInfo(file.path()).completeBaseName() + QStringLiteral(".journal"));
        QVERIFY(journal.open(QIODevice::Append));
        // A half-written record: the etag value and closing brace are missing.
        journal.write("{\"href\":\"/cal/d.ics\",\"etag\":");
    }

    SyncBase read;
    // A fresh SyncBaseFile reads the base, then replays the journal: b from the base, c added, a
    // removed, and the cut-off d ignored without an error.
    QCOMPARE(SyncBaseFile(m_schedule).load(read), QString());
    QCOMPARE(read.syncToken, base.syncToken);
    QStringList hrefs = read.events.keys();
    hrefs.sort();
    QCOMPARE(hrefs, (QStringList{QStringLiteral("/cal/b.ics"), QStringLiteral("/cal/c.ics")}));
    // The appointments recorded with c come back byte for byte.
    QCOMPARE(read.events.value(QStringLiteral("/cal/c.ics")).appointments, c.appointments);
    // The base lives under the test's XDG_DATA_HOME, inside moxtrel/sync.
    QVERIFY(file.path().startsWith(qEnvironmentVariable("XDG_DATA_HOME") +
                                   QStringLiteral("/moxtrel/sync/")));
    // What the last sync left is a copy of the schedule: its folders are the user's alone.
    const QFileDevice::Permissions others = QFile::ReadGroup | QFile::WriteGroup |
                                            QFile::ExeGroup | QFile::ReadOther |
                                            QFile::WriteOther | QFile::ExeOther;
    // Both the program's folder and its sync folder must have none of those bits set.
    for (const QString &folder : {QStringLiteral("/moxtrel"), QStringLiteral("/moxtrel/sync")})
        QCOMPARE(QFileInfo(qEnvironmentVariable("XDG_DATA_HOME") + folder).permissions() & others,
                 QFileDevice::Permissions());
}

// Runs the tests with a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(SyncTest)

#include "tst_sync.moc"
