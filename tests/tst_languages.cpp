// The window, the editor, the printout and the questions in the user's
// language and with the locale's dates, times and first day of the week; the
// schedule file the same in every language.
#include "ModalDriver.h"
#include "MonthReport.h"
#include "ScheduleFile.h"
#include "Series.h"
#include "TestDesktop.h"
#include "TestMain.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

// Looks up a descendant combo box by its object name. Callers use the result at once, so the name
// must exist in the dialog being driven.
QComboBox *combo(QDialog *d, const char *name)
{
    return d->findChild<QComboBox *>(QString::fromLatin1(name));
}

// Looks up the chooser's appointment list. Only frmChoose is expected to hold a control with this
// name.
QListWidget *list(QDialog *d)
{
    return d->findChild<QListWidget *>(QStringLiteral("lstAppts"));
}

QPushButton *button(QDialog *d, const char *name)
{
    return d->findChild<QPushButton *>(QString::fromLatin1(name));
}

// The locale as the desktop would give it, without depending on the machine's
// generated locales.
void useLocale(const QString &name)
{
    // Setting the default locale changes what every later default-built QLocale formats with.
    // Installing the translations for the same locale keeps the texts and the formats of dates and
    // times in step.
    const QLocale locale = name == QLatin1String("C") ? QLocale::c() : QLocale(name);
    QLocale::setDefault(locale);
    Translations::install(locale);
}

// Where texts share an access key: "Alt+N: &New | Sync &Now".
QStringList clashes(const QString &where, const QStringList &texts)
{
    // Keyed by the access key's text, so the clashes come out sorted by key. This keeps a failure
    // message the same from run to run. Text with no '&' gives an empty sequence and is left out.
    // The same text listed twice also counts as a clash.
    QMap<QString, QStringList> byKey;
    for (const QString &text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            byKey[key.toString()] << text;
    }
    QStringList found;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            found << where + QStringLiteral(", ") + it.key() + QStringLiteral(": ") +
                         it.value().join(QStringLiteral(" | "));
    }
    return found;
}

// The texts of a window's shown controls that can carry an access key:
// buttons, and labels that lead to a control.
QStringList accessTexts(QWidget *window)
{
    QStringList texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Skips controls that belong to another top-level window, such as a dialog parented to
        // this one, and controls hidden within this window. Only keys a user could reach here can
        // clash.
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        // A label counts only when it has a buddy, since only then does its access key move focus.
        // Menu-bar titles join the window's set because Alt and a letter can reach a title or a
        // control alike.
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            texts << label->text();
        else if (auto *bar = qobject_cast<QMenuBar *>(w))
            for (const QAction *menu : bar->actions())
                texts << menu->text();
    }
    return texts;
}

} // namespace

// Data-driven tests, each fed rows by its _data method, check translated texts, locale formats and
// access keys, and check that the saved file does not depend on the language.
class LanguagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void windowPrintoutAndQuestions_data();
    void windowPrintoutAndQuestions();
    void editInEveryLanguage();
    void seriesQuestionCountsInEachLanguage_data();
    void seriesQuestionCountsInEachLanguage();
    void accessKeysAreOwnInEachMenuAndWindow_data();
    void accessKeysAreOwnInEachMenuAndWindow();
};

// Puts the C locale and its texts back after each test, so that a locale set by one row does not
// carry into the next.
void LanguagesTest::cleanup()
{
    useLocale(QStringLiteral("C"));
}

