// The program by keyboard and screen reader: names of controls, the grid as
// one Tab stop moved by keys, what is announced after a month step, the
// rename and quitting without a mouse.
#include "ModalDriver.h"
#include "TestDesktop.h"
#include "TestMain.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>

namespace {

// Every widget the keyboard reaches, with the name a screen reader speaks.
QStringList unnamedFocusable(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Counts only widgets that have the Tab focus bit set and would show whenever window does.
        // isVisibleTo does not need window itself to be on screen, so a dialog's controls can be
        // checked from inside its handler.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) ||
            qobject_cast<QComboBox *>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue; // a combo or date box's own text field speaks as the box
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        // A widget with no interface counts as unnamed, as does one whose name is only spaces;
        // each entry reads "window/object ClassName" so a failure can be found.
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << window->objectName() + QLatin1Char('/') + w->objectName() +
                           QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
    }
    return unnamed;
}

} // namespace

// Each test builds its own window through start() with a chosen date as today; cleanup destroys
// it.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void everyFocusableControlHasAName();
    void keysMoveThroughDaysAndMonths_data();
    void keysMoveThroughDaysAndMonths();
    void startsOnToday();
    void tabEntersGridAtItsDay();
    void enterOpensTheDay();
    void monthStepIsAnnounced();
    void statusLineRenamesByKeyboard_data();
    void statusLineRenamesByKeyboard();
    void ctrlQQuits();

private:
    void start(QDate today);
    QWidget *focused() const { return QApplication::focusWidget(); }
    QString shownMonth() const { return f->control<QLabel>("lblMonthYear")->text(); }

    std::unique_ptr<MainWindowFixture> f;
};

void AccessibilityTest::start(QDate today)
{
    f = std::make_unique<MainWindowFixture>(today);
    f->window->show();
    // Shown, activated and waited for, because the key presses and focus checks below need an
    // active window.
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
}

void AccessibilityTest::cleanup()
{
    f.reset();
}

void AccessibilityTest::everyFocusableControlHasAName()
{
    start(QDate(2001, 8, 14));
    f->addAppointment(QStringLiteral("08/14/2001 09:00"), QStringLiteral("Ann"));
    QStringList unnamed = unnamedFocusable(f->window.get());
    ModalDriver driver;
    // The driver answers each named dialog as it opens; allDone reports whether all of them were
    // handled, and failure says why not.
    driver
        .then(QStringLiteral("frmChoose"),
              [&](QDialog *d) {
                  unnamed << unnamedFocusable(d);
                  // Down and then Return in frmChoose lead to frmEditAppt, the next dialog the
                  // driver expects.
                  pressKey(d, Qt::Key_Down);
                  pressKey(d, Qt::Key_Return);
              })
        .then(QStringLiteral("frmEditAppt"),
              [&](QDialog *d) {
                  unnamed << unnamedFocusable(d);
                  QCOMPARE(d->findChild<QComboBox *>(QStringLiteral("cmbMinute"))->accessibleName(),
                           QStringLiteral("Appointment minutes"));
                  pressKey(d, Qt::Key_Escape);
              })
        .then(QStringLiteral("frmAbout"), [&](QDialog *d) {
            unnamed << unnamedFocusable(d);
            pressKey(d, Qt::Key_Escape);
        });
    // Button index is the day of the month plus lngDayOffset, so this is the cell for the 14th,
    // the day with the appointment.
    f->day(14 + f->m.lngDayOffset)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    // Focus goes back to the main window after the dialogs close, before F1 opens the About box.
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    QTest::keyClick(f->window.get(), Qt::Key_F1);
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QCOMPARE(unnamed, QStringList());
    QCOMPARE(f->control("cmdToolbarPrint")->accessibleName(), QStringLiteral("Print month"));
    QCOMPARE(f->control("cmdLeft")->accessibleName(), QStringLiteral("Previous month"));
    QCOMPARE(f->control<QLabel>("lblStatus")->accessibleName(),
             QStringLiteral("Schedule name: My Schedule. Press Enter to rename."));
}

