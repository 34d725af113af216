// Reminders while the main window is open: every change made in the window
// reaches them, the lead comes from the settings, a reminder's "Open" opens its
// day, and a desktop without a notification service is told of once.
#include "DBusReminderNotifier.h"
#include "ModalDriver.h"
#include "PreferencesStore.h"
#include "ScheduleDocument.h"
#include "ScheduleFile.h"
#include "StoreOf.h"
#include "TestDesktop.h"
#include "TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <utility>

namespace {

// The single day every test runs on; schedule rows are written for it in the file's "MM/dd/yyyy
// HH:mm|name|note" form, such as "08/14/2001 09:00|Ann|".
const QDate Today(2001, 8, 14);

// A moment on that day, used to move the reminder clock; at(12, 0) is noon, which is past every
// reminder the rows below expect.
QDateTime at(int hour, int minute)
{
    return QDateTime(Today, QTime(hour, minute));
}

// The chooser's appointment list, found by its object name in the given dialog.
QListWidget *list(QDialog *d)
{
    return d->findChild<QListWidget *>(QStringLiteral("lstAppts"));
}

// Finds the button by its object name and presses it with the left mouse button, at its centre, as
// QTest does by default.
void click(QDialog *d, const char *button)
{
    QTest::mouseClick(d->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
}

// An editable combo takes the text as typed. Any other combo selects the entry whose text matches
// exactly, and a text with no entry gives index -1, which leaves nothing selected.
void setCombo(QDialog *d, const char *name, const QString &text)
{
    auto *combo = d->findChild<QComboBox *>(QString::fromLatin1(name));
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text));
}

} // namespace

// QTest runs each private slot in order, once per row of its _data slot. start() builds the
// fixture inside each test and cleanup() destroys it, so no window lasts from one row into the
// next.
class ReminderWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void changesInTheWindowReachReminders_data();
    void changesInTheWindowReachReminders();
    void leadComesFromTheSettings_data();
    void leadComesFromTheSettings();
    void openActionOpensTheDaysChooser();
    void missingServiceIsToldOnceOnTheStatusLine();

private:
    // The window at 8 AM on a schedule file holding Ann at 9:00 and Cy at 11:00
    // that day; reminderLead, when given, is the lead in the settings.
    void start(const QString &reminderLead = QString());
    // The day's chooser opened from the grid, then the editor on a row (0 adds)
    // with a new time, client name and note; "" keeps what the editor shows.
    void edit(int row, const QString &hour, const QString &minute, const QString &name,
              const QString &note = QString());
    // Opens the day's chooser from the grid, selects a row, deletes it and then closes the
    // chooser.
    void deleteRow(int row);
    // Every reminder shown so far: "HH:mm <summary>", with the clock's time.
    QStringList shown() const;

    // Holds every file the tests write; it is made once and removed with the test object at the
    // end of the run.
    QTemporaryDir m_dir;
    // The practice schedule's file, rewritten by start() for each row.
    QString m_path;
    // Null between tests; start() creates it and cleanup() resets it.
    std::unique_ptr<MainWindowFixture> f;
};

// Runs once before the first test; the path stays the same while start() rewrites its contents for
// each row.
void ReminderWindowTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("practice.mxt"));
}

// Runs after every test row, a failed one included, so the next row's start() never meets the
// previous window.
void ReminderWindowTest::cleanup()
{
    f.reset();
}

void ReminderWindowTest::start(const QString &reminderLead)
{
    // ScheduleFile::write returns an empty string on success, so any error text fails the
    // comparison and is printed.
    QCOMPARE(ScheduleFile::write(m_path, QStringLiteral("Practice"),
                                 storeOf({"08/14/2001 09:00|Ann|", "08/14/2001 11:00|Cy|"})),
             QString());
    // Clearing first keeps out a lead saved by an earlier row, including one saved through
    // Preferences in another test.
    QSettings(AppTitle, AppTitle).clear();
    if (!reminderLead.isEmpty())
        QSettings(AppTitle, AppTitle)
            .setValue(QStringLiteral("Preferences/ReminderLead"), reminderLead);
    // The window is built after the settings are written, so it starts with the lead prepared
    // above.
    f = std::make_unique<MainWindowFixture>(Today, m_path, MainWindowFixture::KeepSettings);
    // Both rows must be loaded before any change is made.
    QCOMPARE(f->m.appointments.count(), 2);
}

