// Booking through the real window: preferences, repeating appointments, the
// series question, double bookings, moving by date and View Today.
#include "ModalDriver.h"
#include "PreferencesStore.h"
#include "TestDesktop.h"
#include "TestMain.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTableView>

namespace {

// Finds a control by its object name. findChild gives null when no child has that name.
QComboBox *combo(QDialog *d, const char *name)
{
    return d->findChild<QComboBox *>(QString::fromLatin1(name));
}
QPushButton *button(QDialog *d, const char *name)
{
    return d->findChild<QPushButton *>(QString::fromLatin1(name));
}
// The entries of a combo box, in order, for comparison with a whole expected list.
QStringList items(QComboBox *c)
{
    QStringList texts;
    for (int i = 0; i < c->count(); ++i)
        texts << c->itemText(i);
    return texts;
}
// Chooses an entry by its exact shown text. A failed QVERIFY2 returns from pick alone: the test is
// marked failed, but the caller goes on.
void pick(QComboBox *c, const QString &text)
{
    const int row = c->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    c->setCurrentIndex(row);
}
// Where Tab goes from w: the next control, not a part of w itself.
QWidget *nextTabStop(QWidget *w)
{
    // Steps along the focus chain past w's own children, such as a combo box's line edit, and past
    // widgets that Tab does not stop on.
    QWidget *next = w->nextInFocusChain();
    while (w->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}
// In the chooser, row 0 leads to a new appointment, which the tests see stored under "New Client",
// and row 1 leads to the day's first existing one. cmdEdit opens the editor on the chosen row.
void choose(QDialog *chooser, int row)
{
    chooser->findChild<QListWidget *>(QStringLiteral("lstAppts"))->setCurrentRow(row);
    QTest::mouseClick(button(chooser, "cmdEdit"), Qt::LeftButton);
}

// The chooser deletes the day's first appointment, then closes.
void deleteFirst(QDialog *chooser)
{
    // Row 1 is the day's first appointment. Any question the delete raises is answered from the
    // fixture's next answer, and Escape then closes the chooser.
    chooser->findChild<QListWidget *>(QStringLiteral("lstAppts"))->setCurrentRow(1);
    QTest::mouseClick(button(chooser, "cmdDelete"), Qt::LeftButton);
    pressKey(chooser, Qt::Key_Escape);
}

// Ann every Tuesday at 9:00 in August 2001, stored out of date order, and Bob
// on the 14th at 11:00.
const QStringList Weekly{"08/21/2001 09:00|Ann", "08/07/2001 09:00|Ann", "08/14/2001 09:00|Ann",
                         "08/28/2001 09:00|Ann", "08/14/2001 11:00|Bob"};

} // namespace

// Each test function, and each of its data rows, gets a new fixture from init, so appointments
// added by one run are gone in the next.
class BookingWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void preferencesLoad_data();
    void preferencesLoad();
    void preferencesDialogShapesTheEditor();
    void preferencesDialogRefusesHoursOutOfOrder();
    void hourOutsidePreferencesIsKept();
    void repeatingAddBooksEachDateAndWarnsOnce();
    void seriesQuestion_data();
    void seriesQuestion();
    void allFollowingAfterADeletedDate();
    void questionsTurnedOff_data();
    void questionsTurnedOff();
    void doubleBooking_data();
    void doubleBooking();
    void dateButtonMovesAcrossMonth_data();
    void dateButtonMovesAcrossMonth();
    void todayShowsTodaysMonthAndDay();
    void exportLastsTheAppointmentLength();
    void editorPicture();

private:
    void clickDay(int d, ModalDriver &driver);
    void addRows(const QStringList &rows);
    QStringList store() const;
    void setPreferences(const Preferences &p);

    // The window under test with its helpers, replaced in init before each test.
    std::unique_ptr<MainWindowFixture> f;
};

// The window is made with August 14, 2001 as its today, as View Today shows. Showing it and
// waiting until it is exposed lets mouse clicks reach the day buttons.
void BookingWindowTest::init()
{
    f = std::make_unique<MainWindowFixture>(QDate(2001, 8, 14));
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
}

// A day of the month plus lngDayOffset gives the day button to click. The click opens the chooser,
// and driver's steps handle each dialog. allDone then checks that every step ran, and failure says
// which did not.
void BookingWindowTest::clickDay(int d, ModalDriver &driver)
{
    QTest::mouseClick(f->day(d + f->m.lngDayOffset), Qt::LeftButton);
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
}