void LanguagesTest::windowPrintoutAndQuestions_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstDayHeading");
    QTest::addColumn<QString>("title");
    // The day button of the first of July 2003, a Tuesday.
    QTest::addColumn<int>("firstOfMonthButton");
    // The editor's first hour, 6, and 14 o'clock.
    QTest::addColumn<QStringList>("hours");
    QTest::addColumn<QStringList>("printout");
    QTest::addColumn<QString>("deleteQuestion");
    // The tooltips of days with 2 and 5 appointments.
    QTest::addColumn<QStringList>("tooltips");

    // The C and en_US rows share these English expectations.
    const QString english = QStringLiteral("Are you sure you want to delete this appointment?");
    const QStringList englishHours{"6 AM", "2 PM"};
    const QStringList englishPrintout{"Plans for July 2003", "Tuesday, July 1, 2003", "2:30 PM",
                                      "Client Name: Ann", "Note: paid"};
    const QStringList englishTips{"2 appointment(s)", "5 appointment(s)"};
    // July 1, 2003 is a Tuesday. When weeks start on Sunday, Sunday is button 0 and Tuesday button
    // 2. When they start on Monday, as in de_DE, fr_FR and pl_PL, Tuesday is button 1.
    QTest::newRow("C") << "C"
                       << "Sunday"
                       << "July 2003" << 2 << englishHours << englishPrintout << english
                       << englishTips;
    QTest::newRow("en_US") << "en_US"
                           << "Sunday"
                           << "July 2003" << 2 << englishHours << englishPrintout << english
                           << englishTips;
    QTest::newRow("de_DE") << "de_DE"
                           << "Montag"
                           << "Juli 2003" << 1 << QStringList{"6 Uhr", "14 Uhr"}
                           << QStringList{"Plans für Juli 2003", "Dienstag, 1. Juli 2003", "14:30",
                                          "Name des Klienten: Ann", "Notiz: paid"}
                           << "Möchten Sie diesen Termin wirklich löschen?"
                           << QStringList{"2 Termine", "5 Termine"};
    QTest::newRow("fr_FR") << "fr_FR"
                           << "lundi"
                           << "juillet 2003" << 1 << QStringList{"6 h", "14 h"}
                           << QStringList{"Plans pour juillet 2003", "mardi 1 juillet 2003",
                                          "14:30", "Nom du client : Ann", "Note : paid"}
                           << "Voulez-vous vraiment supprimer ce rendez-vous ?"
                           << QStringList{"2 rendez-vous", "5 rendez-vous"};
    // Polish needs different plural forms for 2 and 5, "wizyty" and "wizyt", so the tooltips check
    // that the count picks its own form.
    QTest::newRow("pl_PL") << "pl_PL"
                           << "poniedziałek"
                           << "lipiec 2003" << 1 << QStringList{"6:00", "14:00"}
                           << QStringList{"Plans – lipiec 2003", "wtorek, 1 lipca 2003", "14:30",
                                          "Klient: Ann", "Notatka: paid"}
                           << "Czy na pewno usunąć tę wizytę?"
                           << QStringList{"2 wizyty", "5 wizyt"};
    QTest::newRow("pt_BR") << "pt_BR"
                           << "domingo"
                           << "julho de 2003" << 2 << QStringList{"6h", "14h"}
                           << QStringList{"Plans – julho de 2003",
                                          "terça-feira, 1 de julho de 2003", "14:30",
                                          "Nome do cliente: Ann", "Observação: paid"}
                           << "Tem certeza de que deseja excluir este compromisso?"
                           << QStringList{"2 compromissos", "5 compromissos"};
}

