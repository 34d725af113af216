// The day flow: clicking a day, the appointment chooser and the editor.
#include "ModalDriver.h"
#include "Module1.h"
#include "TestDesktop.h"
#include "TestMain.h"
#include "frmEditAppt.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// These helpers find a dialog's child widgets by object name.
QListWidget *list(QDialog *d)
{
    return d->findChild<QListWidget *>(QStringLiteral("lstAppts"));
}
QPushButton *button(QDialog *d, const char *name)
{
    return d->findChild<QPushButton *>(QString::fromLatin1(name));
}
QComboBox *combo(QDialog *d, const char *name)
{
    return d->findChild<QComboBox *>(QString::fromLatin1(name));
}
// The texts of every chooser row, top to bottom, including row 0.
QStringList rows(QDialog *d)
{
    QStringList texts;
    for (int r = 0; r < list(d)->count(); ++r)
        texts << list(d)->item(r)->text();
    return texts;
}
QStringList items(QComboBox *c)
{
    QStringList texts;
    for (int i = 0; i < c->count(); ++i)
        texts << c->itemText(i);
    return texts;
}
// Selects a chooser row by 0-based index and clicks cmdEdit, which reads Add on the
// new-appointment row and Edit on other rows.
void choose(QDialog *chooser, int row)
{
    list(chooser)->setCurrentRow(row);
    QTest::mouseClick(button(chooser, "cmdEdit"), Qt::LeftButton);
}
// When the combo lacks the text, records a failure naming it and returns without changing the
// selection.
void pick(QComboBox *c, const QString &text)
{
    const int row = c->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    c->setCurrentIndex(row);
}

} // namespace

// Drives the main window's day flow. A day click opens the chooser, frmChoose, which can open the
// editor, frmEditAppt. ModalDriver answers each modal dialog in turn with the lambdas queued
// through then.
class DialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void emptyDayAddsNewAppointment();
    void doubleClickOnNewAppointmentAdds();
    void backingOutStoresNothing_data();
    void backingOutStoresNothing();
    void hourAndMinuteRows_data();
    void hourAndMinuteRows();
    void editWithoutChangeMovesAppointmentToEnd();
    void editorKeepsToItsAppointmentWhileStoreChanges_data();
    void editorKeepsToItsAppointmentWhileStoreChanges();
    void deleteQuestionDuringChangeDeletesNothing();
    void distinctLists_data();
    void distinctLists();
    void deleteAnsweredNoChangesNothing();
    void deletingOnlyAppointmentUnmarksDayAtOnce();
    void deletingRowThreeSelectsRowTwo();
    void rowsKeepTheirAppointmentsAfterDelete();
    void storedTimeOutsideListsIsKept_data();
    void storedTimeOutsideListsIsKept();
    void editorClosesWhenAppointmentIsGone();
    void captionsAndButtons();
    void longValuesAreShownCutAndKeptWhole();
    void textIsStoredAsTyped_data();
    void textIsStoredAsTyped();

private:
    // Clicks the button of day d of the shown month and runs the dialog steps.
    void clickDay(int d, ModalDriver &driver);
    // Each appointment as client|note|time, in store order, indexed from 1 as the collections are.
    QStringList store() const;

    // A fresh fixture for each test, made in init.
    std::unique_ptr<MainWindowFixture> f;
};

void DialogsTest::init()
{
    // Every test starts from a shown main window for 14 August 2001, so August 2001 is the month
    // on show.
    f = std::make_unique<MainWindowFixture>(QDate(2001, 8, 14));
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
}

void DialogsTest::clickDay(int d, ModalDriver &driver)
{
    // Day buttons are numbered by grid cell, so the month's day offset is added to the day of the
    // month.
    QTest::mouseClick(f->day(d + f->m.lngDayOffset), Qt::LeftButton);
    // Fails unless every step queued on the driver has run, and reports the driver's failure text.
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
}

QStringList DialogsTest::store() const
{
    QStringList rows;
    for (qsizetype i = 1; i <= f->m.appointments.count(); ++i)
        rows << f->m.colClientNames.item(i) + QLatin1Char('|') + f->m.colNotes.item(i) +
                    QLatin1Char('|') + f->m.colApptTimes.item(i);
    return rows;
}