void ReminderWindowTest::edit(int row, const QString &hour, const QString &minute,
                              const QString &name, const QString &note)
{
    // The driver answers modal dialogs as they open, by object name and in the order queued: first
    // the chooser, then the editor that the chooser's Edit button opens.
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmChoose"),
              [row](QDialog *d) {
                  // Row 0 stands for a new appointment and row 1 for the first one listed, so on
                  // this schedule row 1 is Ann at 9:00.
                  list(d)->setCurrentRow(row);
                  click(d, "cmdEdit");
              })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            // Each combo's object name is paired with its new value; an empty value is skipped, so
            // edit(1, "", "30", "") moves Ann from 9:00 to 9:30 and keeps her name.
            const std::pair<const char *, QString> values[] = {{"cmbHour", hour},
                                                               {"cmbMinute", minute},
                                                               {"cmbClientName", name},
                                                               {"cmbNote", note}};
            for (const auto &[combo, text] : values)
                if (!text.isEmpty())
                    setCombo(d, combo, text);
            click(d, "cmdOK");
        });
    // A date's grid cell is its day number shifted by the month's lngDayOffset, so Today's cell is
    // 14 plus that offset; clicking it opens the chooser the driver waits for.
    QTest::mouseClick(f->day(Today.day() + f->m.lngDayOffset), Qt::LeftButton);
    // allDone stays false if a queued dialog never opened, and failure() says which one.
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
}

void ReminderWindowTest::deleteRow(int row)
{
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [row](QDialog *d) {
        list(d)->setCurrentRow(row);
        click(d, "cmdDelete"); // the question's default answer is Yes
        // Cancel closes the chooser, which is still open after the delete.
        click(d, "cmdCancel");
    });
    QTest::mouseClick(f->day(Today.day() + f->m.lngDayOffset), Qt::LeftButton);
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
}

QStringList ReminderWindowTest::shown() const
{
    QStringList texts;
    // For example, a reminder shown at 8:45 with the summary "9:00 AM Ann" gives "08:45 9:00 AM
    // Ann".
    for (const auto &s : f->notifier.shown)
        texts << s.at.toString(QStringLiteral("HH:mm ")) + s.notice.summary;
    return texts;
}

void ReminderWindowTest::changesInTheWindowReachReminders_data()
{
    QTest::addColumn<QTime>("changedAt");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("shown"); // by noon

    // With the default lead of 15 minutes, Ann's 9:00 reminder shows at 8:45 and Cy's 11:00
    // reminder at 10:45.
    const QString ann = QStringLiteral("08:45 9:00 AM Ann");
    const QString cy = QStringLiteral("10:45 11:00 AM Cy");
    QTest::newRow("nothing changed") << QTime(8, 0) << "" << QStringList{ann, cy};
    // Bob at 8:15 is due at 8:00, the moment he is added, so he is shown then, ahead of Ann.
    QTest::newRow("one added within the lead is reminded at once")
        << QTime(8, 0) << "add" << QStringList{"08:00 8:15 AM Bob", ann, cy};
    // At 8:50 Ann has already been reminded at 8:45; moving her to 9:30 makes her due again at
    // 9:15.
    QTest::newRow("an edit to a new time is due again")
        << QTime(8, 50) << "edit time" << QStringList{ann, "09:15 9:30 AM Ann", cy};
    QTest::newRow("an edit that keeps the time stays reminded")
        << QTime(8, 50) << "edit note" << QStringList{ann, cy};
    QTest::newRow("an edit that keeps the time, undone, stays reminded")
        << QTime(8, 50) << "edit note, undo" << QStringList{ann, cy};
    QTest::newRow("an edit that keeps the time, undone and redone, stays reminded")
        << QTime(8, 50) << "edit note, undo, redo" << QStringList{ann, cy};
    QTest::newRow("a deleted one is never reminded") << QTime(8, 0) << "delete" << QStringList{cy};
    QTest::newRow("a delete undone is reminded again")
        << QTime(8, 0) << "delete, undo" << QStringList{ann, cy};
    QTest::newRow("a delete redone is never reminded")
        << QTime(8, 0) << "delete, undo, redo" << QStringList{cy};
    // The imported Dee at 8:20 and Eve at 10:30 are due at 8:05 and 10:15, between the others.
    QTest::newRow("an import") << QTime(8, 0) << "import"
                               << QStringList{"08:05 8:20 AM Dee", ann, "10:15 10:30 AM Eve", cy};
    QTest::newRow("an import undone") << QTime(8, 0) << "import, undo" << QStringList{ann, cy};
    QTest::newRow("a new schedule") << QTime(8, 0) << "new" << QStringList{};
    // Eve at 8:10 is due at 7:55, which has already passed when the file opens at 8:00, so she is
    // shown at once.
    QTest::newRow("another schedule opened")
        << QTime(8, 0) << "open" << QStringList{"08:00 8:10 AM Eve"};
    // Ann, moved on disk to 10:00, is due at 9:45; because the change is made at 8:00, her 8:45
    // reminder never comes.
    QTest::newRow("the file changed by another program")
        << QTime(8, 0) << "reload" << QStringList{"09:45 10:00 AM Ann", cy};
}

