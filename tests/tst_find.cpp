// Finding appointments: matching, order, the history line and the Find window.
#include "AppointmentSearch.h"
#include "DisplayText.h"
#include "FoundAppointmentsModel.h"
#include "ModalDriver.h"
#include "StartupSettings.h"
#include "TestDesktop.h"
#include "TestMain.h"
#include "Twips.h"
#include "frmFind.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTableView>

namespace {

// One appointment as three UTF-8 literals in the order AppointmentStore::append takes them: client
// name, note, time text. The time stays text, so entries without a real date, such as "next week",
// can be written too.
struct Appt {
    const char *name, *note, *time;
};

// Appends in list order, so store order follows the list. Ties and undated rows in the sorting
// checks come out in this order.
void fill(AppointmentStore &store, const QList<Appt> &appts)
{
    for (const Appt &a : appts)
        store.append(QString::fromUtf8(a.name), QString::fromUtf8(a.note),
                     QString::fromUtf8(a.time));
}

// Main-window tests give the fixture a ready-made store through addAppointments instead of
// appending to its model themselves.
void fillWindow(MainWindowFixture &f, const QList<Appt> &appts)
{
    AppointmentStore store;
    fill(store, appts);
    f.addAppointments(store);
}

// What a search finds: "client name|time text" of each appointment, in order.
QStringList found(const AppointmentStore &store, const std::vector<FoundAppointment> &results)
{
    QStringList rows;
    // Each result points back only by storeIndex. The text is read from the store as it is at the
    // time of this call.
    for (const FoundAppointment &a : results)
        rows << store.value(AppointmentStore::ClientName, a.storeIndex) + QLatin1Char('|') +
                    store.value(AppointmentStore::ApptTime, a.storeIndex);
    return rows;
}

// A whole search in one go: start sets the text and run carries it to the end.
// brokenOffAndNarrowedSearchesFindTheSame uses the result as the reference for step-wise searches.
QStringList search(const AppointmentStore &store, const QString &text)
{
    AppointmentSearch s(store);
    s.start(text);
    s.run();
    return found(store, *s.results());
}

// The table as shown: the four columns of each row joined with "|".
QStringList shown(QTableView *table)
{
    QStringList rows;
    const QAbstractItemModel *model = table->model();
    // Reads the model, not the view, so rows scrolled out of sight still count. Cells are display
    // data as the model formats them, e.g. "Mon, Mar 5, 2001" and an empty time for an undated
    // row.
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Spellings of "rene" with a precomposed accent, in capitals, with a combining mark and only in a
// note, plus Greek, a diaeresis, a currency symbol and a late accent in a long name. Dates rise
// one day per entry, so date order is list order. The expected names in
// matchesIgnoringCaseAndAccents are written in that order.
const QList<Appt> People = {
    {"Renée Dubois", "", "01/10/2005 09:00"},
    {"RENE MARTIN", "", "01/11/2005 09:00"},
    {"Rene\u0301 Petit", "", "01/12/2005 09:00"}, // the accent as a combining mark
    {"Ann Smith", "Paid", "01/13/2005 09:00"},
    {"Joanna", "rené called", "01/14/2005 09:00"},
    {"Σοφία Παπά", "", "01/15/2005 09:00"},
    {"Zoë Ueda", "€40", "01/16/2005 09:00"},
    {"Maximilian OPPENHEIMÉR", "", "01/17/2005 09:00"},
};

} // namespace

// The first six slots check AppointmentSearch and FoundAppointmentsModel on a local store. The
// slots from init on drive the real main window and Find window. QtTest runs init and cleanup
// around every test function, including the store-only ones that leave f unused.
class FindTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesIgnoringCaseAndAccents_data();
    void matchesIgnoringCaseAndAccents();
    void listsByDateAndTimeWithUndatedLast();
    void brokenOffAndNarrowedSearchesFindTheSame_data();
    void brokenOffAndNarrowedSearchesFindTheSame();
    void changedStoreIsSearchedAfresh();
    void historyLineAroundToday_data();
    void historyLineAroundToday();