// Each row is "time|name". After adding, SetCalendar redraws the month being shown so the new
// appointments take part.
void BookingWindowTest::addRows(const QStringList &rows)
{
    for (const QString &row : rows)
        f->addAppointment(row.section(u'|', 0, 0), row.section(u'|', 1, 1));
    f->window->SetCalendar(f->m.lngCurMonth, f->m.lngCurYear);
}

// Each stored appointment becomes "time|name", with "|note" only when the note is not empty, the
// same form the data rows use. The order is the store order, counting from 1.
QStringList BookingWindowTest::store() const
{
    QStringList rows;
    for (qsizetype i = 1; i <= f->m.appointments.count(); ++i)
        rows << f->m.colApptTimes.item(i) + QLatin1Char('|') + f->m.colClientNames.item(i) +
                    (f->m.colNotes.item(i).isEmpty() ? QString()
                                                     : QLatin1Char('|') + f->m.colNotes.item(i));
    return rows;
}

// save gives an empty text when it succeeds, so any other result fails the test.
void BookingWindowTest::setPreferences(const Preferences &p)
{
    QVERIFY(f->window->preferences().save(p).isEmpty());
}

void BookingWindowTest::preferencesLoad_data()
{
    QTest::addColumn<QStringList>("stored"); // key=value under [Preferences]
    // from, to, step, length, lead, and 1 or 0 for each question
    QTest::addColumn<QList<int>>("loaded");
    // The values when nothing valid is stored: 6 AM to 4 PM, every 15 minutes, 60 minutes long, a
    // reminder 15 minutes before, and both questions on.
    const QList<int> defaults{6, 16, 15, 60, 15, 1, 1};
    QTest::newRow("nothing stored") << QStringList{} << defaults;
    QTest::newRow("evening hours, 5 minutes, 45 long, 30 before")
        << QStringList{"HourFrom=14", "HourTo=22", "MinuteStep=5", "ApptLength=45",
                       "ReminderLead=30"}
        << QList<int>{14, 22, 5, 45, 30, 1, 1};
    QTest::newRow("the whole day, never reminded")
        << QStringList{"HourFrom=0", "HourTo=23", "ReminderLead=0"}
        << QList<int>{0, 23, 15, 60, 0, 1, 1};
    // A first hour after the last sets both hours back to 6 and 16, while ApptLength, valid on its
    // own, is kept at 90.
    QTest::newRow("first hour after the last gives the default hours")
        << QStringList{"HourFrom=20", "HourTo=8", "ApptLength=90"}
        << QList<int>{6, 16, 15, 90, 15, 1, 1};
    // Each bad value falls back to its own default: -1 and 24 lie outside 0 to 23, 7 is refused as
    // a step, 481 is over the longest length, and "soon", "no" and the empty text are no numbers.
    QTest::newRow("values out of range or no numbers")
        << QStringList{"HourFrom=-1",          "HourTo=24",         "MinuteStep=7",
                       "ApptLength=481",       "ReminderLead=soon", "WarnDoubleBookings=no",
                       "AskLaterAppointments="}
        << defaults;
    // 5 minutes is accepted as a length.
    QTest::newRow("the shortest and longest lengths")
        << QStringList{"ApptLength=5"} << QList<int>{6, 16, 15, 5, 15, 1, 1};
    QTest::newRow("both questions off")
        << QStringList{"WarnDoubleBookings=0", "AskLaterAppointments=0"}
        << QList<int>{6, 16, 15, 60, 15, 0, 0};
    // -1 counts as on, as any number but 0 does. The "no" in the row above is no number at all and
    // keeps the default.
    QTest::newRow("one question off, any other number is on")
        << QStringList{"WarnDoubleBookings=-1", "AskLaterAppointments=0"}
        << QList<int>{6, 16, 15, 60, 15, 1, 0};
}

void BookingWindowTest::preferencesLoad()
{
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, loaded);
    {
        // The block ends this writer before the store reads the same settings.
        QSettings settings(AppTitle, AppTitle);
        for (const QString &pair : stored)
            settings.setValue(QStringLiteral("Preferences/") + pair.section(u'=', 0, 0),
                              pair.section(u'=', 1));
    }
    // A store of its own on the fixture's settings, apart from the window's store, so load reads
    // only what this row wrote.
    PreferencesStore preferences(f->settings);
    preferences.load();
    const Preferences &p = preferences.current();
    QCOMPARE((QList<int>{p.fromHour, p.toHour, p.minuteStep, p.appointmentLength, p.reminderLead,
                         int(p.warnDoubleBookings), int(p.askLaterAppointments)}),
             loaded);
}