void DialogsTest::emptyDayAddsNewAppointment()
{
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmChoose"),
              [](QDialog *d) {
                  // With no appointments, the chooser holds only the selected New Appointment row.
                  // Its edit button reads Add and Delete is disabled.
                  QCOMPARE(rows(d), QStringList{"(New Appointment)"});
                  QCOMPARE(list(d)->currentRow(), 0);
                  QCOMPARE(button(d, "cmdEdit")->text(), QStringLiteral("&Add"));
                  QVERIFY(!button(d, "cmdDelete")->isEnabled());
                  pressKey(d, Qt::Key_Return);
              })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            // The editor shows the clicked day. A new appointment starts at 6 AM, minute 00, with
            // client New Client and an empty note.
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("lblApptDate"))->text(),
                     QStringLiteral("August 15, 2001"));
            QCOMPARE(combo(d, "cmbHour")->currentText(), QStringLiteral("6 AM"));
            QCOMPARE(combo(d, "cmbMinute")->currentText(), QStringLiteral("00"));
            QCOMPARE(combo(d, "cmbClientName")->currentText(), QStringLiteral("New Client"));
            QCOMPARE(combo(d, "cmbNote")->currentText(), QString());
            pressKey(d, Qt::Key_Return);
        });
    clickDay(15, driver);
    // Enter in both dialogs stores one appointment with those starting values, its time written as
    // MM/dd/yyyy HH:mm.
    QCOMPARE(store(), QStringList{"New Client||08/15/2001 06:00"});
    // The day's tooltip counts the new appointment at once, and the unsaved state enables Save.
    QCOMPARE(f->day(15 + f->m.lngDayOffset)->toolTip(), QStringLiteral("1 appointment(s)"));
    QVERIFY(f->m.blnModified);
    QVERIFY(f->control("cmdToolbarSave")->isEnabled());
}

void DialogsTest::doubleClickOnNewAppointmentAdds()
{
    f->addAppointment(QStringLiteral("08/15/2001 09:00"));
    f->m.lngSelAppt = 1; // left over from an earlier edit
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmChoose"),
              [](QDialog *d) {
                  QListWidget *l = list(d);
                  const QPoint row0 = l->visualItemRect(l->item(0)).center();
                  // A real double-click: a click, then the second press.
                  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, row0);
                  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, row0);
              })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            // Double-clicking row 0 opens a new appointment, whatever was selected before.
            QCOMPARE(combo(d, "cmbClientName")->currentText(), QStringLiteral("New Client"));
            pressKey(d, Qt::Key_Escape);
        });
    clickDay(15, driver);
    // Even after Escape in the editor, the selected appointment is 0, not the leftover 1.
    QCOMPARE(f->m.lngSelAppt, 0);
}

void DialogsTest::backingOutStoresNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("redrawn");
    // redrawn tells whether the day grid was redrawn after backing out.
    QTest::newRow("escape in the chooser") << "chooser escape" << false;
    QTest::newRow("closing the chooser's window") << "chooser close" << false;
    QTest::newRow("escape in the editor") << "editor escape" << false;
    QTest::newRow("cancel in the editor") << "editor cancel" << false;
    // The editor's frame runs no handler: nothing stored, but the grid is redrawn.
    QTest::newRow("closing the editor's window") << "editor close" << true;
}