void AccessibilityTest::keysMoveThroughDaysAndMonths_data()
{
    // Each row starts on from, presses the key names separated by spaces, and expects to on the
    // focused day. For example, Up from August 3 goes back 7 days to July 27, so the grid moves to
    // July.
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("to");

    QTest::newRow("right moves a day") << QDate(2001, 8, 14) << "Right" << QDate(2001, 8, 15);
    QTest::newRow("left moves a day") << QDate(2001, 8, 14) << "Left" << QDate(2001, 8, 13);
    QTest::newRow("down moves a week") << QDate(2001, 8, 14) << "Down" << QDate(2001, 8, 21);
    QTest::newRow("up from the 3rd steps back a month")
        << QDate(2001, 8, 3) << "Up" << QDate(2001, 7, 27);
    QTest::newRow("left from January 1 crosses the year")
        << QDate(2002, 1, 1) << "Left" << QDate(2001, 12, 31);
    QTest::newRow("down from December 28 crosses the year")
        << QDate(2001, 12, 28) << "Down" << QDate(2002, 1, 4);
    QTest::newRow("end then home") << QDate(2001, 8, 14) << "End Home" << QDate(2001, 8, 1);
    QTest::newRow("end is the month's last day")
        << QDate(2001, 2, 3) << "End" << QDate(2001, 2, 28);
    QTest::newRow("page down keeps the day")
        << QDate(2001, 8, 14) << "PageDown" << QDate(2001, 9, 14);
    // February 2001 has 28 days, so January 31 is cut to the 28th; 2024 is a leap year, so the
    // next two rows reach the 29th.
    QTest::newRow("page down from January 31 is cut to February 28")
        << QDate(2001, 1, 31) << "PageDown" << QDate(2001, 2, 28);
    QTest::newRow("page down from January 31, 2024 reaches February 29")
        << QDate(2024, 1, 31) << "PageDown" << QDate(2024, 2, 29);
    QTest::newRow("page up from March 31, 2024 reaches February 29")
        << QDate(2024, 3, 31) << "PageUp" << QDate(2024, 2, 29);
    QTest::newRow("down from February 25, 2024 passes the 29th")
        << QDate(2024, 2, 25) << "Down" << QDate(2024, 3, 3);
    QTest::newRow("right from February 28, 2024 reaches the 29th")
        << QDate(2024, 2, 28) << "Right Right" << QDate(2024, 3, 1);
    QTest::newRow("page up from January crosses the year back")
        << QDate(2002, 1, 15) << "PageUp PageUp" << QDate(2001, 11, 15);
}

void AccessibilityTest::keysMoveThroughDaysAndMonths()
{
    QFETCH(QDate, from);
    QFETCH(QString, keys);
    QFETCH(QDate, to);
    start(from);
    f->day(from.day() + f->m.lngDayOffset)->setFocus();
    const QHash<QString, Qt::Key> named{{"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
                                        {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
                                        {"Home", Qt::Key_Home},     {"End", Qt::Key_End},
                                        {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
    // The focus goes from day to day only: a screen reader speaks each control
    // that takes it.
    QStringList focusedOnTheWay;
    // The window is the context object, so the connection ends when the window is destroyed; push
    // buttons are left out because they are the day cells.
    connect(qApp, &QApplication::focusChanged, f->window.get(), [&](QWidget *, QWidget *now) {
        if (now && !qobject_cast<QPushButton *>(now))
            focusedOnTheWay << now->objectName();
    });
    for (const QString &key : keys.split(QLatin1Char(' ')))
        QTest::keyClick(focused(), named.value(key));

    QCOMPARE(focusedOnTheWay, QStringList());
    // The expected month and year use the C locale, as prepareTestEnvironment sets it.
    QCOMPARE(shownMonth(), QLocale::c().toString(to, QStringLiteral("MMMM yyyy")));
    auto *day = qobject_cast<QPushButton *>(focused());
    QVERIFY(day);
    QCOMPARE(day->text(), QString::number(to.day()));
    QCOMPARE(day->focusPolicy(), Qt::StrongFocus); // the grid's Tab stop moved with it
    // cmdRight's description must match the focused day's name, so stepping the month also tells a
    // screen reader which day the grid is on.
    QCOMPARE(f->control("cmdRight")->accessibleDescription(), day->accessibleName());
}

// Enter at start opens today, not the first toolbar button (New).
void AccessibilityTest::startsOnToday()
{
    start(QDate(2001, 8, 14));
    // Today's cell holds the focus at start, so Return opens frmChoose for day 14.
    QCOMPARE(focused(), f->day(14 + f->m.lngDayOffset));
    qint32 chosenDay = 0;
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [&](QDialog *d) {
        // Read while the dialog is open, because enterOpensTheDay shows lngSelDay back at 0 once
        // it closes.
        chosenDay = f->m.lngSelDay;
        pressKey(d, Qt::Key_Escape);
    });
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QCOMPARE(chosenDay, 14);
    QCOMPARE(f->messages.messages.size(), 0);
}

void AccessibilityTest::tabEntersGridAtItsDay()
{
    start(QDate(2001, 8, 14));
    f->control("cmdRight")->setFocus();
    // Tab from cmdRight enters the grid at today's cell. After Right moves to the 15th, one Tab
    // leaves the whole grid and Backtab comes back to the 15th.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), f->day(14 + f->m.lngDayOffset)); // today
    QTest::keyClick(focused(), Qt::Key_Right);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), f->control<QLabel>("lblStatus")); // one stop for the whole grid
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QCOMPARE(focused(), f->day(15 + f->m.lngDayOffset)); // the day last used
}

void AccessibilityTest::enterOpensTheDay()
{
    start(QDate(2001, 8, 14));
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { pressKey(d, Qt::Key_Escape); });
    f->day(14 + f->m.lngDayOffset)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Right);
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    // After Escape, lngSelDay is 0 again and the window's focus stays on the 15th's cell.
    QCOMPARE(f->m.lngSelDay, 0);
    QCOMPARE(f->window->focusWidget(), f->day(15 + f->m.lngDayOffset));
}