void LanguagesTest::windowPrintoutAndQuestions()
{
    QFETCH(QString, locale);
    QFETCH(QString, firstDayHeading);
    QFETCH(QString, title);
    QFETCH(int, firstOfMonthButton);
    QFETCH(QStringList, hours);
    QFETCH(QStringList, printout);
    QFETCH(QString, deleteQuestion);
    QFETCH(QStringList, tooltips);
    // The locale is set before the fixture is built, so the window is made with the translated
    // texts.
    useLocale(locale);

    MainWindowFixture f(QDate(2003, 7, 14));
    f.setScheduleName(QStringLiteral("Plans"));
    // Appointment dates are given as MM/DD/YYYY whatever the locale. One appointment falls on the
    // 1st, two on the 2nd and five on the 3rd, which the tooltip checks on the next two buttons
    // rely on.
    f.addAppointment(QStringLiteral("07/01/2003 14:30"), QStringLiteral("Ann"),
                     QStringLiteral("paid"));
    for (int i = 0; i < 2; ++i)
        f.addAppointment(QStringLiteral("07/02/2003 09:00"));
    for (int i = 0; i < 5; ++i)
        f.addAppointment(QStringLiteral("07/03/2003 10:00"));
    f.window->SetCalendar(7, 2003);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    // Label1 is the heading of the first weekday column, so it shows which day the locale starts
    // the week on.
    QCOMPARE(f.control<QLabel>("Label1")->text(), firstDayHeading);
    QCOMPARE(f.control<QLabel>("lblMonthYear")->text(), title);
    QCOMPARE(f.day(firstOfMonthButton)->text(), QStringLiteral("1"));
    QCOMPARE(f.day(firstOfMonthButton + 1)->toolTip(), tooltips[0]);
    QCOMPARE(f.day(firstOfMonthButton + 2)->toolTip(), tooltips[1]);

    // The first's appointment: deleting it is asked, answered No; then the
    // editor's hours are looked at and left with Escape.
    f.messages.setNextAnswer(Answer::No);
    QStringList hourRows;
    ModalDriver driver;
    driver
        .then(QStringLiteral("frmChoose"),
              [](QDialog *d) {
                  // Row 1 is the first's only appointment. Delete asks through f.messages, which
                  // answers No, so the appointment stays and exactly one question is recorded. Row
                  // 0 with Edit then opens the editor.
                  list(d)->setCurrentRow(1);
                  QTest::mouseClick(button(d, "cmdDelete"), Qt::LeftButton);
                  list(d)->setCurrentRow(0);
                  QTest::mouseClick(button(d, "cmdEdit"), Qt::LeftButton);
              })
        .then(QStringLiteral("frmEditAppt"), [&](QDialog *d) {
            QComboBox *hour = combo(d, "cmbHour");
            // The hour rows count up from 6, so row 8 is 6 + 8 = 14 o'clock, written in the
            // locale's style.
            hourRows << hour->itemText(0) << hour->itemText(8);
            pressKey(d, Qt::Key_Escape);
        });
    // The click opens the chooser modally, and the driver's steps run inside it. Both dialogs must
    // therefore have closed by the time the click returns, which allDone confirms.
    QTest::mouseClick(f.day(firstOfMonthButton), Qt::LeftButton);
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QCOMPARE(hourRows, hours);
    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(f.messages.messages[0].text, deleteQuestion);

    RecordingPrinter printer;
    // printMonth returns an empty string when it succeeds.
    QCOMPARE(MonthReport(f.m.strScheduleName, f.m.appointments, 2003, 7, printer).printMonth(),
             QString());
    QStringList lines;
    // Blank lines are skipped, and only as many non-empty lines as expected are kept. With five
    // expected strings, the sixth printed line and later ones are ignored, so only the page's
    // opening lines are compared.
    for (const PrintedLine &line : std::as_const(printer.lines)) {
        if (!line.text.isEmpty() && lines.size() < printout.size())
            lines << line.text;
    }
    QCOMPARE(lines, printout);
}

