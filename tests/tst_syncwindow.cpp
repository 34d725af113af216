// Sync in the window, driven offscreen against a Radicale the test starts:
// Sync Settings finding the calendars behind a server's address, the password
// kept in the keyring or asked once per start, the syncs after Open and Save,
// and the result on the status line.
#include "EditHistory.h"
#include "FixedClock.h"
#include "Keyring.h"
#include "ModalDriver.h"
#include "Module1.h"
#include "RadicaleServer.h"
#include "RecordingDialogPlatform.h"
#include "RecordingKeyring.h"
#include "RecordingMessageBoxes.h"
#include "RecordingPrinter.h"
#include "ScheduleDocument.h"
#include "ScheduleSync.h"
#include "SettingsStore.h"
#include "StoreOf.h"
#include "SyncSettings.h"
#include "Shell.h"
#include "SyncFixture.h"
#include "TestMain.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace SyncFixture;

namespace {

// A time a week ahead, well within what any sync reads, whatever today is.
QString timeAt(int hour)
{
    // Returns the date seven days after today as MM/dd/yyyy, then the hour padded to two digits,
    // so timeAt(9) gives that date followed by " 09:00". Because it reads the current date, each
    // run builds fresh times, and the tests compare rows made by this same function.
    return QDate::currentDate().addDays(7).toString(QStringLiteral("MM/dd/yyyy")) +
           QStringLiteral(" %1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

QString rowAt(const QString &name, int hour)
{
    // Builds a row in the form that scheduleRows and serverRows return: time, name, then an empty
    // last field. For example, rowAt("Ann", 9) gives the date, " 09:00|Ann|".
    return timeAt(hour) + QLatin1Char('|') + name + QLatin1Char('|');
}

// The window over the desktop's stand-ins, with the keyring a test sets.
struct SyncWindow {
    explicit SyncWindow(const QString &schedule)
    {
        Desktop desktop{&clock,    &messages, &dialogs, &printer,
                        &settings, &shell,    nullptr,  &keyring};
        window = std::make_unique<frmMain>(m, desktop, schedule);
        // A 50 ms delay makes the sync that follows a Save run almost at once. Tests that must
        // keep a Save from syncing raise it to minutes.
        window->sync().setAfterSave(std::chrono::milliseconds(50));
    }
    // This is the status line that every sync test polls for its result text.
    QString status() const { return window->findChild<QLabel *>("lblStatus")->text(); }
    void trigger(const char *action) const
    {
        // Finds the action by object name and triggers it, as a menu click would.
        window->findChild<QAction *>(QString::fromLatin1(action))->trigger();
    }

    Module1 m;
    // The clock is pinned to today, which matches the dates that timeAt builds.
    FixedClock clock{QDate::currentDate()};
    RecordingMessageBoxes messages;
    RecordingDialogPlatform dialogs;
    RecordingPrinter printer;
    ProcessShell shell;
    QtSettingsStore settings;
    // Tests turn off available to force a password prompt, or preload passwords under an account
    // key.
    RecordingKeyring keyring;
    std::unique_ptr<frmMain> window;
};

} // namespace

// QtTest runs the slots in declaration order against one server and one schedule file. Later tests
// rely on what earlier ones leave behind. For example, the second test syncs with Work at start
// without any setup, using the settings the first test chose.
class SyncWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every test slot.
    void initTestCase();
    void settingsFindCalendarThenSyncNow();
    void syncsAfterOpenAndSaveAskingPasswordOnce();
    void refusedPasswordLeavesScheduleAlone();
    void syncNowIsF5();
    void windowEditChangesTheEventInPlace();
    void timersSyncThenWindowsSaveKeepBoth();
    void passwordRememberedForTheSession();

private:
    RadicaleServer m_server;
    // This is the URL of the Work calendar, which most tests sync against.
    QUrl m_work;
    // The temporary directory holds every schedule file the tests write.
    QTemporaryDir m_dir;
    QString m_schedule;
};

void SyncWindowTest::initTestCase()
{
    // start returns an error message, and an empty one means the server is up.
    const QString error = m_server.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_work = m_server.makeCalendar(QStringLiteral("work"), QStringLiteral("Work"));
    QVERIFY(m_work.isValid());
    // A second calendar makes the settings dialog list two names, so that picking Work is a real
    // choice.
    QVERIFY(m_server.makeCalendar(QStringLiteral("home"), QStringLiteral("Home")).isValid());
    m_schedule = m_dir.filePath(QStringLiteral("practice.mxt"));
    // The schedule starts with one row, Ann at 9, which the first sync sends.
    writeSchedule(m_schedule, {rowAt(QStringLiteral("Ann"), 9)});
}

void SyncWindowTest::settingsFindCalendarThenSyncNow()
{
    SyncWindow w(m_schedule);
    QStringList listed;
    // The two steps handle two successive appearances of frmSyncSettings: first the account page,
    // then the list of calendars found.
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmSyncSettings"),
              [&](QDialog *dialog) {
                  dialog->findChild<QLineEdit *>("txtServer")->setText(m_server.url().toString());
                  dialog->findChild<QLineEdit *>("txtUser")->setText(QStringLiteral("alice"));
                  dialog->findChild<QLineEdit *>("txtPassword")->setText(QStringLiteral("secret"));
                  // Return submits the account. The dialog then comes back with the calendars read
                  // from that server.
                  pressKey(dialog, Qt::Key_Return);
              })
        .then(QStringLiteral("frmSyncSettings"), [&](QDialog *dialog) {
            auto *list = dialog->findChild<QListWidget *>("lstCalendars");
            // This waits, because the list fills only as the server answers.
            QTRY_COMPARE(list->count(), 2);
            for (int row = 0; row < list->count(); ++row)
                listed << list->item(row)->text();
            // Work is picked by its exact display name.
            list->setCurrentItem(list->findItems(QStringLiteral("Work"), Qt::MatchExactly)[0]);
            pressKey(dialog, Qt::Key_Return);
        });
    // Not set up yet: Sync Now asks for the settings.
    w.trigger("mnuFileSyncNow");
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    // The order in which the server lists calendars is not fixed, so the names are sorted before
    // comparing.
    listed.sort();
    QCOMPARE(listed, (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));