void BookingWindowTest::preferencesDialogShapesTheEditor()
{
    QMenu *edit = f->window->findChild<QMenu *>(QStringLiteral("mnuEdit"));
    QAction *item = f->action("mnuEditPreferences");
    // Preferences is the last item of the Edit menu, and PreferencesRole lets Qt move it into the
    // application menu on macOS.
    QCOMPARE(edit->actions().last(), item);
    QCOMPARE(item->text(), QStringLiteral("&Preferences..."));
    QCOMPARE(item->menuRole(), QAction::PreferencesRole);

    // Counts the changed signals; the single OK must send exactly one.
    QSignalSpy changed(&f->window->preferences(), &PreferencesStore::changed);
    ModalDriver driver;
    // The dialog opens on the defaults. The steps then turn both questions off and set every other
    // value before OK.
    driver.then(QStringLiteral("frmPreferences"), [](QDialog *d) {
        QCOMPARE(combo(d, "cmbHourFrom")->currentText(), QStringLiteral("6 AM"));
        QCOMPARE(combo(d, "cmbHourTo")->currentText(), QStringLiteral("4 PM"));
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("txtApptLength"))->text(),
                 QStringLiteral("60"));
        QCOMPARE(items(combo(d, "cmbReminderLead")),
                 (QStringList{"Never", "5 minutes before", "10 minutes before", "15 minutes before",
                              "30 minutes before", "60 minutes before"}));
        QCOMPARE(combo(d, "cmbReminderLead")->currentText(), QStringLiteral("15 minutes before"));
        auto *warn = d->findChild<QCheckBox *>(QStringLiteral("chkWarnDoubleBookings"));
        auto *ask = d->findChild<QCheckBox *>(QStringLiteral("chkAskLaterAppointments"));
        QCOMPARE(warn->text(), QStringLiteral("&Warn about double bookings"));
        QCOMPARE(ask->text(), QStringLiteral("&Ask about a client's later appointments"));
        QVERIFY(warn->isChecked());
        QVERIFY(ask->isChecked());
        QTest::mouseClick(warn, Qt::LeftButton);
        QTest::mouseClick(ask, Qt::LeftButton);
        QVERIFY(!warn->isChecked());
        QVERIFY(!ask->isChecked());
        pick(combo(d, "cmbHourFrom"), QStringLiteral("2 PM"));
        pick(combo(d, "cmbHourTo"), QStringLiteral("10 PM"));
        pick(combo(d, "cmbMinuteStep"), QStringLiteral("Every 10 minutes"));
        d->findChild<QLineEdit *>(QStringLiteral("txtApptLength"))->setText(QStringLiteral("45"));
        pick(combo(d, "cmbReminderLead"), QStringLiteral("30 minutes before"));
        QTest::mouseClick(button(d, "cmdOK"), Qt::LeftButton);
    });
    f->action("mnuEditPreferences")->trigger();
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QCOMPARE(changed.size(), 1);

    // Each value is stored as text under Preferences, with the hours in 24-hour form: 2 PM is 14
    // and 10 PM is 22.
    QSettings settings(AppTitle, AppTitle);
    settings.beginGroup(QStringLiteral("Preferences"));
    QCOMPARE(settings.value(QStringLiteral("HourFrom")).toString(), QStringLiteral("14"));
    QCOMPARE(settings.value(QStringLiteral("HourTo")).toString(), QStringLiteral("22"));
    QCOMPARE(settings.value(QStringLiteral("MinuteStep")).toString(), QStringLiteral("10"));
    QCOMPARE(settings.value(QStringLiteral("ApptLength")).toString(), QStringLiteral("45"));
    QCOMPARE(settings.value(QStringLiteral("ReminderLead")).toString(), QStringLiteral("30"));
    QCOMPARE(settings.value(QStringLiteral("WarnDoubleBookings")).toString(), QStringLiteral("0"));
    QCOMPARE(settings.value(QStringLiteral("AskLaterAppointments")).toString(),
             QStringLiteral("0"));

    // The editor's rows now follow the new preferences: 2 PM to 10 PM, and minutes every 10. Row 0
    // makes a new appointment on the 20th, and 9 PM with 50 is stored as 21:50.
    ModalDriver day;
    day.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 0); })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            QCOMPARE(items(combo(d, "cmbHour")),
                     (QStringList{"2 PM", "3 PM", "4 PM", "5 PM", "6 PM", "7 PM", "8 PM", "9 PM",
                                  "10 PM"}));
            QCOMPARE(items(combo(d, "cmbMinute")),
                     (QStringList{"00", "10", "20", "30", "40", "50"}));
            pick(combo(d, "cmbHour"), QStringLiteral("9 PM"));
            pick(combo(d, "cmbMinute"), QStringLiteral("50"));
            pressKey(d, Qt::Key_Return);
        });
    clickDay(20, day);
    QCOMPARE(store(), QStringList{"08/20/2001 21:50|New Client"});
}

