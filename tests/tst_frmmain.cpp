// The main window: its layout, the month grid, its marks and month stepping.
#include "DayButton.h"
#include "ScheduleDocument.h"
#include "StatusLabel.h"
#include "TestDesktop.h"
#include "TestMain.h"
#include "Twips.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolTip>

namespace {

// A snapshot of every day button's caption, tooltip, visibility, bold flag, point size and
// background colour. operator== compares all six lists, so any difference in any button fails the
// comparison.
struct GridState {
    QStringList captions, tooltips;
    QList<bool> visible, bold;
    QList<int> sizes;
    QList<quint32> colors;
    bool operator==(const GridState &o) const
    {
        return captions == o.captions && tooltips == o.tooltips && visible == o.visible &&
               bold == o.bold && sizes == o.sizes && colors == o.colors;
    }
};

GridState gridState(const MainWindowFixture &f)
{
    GridState s;
    // The grid has 37 buttons, 0 to 36. Button i shows day i - lngDayOffset.
    for (int i = 0; i < 37; ++i) {
        // Cast because backColor belongs to DayButton, while the fixture's day returns a
        // QPushButton.
        auto *b = static_cast<DayButton *>(f.day(i));
        s.captions << b->text();
        s.tooltips << b->toolTip();
        s.visible << b->isVisibleTo(f.window.get());
        s.bold << b->font().bold();
        s.sizes << b->font().pointSize();
        s.colors << b->backColor();
    }
    return s;
}

} // namespace

// init builds a fresh, unshown fixture dated August 14, 2001, and only tests that need a visible
// window show it. Without a cleanup, the previous fixture is destroyed when init assigns the next
// one.
class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void gridShowsMonth_data();
    void gridShowsMonth();
    void todayIsColouredOnlyInTodaysMonth();
    void marksCountAppointments();
    void steppingCrossesYears_data();
    void steppingCrossesYears();
    void twelveStepsEachWayReturnToSameState();
    void monthLabelKeepsItsLeftEdge();
    void saveCommandsFollowModifiedFlag();
    void menusHaveCaptionsAndShortcuts_data();
    void menusHaveCaptionsAndShortcuts();
    void exitClosesWindow();
    void layoutFollowsTwips_data();
    void layoutFollowsTwips();
    void windowIsFixedWithMinimizeAndClose();
    void statusLineNoteGivesWayToTheName_data();
    void statusLineNoteGivesWayToTheName();
    void statusLineCutsLongTextShowingItWholeInTheTooltip();
    void screenshot();

private:
    std::unique_ptr<MainWindowFixture> f;
};

void MainWindowTest::init()
{
    f = std::make_unique<MainWindowFixture>(QDate(2001, 8, 14));
}

void MainWindowTest::gridShowsMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("days");

    // Column 0 is Sunday (button 27, a Saturday, is in column 6). August 1, 2001 is a Wednesday,
    // in column 3, so button 3 = 1 + 2 and the offset is 2.
    QTest::newRow("august 2001 starts on a wednesday") << 2001 << 8 << 2 << 31;
    // A month starting on Sunday puts day 1 on button 0, which gives an offset of -1.
    QTest::newRow("april 2001 starts on a sunday") << 2001 << 4 << -1 << 30;
    // December 1, 2001 is a Saturday, on button 6. Day 31 lands on 31 + 5 = 36, the last button.
    QTest::newRow("december 2001 ends on the last button") << 2001 << 12 << 5 << 31;
    QTest::newRow("february 2009 fills four rows") << 2009 << 2 << -1 << 28;
    // 2000 is divisible by 400 and so is a leap year. 1900 and 2100 are centuries that are not, so
    // they have 28 days.
    QTest::newRow("february 2000 has 29 days") << 2000 << 2 << 1 << 29;
    QTest::newRow("february 2004 has 29 days") << 2004 << 2 << -1 << 29;
    QTest::newRow("february 2001 has 28 days") << 2001 << 2 << 3 << 28;
    QTest::newRow("february 1900 has 28 days") << 1900 << 2 << 3 << 28;
    QTest::newRow("february 2100 has 28 days") << 2100 << 2 << 0 << 28;
}

void MainWindowTest::gridShowsMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, offset);
    QFETCH(int, days);
    f->window->SetCalendar(month, year);
    QCOMPARE(f->m.lngDayOffset, offset);
    QCOMPARE(f->m.lngCurMonth, month);
    QCOMPARE(f->m.lngCurYear, year);
    for (int i = 0; i < 37; ++i) {
        const int d = i - offset;
        // Buttons outside days 1 to days must be both hidden and blank.
        const bool shown = d >= 1 && d <= days;
        QCOMPARE(f->day(i)->isVisibleTo(f->window.get()), shown);
        QCOMPARE(f->day(i)->text(), shown ? QString::number(d) : QString());
    }
    QCOMPARE(f->control<QLabel>("lblMonthYear")->text(),
             Module1::GetMonthName(month) + QLatin1Char(' ') + QString::number(year));
}