void DialogsTest::backingOutStoresNothing()
{
    QFETCH(QString, how);
    QFETCH(bool, redrawn);
    // Stored behind the grid's back: only a redraw marks day 20.
    f->addAppointment(QStringLiteral("08/20/2001 10:00"), QStringLiteral("Ann"));
    bool editorShown = false;
    ModalDriver driver;
    // The chooser step either backs out itself or opens row 1, Ann's appointment, for the editor
    // cases.
    driver.then(QStringLiteral("frmChoose"), [&](QDialog *d) {
        if (how == QLatin1String("chooser escape"))
            pressKey(d, Qt::Key_Escape);
        else if (how == QLatin1String("chooser close"))
            d->close();
        else
            choose(d, 1);
    });
    // Only the editor cases queue a second step.
    if (how.startsWith(QLatin1String("editor")))
        driver.then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            editorShown = true;
            // The client name is changed before backing out, so any storing of the edit would show
            // in store().
            combo(d, "cmbClientName")->setEditText(QStringLiteral("Changed"));
            if (how == QLatin1String("editor escape"))
                pressKey(d, Qt::Key_Escape);
            else if (how == QLatin1String("editor cancel"))
                QTest::mouseClick(button(d, "cmdCancel"), Qt::LeftButton);
            else
                d->close();
        });
    clickDay(20, driver);
    QCOMPARE(editorShown, how.startsWith(QLatin1String("editor")));
    QCOMPARE(store(), QStringList{"Ann||08/20/2001 10:00"});
    QVERIFY(!f->m.blnModified);
    // A count of 1 shows the grid was redrawn and picked up Ann's appointment; 0 shows it was not
    // redrawn.
    QCOMPARE(f->day(20 + f->m.lngDayOffset)->toolTip(),
             redrawn ? QStringLiteral("1 appointment(s)") : QStringLiteral("0 appointment(s)"));
    // The selected day stays at 20 only in the redrawn case.
    QCOMPARE(f->m.lngSelDay, redrawn ? 20 : 0);
}

void DialogsTest::hourAndMinuteRows_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("stored");
    // Hour rows are 12-hour texts, while stored hours are 24-hour: 12 PM is 12, 1 PM is 13 and 4
    // PM is 16.
    QTest::newRow("12 PM and 30 is 12:30") << "12 PM"
                                           << "30"
                                           << "08/15/2001 12:30";
    QTest::newRow("1 PM is 13") << "1 PM"
                                << "00"
                                << "08/15/2001 13:00";
    QTest::newRow("4 PM and 45 is the latest time") << "4 PM"
                                                    << "45"
                                                    << "08/15/2001 16:45";
    QTest::newRow("11 AM and 15") << "11 AM"
                                  << "15"
                                  << "08/15/2001 11:15";
}

void DialogsTest::hourAndMinuteRows()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, stored);
    ModalDriver add;
    add.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 0); })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            // 11 hours, from the 6 AM default to 4 PM (6 to 16), and 4 minute rows, 4 PM and 45
            // being the latest pick.
            QCOMPARE(combo(d, "cmbHour")->count(), 11);
            QCOMPARE(combo(d, "cmbMinute")->count(), 4);
            pick(combo(d, "cmbHour"), hour);
            pick(combo(d, "cmbMinute"), minute);
            QTest::mouseClick(button(d, "cmdOK"), Qt::LeftButton);
        });
    clickDay(15, add);
    QCOMPARE(store(), QStringList{"New Client||" + stored});

    // Opening it again selects the same rows.
    ModalDriver reopen;
    reopen
        .then(QStringLiteral("frmChoose"),
              [&](QDialog *d) {
                  // A chooser row reads h:mm, the AM/PM mark, two spaces and the client in
                  // brackets. For 12 PM and 30 that is 12:30 PM  (New Client).
                  QCOMPARE(rows(d).value(1), QStringLiteral("%1:%2 %3  (New Client)")
                                                 .arg(hour.section(QLatin1Char(' '), 0, 0), minute,
                                                      hour.section(QLatin1Char(' '), 1)));
                  choose(d, 1);
              })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            // Reopening selects the stored hour and minute in the lists again.
            QCOMPARE(combo(d, "cmbHour")->currentText(), hour);
            QCOMPARE(combo(d, "cmbMinute")->currentText(), minute);
            pressKey(d, Qt::Key_Escape);
        });
    clickDay(15, reopen);
}