    void init();
    void cleanup();
    void ctrlFOpensWindowAndResultsFollowTyping();
    void rowOpensItsDayWithAppointmentSelected_data();
    void rowOpensItsDayWithAppointmentSelected();
    void undatedRowOpensNothing();
    void followsChangesInMainWindow_data();
    void followsChangesInMainWindow();
    void foundDayTakesTheGridFocus_data();
    void foundDayTakesTheGridFocus();
    void placeBesideMainWindow_data();
    void placeBesideMainWindow();
    void opensBesideMainWindowAndKeepsItsPlace();

private:
    // Opens the Find window with Ctrl+F and types text into its field.
    frmFind *openFind(const QString &text);
    // Looked up from the main window by name, so it finds the results table only once a frmFind
    // child exists; before that findChild returns null.
    QTableView *grid() const;

    // Rebuilt by init and dropped by cleanup. opensBesideMainWindowAndKeepsItsPlace replaces it
    // mid-test to start the program again on the same settings.
    std::unique_ptr<MainWindowFixture> f;
};

void FindTest::matchesIgnoringCaseAndAccents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // Joanna is found through her note "rené called", not her name.
    QTest::newRow("plain text finds accented, capitals and decomposed names, and notes")
        << "rene" << QStringList{"Renée Dubois", "RENE MARTIN", "Rene\u0301 Petit", "Joanna"};
    QTest::newRow("accented text finds plain and accented")
        << "RENÉE" << QStringList{"Renée Dubois"};
    // Matches only if the combining mark between "e" and the space is passed over, since it sits
    // between the two in the stored name.
    QTest::newRow("match across a combining mark") << "e p" << QStringList{"Rene\u0301 Petit"};
    QTest::newRow("inside a word") << "ann" << QStringList{"Ann Smith", "Joanna"};
    QTest::newRow("note only") << "PAID" << QStringList{"Ann Smith"};
    QTest::newRow("across the eighth letter") << "martin" << QStringList{"RENE MARTIN"};
    QTest::newRow("accent late in a long name")
        << "heimer" << QStringList{"Maximilian OPPENHEIMÉR"};
    // Accents in the typed text are folded as well, so "smíth" meets the plain "Smith".
    QTest::newRow("accent in the text, none in the name") << "smíth" << QStringList{"Ann Smith"};
    // Needs case folding and accent removal beyond Latin letters: capital Σ/Ι against σ/ί.
    QTest::newRow("greek capitals") << "ΣΟΦΙΑ" << QStringList{"Σοφία Παπά"};
    QTest::newRow("diaeresis") << "zoe" << QStringList{"Zoë Ueda"};
    QTest::newRow("symbol in a note") << "€4" << QStringList{"Zoë Ueda"};
    // Empty text matches nothing rather than every appointment.
    QTest::newRow("empty text finds nothing") << "" << QStringList{};
    // Text made only of a combining mark also finds nothing, instead of matching every accented
    // name.
    QTest::newRow("a lone combining mark finds nothing") << "\u0301" << QStringList{};
    QTest::newRow("no match") << "renata" << QStringList{};
}

void FindTest::matchesIgnoringCaseAndAccents()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    AppointmentStore store;
    fill(store, People);
    QStringList foundNames;
    for (const QString &row : search(store, text))
        foundNames << row.section(QLatin1Char('|'), 0, 0);
    QCOMPARE(foundNames, names);
}