// A screen reader speaks the focused control's name, and its description when
// that changes: after a step the user hears the day the grid is on.
void AccessibilityTest::monthStepIsAnnounced()
{
    start(QDate(2001, 8, 14));
    // Reads the text a screen reader would get from the widget's accessibility interface.
    auto spoken = [](QWidget *w, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(w)->text(text);
    };
    f->control("cmdRight")->setFocus();
    // Space on cmdRight steps to September; its name stays the same while its description names
    // the focused day, September 14, 2001, a Friday.
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(spoken(focused(), QAccessible::Name), QStringLiteral("Next month"));
    QCOMPARE(spoken(focused(), QAccessible::Description),
             QStringLiteral("Friday, September 14, 2001, 0 appointments"));

    f->day(14 + f->m.lngDayOffset)->setFocus();
    // PageDown on the 14th moves the focus to October 14, whose name speaks the full date and its
    // count of appointments.
    QTest::keyClick(focused(), Qt::Key_PageDown);
    QCOMPARE(spoken(focused(), QAccessible::Name),
             QStringLiteral("Sunday, October 14, 2001, 0 appointments"));
}

void AccessibilityTest::statusLineRenamesByKeyboard_data()
{
    // Both keys must start the rename from the status label.
    QTest::addColumn<int>("key");
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void AccessibilityTest::statusLineRenamesByKeyboard()
{
    QFETCH(int, key);
    start(QDate(2001, 8, 14));
    // The next input prompt the recorded message boxes receive answers "Clinic", as if the user
    // had typed it.
    f->messages.setNextInput(QStringLiteral("Clinic"));
    f->control<QLabel>("lblStatus")->setFocus();
    QTest::keyClick(focused(), Qt::Key(key));
    // Exactly one prompt for one key press.
    QCOMPARE(f->messages.inputs.size(), 1);
    QCOMPARE(f->m.strScheduleName, QStringLiteral("Clinic"));
    QCOMPARE(f->control<QLabel>("lblStatus")->accessibleName(),
             QStringLiteral("Schedule name: Clinic. Press Enter to rename."));
}

void AccessibilityTest::ctrlQQuits()
{
    start(QDate(2001, 8, 14));
    // Ctrl+Q is sent to the window itself; QTRY_VERIFY waits in case the window closes through the
    // event loop.
    QTest::keyClick(f->window.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!f->window->isVisible());
}

// Gives the test class the same main with its own temporary home; the moc include serves the
// Q_OBJECT class declared in this file.
MOXTREL_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