// After OK the dialog stays open, with one message and the keyboard on the first hour. Escape then
// closes it, and the preferences stay at their defaults.
void BookingWindowTest::preferencesDialogRefusesHoursOutOfOrder()
{
    ModalDriver driver;
    driver.then(QStringLiteral("frmPreferences"), [&](QDialog *d) {
        pick(combo(d, "cmbHourFrom"), QStringLiteral("5 PM"));
        QTest::mouseClick(button(d, "cmdOK"), Qt::LeftButton);
        QVERIFY(d->isVisible());
        QCOMPARE(f->messages.messages.size(), 1);
        QCOMPARE(f->messages.messages[0].text,
                 QStringLiteral("The first hour offered, 5 PM, comes after the last, 4 PM. "
                                "Choose a first hour no later than the last."));
        QCOMPARE(d->focusWidget(), combo(d, "cmbHourFrom"));
        pressKey(d, Qt::Key_Escape);
    });
    f->action("mnuEditPreferences")->trigger();
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    // Preferences() holds the defaults, so nothing from the refused dialog was kept.
    QCOMPARE(f->window->preferences().current(), Preferences());
}

// As a minute off the step already was, an hour outside the preferences is
// shown and kept.
void BookingWindowTest::hourOutsidePreferencesIsKept()
{
    Preferences p;
    p.fromHour = 8;
    p.toHour = 12;
    setPreferences(p);
    addRows({"08/15/2001 18:00|Ann"});
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 1); })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            QCOMPARE(combo(d, "cmbHour")->currentText(), QStringLiteral("6 PM"));
            // Hours 8 to 12 give five rows, 8 AM to 12 PM. The stored 6 PM is added as a sixth,
            // and saving with the note keeps 18:00.
            QCOMPARE(combo(d, "cmbHour")->count(), 6);
            combo(d, "cmbNote")->setEditText(QStringLiteral("paid"));
            pressKey(d, Qt::Key_Return);
        });
    clickDay(15, driver);
    QCOMPARE(store(), QStringList{"08/15/2001 18:00|Ann|paid"});
}

void BookingWindowTest::repeatingAddBooksEachDateAndWarnsOnce()
{
    // New Client has the 28th at 9:00 already: skipped. Bob overlaps on September 4.
    addRows({"08/28/2001 09:00|New Client", "09/04/2001 09:30|Bob"});
    // Yes answers the one warning about Bob, so the overlapping date is booked as well.
    f->messages.setNextAnswer(Answer::Yes);
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 0); })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            QComboBox *repeat = combo(d, "cmbRepeat");
            auto *until = d->findChild<QDateEdit *>(QStringLiteral("dtpUntil"));
            QCOMPARE(items(repeat), (QStringList{"Never", "Every week", "Every 2 weeks",
                                                 "Every 4 weeks", "Every month"}));
            QVERIFY(!until->isEnabled());
            // Until starts three months after August 14, on November 14, and can go no later than
            // ten years on, August 14, 2011. It stays off while Repeat is Never.
            QCOMPARE(until->date(), QDate(2001, 11, 14));
            QCOMPARE(until->maximumDate(), QDate(2011, 8, 14));
            // After the note, Repeat and Until, then OK.
            QCOMPARE(nextTabStop(combo(d, "cmbNote")), repeat);
            QCOMPARE(nextTabStop(repeat), until);
            QCOMPARE(nextTabStop(until), button(d, "cmdOK"));
            pick(combo(d, "cmbHour"), QStringLiteral("9 AM"));
            pick(repeat, QStringLiteral("Every week"));
            QVERIFY(until->isEnabled());
            // Every week from August 14 to September 11 gives the 14th, 21st and 28th, then
            // September 4 and 11. The 28th is already New Client's at 9:00, so it is skipped.
            until->setDate(QDate(2001, 9, 11));
            pressKey(d, Qt::Key_Return);
        });
    clickDay(14, driver);
    // Only one message for the whole repeat, naming only September 4, since the 28th is not
    // booked.
    QCOMPARE(f->messages.messages.size(), 1);
    QCOMPARE(f->messages.messages[0].text,
             QStringLiteral("Bob is booked from 9:30 AM to 10:30 AM on September 4, 2001.\n\n"
                            "Book these appointments anyway?"));
    // The warning offers No as its default answer.
    QCOMPARE(f->messages.messages[0].defaultAnswer, Answer::No);
    // The four new rows come after the two stored ones, in date order, with the 28th left out.
    QCOMPARE(store(), (QStringList{"08/28/2001 09:00|New Client", "09/04/2001 09:30|Bob",
                                   "08/14/2001 09:00|New Client", "08/21/2001 09:00|New Client",
                                   "09/04/2001 09:00|New Client", "09/11/2001 09:00|New Client"}));
}