    // Ann goes up as "1 sent", and the server had nothing to bring down yet.
    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 0 added here, 1 sent, 0 removed"), 20000);
    QCOMPARE(serverRows(m_server, m_work), QStringList{rowAt(QStringLiteral("Ann"), 9)});
    // The password typed in the dialog ends up in the keyring, under a key made from the user and
    // the server URL. No input prompt was needed.
    const QString key = SyncPasswords::accountKey(QStringLiteral("alice"), m_server.url());
    QCOMPARE(w.keyring.passwords.value(key), QStringLiteral("secret"));
    QVERIFY(w.messages.inputs.isEmpty());
}

// Where no keyring answers, the password is asked once per start; the sync
// after Open brings the server's new event, the one after Save sends the new
// appointment.
void SyncWindowTest::syncsAfterOpenAndSaveAskingPasswordOnce()
{
    // Another client's event is placed in Work before the window opens. A status below 300 means
    // the server accepted it.
    QVERIFY(m_server.put(m_work.resolved(QUrl(QStringLiteral("other.ics"))),
                         otherClientEvent("other", rowAt(QStringLiteral("Bo"), 10))) < 300);
    SyncWindow w(m_schedule);
    // With the keyring unavailable, the password has to come from an input prompt, which
    // setNextInput answers.
    w.keyring.available = false;
    w.messages.setNextInput(QStringLiteral("secret"));
    // The sync on opening brings Bo down. Ann is already on the server, so nothing is sent.
    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 1 added here, 0 sent, 0 removed"), 20000);
    QCOMPARE(w.messages.inputs.size(), 1);
    // The prompt hides what is typed, as a password field does.
    QVERIFY(w.messages.inputs[0].hidden);
    QCOMPARE(scheduleRows(m_schedule),
             (QStringList{rowAt(QStringLiteral("Ann"), 9), rowAt(QStringLiteral("Bo"), 10)}));

    // Cy is added and saved. The sync after Save sends Cy without a second prompt, and the server
    // then holds Ann, Bo and Cy.
    w.m.edits().add({QStringLiteral("Cy"), QString(), timeAt(11)});
    w.window->mnuFileSave_Click();
    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 0 added here, 1 sent, 0 removed"), 20000);
    QCOMPARE(w.messages.inputs.size(), 1);
    QCOMPARE(serverRows(m_server, m_work).size(), 3);

    // With nothing changed since the last sync, Sync Now reports zero in every count.
    w.trigger("mnuFileSyncNow");
    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 0 added here, 0 sent, 0 removed"), 20000);
    QCOMPARE(w.messages.inputs.size(), 1);

    // An open editor holds store positions a sync would move: the sync after
    // a save waits while it is open.
    QDialog editor(w.window.get());
    editor.setModal(true);
    editor.show();
    // Proves the editor really is the active modal widget, which is the state the window checks
    // for.
    QCOMPARE(QApplication::activeModalWidget(), &editor);
    w.m.edits().add({QStringLiteral("Di"), QString(), timeAt(12)});
    w.window->mnuFileSave_Click();
    // The test waits 1.5 s, far beyond the 50 ms delay. The server still holding three rows shows
    // that the sync did not run while the editor was open.
    QTest::qWait(1500);
    QCOMPARE(serverRows(m_server, m_work).size(), 3);
    editor.close();
    w.trigger("mnuFileSyncNow");
    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 0 added here, 1 sent, 0 removed"), 20000);
}