void DialogsTest::editWithoutChangeMovesAppointmentToEnd()
{
    for (const char *name : {"First", "Second", "Third"})
        f->addAppointment(QStringLiteral("08/15/2001 14:30"), QString::fromLatin1(name));
    // Redraws August 2001 so the grid shows the appointments that were added directly.
    f->window->SetCalendar(8, 2001);
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmChoose"),
              [](QDialog *d) {
                  QCOMPARE(rows(d), (QStringList{"(New Appointment)", "2:30 PM  (First)",
                                                 "2:30 PM  (Second)", "2:30 PM  (Third)"}));
                  choose(d, 1);
              })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) { pressKey(d, Qt::Key_Return); });
    clickDay(15, driver);
    // OK with no change still stores the appointment as new: First leaves index 1 and is appended,
    // so the order becomes Second, Third, First and the schedule counts as modified.
    QCOMPARE(store(), (QStringList{"Second||08/15/2001 14:30", "Third||08/15/2001 14:30",
                                   "First||08/15/2001 14:30"}));
    QVERIFY(f->m.blnModified);
    QVERIFY(f->action("mnuFileSave")->isEnabled());
}

// A sync may change the store while the editor is open.
void DialogsTest::editorKeepsToItsAppointmentWhileStoreChanges_data()
{
    QTest::addColumn<int>("removed"); // store index taken away meanwhile
    QTest::addColumn<QStringList>("stored");
    // Removing index 1, First, moves Second to index 1. The edit must still land on Second,
    // leaving one entry named Changed.
    QTest::newRow("one before it") << 1 << QStringList{"Changed||08/15/2001 14:30"};
    // Removing Second itself leaves the editor without its appointment, so OK appends Changed
    // after First.
    QTest::newRow("itself: stored as new")
        << 2 << QStringList{"First||08/15/2001 14:30", "Changed||08/15/2001 14:30"};
}

void DialogsTest::editorKeepsToItsAppointmentWhileStoreChanges()
{
    QFETCH(int, removed);
    QFETCH(QStringList, stored);
    for (const char *name : {"First", "Second"})
        f->addAppointment(QStringLiteral("08/15/2001 14:30"), QString::fromLatin1(name));
    f->window->SetCalendar(8, 2001);
    // Stored as new, it is booked beside First at the same time.
    f->messages.setNextAnswer(Answer::Yes);
    ModalDriver driver;
    // Row 2 is Second, the later of the two equal times in store order.
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 2); })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            (void)f->m.edits().remove(removed);
            combo(d, "cmbClientName")->setEditText(QStringLiteral("Changed"));
            QTest::mouseClick(button(d, "cmdOK"), Qt::LeftButton);
        });
    clickDay(15, driver);
    QCOMPARE(store(), stored);
}

void DialogsTest::deleteQuestionDuringChangeDeletesNothing()
{
    for (const char *name : {"First", "Second"})
        f->addAppointment(QStringLiteral("08/15/2001 14:30"), QString::fromLatin1(name));
    f->window->SetCalendar(8, 2001);
    f->messages.setNextAnswer(Answer::Yes);
    // whileAsking runs while the delete question is shown. It removes First, so the Yes answer for
    // the row showing Second deletes nothing, and Second stays.
    f->messages.whileAsking = [this] { (void)f->m.edits().remove(1); };
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) {
        list(d)->setCurrentRow(2);
        QTest::mouseClick(button(d, "cmdDelete"), Qt::LeftButton);
    });
    clickDay(15, driver);
    QCOMPARE(store(), QStringList{"Second||08/15/2001 14:30"});
}

void DialogsTest::distinctLists_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("listed");
    // Each distinct value is listed once, in character-code order, so capitals come first. Notes
    // follow the same rule.
    QTest::newRow("each once, capitals first")
        << QStringList{"smith", "Smith", "Ann", "Smith", "adam"}
        << QStringList{"Ann", "Smith", "adam", "smith"};
    // An empty value before any name is left out, while empty values after a name appear once, at
    // the top.
    QTest::newRow("empty before the first name is left out")
        << QStringList{"", "Ann"} << QStringList{"Ann"};
    QTest::newRow("empty after a name is listed first")
        << QStringList{"Ann", "", ""} << QStringList{"", "Ann"};
    QTest::newRow("no appointments") << QStringList{} << QStringList{};
}