// Ann's rows on the 7th, 14th, 21st and 28th form a weekly series. The tests pick the 14th, so the
// 21st and 28th follow. answer is the reply to the series question.
void BookingWindowTest::seriesQuestion_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("expected");
    const QStringList unchanged = Weekly;
    // This One takes the 14th from its place and stores the changed appointment at the end; the
    // other rows are untouched.
    QTest::newRow("change this one")
        << false << int(Answer::ThisOne)
        << QStringList{"08/21/2001 09:00|Ann", "08/07/2001 09:00|Ann", "08/28/2001 09:00|Ann",
                       "08/14/2001 11:00|Bob", "08/14/2001 10:00|Ann|moved"};
    // All Following moves the 14th, 21st and 28th to 10:00 with the note, while the 7th, which is
    // earlier, keeps 9:00.
    QTest::newRow("change all following")
        << false << int(Answer::AllFollowing)
        << QStringList{"08/07/2001 09:00|Ann", "08/14/2001 11:00|Bob", "08/28/2001 10:00|Ann|moved",
                       "08/14/2001 10:00|Ann|moved", "08/21/2001 10:00|Ann|moved"};
    QTest::newRow("change cancelled") << false << int(Answer::Cancel) << unchanged;
    // This One deletes the 14th alone.
    QTest::newRow("delete this one") << true << int(Answer::ThisOne)
                                     << QStringList{"08/21/2001 09:00|Ann", "08/07/2001 09:00|Ann",
                                                    "08/28/2001 09:00|Ann", "08/14/2001 11:00|Bob"};
    // All Following deletes the 14th and the two after it; the 7th and Bob remain.
    QTest::newRow("delete all following")
        << true << int(Answer::AllFollowing)
        << QStringList{"08/07/2001 09:00|Ann", "08/14/2001 11:00|Bob"};
    QTest::newRow("delete cancelled") << true << int(Answer::Cancel) << unchanged;
}

void BookingWindowTest::seriesQuestion()
{
    QFETCH(bool, deleting);
    QFETCH(int, answer);
    QFETCH(QStringList, expected);
    addRows(Weekly);
    f->messages.setNextAnswer(Answer(answer));
    ModalDriver driver;
    if (deleting) {
        driver.then(QStringLiteral("frmChoose"), deleteFirst);
    } else {
        // Row 1 on the 14th is Ann at 9:00, the day's first appointment; Bob comes later at 11:00.
        driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 1); })
            .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
                pick(combo(d, "cmbHour"), QStringLiteral("10 AM"));
                combo(d, "cmbNote")->setEditText(QStringLiteral("moved"));
                pressKey(d, Qt::Key_Return);
                // Cancel goes back to the editor with nothing stored.
                QCOMPARE(d->isVisible(), answer == int(Answer::Cancel));
                if (d->isVisible())
                    pressKey(d, Qt::Key_Escape);
            });
    }
    clickDay(14, driver);
    // One question only, with the This One and All Following buttons and This One as its default.
    // "2 more" counts the 21st and the 28th.
    QCOMPARE(f->messages.messages.size(), 1);
    const MessageRequest &asked = f->messages.messages[0];
    QCOMPARE(asked.buttons, MessageRequest::ThisOneAllFollowing);
    QCOMPARE(asked.defaultAnswer, Answer::ThisOne);
    QCOMPARE(asked.text,
             QStringLiteral("Ann has 2 more appointments like this one after August 14, 2001.  %1")
                 .arg(deleting ? QStringLiteral("Delete them too?")
                               : QStringLiteral("Change them too?")));
    QCOMPARE(store(), expected);
}