void ReminderWindowTest::changesInTheWindowReachReminders()
{
    QFETCH(QTime, changedAt);
    QFETCH(QString, change);
    QFETCH(QStringList, shown);
    start();
    // Moving the clock shows every reminder due by then, so the rows changed at 8:50 already hold
    // Ann's 8:45 reminder.
    f->reminderClock.advanceTo(QDateTime(Today, changedAt));

    if (change == QLatin1String("add")) {
        f->messages.setNextAnswer(Answer::Yes); // booked although it overlaps Ann
        // Chooser row 0 adds the new appointment, Bob at 8:15.
        edit(0, QStringLiteral("8 AM"), QStringLiteral("15"), QStringLiteral("Bob"));
    } else if (change == QLatin1String("edit time")) {
        // Only the minute changes, so Ann goes from 9:00 to 9:30.
        edit(1, QString(), QStringLiteral("30"), QString());
    } else if (change.startsWith(QLatin1String("edit note"))) {
        edit(1, QString(), QString(), QString(), QStringLiteral("Paid"));
        if (change.contains(QLatin1String("undo")))
            f->action("mnuEditUndo")->trigger();
        if (change.contains(QLatin1String("redo")))
            f->action("mnuEditRedo")->trigger();
        // A changed appointment moves to the end of the store, so after the edit or a redo Cy
        // comes first. An undo puts back the first order, with Ann having no note.
        QCOMPARE(rowsOf(f->m.appointments),
                 change.endsWith(QLatin1String("undo"))
                     ? QStringList({"08/14/2001 09:00|Ann|", "08/14/2001 11:00|Cy|"})
                     : QStringList({"08/14/2001 11:00|Cy|", "08/14/2001 09:00|Ann|Paid"}));
    } else if (change.startsWith(QLatin1String("delete"))) {
        // Row 1 is Ann.
        deleteRow(1);
        if (change.contains(QLatin1String("undo")))
            f->action("mnuEditUndo")->trigger();
        if (change.contains(QLatin1String("redo")))
            f->action("mnuEditRedo")->trigger();
        // Only a final undo brings the deleted appointment back.
        QCOMPARE(f->m.appointments.count(), change.endsWith(QLatin1String("undo")) ? 2 : 1);
    } else if (change.startsWith(QLatin1String("import"))) {
        const QString ics = m_dir.filePath(QStringLiteral("dee.ics"));
        // Two iCalendar events on Today, given in local time with no time zone: Dee at 8:20 and
        // Eve at 10:30.
        writeFileBytes(ics, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                            "BEGIN:VEVENT\r\nUID:dee\r\nDTSTAMP:20010801T000000Z\r\n"
                            "DTSTART:20010814T082000\r\nSUMMARY:Dee\r\nEND:VEVENT\r\n"
                            "BEGIN:VEVENT\r\nUID:eve\r\nDTSTAMP:20010801T000000Z\r\n"
                            "DTSTART:20010814T103000\r\nSUMMARY:Eve\r\nEND:VEVENT\r\n"
                            "END:VCALENDAR\r\n");
        // The test's file dialog answers the next request with this path instead of asking.
        f->dialogs.setNextFile(ics);
        f->action("mnuFileImport")->trigger();
        // The two imported appointments join Ann and Cy.
        QCOMPARE(f->m.appointments.count(), 4);
        if (change.endsWith(QLatin1String("undo")))
            f->action("mnuEditUndo")->trigger();
    } else if (change == QLatin1String("new")) {
        // The new schedule is empty, so nothing is left to remind by noon.
        f->action("mnuFileNew")->trigger();
    } else if (change == QLatin1String("open")) {
        const QString other = m_dir.filePath(QStringLiteral("other.mxt"));
        // A second schedule that holds only Eve at 8:10.
        QCOMPARE(
            ScheduleFile::write(other, QStringLiteral("Other"), storeOf({"08/14/2001 08:10|Eve|"})),
            QString());
        f->dialogs.setNextFile(other);
        f->action("mnuFileOpen")->trigger();
        QCOMPARE(f->m.strScheduleName, QStringLiteral("Other"));
    } else if (change == QLatin1String("reload")) {
        // Rewrites the open file outside the window, moving Ann to 10:00.
        QCOMPARE(ScheduleFile::write(m_path, QStringLiteral("Practice"),
                                     storeOf({"08/14/2001 10:00|Ann|", "08/14/2001 11:00|Cy|"})),
                 QString());
        // The window picks up the change from the file system later, so QTRY_COMPARE repeats the
        // check until it holds or its timeout ends.
        QTRY_COMPARE(f->m.appointments.at(1).apptTime, QStringLiteral("08/14/2001 10:00"));
    }
    // Noon is past every reminder in the rows, so by then the list is complete.
    f->reminderClock.advanceTo(at(12, 0));
    QCOMPARE(this->shown(), shown);
}