void FindTest::listsByDateAndTimeWithUndatedLast()
{
    AppointmentStore store;
    // Mixes written forms of the same moment with undated and impossible ("13/01", month 13)
    // times, in an order that is not date order.
    fill(store, {{"x1", "", "next week"},
                 {"x2", "", "08/15/2001 14:30"},
                 {"x3", "", "8/15/2001 9:30"},
                 {"x4", "", "08/15/2001 14:30"},
                 {"x5", "", "07/01/2003 08:00"},
                 {"x6", "", "12/31/2000 16:45"},
                 {"x7", "", "13/01/2001 09:00"},
                 {"x8", "", "08/15/2001 09:45"},
                 {"x9", "", "08/15/2001 14:30"}});
    // The expected order works like this: x6 in 2000 comes first. On 08/15/2001, x3 at 9:30 is
    // written without leading zeros and still precedes x8 at 09:45, so times are compared as
    // dates, not as text. The three 14:30 entries keep store order x2, x4, x9. After x5 in 2003,
    // the two without a usable date come last in store order.
    QCOMPARE(search(store, QStringLiteral("x")),
             (QStringList{"x6|12/31/2000 16:45", "x3|8/15/2001 9:30", "x8|08/15/2001 09:45",
                          "x2|08/15/2001 14:30", "x4|08/15/2001 14:30", "x9|08/15/2001 14:30",
                          "x5|07/01/2003 08:00", "x1|next week", "x7|13/01/2001 09:00"}));
}

void FindTest::brokenOffAndNarrowedSearchesFindTheSame_data()
{
    QTest::addColumn<QStringList>("typed");
    // With finishEach false, each text gets at most four steps before the next start breaks it
    // off. With true, each search runs to its end before the next text.
    QTest::addColumn<bool>("finishEach");
    QTest::newRow("each key breaks off the search before")
        << QStringList{"r", "re", "ren"} << false;
    QTest::newRow("each key narrows what the last found") << QStringList{"r", "re", "ren"} << true;
    QTest::newRow("narrowing with an accent") << QStringList{"re", "rené"} << true;
    QTest::newRow("a deleted letter widens again") << QStringList{"ren", "re"} << true;
    // A text that neither extends nor shortens the one before, so nothing found for "ba" can be
    // kept for "an".
    QTest::newRow("a new text in the middle") << QStringList{"a", "ba", "an"} << true;
    QTest::newRow("from empty text") << QStringList{"", "e"} << true;
}

void FindTest::brokenOffAndNarrowedSearchesFindTheSame()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, finishEach);
    AppointmentStore store;
    // Many appointments in no order, so that each search takes many steps.
    for (int i = 0; i < 60; ++i) {
        // Names cycle through People with a digit i % 7 added, and every third entry has the note
        // "banana". Times spread months and days, e.g. i = 13 gives "2/4/2005 13:00", so store
        // order is not date order.
        const Appt &a = People[i % People.size()];
        store.append(QString::fromUtf8(a.name) + QString::number(i % 7),
                     i % 3 == 0 ? QStringLiteral("banana") : QString(),
                     QStringLiteral("%1/%2/2005 %3:00").arg(1 + i % 12).arg(1 + i % 5).arg(i % 24));
    }
    AppointmentSearch s(store);
    for (const QString &text : typed) {
        s.start(text);
        // The condition ends the loop after four steps only when finishEach is false. Otherwise
        // the loop leaves only through the break, when step reports the search finished.
        for (int steps = 0; steps < 4 || finishEach; ++steps) {
            if (s.step(5))
                break;
        }
    }
    // The last text's search is carried to its end before its results are compared with a fresh
    // full search.
    while (!s.step(5)) {
    }
    QCOMPARE(found(store, *s.results()), search(store, typed.last()));
}

void FindTest::changedStoreIsSearchedAfresh()
{
    AppointmentStore store;
    fill(store, People);
    AppointmentSearch s(store);
    s.start(QStringLiteral("ann"));
    s.run();
    store.remove(4); // Ann Smith: Joanna moves to her store index
    store.append(QStringLiteral("Annabel"), QString(), QStringLiteral("01/01/2005 09:00"));
    // The "ann" results belong to the store before the removal and the append. After clearing, the
    // "anna" search runs over the changed store and finds the appended Annabel. The expected rows
    // are in date order, Annabel on January 1 first.
    s.clear();
    s.start(QStringLiteral("anna"));
    s.run();
    QCOMPARE(found(store, *s.results()),
             (QStringList{"Annabel|01/01/2005 09:00", "Joanna|01/14/2005 09:00"}));
}