// Eight Mondays at 9:00; the fifth deleted as "This One", then the second
// moved to 10:00 for "All Following": every later one moves, none skipped.
void BookingWindowTest::allFollowingAfterADeletedDate()
{
    QStringList rows;
    // Eight Mondays at 9:00, from August 6 to September 24.
    for (int week = 0; week < 8; ++week)
        rows << QDate(2001, 8, 6).addDays(7 * week).toString(QStringLiteral("MM/dd/yyyy")) +
                    QStringLiteral(" 09:00|Ann");
    addRows(rows);
    f->messages.setNextAnswer(Answer::ThisOne);
    ModalDriver deleting;
    deleting.then(QStringLiteral("frmChoose"), deleteFirst);
    // September is shown so that day 3 is September 3, the fifth Monday.
    f->window->SetCalendar(9, 2001);
    clickDay(3, deleting);
    QCOMPARE(f->m.appointments.count(), 7);

    // Back to August, where day 13 is the second Monday. The 5 later ones are August 20 and 27 and
    // September 10, 17 and 24; the deleted 3rd does not stop the series.
    f->window->SetCalendar(8, 2001);
    f->messages.setNextAnswer(Answer::AllFollowing);
    ModalDriver changing;
    changing.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 1); })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            pick(combo(d, "cmbHour"), QStringLiteral("10 AM"));
            pressKey(d, Qt::Key_Return);
        });
    clickDay(13, changing);
    QCOMPARE(f->messages.messages.size(), 2);
    QCOMPARE(f->messages.messages[1].text,
             QStringLiteral("Ann has 5 more appointments like this one after August 13, 2001.  "
                            "Change them too?"));
    // Sorted, since changed appointments are stored at the end.
    QStringList times = store();
    times.sort();
    QCOMPARE(times,
             (QStringList{"08/06/2001 09:00|Ann", "08/13/2001 10:00|Ann", "08/20/2001 10:00|Ann",
                          "08/27/2001 10:00|Ann", "09/10/2001 10:00|Ann", "09/17/2001 10:00|Ann",
                          "09/24/2001 10:00|Ann"}));
}

// With both questions off in the preferences, OK stores at once and Delete
// asks its plain Yes or No.
void BookingWindowTest::questionsTurnedOff_data()
{
    QTest::addColumn<QString>("action"); // "delete", "change" or "overlap"
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("expected");
    // Delete asks a plain Yes or No. Yes removes Ann's 14th alone, not the 21st and 28th after it.
    QTest::newRow("delete of a series, Yes: this one only")
        << "delete" << int(Answer::Yes)
        << QStringList{"08/21/2001 09:00|Ann", "08/07/2001 09:00|Ann", "08/28/2001 09:00|Ann",
                       "08/14/2001 11:00|Bob"};
    QTest::newRow("delete of a series, No: nothing") << "delete" << int(Answer::No) << Weekly;
    // The change is stored at once, as This One would store it: only the 14th moves to 10:00.
    QTest::newRow("change of a series: this one, at once")
        << "change" << int(Answer::No)
        << QStringList{"08/21/2001 09:00|Ann", "08/07/2001 09:00|Ann", "08/28/2001 09:00|Ann",
                       "08/14/2001 11:00|Bob", "08/14/2001 10:00|Ann"};
    // 11:30 to 12:30 overlaps Bob at 11:00, yet nothing asks, and the change is stored.
    QTest::newRow("a double booking: stored at once")
        << "overlap" << int(Answer::No)
        << QStringList{"08/21/2001 09:00|Ann", "08/07/2001 09:00|Ann", "08/28/2001 09:00|Ann",
                       "08/14/2001 11:00|Bob", "08/14/2001 11:30|Ann"};
}

void BookingWindowTest::questionsTurnedOff()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    QFETCH(QStringList, expected);
    Preferences p;
    p.warnDoubleBookings = false;
    p.askLaterAppointments = false;
    setPreferences(p);
    addRows(Weekly);
    // Only the delete reads this answer; the other rows expect no message at all.
    f->messages.setNextAnswer(Answer(answer));
    ModalDriver driver;
    if (action == QLatin1String("delete")) {
        driver.then(QStringLiteral("frmChoose"), deleteFirst);
    } else {
        driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 1); })
            .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
                if (action == QLatin1String("overlap")) {
                    pick(combo(d, "cmbHour"), QStringLiteral("11 AM"));
                    pick(combo(d, "cmbMinute"), QStringLiteral("30"));
                } else {
                    pick(combo(d, "cmbHour"), QStringLiteral("10 AM"));
                }
                pressKey(d, Qt::Key_Return);
                // No question held the editor open, so OK closed it at once.
                QVERIFY(!d->isVisible());
            });
    }
    clickDay(14, driver);
    if (action == QLatin1String("delete")) {
        QCOMPARE(f->messages.messages.size(), 1);
        const MessageRequest &asked = f->messages.messages[0];
        QCOMPARE(asked.title, QStringLiteral("Delete Appointment"));
        QCOMPARE(asked.text, QStringLiteral("Are you sure you want to delete this appointment?"));
        QCOMPARE(asked.buttons, MessageRequest::YesNo);
        QCOMPARE(asked.defaultAnswer, Answer::Yes);
    } else {
        QCOMPARE(f->messages.messages.size(), 0);
    }
    QCOMPARE(store(), expected);
}