void MainWindowTest::todayIsColouredOnlyInTodaysMonth()
{
    auto todayButtons = [this] {
        QList<int> found;
        for (int i = 0; i < 37; ++i) {
            if (static_cast<DayButton *>(f->day(i))->backColor() == f->m.lngTodayColor)
                found << i;
        }
        return found;
    };
    QVERIFY(f->m.lngTodayColor != f->m.lngDayColor);
    // August 14 is on button 14 + 2 = 16.
    QCOMPARE(todayButtons(), QList<int>{16}); // August 14, 2001, at start
    f->click("cmdRight");
    QCOMPARE(todayButtons(), QList<int>{});
    f->click("cmdLeft");
    QCOMPARE(todayButtons(), QList<int>{16});
    // Today's colour needs both the month and the year to match.
    f->window->SetCalendar(8, 2002); // same month, another year
    QCOMPARE(todayButtons(), QList<int>{});
}

void MainWindowTest::marksCountAppointments()
{
    // Three times fall on August 5, one written as "8/5/2001" without zeros. The August 2002 and
    // September 2001 entries must not count in August 2001.
    for (const char *time : {"08/05/2001 09:00", "8/5/2001 10:00", "08/05/2001 10:00",
                             "08/20/2001 14:30", "08/05/2002 09:00", "09/05/2001 09:00"})
        f->addAppointment(QString::fromLatin1(time));
    f->window->SetCalendar(8, 2001);
    for (int d = 1; d <= 31; ++d) {
        const int count = d == 5 ? 3 : d == 20 ? 1 : 0;
        // d + 2 uses August 2001's offset of 2.
        QPushButton *button = f->day(d + 2);
        // Tooltips always use "appointment(s)", even for 0 or 1, while the accessible names below
        // choose the singular or the plural and add "today".
        QCOMPARE(button->toolTip(), QStringLiteral("%1 appointment(s)").arg(count));
        QCOMPARE(button->font().bold(), count > 0);
        // Marked days are bold at 10 points, and the others stay at 8.
        QCOMPARE(button->font().pointSize(), count > 0 ? 10 : 8);
    }
    QCOMPARE(f->day(5 + 2)->accessibleName(),
             QStringLiteral("Sunday, August 5, 2001, 3 appointments"));
    QCOMPARE(f->day(14 + 2)->accessibleName(),
             QStringLiteral("Tuesday, August 14, 2001, today, 0 appointments"));
    QCOMPARE(f->day(20 + 2)->accessibleName(),
             QStringLiteral("Monday, August 20, 2001, 1 appointment"));
}

void MainWindowTest::steppingCrossesYears_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("fromYear");
    QTest::addColumn<int>("fromMonth");
    QTest::addColumn<int>("toYear");
    QTest::addColumn<int>("toMonth");
    QTest::newRow("forward from december") << "cmdRight" << 2001 << 12 << 2002 << 1;
    QTest::newRow("back from january") << "cmdLeft" << 2002 << 1 << 2001 << 12;
    QTest::newRow("forward within a year") << "cmdRight" << 2001 << 3 << 2001 << 4;
}

void MainWindowTest::steppingCrossesYears()
{
    QFETCH(QString, button);
    QFETCH(int, fromYear);
    QFETCH(int, fromMonth);
    QFETCH(int, toYear);
    QFETCH(int, toMonth);
    f->window->SetCalendar(fromMonth, fromYear);
    f->click(button.toLatin1().constData());
    QCOMPARE(f->m.lngCurYear, toYear);
    QCOMPARE(f->m.lngCurMonth, toMonth);
}

void MainWindowTest::twelveStepsEachWayReturnToSameState()
{
    // One appointment in the starting month and one on January 3, 2002, which is passed in both
    // directions.
    f->addAppointment(QStringLiteral("08/14/2001 09:00"));
    f->addAppointment(QStringLiteral("01/03/2002 09:00"));
    f->window->SetCalendar(8, 2001);
    const GridState start = gridState(*f);
    for (const char *button : {"cmdRight", "cmdLeft"}) {
        for (int i = 0; i < 12; ++i) {
            f->click(button);
            if (f->m.lngCurYear == 2002 && f->m.lngCurMonth == 1)
                QCOMPARE(f->day(3 + f->m.lngDayOffset)->toolTip(),
                         QStringLiteral("1 appointment(s)"));
        }
        // button[3] is 'R' for "cmdRight" and 'L' for "cmdLeft". Twelve steps forward reach August
        // 2002, and twelve back return to August 2001.
        QCOMPARE(f->m.lngCurYear, button[3] == 'R' ? 2002 : 2001);
    }
    QVERIFY(gridState(*f) == start);
    // Stepping changes neither the store nor the unsaved-changes flag.
    QCOMPARE(f->m.appointments.count(), 2);
    QCOMPARE(f->m.blnModified, false);
}