// The same edit writes the same file in every language, and Undo names it in
// the user's.
void LanguagesTest::editInEveryLanguage()
{
    // Holds the bytes written in the first locale. Every later locale must write exactly the same
    // bytes.
    QByteArray first;
    QStringList undoItems;
    // The order of the locales matches the order of the expected Undo texts below.
    for (const char *locale : {"C", "en_US", "de_DE", "fr_FR", "pl_PL", "pt_BR"}) {
        useLocale(QString::fromLatin1(locale));
        MainWindowFixture f(QDate(2003, 7, 14));
        f.setScheduleName(QStringLiteral("Plans"));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        ModalDriver driver;
        driver.then(QStringLiteral("frmChoose"), [](QDialog *d) { pressKey(d, Qt::Key_Return); })
            .then(QStringLiteral("frmEditAppt"), [](QDialog *d) {
                // Hour row 8 is 14 and minute row 2 is 30, giving the 14:30 that the file check
                // expects.
                combo(d, "cmbHour")->setCurrentIndex(8);
                combo(d, "cmbMinute")->setCurrentIndex(2);
                combo(d, "cmbClientName")->setEditText(QStringLiteral("Ann"));
                combo(d, "cmbNote")->setEditText(QStringLiteral("paid"));
                pressKey(d, Qt::Key_Return);
            });
        // The button is picked from the day number plus the model's lngDayOffset, so the same date
        // is clicked whichever weekday the locale starts on.
        QTest::mouseClick(f.day(15 + f.m.lngDayOffset), Qt::LeftButton);
        QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
        // Read after the edit, so the Undo text names the addition in the current language.
        undoItems << f.window->findChild<QAction *>(QStringLiteral("mnuEditUndo"))->text();

        QBuffer file;
        file.open(QIODevice::WriteOnly);
        // The schedule is written into an in-memory buffer. An empty string back means the write
        // succeeded.
        QCOMPARE(ScheduleFile::write(file, f.m.strScheduleName, f.m.appointments), QString());
        if (first.isEmpty())
            first = file.data();
        QCOMPARE(file.data(), first);
    }
    // The client, the note and the date are stored as quoted lines ending in CRLF, with the date
    // as MM/DD/YYYY on a 24-hour clock in every language.
    QVERIFY2(first.contains("\"Ann\"\r\n\"paid\"\r\n\"07/15/2003 14:30\"\r\n"), first.constData());
    // C and en_US share the English text. In each translation the '&' marks that language's own
    // access key.
    QCOMPARE(undoItems,
             (QStringList{"&Undo Add Appointment", "&Undo Add Appointment",
                          "&Rückgängig: Termin hinzufügen", "&Annuler : Ajouter un rendez-vous",
                          "&Cofnij: Dodaj wizytę", "&Desfazer: Adicionar compromisso"}));
}

// "more" is the count of later appointments in the series; "deleting" picks the Delete wording
// over the Change wording.
void LanguagesTest::seriesQuestionCountsInEachLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("more");
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<QString>("question");
    // English changes both the noun and "it"/"them" between 1 and 3. French keeps "rendez-vous"
    // but switches "Le" to "Les". Polish uses three forms: "taką wizytę" for 1, "takie wizyty" for
    // 3 and "takich wizyt" for 5.
    QTest::newRow("C, one") << "C" << 1 << false
                            << "Ann has 1 more appointment like this one after August 1, 2001.  "
                               "Change it too?";
    QTest::newRow("C, three") << "C" << 3 << true
                              << "Ann has 3 more appointments like this one after August 1, "
                                 "2001.  Delete them too?";
    QTest::newRow("en_US, one") << "en_US" << 1 << true
                                << "Ann has 1 more appointment like this one after August 1, "
                                   "2001.  Delete it too?";
    QTest::newRow("fr_FR, one") << "fr_FR" << 1 << false
                                << "Ann a encore 1 rendez-vous comme celui-ci après le 1 août "
                                   "2001.  Le modifier aussi ?";
    QTest::newRow("fr_FR, two") << "fr_FR" << 2 << false
                                << "Ann a encore 2 rendez-vous comme celui-ci après le 1 août "
                                   "2001.  Les modifier aussi ?";
    QTest::newRow("de_DE, one") << "de_DE" << 1 << true
                                << "Ann hat nach dem 1. August 2001 noch 1 weiteren Termin wie "
                                   "diesen.  Diesen auch löschen?";
    QTest::newRow("pl_PL, one") << "pl_PL" << 1 << true
                                << "Ann ma jeszcze 1 taką wizytę po 1 sierpnia 2001.  Usunąć ją "
                                   "również?";
    QTest::newRow("pl_PL, three") << "pl_PL" << 3 << true
                                  << "Ann ma jeszcze 3 takie wizyty po 1 sierpnia 2001.  Usunąć "
                                     "je również?";
    QTest::newRow("pl_PL, five") << "pl_PL" << 5 << false
                                 << "Ann ma jeszcze 5 takich wizyt po 1 sierpnia 2001.  Zmienić "
                                    "je również?";
}