void FindTest::historyLineAroundToday_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("history");
    // Today is August 14, 2001 in every row. The line gives the count, the first date, the last
    // date before today and the earliest appointment from today on, with its time.
    const QDate today(2001, 8, 14);
    // August 14 at 8:00 is today, so it is "next" and not "last before today". The last before
    // today is August 13, even though it comes last in the list.
    QTest::newRow("before, on and after today")
        << QStringList{"09/01/2001 14:30", "08/14/2001 08:00", "03/01/2001 10:00",
                       "08/13/2001 16:45"}
        << "4 appointments · first March 1, 2001 · last before today August 13, 2001 · next "
           "August 14, 2001 at 8:00 AM";
    QTest::newRow("all in the past")
        << QStringList{"08/13/2001 09:00", "01/02/1999 10:00"}
        << "2 appointments · first January 2, 1999 · last before today August 13, 2001";
    QTest::newRow("all to come, earliest time of the day next")
        << QStringList{"12/24/2002 11:15", "08/15/2001 13:00", "08/15/2001 09:30"}
        << "3 appointments · first August 15, 2001 · next August 15, 2001 at 9:30 AM";
    QTest::newRow("one") << QStringList{"08/15/2001 09:00"}
                         << "1 appointment · first August 15, 2001 · next August 15, 2001 at "
                            "9:00 AM";
    // "tomorrow" counts toward the 2 but gives no date. Only June 30 appears, as both first and
    // last before today.
    QTest::newRow("counted without a date, never first or next")
        << QStringList{"tomorrow", "06/30/2001 12:00"}
        << "2 appointments · first June 30, 2001 · last before today June 30, 2001";
    QTest::newRow("only without a date") << QStringList{"soon"} << "1 appointment";
    // The count reads "1 appointment" in the singular and "0 appointments" in the plural.
    QTest::newRow("none") << QStringList{} << "0 appointments";
}

void FindTest::historyLineAroundToday()
{
    QFETCH(QStringList, times);
    QFETCH(QString, history);
    AppointmentStore store;
    // Every entry is named Ann, so the search for "ann" returns them all and the line covers every
    // time given.
    for (const QString &time : times)
        store.append(QStringLiteral("Ann"), QString(), time);
    AppointmentSearch s(store);
    s.start(QStringLiteral("ann"));
    s.run();
    FoundAppointmentsModel model(store);
    model.setRows(s.results());
    // History is asked for a fixed date, so the expected text does not depend on the clock.
    QCOMPARE(model.history(QDate(2001, 8, 14)), history);
}

void FindTest::init()
{
    // The fixture is dated August 14, 2001. Found rows and the marks on today's button are judged
    // against that date.
    f = std::make_unique<MainWindowFixture>(QDate(2001, 8, 14));
    f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
}

void FindTest::cleanup()
{
    f.reset();
}

// Returns null instead of failing, because QVERIFY can only be used inside a void test function;
// callers QVERIFY the result. When Find is opened again, the same frmFind is found by name.
frmFind *FindTest::openFind(const QString &text)
{
    f->window->activateWindow();
    if (!QTest::qWaitForWindowActive(f->window.get()))
        return nullptr;
    QTest::keyClick(f->window.get(), Qt::Key_F, Qt::ControlModifier);
    auto *find = f->window->findChild<frmFind *>(QStringLiteral("frmFind"));
    if (!find || !QTest::qWaitForWindowActive(find))
        return nullptr;
    // Keys go to whatever has focus in Find; ctrlFOpensWindowAndResultsFollowTyping checks that
    // this is the txtFind field.
    QTest::keyClicks(find->focusWidget(), text);
    return find;
}

QTableView *FindTest::grid() const
{
    return f->window->findChild<QTableView *>(QStringLiteral("grdFound"));
}