void MainWindowTest::monthLabelKeepsItsLeftEdge()
{
    QLabel *label = f->control<QLabel>("lblMonthYear");
    const int clientWidth = f->window->centralWidget()->width();
    // Integer division; the label starts centred in the client area.
    QCOMPARE(label->x(), (clientWidth - label->width()) / 2); // centred at start
    const int left = label->x();
    f->window->SetCalendar(5, 2025);
    // Changing the month moves neither left edge. Only the width follows the text, so the label is
    // not centred again.
    QCOMPARE(label->x(), left);
    const int mayWidth = label->width();
    f->window->SetCalendar(9, 2025);
    QCOMPARE(label->x(), left);
    QVERIFY(label->width() > mayWidth); // "September 2025" is wider than "May 2025"
}

void MainWindowTest::saveCommandsFollowModifiedFlag()
{
    QAction *menu = f->action("mnuFileSave");
    QPushButton *button = f->control("cmdToolbarSave");
    // A new, unmodified schedule starts with both save commands disabled. They follow setModified
    // both ways.
    QVERIFY(!menu->isEnabled());
    QVERIFY(!button->isEnabled());
    f->m.setModified(true);
    QVERIFY(menu->isEnabled());
    QVERIFY(button->isEnabled());
    f->m.setModified(false);
    QVERIFY(!menu->isEnabled());
    QVERIFY(!button->isEnabled());
}

void MainWindowTest::menusHaveCaptionsAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new") << "mnuFileNew"
                         << "&New" << QKeySequence(QStringLiteral("Ctrl+N"));
    QTest::newRow("open") << "mnuFileOpen"
                          << "&Open..." << QKeySequence(QStringLiteral("Ctrl+O"));
    QTest::newRow("save") << "mnuFileSave"
                          << "&Save..." << QKeySequence(QStringLiteral("Ctrl+S"));
    QTest::newRow("save as") << "mnuFileSaveAs"
                             << "Save &As..." << QKeySequence();
    QTest::newRow("print setup") << "mnuFilePrintSetup"
                                 << "Print Set&up..." << QKeySequence();
    QTest::newRow("print") << "mnuFilePrint"
                           << "&Print..." << QKeySequence(QStringLiteral("Ctrl+P"));
    QTest::newRow("exit") << "mnuFileExit"
                          << "E&xit" << QKeySequence();
    QTest::newRow("find") << "mnuEditFind"
                          << "&Find Appointments..." << QKeySequence(QStringLiteral("Ctrl+F"));
    QTest::newRow("preferences") << "mnuEditPreferences"
                                 << "&Preferences..." << QKeySequence();
    QTest::newRow("today") << "mnuViewToday"
                           << "&Today" << QKeySequence(QStringLiteral("Ctrl+T"));
    QTest::newRow("about") << "mnuHelpAbout"
                           << "&About..." << QKeySequence(QStringLiteral("F1"));
}

void MainWindowTest::menusHaveCaptionsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QAction *action = f->action(name.toLatin1().constData());
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    // The menus in the bar; a narrow bar keeps a menu of its own for what does not fit.
    QStringList titles;
    // Checked for every row, so the bar must hold exactly these four menus, in this order.
    for (const QAction *menu : f->window->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
}

void MainWindowTest::exitClosesWindow()
{
    f->window->show();
    // Shown and exposed first, so that the window being hidden afterwards is the effect of Exit.
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    f->action("mnuFileExit")->trigger();
    QVERIFY(!f->window->isVisible());
}

void MainWindowTest::layoutFollowsTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("first day button") << "cmdDay_0" << QRect(180, 1320, 492, 492);
    // Index 36 is row 5, column 1, because 36 = 5 × 7 + 1.
    QTest::newRow("last day button") << "cmdDay_36" << QRect(1140, 4320, 492, 492);
    QTest::newRow("saturday of row 4") << "cmdDay_27" << QRect(6000, 3120, 492, 492);
    QTest::newRow("new") << "cmdToolbarNew" << QRect(0, 60, 372, 372);
    QTest::newRow("help") << "cmdToolbarHelp" << QRect(1680, 60, 372, 372);
    QTest::newRow("back") << "cmdLeft" << QRect(0, 480, 612, 372);
    QTest::newRow("forward") << "cmdRight" << QRect(6000, 480, 612, 372);
    QTest::newRow("status line") << "lblStatus" << QRect(0, 4920, 6612, 252);
}