void DialogsTest::distinctLists()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, listed);
    for (const QString &name : names) // the note repeats the name, so both lists are checked
        f->addAppointment(QStringLiteral("09/01/2001 10:00"), name, name);
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 0); })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            QCOMPARE(items(combo(d, "cmbClientName")), listed);
            QCOMPARE(items(combo(d, "cmbNote")), listed);
            // Listing the stored values leaves the new appointment's defaults unchanged.
            QCOMPARE(combo(d, "cmbClientName")->currentText(), QStringLiteral("New Client"));
            QCOMPARE(combo(d, "cmbNote")->currentText(), QString());
            pressKey(d, Qt::Key_Escape);
        });
    clickDay(15, driver);
}

void DialogsTest::deleteAnsweredNoChangesNothing()
{
    f->addAppointment(QStringLiteral("08/15/2001 09:00"), QStringLiteral("Ann"));
    f->window->SetCalendar(8, 2001);
    // The message fake answers No to the delete question.
    f->messages.setNextAnswer(Answer::No);
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) {
        list(d)->setCurrentRow(1);
        QTest::mouseClick(button(d, "cmdDelete"), Qt::LeftButton);
        // The row stays and the cancel button keeps its Cancel label, because nothing changed.
        QCOMPARE(rows(d).size(), 2);
        QCOMPARE(button(d, "cmdCancel")->text(), QStringLiteral("&Cancel"));
        pressKey(d, Qt::Key_Escape);
    });
    clickDay(15, driver);
    // Exactly one question was asked: Yes/No, with Yes as the default and no icon.
    QCOMPARE(f->messages.messages.size(), 1);
    const MessageRequest asked = f->messages.messages.first();
    QCOMPARE(asked.title, QStringLiteral("Delete Appointment"));
    QCOMPARE(asked.text, QStringLiteral("Are you sure you want to delete this appointment?"));
    QCOMPARE(asked.buttons, MessageRequest::YesNo);
    QCOMPARE(asked.defaultAnswer, Answer::Yes);
    QCOMPARE(asked.icon, MessageRequest::NoIcon);
    QCOMPARE(store(), QStringList{"Ann||08/15/2001 09:00"});
    QVERIFY(!f->m.blnModified);
}

void DialogsTest::deletingOnlyAppointmentUnmarksDayAtOnce()
{
    f->addAppointment(QStringLiteral("08/15/2001 09:00"), QStringLiteral("Ann"));
    f->addAppointment(QStringLiteral("08/20/2001 09:00"), QStringLiteral("Bob"));
    f->window->SetCalendar(8, 2001);
    // Held from before the chooser opens, so the grid can be checked while the chooser is still
    // up.
    QPushButton *day15 = f->day(15 + f->m.lngDayOffset);
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [&](QDialog *d) {
        list(d)->setCurrentRow(1);
        QCOMPARE(button(d, "cmdEdit")->text(), QStringLiteral("&Edit"));
        QTest::mouseClick(button(d, "cmdDelete"), Qt::LeftButton);
        // After the day's last appointment is deleted, the chooser returns to its empty state and
        // its cancel button reads Close.
        QCOMPARE(rows(d), QStringList{"(New Appointment)"});
        QCOMPARE(list(d)->currentRow(), 0);
        QCOMPARE(button(d, "cmdEdit")->text(), QStringLiteral("&Add"));
        QVERIFY(!button(d, "cmdDelete")->isEnabled());
        QCOMPARE(button(d, "cmdCancel")->text(), QStringLiteral("&Close"));
        // The grid follows while the chooser is still open.
        QCOMPARE(day15->toolTip(), QStringLiteral("0 appointment(s)"));
        QVERIFY(!day15->font().bold());
        QVERIFY(f->m.blnModified);
        QTest::mouseClick(button(d, "cmdCancel"), Qt::LeftButton);
    });
    clickDay(15, driver);
    QCOMPARE(f->m.lngSelDay, 0); // Close: no editor follows
    QCOMPARE(store(), QStringList{"Bob||08/20/2001 09:00"});
}