void FindTest::ctrlFOpensWindowAndResultsFollowTyping()
{
    fillWindow(*f, {{"Renée Dubois", "first visit", "03/05/2001 10:00"},
                    {"Ann Smith", "", "08/20/2001 09:00"},
                    {"Rene Martin", "", "not a date"},
                    {"Renée Dubois", "", "09/03/2001 14:30"}});
    // A name, note and time of 300,000 characters each, used at the end to check that long values
    // are cut for display.
    f->addAppointment(QStringLiteral("later ") + QString(300000, u'z'),
                      QStringLiteral("Long ") + QString(300000, u'x'), QString(300000, u'y'));
    frmFind *find = openFind(QString());
    QVERIFY(find);
    QCOMPARE(find->windowTitle(), QStringLiteral("Find Appointments"));
    auto *field = find->findChild<QLineEdit *>(QStringLiteral("txtFind"));
    QCOMPARE(find->focusWidget(), field);
    QStringList headers;
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
        headers << grid()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Date", "Time", "Client Name", "Note"}));

    QTest::keyClicks(field, QStringLiteral("ren"));
    // Ann Smith does not match. The two dated Renée rows come in date order, then the undated Rene
    // Martin, whose raw time fills the Date column and whose Time cell is empty.
    QTRY_COMPARE(shown(grid()), (QStringList{"Mon, Mar 5, 2001|10:00 AM|Renée Dubois|first visit",
                                             "Mon, Sep 3, 2001|2:30 PM|Renée Dubois|",
                                             "not a date||Rene Martin|"}));
    auto *history = find->findChild<QLabel *>(QStringLiteral("lblHistory"));
    // Today is August 14. The earliest date is March 5, which is also the last before today, and
    // the next is September 3 at 2:30 PM. "not a date" only adds to the count.
    QCOMPARE(history->text(), QStringLiteral("3 appointments · first March 5, 2001 · last before "
                                             "today March 5, 2001 · next September 3, 2001 at "
                                             "2:30 PM"));
    QCOMPARE(grid()->currentIndex().row(), 1); // the next appointment
    // Only saved for inspection; nothing checks the image.
    QDir().mkpath(QStringLiteral(MOXTREL_BUILD_DIR "/screenshots"));
    find->grab().save(QStringLiteral(MOXTREL_BUILD_DIR "/screenshots/frmFind.png"));

    // The field now holds "renee", which finds both Renée Dubois rows and not Rene Martin.
    QTest::keyClicks(field, QStringLiteral("ee")); // plain letters find the accented name
    QTRY_COMPARE(shown(grid()).size(), 2);
    field->clear();
    QTRY_COMPARE(shown(grid()), QStringList{});
    // With no text, the history label is empty too, not "0 appointments".
    QCOMPARE(history->text(), QString());

    QTest::keyClicks(field, QStringLiteral("smith"));
    QTRY_COMPARE(shown(grid()).size(), 1);
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!find->isVisible());
    // Escape hides Find and leaves the appointments as they were: the four filled plus the long
    // one.
    QCOMPARE(f->m.appointments.count(), 5);

    // Opened again, it searches again for the text it kept, ready to be replaced.
    QCOMPARE(openFind(QString()), find);
    QTRY_COMPARE(shown(grid()), QStringList{"Mon, Aug 20, 2001|9:00 AM|Ann Smith|"});
    QCOMPARE(field->selectedText(), QStringLiteral("smith"));

    // Values too long to lay out are shown cut.
    QTest::keyClicks(field, QStringLiteral("long"));
    QTRY_VERIFY(shown(grid()).value(0).startsWith(QStringLiteral("later zzz")));
    QCOMPARE(shown(grid()).size(), 1);
    // The bound allows one character more than DisplayText::Limit in every cell.
    for (const QString &cell : shown(grid()).constFirst().split(QLatin1Char('|')))
        QVERIFY(cell.size() <= DisplayText::Limit + 1);
}

void FindTest::rowOpensItsDayWithAppointmentSelected_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("down and enter in the search field") << "field";
    QTest::newRow("enter in the table") << "table";
    QTest::newRow("double-click") << "double-click";
}