void ReminderWindowTest::leadComesFromTheSettings_data()
{
    QTest::addColumn<QString>("reminderLead");
    QTest::addColumn<int>("changedTo"); // by Preferences while the window is open; -1 not
    QTest::addColumn<QStringList>("shown");
    // The default lead of 15 minutes.
    const QStringList byDefault{"08:45 9:00 AM Ann", "10:45 11:00 AM Cy"};
    const QStringList anHour{"08:00 9:00 AM Ann", "10:00 11:00 AM Cy"};
    QTest::newRow("none kept: 15 minutes") << "" << -1 << byDefault;
    QTest::newRow("an hour") << "60" << -1 << anHour;
    QTest::newRow("never") << "0" << -1 << QStringList{};
    // 7 is not one of the leads offered, so the default of 15 minutes is used.
    QTest::newRow("a lead not offered: 15 minutes") << "7" << -1 << byDefault;
    QTest::newRow("changed to an hour") << "" << 60 << anHour;
    QTest::newRow("changed to never") << "" << 0 << QStringList{};
}

void ReminderWindowTest::leadComesFromTheSettings()
{
    QFETCH(QString, reminderLead);
    QFETCH(int, changedTo);
    QFETCH(QStringList, shown);
    start(reminderLead);
    if (changedTo >= 0) {
        // Copies the current preferences, changes only the lead and saves them while the window is
        // open; save returns an empty string on success.
        Preferences preferences = f->window->preferences().current();
        preferences.reminderLead = changedTo;
        QCOMPARE(f->window->preferences().save(preferences), QString());
    }
    f->reminderClock.advanceTo(at(12, 0));
    QCOMPARE(this->shown(), shown);
}