void MainWindowTest::layoutFollowsTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QWidget *control = f->window->findChild<QWidget *>(name);
    QVERIFY(control);
    // Compared with Twips::rect, so the expected pixels follow whatever conversion Twips uses.
    QCOMPARE(control->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Nothing sticks out of the client area.
    QVERIFY(f->window->centralWidget()->rect().contains(control->geometry()));
}

void MainWindowTest::windowIsFixedWithMinimizeAndClose()
{
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    const Qt::WindowFlags flags = f->window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The size is fixed because the minimum equals the maximum.
    QCOMPARE(f->window->minimumSize(), f->window->maximumSize());
    // 6612 twips is the status line's width, and 5172 is its bottom edge: 4920 + 252.
    QCOMPARE(f->window->centralWidget()->size(),
             QSize(Twips::toPixels(6612), Twips::toPixels(5172)));
    QVERIFY(!f->window->windowIcon().isNull());
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel"));
    QCOMPARE(f->control<QLabel>("lblStatus")->text(),
             QStringLiteral("Schedule Name: My Schedule (Click to change)"));
}

void MainWindowTest::statusLineNoteGivesWayToTheName_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("name");
    QTest::newRow("a while passes") << "wait"
                                    << "My Schedule";
    QTest::newRow("an edit") << "edit"
                             << "My Schedule";
    // Clicking the note still renames.
    QTest::newRow("a click on it") << "click"
                                   << "Renamed";
}

void MainWindowTest::statusLineNoteGivesWayToTheName()
{
    QFETCH(QString, then);
    QFETCH(QString, name);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    auto *status = f->control<StatusLabel>("lblStatus");
    ScheduleDocument &document = f->window->document();
    // For "wait", the note lasts only 300 ms, well inside QTRY's wait. The other rows use 60
    // seconds, so only the edit or the rename can bring the name back in time.
    document.setNoteTime(std::chrono::milliseconds(then == QLatin1String("wait") ? 300 : 60000));
    const QString note = QStringLiteral("Reminders cannot be shown.");
    document.showNote(note);
    QCOMPARE(status->text(), note);
    QCOMPARE(status->accessibleName(), note);
    if (then == QLatin1String("edit")) {
        f->addAppointment(QStringLiteral("08/15/2001 09:00"), QStringLiteral("Ann"));
    } else if (then == QLatin1String("click")) {
        // The rename prompt that the click opens will receive this answer.
        f->messages.setNextInput(name);
        QTest::mouseClick(status, Qt::LeftButton);
    }
    const QString named = QStringLiteral("Schedule Name: %1 (Click to change)").arg(name);
    QTRY_COMPARE(status->text(), named);
    QCOMPARE(status->accessibleName(),
             QStringLiteral("Schedule name: %1. Press Enter to rename.").arg(name));
}

void MainWindowTest::statusLineCutsLongTextShowingItWholeInTheTooltip()
{
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    auto *status = f->control<StatusLabel>("lblStatus");
    // Hides any earlier tooltip, sends a ToolTip help event at a point inside the label, and reads
    // the text QToolTip then shows.
    const auto tooltip = [status] {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), status->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(status, &help);
        return QToolTip::text();
    };
    QCOMPARE(status->shownText(), status->text());
    // A text that fits is shown whole, and the tooltip is the fixed description.
    QCOMPARE(tooltip(), QStringLiteral("Shows current schedule name"));

    const QString result =
        QStringLiteral("Synced with Work: 3 added here, 2 sent, 1 removed; 2 changed on both "
                       "sides, both versions kept: Ann on August 15, 2001 at 9:00 AM and Bob on "
                       "August 16, 2001 at 10:30 AM");
    f->window->document().showNote(result);
    QCOMPARE(status->text(), result);
    QCOMPARE(status->accessibleName(), result);
    const QString shown = status->shownText();
    // The cut text ends with U+2026 and is shorter than the whole. text() and the accessible name
    // keep the whole note, and the tooltip shows it.
    QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < result.size(), qPrintable(shown));
    QVERIFY(result.startsWith(shown.chopped(1)));
    QCOMPARE(tooltip(), result);
}

void MainWindowTest::screenshot()
{
    // Three appointments on August 7 and one each on August 20 and 31, so the picture shows bold
    // marks on several days.
    for (const char *time : {"08/07/2001 09:00", "08/07/2001 10:30", "08/07/2001 16:45",
                             "08/20/2001 14:30", "08/31/2001 11:00"})
        f->addAppointment(QString::fromLatin1(time));
    f->window->SetCalendar(8, 2001);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    const QString path = QStringLiteral(MOXTREL_BUILD_DIR "/screenshots/frmMain.png");
    // Creates the screenshots folder if it is missing; only the success of the save is checked.
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(f->window->grab().save(path));
}

MOXTREL_TEST_MAIN(MainWindowTest)
#include "tst_frmmain.moc"