// length is set as the preference, so it is the length of Ann's stored appointment as well as of
// the new one. Ann is booked on the 15th at 9:00.
void BookingWindowTest::doubleBooking_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("warning"); // empty: none
    QTest::addColumn<bool>("stored");
    const QString at930 = QStringLiteral("Ann is booked from 9:00 AM to 10:00 AM on August 15, "
                                         "2001.  Book this appointment anyway?");
    // 9:30 to 10:30 overlaps Ann's 9:00 to 10:00.
    QTest::newRow("overlap, no") << "9 AM"
                                 << "30" << 60 << int(Answer::No) << at930 << false;
    QTest::newRow("overlap, yes") << "9 AM"
                                  << "30" << 60 << int(Answer::Yes) << at930 << true;
    // 10:00 starts just as Ann ends, so there is no warning and the appointment is stored.
    QTest::newRow("touching asks nothing") << "10 AM"
                                           << "00" << 60 << int(Answer::No) << QString() << true;
    // With 50 minutes the new one runs from 8:15 to 9:05 and Ann from 9:00 to 9:50. The warning
    // shows Ann's end from that length.
    QTest::newRow("a longer length reaches it")
        << "8 AM"
        << "15" << 50 << int(Answer::No)
        << "Ann is booked from 9:00 AM to 9:50 AM on August 15, 2001.  Book this appointment "
           "anyway?"
        << false;
}

void BookingWindowTest::doubleBooking()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(int, length);
    QFETCH(int, answer);
    QFETCH(QString, warning);
    QFETCH(bool, stored);
    Preferences p;
    p.appointmentLength = length;
    setPreferences(p);
    addRows({"08/15/2001 09:00|Ann"});
    f->messages.setNextAnswer(Answer(answer));
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 0); })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            pick(combo(d, "cmbHour"), hour);
            pick(combo(d, "cmbMinute"), minute);
            pressKey(d, Qt::Key_Return);
            // No returns to the editor.
            QCOMPARE(d->isVisible(), !stored);
            if (d->isVisible())
                pressKey(d, Qt::Key_Escape);
        });
    clickDay(15, driver);
    // A warning text in the row means exactly one message, with Yes or No and No as its default.
    QCOMPARE(f->messages.messages.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(f->messages.messages[0].text, warning);
        QCOMPARE(f->messages.messages[0].buttons, MessageRequest::YesNo);
        QCOMPARE(f->messages.messages[0].defaultAnswer, Answer::No);
    }
    // Stored means a second appointment besides Ann's.
    QCOMPARE(f->m.appointments.count(), stored ? 2 : 1);
}

void BookingWindowTest::dateButtonMovesAcrossMonth_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Date... clicked") << "click";
    QTest::newRow("Date... by its access key") << "key";
    // Back on Cancel, Enter would lose the change: OK has the keyboard.
    QTest::newRow("Date... reached by Tab from Cancel") << "tab";
}