void ReminderWindowTest::openActionOpensTheDaysChooser()
{
    start();
    // Bob at the same time as Ann, stored before her: the chooser lists both at 9:00.
    f->messages.setNextAnswer(Answer::Yes); // each booked although they overlap
    f->messages.setNextAnswer(Answer::Yes);
    // Chooser row 0 adds Bob at 9:00, the same time as Ann.
    edit(0, QStringLiteral("9 AM"), QStringLiteral("00"), QStringLiteral("Bob"));
    // Row 1 is Ann; the changed appointment goes to the end of the store, behind Bob.
    edit(1, QString(), QString(), QString(), QStringLiteral("Paid")); // Ann moves behind Bob
    f->reminderClock.advanceTo(at(8, 50));
    QCOMPARE(shown(), (QStringList{"08:45 9:00 AM Bob", "08:45 9:00 AM Ann"}));
    // Moving the grid on to September means that opening the reminder has to bring August back.
    f->click("cmdRight");
    // The window is maximized and then minimized, so the checks below can see it come back
    // maximized.
    f->window->showMaximized();
    f->window->showMinimized();

    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [this](QDialog *d) {
        QCOMPARE(f->m.lngCurMonth, 8);
        QCOMPARE(f->m.lngSelDay, 14);
        // Row 0 adds, row 1 is Bob and row 2 is Ann, so the appointment opened is selected rather
        // than the first one at 9:00.
        QCOMPARE(list(d)->currentItem()->text(), QStringLiteral("9:00 AM  (Ann)"));
        QCOMPARE(list(d)->currentRow(), 2);
        pressKey(d, Qt::Key_Escape);
    });
    // Opens the reminder at index 1 in the notifier's list, which is Ann's.
    f->notifier.open(1);
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QVERIFY(!f->window->isMinimized());
    QVERIFY(f->window->isMaximized()); // as it was before it was minimized
    QCOMPARE(f->control<QLabel>("lblMonthYear")->text(), QStringLiteral("August 2001"));

    // A dialog that is open keeps what the user is doing in it: no second
    // chooser over it.
    bool second = false;
    ModalDriver busy;
    busy.then(QStringLiteral("frmChoose"), [&](QDialog *d) {
        // Queued on the chooser's event loop to run after the open request: any other modal dialog
        // then on top is recorded and closed, so the test cannot hang on it.
        QTimer::singleShot(0, d, [&, d] {
            if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                other && other != d) {
                second = true;
                pressKey(other, Qt::Key_Escape);
            }
        });
        // A reminder's Open arrives while the September 3 chooser is up; processEvents lets both
        // the request and the queued check run.
        f->notifier.open(0);
        QCoreApplication::processEvents();
        // The chooser is still the active modal dialog.
        QCOMPARE(QApplication::activeModalWidget(), d);
        pressKey(d, Qt::Key_Escape);
    });
    f->click("cmdRight");
    // September's day 3 cell, shifted by that month's offset; the busy driver acts inside the
    // chooser this click opens.
    QTest::mouseClick(f->day(3 + f->m.lngDayOffset), Qt::LeftButton);
    QVERIFY2(busy.allDone(), qPrintable(busy.failure()));
    QVERIFY(!second);
    // The grid has not been moved back to August.
    QCOMPARE(f->control<QLabel>("lblMonthYear")->text(), QStringLiteral("September 2001"));
}

void ReminderWindowTest::missingServiceIsToldOnceOnTheStatusLine()
{
    start();
    // The real notifier, on a session bus that is not there.
    DBusReminderNotifier dbus;
    // The real notifier is used, and main() pointed the session bus at a path where nothing
    // listens. The fixture's window is destroyed before its replacement is built on the same model
    // and desktop, with only the notifier swapped.
    f->window.reset();
    Desktop desktop = f->desktop();
    desktop.notifier = &dbus;
    f->window = std::make_unique<frmMain>(f->m, desktop, m_path);
    // A short note time lets the schedule's name come back within QTRY's default five-second wait.
    f->window->document().setNoteTime(std::chrono::milliseconds(500));
    auto *status = f->control<QLabel>("lblStatus");
    // The status line's text before any note, kept so its return can be checked.
    const QString name = status->text();

    // Ann's reminder is due at 8:45, so sending it fails.
    f->reminderClock.advanceTo(at(8, 50));
    QTRY_VERIFY2(status->text().startsWith(QStringLiteral(
                     "Reminders cannot be shown: the desktop's notification service")),
                 qPrintable(status->text()));
    // The accessible name follows the text, so screen readers read the note as well.
    QCOMPARE(status->accessibleName(), status->text());
    // It stays a while, then the schedule's name comes back by itself.
    QTRY_COMPARE(status->text(), name);
    QVERIFY(name.startsWith(QStringLiteral("Schedule Name: ")));

    // Answers the rename prompt that a click on the status line opens.
    f->messages.setNextInput(QStringLiteral("Renamed"));
    QTest::mouseClick(status, Qt::LeftButton);
    const QString named = QStringLiteral("Schedule Name: Renamed (Click to change)");
    QCOMPARE(status->text(), named);
    f->reminderClock.advanceTo(at(12, 0)); // Cy's reminder fails too
    // Two rounds of events let the second failed send reach the window; the status line must still
    // show the new name.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(status->text(), named);
    // The failure is reported on the status line alone, with no message box.
    QVERIFY(f->messages.messages.isEmpty());
}

int main(int argc, char **argv)
{
    // No session bus at all, whatever the machine runs: the real notifier
    // finds no notification service.
    QTemporaryDir home;
    prepareTestEnvironment(home);
    // A socket path inside the new, empty folder, where no bus runs.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + QFile::encodeName(home.filePath(QStringLiteral("no-bus"))));
    // The application must exist before the test object and any widget.
    QApplication app(argc, argv);
    ReminderWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reminderwindow.moc"