// The three Renée rows are found, and row 0 is current because it is the first on or after today.
// Row 1 is 2:30 PM on July 15, 2003, at the same time as Ann's appointment. The chooser must land
// on Renée's entry, not on Ann's.
void FindTest::rowOpensItsDayWithAppointmentSelected()
{
    QFETCH(QString, how);
    // In store order on July 15, 2003: Renée at 9:00, Ann at 14:30, Renée at 14:30.
    fillWindow(*f, {{"Renée", "", "07/15/2003 09:00"},
                    {"Ann", "", "07/15/2003 14:30"},
                    {"Renée", "", "07/15/2003 14:30"},
                    {"Renée", "", "07/16/2003 09:00"}});
    frmFind *find = openFind(QStringLiteral("renee"));
    QVERIFY(find);
    QTRY_COMPARE(shown(grid()).size(), 3);
    QCOMPARE(grid()->currentIndex().row(), 0);

    // Each handler runs for the next modal dialog with that object name, in the order queued.
    // allDone reports whether every one ran, and failure gives the reason when one did not.
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmChoose"),
              [this](QDialog *d) {
                  QCOMPARE(f->m.lngCurMonth, 7);
                  QCOMPARE(f->m.lngCurYear, 2003);
                  QCOMPARE(f->m.lngSelDay, 15);
                  auto *list = d->findChild<QListWidget *>(QStringLiteral("lstAppts"));
                  QCOMPARE(list->currentRow(), 3);
                  QCOMPARE(list->currentItem()->text(), QStringLiteral("2:30 PM  (Renée)"));
                  pressKey(d, Qt::Key_Return);
              })
        .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
            QCOMPARE(d->findChild<QComboBox *>(QStringLiteral("cmbClientName"))->currentText(),
                     QStringLiteral("Renée"));
            QCOMPARE(d->findChild<QComboBox *>(QStringLiteral("cmbHour"))->currentText(),
                     QStringLiteral("2 PM"));
            pressKey(d, Qt::Key_Escape);
        });
    if (how == QLatin1String("field")) {
        // Down moves the current row from 0 to 1 without leaving the search field, and Return
        // opens that row.
        QTest::keyClick(find->focusWidget(), Qt::Key_Down);
        QTest::keyClick(find->focusWidget(), Qt::Key_Return);
    } else if (how == QLatin1String("table")) {
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(1, 2));
        // Column 2 is the client name; any cell of row 1 opens the same appointment.
        QTest::keyClick(grid(), Qt::Key_Enter);
    } else {
        const QPoint cell = grid()->visualRect(grid()->model()->index(1, 2)).center();
        // The single click makes the row current before the double-click opens it.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell);
    }
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QCOMPARE(f->m.lngSelDay, 0); // the editor was cancelled
    // The main grid now shows July 2003, and button 15 + offset holds day 15.
    QCOMPARE(f->day(15 + f->m.lngDayOffset)->text(), QStringLiteral("15"));
    // Find stays open after the day's dialogs close.
    QVERIFY(find->isVisible());
}

void FindTest::undatedRowOpensNothing()
{
    fillWindow(*f, {{"Ann", "", "someday"}});
    frmFind *find = openFind(QStringLiteral("ann"));
    QVERIFY(find);
    // The undated row shows its raw time text and an empty Time cell.
    QTRY_COMPARE(shown(grid()), QStringList{"someday||Ann|"});
    bool chooserShown = false;
    ModalDriver driver;
    // The handler only records that a chooser appeared and rejects it.
    driver.then(QStringLiteral("frmChoose"), [&](QDialog *d) {
        chooserShown = true;
        d->reject();
    });
    // Past the last row the key does nothing.
    QTest::keyClick(find->focusWidget(), Qt::Key_Down);
    QTest::keyClick(find->focusWidget(), Qt::Key_Down);
    // The chooser would be shown before the key press returns.
    QTest::keyClick(find->focusWidget(), Qt::Key_Return);
    QVERIFY(!chooserShown);
    // The main window stays on August 2001, today's month.
    QCOMPARE(f->m.lngCurMonth, 8);
    QCOMPARE(f->m.lngCurYear, 2001);
}