void DialogsTest::deletingRowThreeSelectsRowTwo()
{
    // Each client name is the last five characters of its time, for example 10:00, so the rows can
    // be told apart.
    for (const char *time : {"08/15/2001 09:00", "08/15/2001 10:00", "08/15/2001 11:00"})
        f->addAppointment(QString::fromLatin1(time), QString::fromLatin1(time).right(5));
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) {
        // Deleting the last row selects the row above it, which is now the last.
        list(d)->setCurrentRow(3);
        QTest::mouseClick(button(d, "cmdDelete"), Qt::LeftButton);
        QCOMPARE(list(d)->currentRow(), 2);
        QCOMPARE(rows(d).last(), QStringLiteral("10:00 AM  (10:00)"));
        pressKey(d, Qt::Key_Escape);
    });
    clickDay(15, driver);
    QCOMPARE(f->m.appointments.count(), 2);
}

void DialogsTest::rowsKeepTheirAppointmentsAfterDelete()
{
    // In store order: A and B at the same time, C later, D earliest. Rows list D, A, B, C.
    f->addAppointment(QStringLiteral("08/15/2001 09:00"), QStringLiteral("A"));
    f->addAppointment(QStringLiteral("08/15/2001 09:00"), QStringLiteral("B"));
    f->addAppointment(QStringLiteral("08/15/2001 10:00"), QStringLiteral("C"));
    f->addAppointment(QStringLiteral("08/15/2001 08:00"), QStringLiteral("D"));
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmChoose"),
              [](QDialog *d) {
                  QCOMPARE(rows(d).mid(1), (QStringList{"8:00 AM  (D)", "9:00 AM  (A)",
                                                        "9:00 AM  (B)", "10:00 AM  (C)"}));
                  list(d)->setCurrentRow(2); // A
                  QTest::mouseClick(button(d, "cmdDelete"), Qt::LeftButton);
                  // B took A's day position; deleting the row showing B must remove B.
                  list(d)->setCurrentRow(2);
                  QCOMPARE(list(d)->currentItem()->text(), QStringLiteral("9:00 AM  (B)"));
                  QTest::mouseClick(button(d, "cmdDelete"), Qt::LeftButton);
                  QCOMPARE(rows(d).mid(1), (QStringList{"8:00 AM  (D)", "10:00 AM  (C)"}));
                  choose(d, 2); // C
              })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            QCOMPARE(combo(d, "cmbClientName")->currentText(), QStringLiteral("C"));
            QCOMPARE(combo(d, "cmbHour")->currentText(), QStringLiteral("10 AM"));
            pressKey(d, Qt::Key_Escape);
        });
    clickDay(15, driver);
    // Only C and D are left, in store order.
    QCOMPARE(store(), (QStringList{"C||08/15/2001 10:00", "D||08/15/2001 08:00"}));
}

void DialogsTest::storedTimeOutsideListsIsKept_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("changeHourTo");
    QTest::addColumn<QString>("stored");
    // Times that fall outside the lists' hours or quarter hours still show: the editor adds rows
    // such as 5 AM and minute 10 to show them.
    QTest::newRow("05:10 untouched") << "08/15/2001 05:10"
                                     << "5 AM"
                                     << "10"
                                     << ""
                                     << "08/15/2001 05:10";
    // A short-form time that is not changed is stored back in its own text, not reformatted.
    QTest::newRow("17:52 in a short form, untouched") << "8/15/2001 17:52"
                                                      << "5 PM"
                                                      << "52"
                                                      << ""
                                                      << "8/15/2001 17:52";
    QTest::newRow("midnight untouched") << "08/15/2001 00:00"
                                        << "12 AM"
                                        << "00"
                                        << ""
                                        << "08/15/2001 00:00";
    // Changing only the hour keeps the odd minute 10 and writes the time in the padded form.
    QTest::newRow("05:10 moved to 9 AM keeps its minute") << "08/15/2001 05:10"
                                                          << "5 AM"
                                                          << "10"
                                                          << "9 AM"
                                                          << "08/15/2001 09:10";
}