void BookingWindowTest::dateButtonMovesAcrossMonth()
{
    QFETCH(QString, how);
    addRows({"08/30/2001 09:00|Ann", "08/31/2001 10:00|Bob"});
    // The keyboard follows the dialogs as it does on a desktop.
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 1); })
        .then(QStringLiteral("frmEditAppt"), [how](QDialog *d) {
            // Tab starts on Cancel and must end with OK focused. The other ways start on the
            // client name and must return to it.
            QWidget *before = how == QLatin1String("tab")
                                  ? static_cast<QWidget *>(button(d, "cmdCancel"))
                                  : combo(d, "cmbClientName");
            QWidget *after =
                how == QLatin1String("tab") ? static_cast<QWidget *>(button(d, "cmdOK")) : before;
            before->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), before);
            if (how == QLatin1String("key")) {
                // Alt+D is the Date... button's access key.
                QTest::keyClick(before, Qt::Key_D, Qt::AltModifier);
            } else if (how == QLatin1String("tab")) {
                QTest::keyClick(before, Qt::Key_Tab);
                QTRY_COMPARE(QApplication::focusWidget(), button(d, "cmdDate"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                QTest::mouseClick(button(d, "cmdDate"), Qt::LeftButton);
            }
            auto *calendar = d->findChild<QCalendarWidget *>(QStringLiteral("calApptDate"));
            QTRY_VERIFY(calendar->isVisible());
            // The calendar opens on the appointment's own date and starts its weeks on Sunday.
            QCOMPARE(calendar->selectedDate(), QDate(2001, 8, 30));
            QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
            // Four days on with the arrow keys, into September, and Enter.
            QTableView *days = calendar->findChild<QTableView *>();
            // Four days on from August 30: the 31st, then September 1, 2 and 3.
            for (int k = 0; k < 4; ++k)
                QTest::keyClick(days, Qt::Key_Right);
            QTest::keyClick(days, Qt::Key_Return);
            QTRY_VERIFY(!calendar->isVisible());
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("lblApptDate"))->text(),
                     QStringLiteral("September 3, 2001"));
            // Until follows the new date: three months after September 3 is December 3.
            QCOMPARE(d->findChild<QDateEdit *>(QStringLiteral("dtpUntil"))->date(),
                     QDate(2001, 12, 3));
            // The keyboard is back where it was: Enter is OK, not Date... again.
            QTRY_COMPARE(QApplication::focusWidget(), after);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!calendar->isVisible());
            QVERIFY(!d->isVisible());
        });
    // Ann's row is row 1 on the 30th.
    clickDay(30, driver);
    // The moved appointment is stored after Bob's. The shown month turns to September, and the day
    // button for the 3rd is bold.
    QCOMPARE(store(), (QStringList{"08/31/2001 10:00|Bob", "09/03/2001 09:00|Ann"}));
    QCOMPARE(f->m.lngCurMonth, 9);
    QCOMPARE(f->day(3 + f->m.lngDayOffset)->font().bold(), true);
}

void BookingWindowTest::todayShowsTodaysMonthAndDay()
{
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    // Two steps right from August show October.
    f->click("cmdRight");
    f->click("cmdRight");
    QCOMPARE(f->m.lngCurMonth, 10);
    // Ctrl+T goes back to August 2001 and puts the keyboard on the 14th, the fixture's today.
    QTest::keyClick(f->window.get(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(f->m.lngCurMonth, 8);
    QCOMPARE(f->m.lngCurYear, 2001);
    QTRY_COMPARE(QApplication::focusWidget(), f->day(14 + f->m.lngDayOffset));
    const QStringList menus = [&] {
        QStringList titles;
        for (const QAction *menu : f->window->menuBar()->actions())
            titles << menu->text();
        return titles;
    }();
    // View must come right after Edit in the menu bar.
    QCOMPARE(menus.indexOf(QStringLiteral("&View")), menus.indexOf(QStringLiteral("&Edit")) + 1);
}

void BookingWindowTest::exportLastsTheAppointmentLength()
{
    Preferences p;
    p.appointmentLength = 45;
    setPreferences(p);
    addRows({"08/15/2001 09:00|Ann"});
    // The directory and the exported file are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ics"));
    // setNextFile gives the path the export's file dialog hands back.
    f->dialogs.setNextFile(path);
    f->action("mnuFileExport")->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ics = file.readAll();
    // DTSTART may carry a zone or not. The 45 minutes may show as a DURATION or as an end at 9:45.
    QVERIFY2(ics.contains("DTSTART;TZID=") || ics.contains("DTSTART:"), ics.constData());
    QVERIFY2(ics.contains("DURATION:PT45M") || ics.contains("T094500"), ics.constData());
}

// The README's picture of the editor, docs/editor-repeat.png, is this one.
void BookingWindowTest::editorPicture()
{
    // Grabs the editor with a note and a weekly repeat to December 18 showing, and writes the
    // picture under the build directory. Escape then closes the editor, so nothing is stored.
    addRows({"08/14/2001 09:00|Ann Smith"});
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 1); })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            combo(d, "cmbNote")->setEditText(QStringLiteral("$60 paid"));
            pick(combo(d, "cmbRepeat"), QStringLiteral("Every week"));
            d->findChild<QDateEdit *>(QStringLiteral("dtpUntil"))->setDate(QDate(2001, 12, 18));
            QDir().mkpath(QStringLiteral(MOXTREL_BUILD_DIR "/screenshots"));
            QVERIFY(
                d->grab().save(QStringLiteral(MOXTREL_BUILD_DIR "/screenshots/editor-repeat.png")));
            pressKey(d, Qt::Key_Escape);
        });
    clickDay(14, driver);
}

MOXTREL_TEST_MAIN(BookingWindowTest)
#include "tst_bookingwindow.moc"