void SyncWindowTest::refusedPasswordLeavesScheduleAlone()
{
    // The refused sync must leave the file byte for byte as it was.
    const QByteArray before = fileBytes(m_schedule);
    SyncWindow w(m_schedule);
    // The keyring answers with a password the server refuses, so no prompt appears and the failure
    // comes from the server.
    w.keyring.passwords.insert(SyncPasswords::accountKey(QStringLiteral("alice"), m_server.url()),
                               QStringLiteral("no"));
    QTRY_VERIFY_WITH_TIMEOUT(w.status().startsWith(QStringLiteral("Sync failed: ")), 20000);
    // The message names the server through CalDavClient::serverName and says that the schedule is
    // saved.
    QCOMPARE(w.status(), QStringLiteral("Sync failed: %1 refused the user name or password. "
                                        "Nothing was lost; the schedule is saved.")
                             .arg(CalDavClient::serverName(m_server.url())));
    QCOMPARE(fileBytes(m_schedule), before);
    QVERIFY(w.messages.inputs.isEmpty());
}

// The File menu's items are checked with Import and Export; here the key.
void SyncWindowTest::syncNowIsF5()
{
    // No schedule is needed just to read the action's shortcut.
    SyncWindow w{QString()};
    QCOMPARE(w.window->findChild<QAction *>("mnuFileSyncNow")->shortcut(),
             QKeySequence(Qt::Key_F5));
}