void FindTest::followsChangesInMainWindow_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("rows");
    // Ann Jones is opened and accepted unchanged. Afterwards she is listed after Anna, though both
    // are still at 9:00 on August 17.
    QTest::newRow("edit moves the appointment")
        << "edit"
        << QStringList{"Wed, Aug 15, 2001|9:00 AM|Ann Smith|", "Fri, Aug 17, 2001|9:00 AM|Anna|",
                       "Fri, Aug 17, 2001|9:00 AM|Ann Jones|"};
    QTest::newRow("delete") << "delete"
                            << QStringList{"Wed, Aug 15, 2001|9:00 AM|Ann Smith|",
                                           "Fri, Aug 17, 2001|9:00 AM|Anna|"};
    // A new schedule leaves Find with no rows.
    QTest::newRow("new schedule") << "new" << QStringList{};
}

void FindTest::followsChangesInMainWindow()
{
    QFETCH(QString, change);
    QFETCH(QStringList, rows);
    fillWindow(*f, {{"Ann Smith", "", "08/15/2001 09:00"},
                    {"Ann Jones", "", "08/17/2001 09:00"},
                    {"Anna", "", "08/17/2001 09:00"}});
    // August 2001 has to be shown so that day 17 is one of the grid's buttons.
    f->window->SetCalendar(8, 2001);
    frmFind *find = openFind(QStringLiteral("ann"));
    QVERIFY(find);
    QTRY_COMPARE(shown(grid()).size(), 3);

    ModalDriver driver;
    if (change == QLatin1String("new")) {
        f->window->mnuFileNew_Click();
    } else {
        driver.then(QStringLiteral("frmChoose"), [&](QDialog *d) {
            auto *list = d->findChild<QListWidget *>(QStringLiteral("lstAppts"));
            list->setCurrentRow(1); // Ann Jones
            if (change == QLatin1String("edit")) {
                QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdEdit")),
                                  Qt::LeftButton);
            } else {
                QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdDelete")),
                                  Qt::LeftButton);
                // Cancel closes the chooser after the delete.
                QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                                  Qt::LeftButton);
            }
        });
        if (change == QLatin1String("edit"))
            driver.then(QStringLiteral("frmEditAppt"),
                        [](QDialog *d) { pressKey(d, Qt::Key_Return); });
        // Clicking day 17 opens the chooser, and the queued handlers run inside this call while
        // the dialogs are modal.
        QTest::mouseClick(f->day(17 + f->m.lngDayOffset), Qt::LeftButton);
        QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    }
    // Compared at once, not with QTRY, so Find's table has to be up to date when the change in the
    // main window returns.
    QCOMPARE(shown(grid()), rows);
}

void FindTest::foundDayTakesTheGridFocus_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("day");
    QTest::newRow("later in the month shown") << "08/31/2001 10:00" << 31;
    QTest::newRow("in another month") << "07/03/2003 10:00" << 3;
}

// After Find opened a day and both windows closed, the keyboard is on the day
// found, and Enter opens that day again.
void FindTest::foundDayTakesTheGridFocus()
{
    QFETCH(QString, time);
    QFETCH(int, day);
    // Appt holds pointers. The temporary QByteArray lives to the end of this statement, by which
    // time fill has made QStrings from it.
    fillWindow(*f, {{"Zed", "", time.toUtf8().constData()}});
    // Before Find is used, the keyboard is on today's button, 14 plus August 2001's offset.
    QCOMPARE(QApplication::focusWidget(), f->day(14 + f->m.lngDayOffset)); // today
    frmFind *find = openFind(QStringLiteral("zed"));
    QVERIFY(find);
    QTRY_COMPARE(shown(grid()).size(), 1);

    QList<qint32> chosenDays;
    ModalDriver driver;
    driver.then(QStringLiteral("frmChoose"), [&](QDialog *d) {
        chosenDays << f->m.lngSelDay;
        pressKey(d, Qt::Key_Escape);
    });
    // Return opens the single found row's day in the chooser, and Escape cancels it.
    QTest::keyClick(find->focusWidget(), Qt::Key_Return);
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    // Waits for Find to be the active window again after the chooser closes, before Escape is sent
    // to it.
    QTRY_VERIFY(find->isActiveWindow());
    QTest::keyClick(find->focusWidget(), Qt::Key_Escape);
    QVERIFY(!find->isVisible());
    // As a window manager does when a dialog closes; offscreen does not.
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    // For the July 2003 row the grid now shows that month, so the focus is on button 3 + offset.
    QCOMPARE(QApplication::focusWidget(), f->day(day + f->m.lngDayOffset));

    driver.then(QStringLiteral("frmChoose"), [&](QDialog *d) {
        chosenDays << f->m.lngSelDay;
        pressKey(d, Qt::Key_Escape);
    });
    // Return on the focused day button opens the chooser again, and both openings record the found
    // day.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QCOMPARE(chosenDays, (QList<qint32>{day, day}));
}