void DialogsTest::storedTimeOutsideListsIsKept()
{
    QFETCH(QString, time);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, changeHourTo);
    QFETCH(QString, stored);
    f->addAppointment(time, QStringLiteral("Ann"));
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 1); })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            QCOMPARE(combo(d, "cmbHour")->currentText(), hour);
            QCOMPARE(combo(d, "cmbMinute")->currentText(), minute);
            if (!changeHourTo.isEmpty())
                pick(combo(d, "cmbHour"), changeHourTo);
            pressKey(d, Qt::Key_Return);
        });
    clickDay(15, driver);
    QCOMPARE(store(), QStringList{"Ann||" + stored});

    // The extra rows were for that showing only.
    ModalDriver again;
    again.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 0); })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            // A fresh editor has only the standard 11 hours and 4 minutes again.
            QCOMPARE(combo(d, "cmbHour")->count(), 11);
            QCOMPARE(combo(d, "cmbMinute")->count(), 4);
            pressKey(d, Qt::Key_Escape);
        });
    clickDay(15, again);
}

void DialogsTest::editorClosesWhenAppointmentIsGone()
{
    // The selection points at a second appointment on a day that holds only one. The editor opened
    // directly must reject at once and leave the store and the modified flag as they were.
    f->m.lngCurYear = 2001;
    f->m.lngCurMonth = 8;
    f->m.lngSelDay = 15;
    f->m.lngSelAppt = 2; // the day holds no second appointment
    f->addAppointment(QStringLiteral("08/15/2001 09:00"));
    // The editor is built directly rather than through a day click, so no driver step is needed.
    frmEditAppt editor(f->m, f->window->history(), Preferences(), f->messages, f->window.get());
    QCOMPARE(editor.exec(), int(QDialog::Rejected));
    QCOMPARE(f->m.lngSelDay, 15);
    QCOMPARE(f->m.appointments.count(), 1);
    QVERIFY(!f->m.blnModified);
}

void DialogsTest::captionsAndButtons()
{
    f->addAppointment(QStringLiteral("08/15/2001 09:00"));
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmChoose"),
              [](QDialog *d) {
                  QCOMPARE(d->windowTitle(), QStringLiteral("Choose Appointment"));
                  // The chooser has no maximize button, Edit is the default button, the label is
                  // the list's buddy and focus goes to the list.
                  QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));
                  QVERIFY(button(d, "cmdEdit")->isDefault());
                  QCOMPARE(button(d, "cmdDelete")->text(), QStringLiteral("&Delete"));
                  QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label1"))->buddy(), list(d));
                  // QTRY_COMPARE waits, because focus can arrive after the dialog is shown.
                  QTRY_COMPARE(d->focusWidget(), list(d));
                  d->grab().save(QStringLiteral(MOXTREL_BUILD_DIR "/screenshots/frmChoose.png"));
                  choose(d, 1);
              })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Edit Appointment"));
            QVERIFY(button(d, "cmdOK")->isDefault());
            QCOMPARE(button(d, "cmdOK")->text(), QStringLiteral("&OK"));
            QTRY_COMPARE(d->focusWidget(), combo(d, "cmbHour"));
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Label4"))->buddy(),
                     combo(d, "cmbClientName"));
            d->grab().save(QStringLiteral(MOXTREL_BUILD_DIR "/screenshots/frmEditAppt.png"));
            pressKey(d, Qt::Key_Escape);
        });
    // The screenshots folder must exist before the click, because both dialog steps save their
    // images there.
    QDir().mkpath(QStringLiteral(MOXTREL_BUILD_DIR "/screenshots"));
    clickDay(15, driver);
}