// The count's own plural form, and the word for "them" that goes with it.
void LanguagesTest::seriesQuestionCountsInEachLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, more);
    QFETCH(bool, deleting);
    QFETCH(QString, question);
    useLocale(locale);
    // The store's single appointment supplies the client's name and the date, which the question
    // formats in the locale: "August 1, 2001", "1 août 2001" or "1. August 2001".
    AppointmentStore store;
    store.append(QStringLiteral("Ann"), QString(), QStringLiteral("08/01/2001 09:00"));
    QCOMPARE(Series::question(store, 1, size_t(more),
                              deleting ? Series::Action::Delete : Series::Action::Change),
             question);
}

void LanguagesTest::accessKeysAreOwnInEachMenuAndWindow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    // One row per language that Translations reports, plus C, so a newly added translation is
    // checked without this list being changed.
    for (const QString &language : Translations::languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Each menu, the window and each dialog, with its controls as they first show
// and as they change: Alt and a letter reaches one thing only.
void LanguagesTest::accessKeysAreOwnInEachMenuAndWindow()
{
    QFETCH(QString, locale);
    useLocale(locale);
    // The temporary directory holds the saved schedule and is removed when the test ends.
    QTemporaryDir dir;
    MainWindowFixture f(QDate(2003, 7, 14));
    f.addAppointment(QStringLiteral("07/15/2003 09:00"), QStringLiteral("Ann"));
    f.window->SetCalendar(7, 2003);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Sync Settings is for a saved schedule.
    f.dialogs.setNextFile(dir.filePath(QStringLiteral("plans.mxt")));
    // The file dialog is answered with the path set just above, so the schedule is saved.
    f.action("mnuFileSaveAs")->trigger();
    QVERIFY(!f.m.strScheduleFile.isEmpty());

    // The window's controls and its menu titles are checked together. Each menu's visible items
    // are checked apart from them, because keys only compete within one open menu.
    QStringList found = clashes(QStringLiteral("main window"), accessTexts(f.window.get()));
    for (const QAction *title : f.window->menuBar()->actions()) {
        const QMenu *menu = title->menu();
        QStringList items;
        for (const QAction *item : menu->actions()) {
            if (!item->isSeparator() && item->isVisible())
                items << item->text();
        }
        found += clashes(menu->objectName(), items);
    }
    // The chooser is looked at twice, before and after a row is picked, and may show the same
    // clash both times. A clash already found is not added again.
    const auto look = [&found](QDialog *d) {
        for (const QString &clash : clashes(d->objectName(), accessTexts(d))) {
            if (!found.contains(clash))
                found << clash;
        }
    };
    ModalDriver driver;
    // The steps must follow the order in which the dialogs open: the chooser and the editor from
    // the day click, then Preferences, About and Sync Settings from the three actions below.
    driver
        .then(QStringLiteral("frmChoose"),
              [&](QDialog *d) {
                  look(d); // on "(New Appointment)": Add
                  d->findChild<QListWidget *>(QStringLiteral("lstAppts"))->setCurrentRow(1);
                  look(d); // on the appointment: Edit and Delete
                  button(d, "cmdEdit")->click();
              })
        .then(QStringLiteral("frmEditAppt"),
              [&](QDialog *d) {
                  look(d);
                  pressKey(d, Qt::Key_Escape);
              })
        .then(QStringLiteral("frmPreferences"),
              [&](QDialog *d) {
                  look(d);
                  pressKey(d, Qt::Key_Escape);
              })
        .then(QStringLiteral("frmAbout"),
              [&](QDialog *d) {
                  look(d);
                  pressKey(d, Qt::Key_Escape);
              })
        .then(QStringLiteral("frmSyncSettings"), [&](QDialog *d) {
            look(d);
            pressKey(d, Qt::Key_Escape);
        });
    QTest::mouseClick(f.day(15 + f.m.lngDayOffset), Qt::LeftButton);
    f.action("mnuEditPreferences")->trigger();
    f.action("mnuHelpAbout")->trigger();
    f.action("mnuFileSyncSettings")->trigger();
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    // The trigger returns while frmFind is still open, so it is looked at directly instead of
    // through the driver.
    f.action("mnuEditFind")->trigger();
    auto *find = f.window->findChild<QDialog *>(QStringLiteral("frmFind"));
    QVERIFY(find);
    look(find);
    find->close();
    // On failure, every clash is listed, one per line.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

MOXTREL_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