void FindTest::placeBesideMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("place");
    // On a screen of 1920 by 1080, Find's frame is 600 by 360, at least 300 by 180.
    QTest::newRow("right of it") << QRect(740, 340, 441, 400) << QRect(1181, 340, 600, 360);
    QTest::newRow("left of it, at the right edge")
        << QRect(1400, 340, 441, 400) << QRect(800, 340, 600, 360);
    QTest::newRow("whole on the left before narrowed on the right")
        << QRect(1000, 100, 441, 400) << QRect(400, 100, 600, 360);
    QTest::newRow("kept on the screen at its foot")
        << QRect(1400, 900, 441, 400) << QRect(800, 720, 600, 360);
    QTest::newRow("below, on a screen without room at the sides")
        << QRect(0, 0, 1800, 400) << QRect(0, 400, 600, 360);
    QTest::newRow("narrowed to the room at the right")
        << QRect(500, 0, 1080, 1080) << QRect(1580, 0, 340, 360);
    QTest::newRow("no room anywhere: at the roomier edge")
        << QRect(200, 100, 1600, 900) << QRect(0, 100, 600, 360);
}

void FindTest::placeBesideMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QRect, place);
    // The placement is computed from the main frame, the preferred and minimum sizes and the
    // screen alone, so it is checked without any window.
    QCOMPARE(
        StartupSettings::beside(main, QSize(600, 360), QSize(300, 180), QRect(0, 0, 1920, 1080)),
        place);
}

// Find stays above the main window: it opens beside it, narrowed to fit the
// offscreen screen of 800 by 600, and next time where the user left it.
void FindTest::opensBesideMainWindowAndKeepsItsPlace()
{
    // Puts the main window at the screen's top-left corner, which leaves the free room to its
    // right and below.
    f->window->move(0, 0);
    frmFind *find = openFind(QString());
    QVERIFY(find);
    const QRect screen = f->window->screen()->availableGeometry();
    // The message gives Find's position and size when it overlaps the main window.
    QVERIFY2(!find->frameGeometry().intersects(f->window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(find->x())
                            .arg(find->y())
                            .arg(find->width())
                            .arg(find->height())));
    QVERIFY(screen.contains(find->frameGeometry()));
    // Narrowed at most to half, as in the placement data, where the minimum is half the preferred
    // size.
    QVERIFY(find->width() >= Twips::toPixels(9000) / 2);

    find->setGeometry(QRect(QPoint(120, 200), QSize(400, 250)));
    // The frame's top-left is recorded after setGeometry, because frame and client positions
    // differ by the decoration.
    const QPoint left = find->frameGeometry().topLeft();
    QTest::keyClick(find->focusWidget(), Qt::Key_Escape);
    QVERIFY(f->window->close());

    // KeepSettings lets the new fixture read the settings left by the closed window, so Find can
    // reopen where it was.
    f = std::make_unique<MainWindowFixture>(QDate(2001, 8, 14), QString(),
                                            MainWindowFixture::KeepSettings);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    find = openFind(QString());
    QVERIFY(find);
    QCOMPARE(find->frameGeometry().topLeft(), left);
    // The frame position and the client size both come back as set.
    QCOMPARE(find->size(), QSize(400, 250));
}

MOXTREL_TEST_MAIN(FindTest)
#include "tst_find.moc"