// A change made in the window, even to another day, is a change of the
// server's event in place; recorded, it is one also when the window is
// closed before its sync and the command line syncs instead.
void SyncWindowTest::windowEditChangesTheEventInPlace()
{
    // A calendar of its own keeps the events in Work out of this test.
    const QUrl calendar = m_server.makeCalendar(QStringLiteral("phones"), QStringLiteral("Phones"));
    const QDate day = QDate::currentDate().addDays(7);
    // The start date is written as yyyyMMdd, the form used in the DTSTART and DTEND values below.
    const QByteArray start = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    const QUrl href = calendar.resolved(QUrl(QStringLiteral("phone.ics")));
    // The event carries a UID, a LOCATION and a half-hour span in a named time zone. The checks
    // below require all of these to survive edits made in the window.
    QVERIFY(m_server.put(href, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
                               "BEGIN:VEVENT\r\nUID:phone@example.org\r\n"
                               "DTSTAMP:20260101T000000Z\r\n"
                               "DTSTART;TZID=Europe/Berlin:" + start + "T150000\r\n"
                               "DTEND;TZID=Europe/Berlin:" + start + "T153000\r\n"
                               "SUMMARY:Phone Client\r\nLOCATION:Room 2\r\n"
                               "END:VEVENT\r\nEND:VCALENDAR\r\n") < 300);
    const QString path = m_dir.filePath(QStringLiteral("phones.mxt"));
    // The file is created empty, with the event's time zone, so that 15:00 in the file matches the
    // server's T150000.
    writeSchedule(path, {}, "Europe/Berlin");
    const auto textOnServer = [&] {
        // Removing each CRLF followed by a space undoes line folding, so that contains() never
        // misses a value that was split across lines.
        return m_server.events(calendar).value(href.path()).replace("\r\n ", "");
    };
    const auto at = [](const QDate &d) {
        // Gives the time in schedule form at 15:00 on day d, the event's own hour.
        return d.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 15:00");
    };
    {
        // The block destroys this window before the command-line sync runs.
        SyncWindow w(path);
        const SyncSettings settings{m_server.url().toString(), QStringLiteral("alice"),
                                    calendar.toString(), QStringLiteral("Phones")};
        // The settings are stored for the file's absolute path, and save returns an empty string
        // on success.
        QCOMPARE(settings.save(w.settings, QFileInfo(path).absoluteFilePath()), QString());
        w.keyring.passwords.insert(
            SyncPasswords::accountKey(QStringLiteral("alice"), m_server.url()),
            QStringLiteral("secret"));
        w.trigger("mnuFileSyncNow");
        QTRY_COMPARE_WITH_TIMEOUT(
            w.status(), QStringLiteral("Synced with Phones: 1 added here, 0 sent, 0 removed"),
            20000);
        // With one appointment, index 1 in the calls below names it.
        QCOMPARE(w.m.appointments.count(), 1);

        // This moves the event one day later and adds a note. The sync after Save reports it as
        // one sent.
        w.window->history().changeAppointment(
            1, {QStringLiteral("Phone Client"), QStringLiteral("moved"), at(day.addDays(1))});
        w.window->mnuFileSave_Click();
        QTRY_COMPARE_WITH_TIMEOUT(
            w.status(), QStringLiteral("Synced with Phones: 0 added here, 1 sent, 0 removed"),
            20000);
        QByteArray text = textOnServer();
        QVERIFY2(text.contains("LOCATION:Room 2"), text);
        // DTEND moves with the start to 15:30 on the next day, which keeps the half-hour length.
        // LOCATION, which the schedule never set, stays.
        QVERIFY2(text.contains("DTEND;TZID=Europe/Berlin:" +
                               day.addDays(1).toString(QStringLiteral("yyyyMMdd")).toLatin1() +
                               "T153000"),
                 text);

        // Closed before the sync that would follow the save.
        w.window->sync().setAfterSave(std::chrono::minutes(10));
        // A second move, two days ahead, is saved but not synced before the window closes.
        w.window->history().changeAppointment(
            1, {QStringLiteral("Phone Client"), QStringLiteral("moved again"), at(day.addDays(2))});
        w.window->mnuFileSave_Click();
        // The edit is on disk, so the command-line sync has to find it in the file.
        QVERIFY(!w.m.blnModified);
    }
    // The recorded change still counts as one sent, and the server keeps a single event with the
    // same UID, its LOCATION, the new DESCRIPTION and the start two days later.
    const SyncResult result = runSync(path, calendar);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.sent, 1);
    QCOMPARE(m_server.events(calendar).size(), 1);
    const QByteArray text = textOnServer();
    QVERIFY2(text.contains("UID:phone@example.org"), text);
    QVERIFY2(text.contains("LOCATION:Room 2"), text);
    QVERIFY2(text.contains("DESCRIPTION:moved again"), text);
    QVERIFY2(text.contains("DTSTART;TZID=Europe/Berlin:" +
                           day.addDays(2).toString(QStringLiteral("yyyyMMdd")).toLatin1() +
                           "T150000"),
             text);
}