// Laying out a text of millions of characters can take the window down; what
// is shown is cut, what is stored stays whole, even where two values differ
// only after the cut.
void DialogsTest::longValuesAreShownCutAndKeptWhole()
{
    // 300000 characters each for the schedule name, client and note. isShort allows fewer than
    // 5000 characters to be shown.
    const QString name(300000, u'N');
    const QString client = QStringLiteral("Long ") + QString(300000, u'c');
    const QString note(300000, u'n');
    f->setScheduleName(name);
    f->addAppointment(QStringLiteral("08/15/2001 09:00"), client, note);
    // The second appointment's values differ only in their last character, far past any cut.
    f->addAppointment(QStringLiteral("08/16/2001 09:00"), client + u'2', note + u'2');
    auto isShort = [](const QString &text) { return text.size() < 5000; };

    // A cancelled rename shows the name in the input box and the status line.
    QTest::mouseClick(f->control<QLabel>("lblStatus"), Qt::LeftButton);
    QVERIFY(isShort(f->control<QLabel>("lblStatus")->text()));
    // inputs records the input-box requests, and the first one is the rename's.
    QVERIFY(isShort(f->messages.inputs.constFirst().defaultText));

    ModalDriver driver;
    driver
        .then(QStringLiteral("frmChoose"),
              [&](QDialog *d) {
                  QVERIFY(isShort(list(d)->item(1)->text()));
                  QVERIFY(list(d)->item(1)->text().startsWith(QStringLiteral("9:00 AM  (Long c")));
                  choose(d, 1);
              })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            QVERIFY(isShort(combo(d, "cmbClientName")->currentText()));
            QVERIFY(isShort(combo(d, "cmbNote")->currentText()));
            QComboBox *notes = combo(d, "cmbNote");
            QVERIFY(isShort(notes->itemText(0)));
            // Once cut for showing, the two notes look the same. They are told apart by their item
            // data, which holds the whole note.
            QCOMPARE(notes->itemText(0), notes->itemText(1));
            // The client stays as it was; the note is the other one, picked.
            notes->setCurrentIndex(notes->findData(note + u'2'));
            pressKey(d, Qt::Key_Return);
        });
    clickDay(15, driver);
    QCOMPARE(f->m.appointments.count(), 2);
    // Editing stores the appointment as new, so store order is not fixed; a set compares the two
    // clients whole.
    QCOMPARE(QSet<QString>({f->m.colClientNames.item(1), f->m.colClientNames.item(2)}),
             QSet<QString>({client, client + u'2'}));
    // Both entries now hold the second note, in full.
    QCOMPARE(f->m.colNotes.item(1), note + u'2');
    QCOMPARE(f->m.colNotes.item(2), note + u'2');

    // With the print dialog's next result set, the toolbar print runs, and every printed line is
    // checked for length.
    f->dialogs.setNextPrintResult(1);
    f->click("cmdToolbarPrint");
    QVERIFY(!f->printer.lines.isEmpty());
    for (const PrintedLine &line : f->printer.lines)
        QVERIFY(isShort(line.text));
}

void DialogsTest::textIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");

    // Bob and 500 are stored already: nothing completes the typed text to them.
    QTest::newRow("prefix of a stored name") << "cmbClientName"
                                             << "Bo" << QString() << "Bo|Paid";
    QTest::newRow("prefix of a stored note") << "cmbNote"
                                             << "50" << QString() << "New Client|50";
    // Pasted line breaks, whether CR, LF or CRLF, become single spaces, and so do the Unicode line
    // and paragraph separators in the next row.
    QTest::newRow("pasted name with line breaks")
        << "cmbClientName" << QString() << "Anna\nMaria\r\nLee\rJr"
        << "Anna Maria Lee Jr|Paid";
    QTest::newRow("pasted note with unicode breaks")
        << "cmbNote" << QString() << QString::fromUtf8("paid\u2028cash\u2029ok")
        << "New Client|paid cash ok";
}

void DialogsTest::textIsStoredAsTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    f->addAppointment(QStringLiteral("08/14/2001 09:00"), QStringLiteral("Bob"),
                      QStringLiteral("500"));
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { choose(d, 0); })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            // In the client case the note is set to Paid, which appears in the expected text.
            if (field == QLatin1String("cmbClientName"))
                combo(d, "cmbNote")->setEditText(QStringLiteral("Paid"));
            QLineEdit *edit = combo(d, qPrintable(field))->lineEdit();
            edit->setFocus();
            // Selecting everything first makes the typed or pasted text replace the default value.
            edit->selectAll();
            if (!typed.isEmpty()) {
                QTest::keyClicks(edit, typed);
            } else {
                QGuiApplication::clipboard()->setText(pasted);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            }
            // One Enter runs OK on the text as it stands.
            QTest::keyClick(edit, Qt::Key_Return);
        });
    clickDay(15, driver);
    // Entry 1 is the new appointment, second in store order after Bob's, at the default 06:00.
    QCOMPARE(store().value(1), stored + QStringLiteral("|08/15/2001 06:00"));
}

MOXTREL_TEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
