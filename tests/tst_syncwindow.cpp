// Sync in the window, driven offscreen against a Radicale the test starts:
// Sync Settings finding the calendars behind a server's address, the password
// kept in the keyring or asked once per start, the syncs after Open and Save,
// and the result on the status line.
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
#include "Shell.h"
#include "SyncFixture.h"
#include "TestMain.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace SyncFixture;

namespace {

// A time a week ahead, well within what any sync reads, whatever today is.
QString timeAt(int hour)
{
    return QDate::currentDate().addDays(7).toString(QStringLiteral("MM/dd/yyyy")) +
           QStringLiteral(" %1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

QString rowAt(const QString &name, int hour)
{
    return timeAt(hour) + QLatin1Char('|') + name + QLatin1Char('|');
}

// The window over the desktop's stand-ins, with the keyring a test sets.
struct SyncWindow {
    explicit SyncWindow(const QString &schedule)
    {
        Desktop desktop{&clock,    &messages, &dialogs, &printer,
                        &settings, &shell,    nullptr,  &keyring};
        window = std::make_unique<frmMain>(m, desktop, schedule);
        window->sync().setAfterSave(std::chrono::milliseconds(50));
    }
    QString status() const { return window->findChild<QLabel *>("lblStatus")->text(); }
    void trigger(const char *action) const
    {
        window->findChild<QAction *>(QString::fromLatin1(action))->trigger();
    }

    Module1 m;
    FixedClock clock{QDate::currentDate()};
    RecordingMessageBoxes messages;
    RecordingDialogPlatform dialogs;
    RecordingPrinter printer;
    ProcessShell shell;
    QtSettingsStore settings;
    RecordingKeyring keyring;
    std::unique_ptr<frmMain> window;
};

} // namespace

class SyncWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void settingsFindCalendarThenSyncNow();
    void syncsAfterOpenAndSaveAskingPasswordOnce();
    void refusedPasswordLeavesScheduleAlone();
    void syncNowIsF5();

private:
    RadicaleServer m_server;
    QUrl m_work;
    QTemporaryDir m_dir;
    QString m_schedule;
};

void SyncWindowTest::initTestCase()
{
    const QString error = m_server.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_work = m_server.makeCalendar(QStringLiteral("work"), QStringLiteral("Work"));
    QVERIFY(m_work.isValid());
    QVERIFY(m_server.makeCalendar(QStringLiteral("home"), QStringLiteral("Home")).isValid());
    m_schedule = m_dir.filePath(QStringLiteral("practice.mxt"));
    writeSchedule(m_schedule, {rowAt(QStringLiteral("Ann"), 9)});
}

void SyncWindowTest::settingsFindCalendarThenSyncNow()
{
    SyncWindow w(m_schedule);
    QStringList listed;
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmSyncSettings"),
              [&](QDialog *dialog) {
                  dialog->findChild<QLineEdit *>("txtServer")->setText(m_server.url().toString());
                  dialog->findChild<QLineEdit *>("txtUser")->setText(QStringLiteral("alice"));
                  dialog->findChild<QLineEdit *>("txtPassword")->setText(QStringLiteral("secret"));
                  pressKey(dialog, Qt::Key_Return);
              })
        .then(QStringLiteral("frmSyncSettings"), [&](QDialog *dialog) {
            auto *list = dialog->findChild<QListWidget *>("lstCalendars");
            QTRY_COMPARE(list->count(), 2);
            for (int row = 0; row < list->count(); ++row)
                listed << list->item(row)->text();
            list->setCurrentItem(list->findItems(QStringLiteral("Work"), Qt::MatchExactly)[0]);
            pressKey(dialog, Qt::Key_Return);
        });
    // Not set up yet: Sync Now asks for the settings.
    w.trigger("mnuFileSyncNow");
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    listed.sort();
    QCOMPARE(listed, (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));

    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 0 added here, 1 sent, 0 removed"), 20000);
    QCOMPARE(serverRows(m_server, m_work), QStringList{rowAt(QStringLiteral("Ann"), 9)});
    const QString key = SyncPasswords::accountKey(QStringLiteral("alice"), m_server.url());
    QCOMPARE(w.keyring.passwords.value(key), QStringLiteral("secret"));
    QVERIFY(w.messages.inputs.isEmpty());
}

// Where no keyring answers, the password is asked once per start; the sync
// after Open brings the server's new event, the one after Save sends the new
// appointment.
void SyncWindowTest::syncsAfterOpenAndSaveAskingPasswordOnce()
{
    QVERIFY(m_server.put(m_work.resolved(QUrl(QStringLiteral("other.ics"))),
                         otherClientEvent("other", rowAt(QStringLiteral("Bo"), 10))) < 300);
    SyncWindow w(m_schedule);
    w.keyring.available = false;
    w.messages.setNextInput(QStringLiteral("secret"));
    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 1 added here, 0 sent, 0 removed"), 20000);
    QCOMPARE(w.messages.inputs.size(), 1);
    QVERIFY(w.messages.inputs[0].hidden);
    QCOMPARE(scheduleRows(m_schedule),
             (QStringList{rowAt(QStringLiteral("Ann"), 9), rowAt(QStringLiteral("Bo"), 10)}));

    w.m.edits().add({QStringLiteral("Cy"), QString(), timeAt(11)});
    w.window->mnuFileSave_Click();
    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 0 added here, 1 sent, 0 removed"), 20000);
    QCOMPARE(w.messages.inputs.size(), 1);
    QCOMPARE(serverRows(m_server, m_work).size(), 3);

    w.trigger("mnuFileSyncNow");
    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 0 added here, 0 sent, 0 removed"), 20000);
    QCOMPARE(w.messages.inputs.size(), 1);

    // An open editor holds store positions a sync would move: the sync after
    // a save waits while it is open.
    QDialog editor(w.window.get());
    editor.setModal(true);
    editor.show();
    QCOMPARE(QApplication::activeModalWidget(), &editor);
    w.m.edits().add({QStringLiteral("Di"), QString(), timeAt(12)});
    w.window->mnuFileSave_Click();
    QTest::qWait(1500);
    QCOMPARE(serverRows(m_server, m_work).size(), 3);
    editor.close();
    w.trigger("mnuFileSyncNow");
    QTRY_COMPARE_WITH_TIMEOUT(
        w.status(), QStringLiteral("Synced with Work: 0 added here, 1 sent, 0 removed"), 20000);
}

void SyncWindowTest::refusedPasswordLeavesScheduleAlone()
{
    const QByteArray before = fileBytes(m_schedule);
    SyncWindow w(m_schedule);
    w.keyring.passwords.insert(SyncPasswords::accountKey(QStringLiteral("alice"), m_server.url()),
                               QStringLiteral("no"));
    QTRY_VERIFY_WITH_TIMEOUT(w.status().startsWith(QStringLiteral("Sync failed: ")), 20000);
    QCOMPARE(w.status(), QStringLiteral("Sync failed: %1 refused the user name or password. "
                                        "Nothing was lost; the schedule is saved.")
                             .arg(CalDavClient::serverName(m_server.url())));
    QCOMPARE(fileBytes(m_schedule), before);
    QVERIFY(w.messages.inputs.isEmpty());
}

// The File menu's items are checked with Import and Export; here the key.
void SyncWindowTest::syncNowIsF5()
{
    SyncWindow w{QString()};
    QCOMPARE(w.window->findChild<QAction *>("mnuFileSyncNow")->shortcut(),
             QKeySequence(Qt::Key_F5));
}

MOXTREL_TEST_MAIN(SyncWindowTest)

#include "tst_syncwindow.moc"