// With an unsaved edit in the window, a sync from a timer brings a phone's
// booking into the file: the window's Save keeps it, and so does the server.
void SyncWindowTest::timersSyncThenWindowsSaveKeepBoth()
{
    const QUrl calendar = m_server.makeCalendar(QStringLiteral("timer"), QStringLiteral("Timer"));
    const QString path = m_dir.filePath(QStringLiteral("timer.mxt"));
    // The first sync puts Ann on the server, so later counts start from a shared state.
    writeSchedule(path, {rowAt(QStringLiteral("Ann"), 9)}, "Europe/Berlin");
    QVERIFY(runSync(path, calendar).ok);
    SyncWindow w(path);
    w.window->sync().setAfterSave(std::chrono::minutes(10)); // no sync of the window's own
    // This edit stays unsaved in the window and is not yet in the file.
    w.window->history().addAppointment({QStringLiteral("Window"), QString(), timeAt(11)});

    QVERIFY(m_server.put(calendar.resolved(QUrl(QStringLiteral("phone.ics"))),
                         otherClientEvent("phone", rowAt(QStringLiteral("Phone"), 15))) < 300);
    // This sync writes Phone into the file behind the window's back, leaving two rows on disk.
    QVERIFY(runSync(path, calendar).ok); // the timer's
    QCOMPARE(scheduleRows(path).size(), 2);

    // The Save has to merge: it keeps Phone, adds Window, and shows no message box.
    w.window->mnuFileSave_Click();
    QTRY_VERIFY(!w.m.blnModified);
    QCOMPARE(w.messages.messages.size(), 0);
    const QStringList all{rowAt(QStringLiteral("Ann"), 9), rowAt(QStringLiteral("Window"), 11),
                          rowAt(QStringLiteral("Phone"), 15)};
    QCOMPARE(scheduleRows(path), all);
    // The window's own list may be ordered differently, so it is sorted before comparing.
    QStringList shown = rowsOf(w.m.appointments);
    shown.sort();
    QCOMPARE(shown, all);
    QCOMPARE(w.status(),
             QStringLiteral("Saved; 1 appointment added by another program was kept"));
    // The next sync sends Window, and the server then matches the file row for row.
    const SyncResult result = runSync(path, calendar);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(serverRows(m_server, calendar, "Europe/Berlin"), all);
}

// Without a keyring, a password the user keeps for the session is not asked
// again at the next start.
void SyncWindowTest::passwordRememberedForTheSession()
{
    {
        SyncWindow w(m_schedule);
        w.keyring.available = false;
        w.messages.setNextInput(QStringLiteral("secret"));
        // The prompt's check box comes back ticked, asking to keep the password.
        w.messages.checkAnswer = true;
        QTRY_VERIFY_WITH_TIMEOUT(w.status().startsWith(QStringLiteral("Synced with Work")), 20000);
        QCOMPARE(w.messages.inputs.size(), 1);
        // The & marks the keyboard mnemonic in the check box text.
        QCOMPARE(w.messages.inputs[0].checkText, QStringLiteral("&Remember for this session"));
    }
    // A new window with no answer queued still syncs, and it asks for no password.
    SyncWindow again(m_schedule);
    again.keyring.available = false;
    QTRY_VERIFY_WITH_TIMEOUT(again.status().startsWith(QStringLiteral("Synced with Work")), 20000);
    QVERIFY(again.messages.inputs.isEmpty());
}

MOXTREL_TEST_MAIN(SyncWindowTest)

#include "tst_syncwindow.moc"
