// The schedule as a document, through the main window: File New, Open, Save
// and Save As, the rename through the status line, and what each leaves in
// the caption, the status line, the day marks and the Save commands.
#include "CommonDialog.h"
#include "EditHistory.h"
#include "ScheduleFile.h"
#include "StoreOf.h"
#include "TestDesktop.h"
#include "TestMain.h"
#include "TimeLimit.h"

#include <QBuffer>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>

#include <QLabel>
#include <QStandardPaths>
#include <QWindow>

namespace {

// The exact option bits the Open dialog must receive. The options test shows these bits stay set
// for later dialogs once an Open has run.
constexpr quint32 OpenOptions = 0x1000 | 0x20000 | 0x4 | 0x800;
// The option bits the Save As dialog adds. Once an Open has run, a Save As receives these ORed
// with OpenOptions, not this value alone.
constexpr quint32 SaveAsOptions = 0x20000 | 0x4 | 0x800 | 0x2;

// The question asked before a schedule with unsaved changes is dropped. Its default answer is No,
// and New, Open and the save at exit all ask it.
const QString Question = QStringLiteral("Your current schedule is not saved!  Abandon file?");

// Everything a document command may change, one line per item, so that a
// failed comparison shows what differs.
QStringList state(const MainWindowFixture &f)
{
    // The first items are the schedule's name, its file path, the caption, the status text, the
    // modified flag and the two Save commands. They are joined as "menu/toolbar" so that one line
    // shows whether the two disagree.
    QStringList s{QStringLiteral("name=") + f.m.strScheduleName,
                  QStringLiteral("file=") + f.m.strScheduleFile,
                  QStringLiteral("caption=") + f.window->windowTitle(),
                  QStringLiteral("status=") + f.control<QLabel>("lblStatus")->text(),
                  QStringLiteral("modified=%1").arg(f.m.blnModified),
                  QStringLiteral("save=%1/%2")
                      .arg(f.action("mnuFileSave")->isEnabled())
                      .arg(f.control("cmdToolbarSave")->isEnabled()),
                  QStringLiteral("month=") + f.control<QLabel>("lblMonthYear")->text()};
    // Appointment items are read one-based, from 1 up to count, from the three parallel name,
    // notes and time lists, so their order is part of the comparison.
    for (qsizetype i = 1; i <= f.m.appointments.count(); ++i)
        s << QStringLiteral("appointment=%1|%2|%3")
                 .arg(f.m.colClientNames.item(i), f.m.colNotes.item(i), f.m.colApptTimes.item(i));
    // The calendar has 37 day buttons. Each adds its caption, its count tooltip, its bold flag and
    // its point size, so any stale day mark breaks the comparison.
    for (int i = 0; i < 37; ++i) {
        const QPushButton *b = f.day(i);
        s << QStringLiteral("cmdDay_%1=%2 %3 %4 %5")
                 .arg(i)
                 .arg(b->text(), b->toolTip())
                 .arg(b->font().bold())
                 .arg(b->font().pointSize());
    }
    return s;
}

// Fixture files live in the folder named by the MOXTREL_TEST_DATA macro. Tests copy them into the
// temporary folder before opening them, so the fixtures are never written.
QString dataFile(const char *name)
{
    return QStringLiteral(MOXTREL_TEST_DATA "/") + QString::fromLatin1(name);
}

// Another program's write to a schedule file as sync tools do it: a new file
// renamed over the old one.
void replaceByRename(const QString &path, const QByteArray &bytes)
{
    // The ".new" file sits beside the target so that the POSIX rename stays in one folder. It then
    // replaces the path in one step and the path gets a new inode.
    writeFileBytes(path + QStringLiteral(".new"), bytes);
    // A non-zero return fails the current test through QVERIFY. The calling test still goes on
    // after this function returns.
    QVERIFY(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                     QFile::encodeName(path).constData()) == 0);
}

// The question asked when Save cannot combine the file on disk with the window's changes. It names
// august_2001.mxt, so only tests that open that fixture can compare against it.
const QString ReplaceQuestion =
    QStringLiteral("The file \"august_2001.mxt\" was changed by another program after you opened "
                   "it.  Replace it with your schedule?");

} // namespace

// Each slot is a Qt Test case. Slots with a _data partner run once for each row of that table, and
// init and cleanup run around every case and every row.
class DocumentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newAsksOnlyWhenModified_data();
    void newAsksOnlyWhenModified();
    void newKeepsShownMonthWithNoMarks();
    void openMarksOnlyShownMonthWithCounts();
    void openFailureKeepsSchedule_data();
    void openFailureKeepsSchedule();
    void saveOfNeverSavedScheduleGoesToSaveAs();
    void saveAsOffersCurrentPathAndMovesSchedule();
    void fileDialogsOpenInTheSchedulesFolder_data();
    void fileDialogsOpenInTheSchedulesFolder();
    void bareFileNameLeavesCaptionAlone();
    void captionShowsFileNameAsItStands();
    void renameThroughStatusLine_data();
    void renameThroughStatusLine();
    void optionsAccumulateAcrossOpenAndSaveAs();
    void failedSaveKeepsSchedule_data();
    void failedSaveKeepsSchedule();
    void scheduleLifeThroughTheWindow();
    void changedFileIsMergedOnSave_data();
    void changedFileIsMergedOnSave();
    void mergeAsksWhereItCannotDecide_data();
    void mergeAsksWhereItCannotDecide();
    void undoAfterMergeTakesBackOwnStepOnly();
    void unmodifiedScheduleFollowsItsFile_data();
    void unmodifiedScheduleFollowsItsFile();
    void unreadableChangeKeepsScheduleAndSaysSoOnce_data();
    void unreadableChangeKeepsScheduleAndSaysSoOnce();
    void workThatDoesNotAnswerIsGivenUp();
    void shortcutsReachTheirCommands_data();
    void shortcutsReachTheirCommands();

private:
    // Opens a copy of a fixture file through File Open; its path.
    QString openCopy(const char *name, const QString &folder = QString());
    // Queues the path as the next file dialog answer, then clicks the toolbar Open button, which
    // goes through the same steps as the menu command.
    void open(const QString &path);
    // Adds an appointment the window has not saved yet. The day marks are redrawn so that state()
    // and the tooltips count it.
    void addUnsavedAppointment(const QString &time);
    // Waits until the window has looked at a change of its file on disk.
    void waitForFileCheck();

    // A new window fixture for every test. Tests reach the window, the schedule model and the
    // scripted dialogs and messages through it.
    std::unique_ptr<MainWindowFixture> f;
    // Each test gets its own empty temporary folder. Replacing the pointer in the next init
    // deletes the previous folder.
    std::unique_ptr<QTemporaryDir> dir;
};

// Runs before every test and every data row, so no test sees the last one's schedule, answers or
// files.
void DocumentsTest::init()
{
    // The fixed date of 14 August 2001 makes the window start on August 2001, which the day index
    // arithmetic in the tests relies on.
    f = std::make_unique<MainWindowFixture>(QDate(2001, 8, 14));
    dir = std::make_unique<QTemporaryDir>();
}

// Runs after every test, even after early returns, so every command the test ran must have reset
// the cursor.
void DocumentsTest::cleanup()
{
    // The hourglass goes away on every way out of a command.
    QCOMPARE(f->window->cursor().shape(), Qt::ArrowCursor);
}

QString DocumentsTest::openCopy(const char *name, const QString &folder)
{
    const QString target =
        (folder.isEmpty() ? dir->path() : folder) + QLatin1Char('/') + QString::fromLatin1(name);
    // qFatal is used here because QVERIFY returns nothing, which does not compile in a function
    // that returns a QString.
    if (!QFile::copy(dataFile(name), target))
        qFatal("cannot copy %s", name);
    open(target);
    return target;
}

void DocumentsTest::open(const QString &path)
{
    // Without a queued file the dialog acts as cancelled, which several tests use on purpose.
    f->dialogs.setNextFile(path);
    f->click("cmdToolbarOpen");
}

void DocumentsTest::addUnsavedAppointment(const QString &time)
{
    f->addAppointment(time, QStringLiteral("Added"));
    // Sets the flag itself, because adding through the fixture alone is not taken as an edit here.
    f->m.setModified(true);
    // Redraws the shown month so that the new appointment's day button gets its count and bold
    // mark.
    f->window->SetCalendar(f->m.lngCurMonth, f->m.lngCurYear);
}

void DocumentsTest::waitForFileCheck()
{
    // The window's file check runs from a timer named reloadTimer. If no such timer exists the
    // test fails at once.
    auto *timer = f->window->findChild<QTimer *>(QStringLiteral("reloadTimer"));
    QVERIFY(timer);
    // The timer is first seen running, meaning the change was noticed, and then stopped, meaning
    // it was handled. Each QTRY polls with the event loop running up to its default timeout.
    QTRY_VERIFY(timer->isActive());
    QTRY_VERIFY(!timer->isActive());
}

void DocumentsTest::newAsksOnlyWhenModified_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("replaced");

    // Each row lists the command, whether the schedule has unsaved changes, the answer to the
    // question and whether a new empty schedule replaces it. Answering No to a modified schedule
    // must leave everything as it was.
    QTest::newRow("unmodified: no question") << "cmdToolbarNew" << false << true << true;
    QTest::newRow("modified, yes abandons it") << "mnuFileNew" << true << true << true;
    QTest::newRow("modified, no keeps everything") << "cmdToolbarNew" << true << false << false;
}

void DocumentsTest::newAsksOnlyWhenModified()
{
    QFETCH(QString, command);
    QFETCH(bool, modified);
    QFETCH(bool, yes);
    QFETCH(bool, replaced);
    openCopy("august_2001.mxt");
    if (modified)
        addUnsavedAppointment(QStringLiteral("08/20/2001 10:00"));
    const QStringList before = state(*f);
    f->messages.setNextAnswer(yes ? Answer::Yes : Answer::No);

    // Names starting with "mnu" are menu actions and are triggered; the others are toolbar buttons
    // and are clicked.
    if (command.startsWith(QLatin1String("mnu")))
        f->action(qPrintable(command))->trigger();
    else
        f->click(qPrintable(command));

    if (modified) {
        QCOMPARE(f->messages.messages.size(), 1);
        const MessageRequest &asked = f->messages.messages.constFirst();
        QCOMPARE(asked.title, QStringLiteral("Moxtrel"));
        QCOMPARE(asked.text, Question);
        QCOMPARE(asked.buttons, MessageRequest::YesNo);
        // The queued answer is used only when the window asks. In the unmodified row it is left
        // unused.
        QCOMPARE(asked.defaultAnswer, Answer::No); // Enter keeps the work
        QCOMPARE(asked.icon, MessageRequest::NoIcon);
    } else {
        QCOMPARE(f->messages.messages.size(), 0);
    }
    if (!replaced) {
        // A declined New must leave every item of state() unchanged, day marks included.
        QCOMPARE(state(*f), before);
        return;
    }
    // A new schedule has no appointments and the default name "My Schedule". It has no file path,
    // the caption is the program name alone, and both Save commands are off.
    QCOMPARE(f->m.appointments.count(), 0);
    QCOMPARE(f->m.strScheduleName, QStringLiteral("My Schedule"));
    QCOMPARE(f->m.strScheduleFile, QString());
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel"));
    QCOMPARE(f->control<QLabel>("lblStatus")->text(),
             QStringLiteral("Schedule Name: My Schedule (Click to change)"));
    QVERIFY(!f->m.blnModified);
    QVERIFY(!f->action("mnuFileSave")->isEnabled());
    QVERIFY(!f->control("cmdToolbarSave")->isEnabled());
}

void DocumentsTest::newKeepsShownMonthWithNoMarks()
{
    openCopy("august_2001.mxt");
    // Moving to September 2001 shows that New keeps the shown month. Button 10 is 5 September,
    // because September 2001 begins on a Saturday at button 6.
    f->click("cmdRight");
    QCOMPARE(f->day(10)->toolTip(), QStringLiteral("1 appointment(s)"));
    QStringList captions;
    // The day numbers are recorded before New so that only the marks are compared afterwards.
    for (int i = 0; i < 37; ++i)
        captions << f->day(i)->text();

    f->click("cmdToolbarNew");

    QCOMPARE(f->control<QLabel>("lblMonthYear")->text(), QStringLiteral("September 2001"));
    for (int i = 0; i < 37; ++i) {
        QCOMPARE(f->day(i)->text(), captions[i]);
        // All 37 buttons lose their marks: the count drops to zero, bold is cleared and the size
        // goes back to 8 points.
        QCOMPARE(f->day(i)->toolTip(), QStringLiteral("0 appointment(s)"));
        QVERIFY(!f->day(i)->font().bold());
        QCOMPARE(f->day(i)->font().pointSize(), 8);
    }
}

void DocumentsTest::openMarksOnlyShownMonthWithCounts()
{
    const QString path = dir->filePath(QStringLiteral("august_2001.mxt"));
    QVERIFY(QFile::copy(dataFile("august_2001.mxt"), path));
    f->dialogs.setNextFile(path);
    f->action("mnuFileOpen")->trigger();

    QCOMPARE(f->dialogs.opens.size(), 1);
    const OpenFileNameRecord &asked = f->dialogs.opens.constFirst();
    QCOMPARE(asked.title, QStringLiteral("Open Schedule"));
    // With no schedule open yet, the dialog is offered no starting file.
    QCOMPARE(DialogPlatform::initialFile(asked), QString());
    QCOMPARE(asked.flags, OpenOptions);
    // The dialog is owned by the main window.
    QCOMPARE(asked.owner, f->window.get());

    QCOMPARE(f->messages.messages.size(), 0);
    QCOMPARE(f->m.appointments.count(), 6);
    QCOMPARE(f->m.strScheduleName, QStringLiteral("Dental Practice"));
    QCOMPARE(f->m.strScheduleFile, path);
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel - august_2001.mxt"));
    QCOMPARE(f->control<QLabel>("lblStatus")->text(),
             QStringLiteral("Schedule Name: Dental Practice (Click to change)"));
    QVERIFY(!f->action("mnuFileSave")->isEnabled());
    // August 2001 starts on a Wednesday: day d sits on button d + 2. The 5th
    // of August 2002 and the 5th of September mark nothing.
    for (int i = 0; i < 37; ++i) {
        // The day counts come from the fixture: three appointments on 5 August at button 7 and one
        // on 20 August at button 22. Every other button must show zero, including the ones for
        // days outside August.
        const int count = i == 7 ? 3 : i == 22 ? 1 : 0;
        QCOMPARE(f->day(i)->toolTip(), QStringLiteral("%1 appointment(s)").arg(count));
        QCOMPARE(f->day(i)->font().bold(), count > 0);
        // Marked days are bold at 10 points and the rest are plain at 8, so each button's size
        // follows its count.
        QCOMPARE(f->day(i)->font().pointSize(), count > 0 ? 10 : 8);
    }

    f->click("cmdRight");
    // The fixture's September appointment is only marked once September is shown: button 10 is 5
    // September.
    QCOMPARE(f->day(10)->toolTip(), QStringLiteral("1 appointment(s)"));
}

void DocumentsTest::openFailureKeepsSchedule_data()
{
    QTest::addColumn<QString>("path");

    // Each row is a path that cannot be read. It may not exist or may be a folder, or the file may
    // lack its count line or stop before its last appointment.
    QTest::newRow("missing file") << QStringLiteral("missing.mxt");
    // An empty name resolves to the temporary folder itself.
    QTest::newRow("a folder, not a file") << QString();
    QTest::newRow("no count line") << dataFile("no_count.mxt");
    QTest::newRow("file ends early") << dataFile("truncated.mxt");
}

void DocumentsTest::openFailureKeepsSchedule()
{
    QFETCH(QString, path);
    // QDir::filePath leaves absolute paths as they are, so the dataFile rows stay in the fixture
    // folder while the relative rows land in the temporary folder.
    path = QDir(dir->path()).filePath(path);
    openCopy("august_2001.mxt");
    addUnsavedAppointment(QStringLiteral("08/31/2001 09:00"));
    const QStringList before = state(*f);

    // Yes abandons the unsaved changes, so the open really is tried. The failure must still leave
    // the old schedule and its changes in place.
    f->messages.setNextAnswer(Answer::Yes);
    open(path);

    // Two messages are expected: first the abandon question, then the error with OK only, whose
    // text starts with the path in quotes.
    QCOMPARE(f->messages.messages.size(), 2);
    QCOMPARE(f->messages.messages[0].text, Question);
    const MessageRequest &error = f->messages.messages[1];
    QCOMPARE(error.title, QStringLiteral("Moxtrel"));
    QCOMPARE(error.buttons, MessageRequest::OkOnly);
    QVERIFY2(error.text.startsWith(QStringLiteral("Cannot open \"%1\": ").arg(path)),
             qPrintable(error.text));
    QCOMPARE(state(*f), before);
}

void DocumentsTest::saveOfNeverSavedScheduleGoesToSaveAs()
{
    addUnsavedAppointment(QStringLiteral("08/20/2001 10:00"));

    // Nothing is queued for the dialog, so it acts as cancelled. The temporary folder stays empty
    // and the schedule stays modified with no file.
    f->click("cmdToolbarSave"); // the Save dialog is cancelled

    QCOMPARE(f->dialogs.saves.size(), 1);
    const OpenFileNameRecord &asked = f->dialogs.saves.constFirst();
    QCOMPARE(asked.title, QStringLiteral("Save Schedule"));
    QCOMPARE(DialogPlatform::initialFile(asked), QString());
    QCOMPARE(asked.flags, SaveAsOptions);
    QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QVERIFY(f->action("mnuFileSave")->isEnabled());
    QVERIFY(f->control("cmdToolbarSave")->isEnabled());
    QCOMPARE(f->m.strScheduleFile, QString());
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel"));

    const QString path = dir->filePath(QStringLiteral("first.mxt"));
    f->dialogs.setNextFile(path);
    // The menu Save takes the same path: with no file yet it opens the Save dialog, and this time
    // the dialog returns first.mxt.
    f->action("mnuFileSave")->trigger();

    QCOMPARE(f->dialogs.saves.size(), 2);
    QCOMPARE(f->m.strScheduleFile, path);
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel - first.mxt"));
    QVERIFY(!f->m.blnModified);
    QVERIFY(!f->action("mnuFileSave")->isEnabled());
    // The written layout is the name in quotes, then the count padded with spaces, then client,
    // notes and time for each appointment. Every line ends in CRLF.
    QCOMPARE(fileBytes(path), QByteArray("\"My Schedule\"\r\n 1 \r\n\"Added\"\r\n\"\"\r\n"
                                         "\"08/20/2001 10:00\"\r\n"));
}

void DocumentsTest::saveAsOffersCurrentPathAndMovesSchedule()
{
    const QString original = openCopy("august_2001.mxt");
    const QByteArray originalBytes = fileBytes(original);
    const QString copy = dir->filePath(QStringLiteral("copy.mxt"));
    f->dialogs.setNextFile(copy);

    f->action("mnuFileSaveAs")->trigger();

    // Save As starts on the schedule's current file. The copy gets the same bytes as the original
    // because nothing had been changed.
    QCOMPARE(DialogPlatform::initialFile(f->dialogs.saves.constFirst()), original);
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel - copy.mxt"));
    QCOMPARE(fileBytes(copy), originalBytes);

    // Later saves go to the new file.
    addUnsavedAppointment(QStringLiteral("08/21/2001 10:00"));
    // After Save As the schedule belongs to copy.mxt. This Save writes there without a dialog, so
    // only one save dialog was ever shown and the original file is untouched.
    f->click("cmdToolbarSave");
    QCOMPARE(f->dialogs.saves.size(), 1);
    QCOMPARE(fileBytes(original), originalBytes);
    QVERIFY(fileBytes(copy).endsWith("\"08/21/2001 10:00\"\r\n"));
}

void DocumentsTest::fileDialogsOpenInTheSchedulesFolder_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("saves");
    // Each row is a command and whether its dialog is recorded as a save or as an open.
    QTest::newRow("open") << "mnuFileOpen" << false;
    QTest::newRow("save as") << "mnuFileSaveAs" << true;
    QTest::newRow("import") << "mnuFileImport" << false;
    QTest::newRow("export") << "mnuFileExport" << true;
}

// Not the folder the program was started from: the open schedule's, else
// the user's documents folder, else the home folder.
void DocumentsTest::fileDialogsOpenInTheSchedulesFolder()
{
    QFETCH(QString, command);
    QFETCH(bool, saves);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documents.startsWith(QDir::homePath() + QLatin1Char('/'))); // the test's own home
    // Removing the documents folder forces the last fallback, the home folder.
    QDir(documents).removeRecursively();
    auto askedFolder = [&] {
        f->action(command.toLatin1().constData())->trigger();
        const QList<OpenFileNameRecord> &asked = saves ? f->dialogs.saves : f->dialogs.opens;
        // The starting folder is read up to its NUL terminator. When no dialog was recorded an
        // empty string stands in for the folder, so the comparisons fail.
        return asked.isEmpty() ? QString() : DialogPlatform::upToNul(asked.constLast().initialDir);
    };

    QCOMPARE(askedFolder(), QDir::homePath());
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(askedFolder(), documents);
    const QString folder = dir->filePath(QStringLiteral("plans 2001"));
    QVERIFY(QDir().mkpath(folder));
    // The opened schedule's own folder has a space in its name and takes precedence over the
    // documents folder that now exists.
    openCopy("august_2001.mxt", folder);
    QCOMPARE(askedFolder(), folder);
    // The documents folder is removed again so the next row starts from the home folder fallback.
    QDir(documents).removeRecursively();
}

void DocumentsTest::bareFileNameLeavesCaptionAlone()
{
    QVERIFY(QFile::copy(dataFile("august_2001.mxt"), dir->filePath("august_2001.mxt")));
    const QString previous = QDir::currentPath();
    // The working directory is changed so that the bare file name resolves against the temporary
    // folder. It is put back right after the open.
    QDir::setCurrent(dir->path());

    open(QStringLiteral("august_2001.mxt"));
    QDir::setCurrent(previous);

    QCOMPARE(f->m.strScheduleName, QStringLiteral("Dental Practice"));
    // The file is stored as the bare name it was given. With no folder part in that name the
    // caption shows only the program name.
    QCOMPARE(f->m.strScheduleFile, QStringLiteral("august_2001.mxt"));
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel"));
}

void DocumentsTest::captionShowsFileNameAsItStands()
{
    // Qt takes "[*]" in a window title as the marker for unsaved changes, so a file name that
    // contains it tests that the caption keeps it as written.
    const QString path = dir->filePath(QStringLiteral("plan [*] 2001.mxt"));
    QVERIFY(QFile::copy(dataFile("august_2001.mxt"), path));
    open(path);
    // winId() creates the native window, so windowHandle() is not null and its title is the one
    // the platform receives.
    f->window->winId();
    QCOMPARE(f->window->windowHandle()->title(), QStringLiteral("Moxtrel - plan [*] 2001.mxt"));
}

void DocumentsTest::renameThroughStatusLine_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("modified");

    // Each row is the text typed, the expected schedule name and the expected modified flag. An
    // empty answer counts as cancel, and typing the same name still marks the schedule modified.
    QTest::newRow("new name") << "Jones Clinic"
                              << "Jones Clinic" << true;
    QTest::newRow("same name still marks modified") << "Dental Practice"
                                                    << "Dental Practice" << true;
    QTest::newRow("cancel changes nothing") << ""
                                            << "Dental Practice" << false;
    // Each CRLF pair becomes one space and so do lone LF and CR, so the three breaks here give
    // three spaces.
    QTest::newRow("line breaks become spaces") << "Jones\r\nClinic\nEast\rWing"
                                               << "Jones Clinic East Wing" << true;
}

void DocumentsTest::renameThroughStatusLine()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    QFETCH(bool, modified);
    openCopy("august_2001.mxt");
    f->messages.setNextInput(answer);

    // The status line acts as the rename button: a left click opens the name prompt with the
    // current name filled in.
    QTest::mouseClick(f->control<QLabel>("lblStatus"), Qt::LeftButton);

    QCOMPARE(f->messages.inputs.size(), 1);
    const InputRequest &asked = f->messages.inputs.constFirst();
    QCOMPARE(asked.prompt, QStringLiteral("Enter a new name for this schedule:"));
    QCOMPARE(asked.title, QStringLiteral("Change Name"));
    QCOMPARE(asked.defaultText, QStringLiteral("Dental Practice"));
    QCOMPARE(f->m.strScheduleName, name);
    QCOMPARE(f->control<QLabel>("lblStatus")->text(),
             QStringLiteral("Schedule Name: %1 (Click to change)").arg(name));
    QCOMPARE(f->m.blnModified, modified);
    QCOMPARE(f->action("mnuFileSave")->isEnabled(), modified);
    QCOMPARE(f->control("cmdToolbarSave")->isEnabled(), modified);
    // The caption shows the file name, not the schedule name, so a rename leaves it alone.
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel - august_2001.mxt"));
}

void DocumentsTest::optionsAccumulateAcrossOpenAndSaveAs()
{
    // The dialog's option flags start at zero before any dialog has been shown.
    QCOMPARE(f->window->commonDialog().lngFileFlags(), 0u);

    f->click("cmdToolbarOpen"); // each dialog is cancelled
    f->action("mnuFileSaveAs")->trigger();
    f->click("cmdToolbarOpen");

    QCOMPARE(f->dialogs.opens[0].flags, OpenOptions);
    // Options pile up: the Save As after an Open carries both sets, and the second Open keeps the
    // Save As bits.
    QCOMPARE(f->dialogs.saves[0].flags, OpenOptions | SaveAsOptions);
    QCOMPARE(f->dialogs.opens[1].flags, OpenOptions | SaveAsOptions);
    // After these cancelled dialogs the reported path is the string "Error", and the schedule
    // keeps its default name.
    QCOMPARE(f->window->commonDialog().OSRPathFile(), QStringLiteral("Error"));
    QCOMPARE(f->m.strScheduleName, QStringLiteral("My Schedule"));
}

void DocumentsTest::failedSaveKeepsSchedule_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");

    // The first two rows name a Save As target that cannot be written, a path whose folder does
    // not exist and an existing folder. In the last row the file's own folder is deleted before a
    // plain Save.
    QTest::newRow("save as into a missing folder") << "mnuFileSaveAs"
                                                   << "missing/new.mxt";
    QTest::newRow("save as onto a folder") << "mnuFileSaveAs"
                                           << "folder";
    QTest::newRow("save after the folder vanished") << "mnuFileSave"
                                                    << "";
}

void DocumentsTest::failedSaveKeepsSchedule()
{
    QFETCH(QString, command);
    QFETCH(QString, target);
    QDir(dir->path()).mkpath(QStringLiteral("folder"));
    QDir(dir->path()).mkpath(QStringLiteral("own"));
    const QString own = openCopy("august_2001.mxt", dir->filePath(QStringLiteral("own")));
    const QByteArray ownBytes = fileBytes(own);
    addUnsavedAppointment(QStringLiteral("08/31/2001 09:00"));
    const QStringList before = state(*f);
    // An empty target means the schedule's own folder is removed, so Save fails on the path it
    // already knows and shows no dialog.
    if (target.isEmpty()) {
        QVERIFY(QDir(dir->filePath(QStringLiteral("own"))).removeRecursively());
        target = own;
    } else {
        target = dir->filePath(target);
        f->dialogs.setNextFile(target);
    }

    f->action(qPrintable(command))->trigger();

    // Only the error is shown, with OK only and the path in quotes. There is no abandon question
    // because nothing is being dropped.
    QCOMPARE(f->messages.messages.size(), 1);
    const MessageRequest &error = f->messages.messages.constFirst();
    QCOMPARE(error.title, QStringLiteral("Moxtrel"));
    QCOMPARE(error.buttons, MessageRequest::OkOnly);
    QVERIFY2(error.text.startsWith(QStringLiteral("Cannot save \"%1\": ").arg(target)),
             qPrintable(error.text));
    QCOMPARE(state(*f), before);
    // A failed Save As must leave the original file's bytes as they were. In the removed folder
    // row the original is gone, so the check is skipped.
    if (target != own)
        QCOMPARE(fileBytes(own), ownBytes);
    // No file may be left at the failed target.
    QVERIFY(!QFileInfo(target).isFile());
}

void DocumentsTest::scheduleLifeThroughTheWindow()
{
    // A whole round through the window: save a new schedule, drop it, open it again, rename it
    // through the status line and Save As under a new name. Not one message may appear.
    const QString first = dir->filePath(QStringLiteral("life.mxt"));
    const QString second = dir->filePath(QStringLiteral("renamed.mxt"));
    f->click("cmdToolbarNew");
    addUnsavedAppointment(QStringLiteral("08/20/2001 10:00"));
    f->dialogs.setNextFile(first);
    f->click("cmdToolbarSave");
    f->click("cmdToolbarNew");
    QCOMPARE(f->m.appointments.count(), 0);

    open(first);
    QCOMPARE(f->m.appointments.count(), 1);
    // The reopened appointment on 20 August is on button 22, because August 2001 starts at button
    // 3.
    QCOMPARE(f->day(22)->toolTip(), QStringLiteral("1 appointment(s)"));
    f->messages.setNextInput(QStringLiteral("Renamed"));
    QTest::mouseClick(f->control<QLabel>("lblStatus"), Qt::LeftButton);
    f->dialogs.setNextFile(second);
    f->action("mnuFileSaveAs")->trigger();
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Moxtrel - renamed.mxt"));
    QVERIFY(!f->m.blnModified);

    Schedule saved;
    // ScheduleFile::read returns an empty string on success and fills the Schedule, so the renamed
    // file is checked independently of the window.
    QCOMPARE(ScheduleFile::read(second, saved), QString());
    QCOMPARE(saved.name, QStringLiteral("Renamed"));
    QCOMPARE(saved.appointments.count(), 1);
    QCOMPARE(saved.appointments.value(AppointmentStore::ApptTime, 1),
             QStringLiteral("08/20/2001 10:00"));
    QCOMPARE(f->messages.messages.size(), 0);
}

void DocumentsTest::changedFileIsMergedOnSave_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("command");

    // Each row pairs a change by another program with the command that saves. Same size with a new
    // inode and same size with the old times cover checks that only look at size or modification
    // time.
    QTest::newRow("unchanged") << "none" << "save";
    QTest::newRow("other size") << "size" << "save";
    QTest::newRow("same size, new inode, other bytes") << "rename" << "save";
    QTest::newRow("same size and time, other bytes") << "bytes" << "save";
    QTest::newRow("deleted since") << "delete" << "save";
    QTest::newRow("save as onto its own file") << "size" << "save as";
    QTest::newRow("the save at exit") << "size" << "exit";
}

// Another program's change of the file and the window's unsaved one both end
// in the file and in the window, without a question.
void DocumentsTest::changedFileIsMergedOnSave()
{
    QFETCH(QString, change);
    QFETCH(QString, command);
    const QString path = openCopy("august_2001.mxt");
    addUnsavedAppointment(QStringLiteral("08/31/2001 09:00"));
    QByteArray theirs = fileBytes(path);
    // Changing one letter keeps the file size the same, so only the bytes show the change in the
    // rename and bytes rows.
    theirs.replace("Ann Lee", "Ann Lea"); // same size
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    if (change == QLatin1String("size")) {
        // The extra CRLF changes the size.
        writeFileBytes(path, theirs + "\r\n");
    } else if (change == QLatin1String("rename")) {
        replaceByRename(path, theirs);
    } else if (change == QLatin1String("bytes")) {
        writeFileBytes(path, theirs);
        // Putting back the old access and modification times leaves the bytes as the only
        // difference.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    } else if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    }
    bool closed = false;
    if (command == QLatin1String("save")) {
        f->click("cmdToolbarSave");
    } else if (command == QLatin1String("save as")) {
        f->dialogs.setNextFile(path);
        f->action("mnuFileSaveAs")->trigger();
    } else {
        // At exit the window asks the abandon question. No means keep the work, so it is saved
        // before the window closes, and close() returns true.
        f->messages.setNextAnswer(Answer::No); // "Abandon file?" No: save first
        closed = f->window->close();
    }

    // A deleted file or an untouched one is simply written over. Only a real change by the other
    // program is merged in.
    const bool merged = change != QLatin1String("none") && change != QLatin1String("delete");
    // Only the exit path asks a question, and that question is the abandon one. Merging never asks
    // here.
    QCOMPARE(f->messages.messages.size(), command == QLatin1String("exit") ? 1 : 0);
    Schedule saved;
    QCOMPARE(ScheduleFile::read(path, saved), QString());
    QStringList rows = rowsOf(saved.appointments);
    QVERIFY(rows.contains(QStringLiteral("08/31/2001 09:00|Added|")));
    QCOMPARE(rows.contains(QStringLiteral("08/05/2001 09:00|Ann Lea|")), merged);
    QCOMPARE(rows.contains(QStringLiteral("08/05/2001 09:00|Ann Lee|")), !merged);
    // Seven rows: the fixture's six plus the window's addition. Merging swaps Ann Lee for Ann Lea
    // without adding a row.
    QCOMPARE(rows.size(), 7);
    QVERIFY(!f->m.blnModified);
    if (command == QLatin1String("exit")) {
        QVERIFY(closed);
        return;
    }
    // The window shows what the file holds.
    QStringList shown = rowsOf(f->m.appointments);
    shown.sort();
    rows.sort();
    QCOMPARE(shown, rows);
    // After a merge the status line reports it. The changed row counts as one appointment added
    // and one removed by the other program. Otherwise the usual name line stays.
    QCOMPARE(f->control<QLabel>("lblStatus")->text(),
             merged ? QStringLiteral("Saved; 1 appointment added by another program was kept; 1 "
                                     "appointment removed by another program stayed removed")
                    : QStringLiteral("Schedule Name: Dental Practice (Click to change)"));
}

void DocumentsTest::mergeAsksWhereItCannotDecide_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("yes");

    // Each row pairs a change the merge cannot settle with the answer given to the replace
    // question. No must leave the file's bytes as they were.
    QTest::newRow("unreadable file, no: nothing written") << "unreadable" << false;
    QTest::newRow("unreadable file, yes: replaced") << "unreadable" << true;
    QTest::newRow("renamed on both sides, no: nothing written") << "renamed" << false;
    QTest::newRow("renamed on both sides, yes: merged with this name") << "renamed" << true;
}

void DocumentsTest::mergeAsksWhereItCannotDecide()
{
    QFETCH(QString, change);
    QFETCH(bool, yes);
    const QString path = openCopy("august_2001.mxt");
    addUnsavedAppointment(QStringLiteral("08/31/2001 09:00"));
    QByteArray theirs = fileBytes(path);
    if (change == QLatin1String("unreadable")) {
        // Replacing the padded count with a word makes the other program's file unreadable.
        theirs.replace(" 6 ", "six");
    } else {
        // Both sides rename the schedule, to "Ours" and "Theirs", so the merge cannot pick a name
        // by itself. The Ann Lea change checks that Yes still merges the appointments.
        f->setScheduleName(QStringLiteral("Ours"));
        theirs.replace("Dental Practice", "Theirs");
        theirs.replace("Ann Lee", "Ann Lea");
    }
    writeFileBytes(path, theirs + "\r\n");
    const QByteArray onDisk = fileBytes(path);
    f->messages.setNextAnswer(yes ? Answer::Yes : Answer::No);
    f->click("cmdToolbarSave");

    QCOMPARE(f->messages.messages.size(), 1);
    const MessageRequest &r = f->messages.messages[0];
    QCOMPARE(r.text, ReplaceQuestion);
    QCOMPARE(r.title, QStringLiteral("Moxtrel"));
    QCOMPARE(r.buttons, MessageRequest::YesNo);
    // Enter on this question keeps the file on disk as it is.
    QCOMPARE(r.defaultAnswer, Answer::No);
    QCOMPARE(r.icon, MessageRequest::NoIcon);
    // Yes writes the file and clears the modified flag. No leaves the schedule unsaved.
    QCOMPARE(f->m.blnModified, !yes);
    if (!yes) {
        QCOMPARE(fileBytes(path), onDisk);
        return;
    }
    Schedule saved;
    QCOMPARE(ScheduleFile::read(path, saved), QString());
    const QStringList rows = rowsOf(saved.appointments);
    QVERIFY(rows.contains(QStringLiteral("08/31/2001 09:00|Added|")));
    if (change == QLatin1String("renamed")) {
        // With Yes the window's own name wins in the file, and the other program's edit to Ann Lee
        // is kept.
        QCOMPARE(saved.name, QStringLiteral("Ours"));
        QVERIFY(rows.contains(QStringLiteral("08/05/2001 09:00|Ann Lea|")));
    }
}

// Undo after a merge takes back the window's own step and leaves the other
// program's change; the file follows at the next save.
void DocumentsTest::undoAfterMergeTakesBackOwnStepOnly()
{
    const QString path = openCopy("august_2001.mxt");
    EditHistory &edits = f->window->history();
    QUndoStack &history = edits.stack();
    // The edits go through EditHistory so that each one is a step on its undo stack. The change at
    // index 1 moves Ann Lee to 6 August with the note "moved".
    edits.addAppointment({QStringLiteral("Mine"), QString(), QStringLiteral("08/31/2001 09:00")});
    edits.changeAppointment(
        1, {QStringLiteral("Ann Lee"), QStringLiteral("moved"), QStringLiteral("08/06/2001 09:00")});
    QByteArray theirs = fileBytes(path);
    // The other program removes Bo Chan and adds a booking.
    theirs.replace("\"Bo Chan\"\r\n\"Paid\"\r\n\"08/20/2001 14:30\"\r\n", "");
    // The appended booking is written without changing the count line.
    theirs += "\"Phone\"\r\n\"\"\r\n\"08/22/2001 15:00\"\r\n";
    writeFileBytes(path, theirs);
    f->click("cmdToolbarSave");
    QVERIFY(!f->m.blnModified);
    QVERIFY(rowsOf(f->m.appointments).contains(QStringLiteral("08/22/2001 15:00|Phone|")));

    // Undoing after the merge takes back only the window's edit: Ann Lee returns to 5 August, the
    // Phone booking stays and Bo Chan stays removed.
    history.undo(); // the change of Ann Lee
    QStringList rows = rowsOf(f->m.appointments);
    QVERIFY(rows.contains(QStringLiteral("08/05/2001 09:00|Ann Lee|")));
    QVERIFY(!rows.contains(QStringLiteral("08/06/2001 09:00|Ann Lee|moved")));
    QVERIFY(rows.contains(QStringLiteral("08/22/2001 15:00|Phone|")));
    QVERIFY(!rows.contains(QStringLiteral("08/20/2001 14:30|Bo Chan|Paid")));
    // Undoing after a save marks the schedule modified again.
    QVERIFY(f->m.blnModified);
    history.undo(); // the added appointment
    rows = rowsOf(f->m.appointments);
    QVERIFY(!rows.contains(QStringLiteral("08/31/2001 09:00|Mine|")));
    QVERIFY(rows.contains(QStringLiteral("08/22/2001 15:00|Phone|")));
    // Redo puts "Mine" back. The next save must then write exactly what the window shows, compared
    // after sorting since the order may differ.
    history.redo();
    QVERIFY(rowsOf(f->m.appointments).contains(QStringLiteral("08/31/2001 09:00|Mine|")));
    f->click("cmdToolbarSave");
    Schedule saved;
    QCOMPARE(ScheduleFile::read(path, saved), QString());
    QStringList expected = rowsOf(f->m.appointments);
    QStringList written = rowsOf(saved.appointments);
    expected.sort();
    written.sort();
    QCOMPARE(written, expected);
}

void DocumentsTest::unmodifiedScheduleFollowsItsFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("modified");
    // Each row is how the other program writes the file and whether the window has unsaved
    // changes. A schedule with no unsaved changes reloads; one with changes keeps them.
    QTest::newRow("written in place") << "in place" << false;
    QTest::newRow("replaced by rename") << "rename" << false;
    QTest::newRow("unsaved changes are kept") << "rename" << true;
}

void DocumentsTest::unmodifiedScheduleFollowsItsFile()
{
    QFETCH(QString, how);
    QFETCH(bool, modified);
    const QString path = openCopy("august_2001.mxt");
    f->click("cmdRight"); // September: the shown month stays through a reload
    if (modified)
        addUnsavedAppointment(QStringLiteral("09/03/2001 10:00"));
    AppointmentStore theirs;
    theirs.append(QStringLiteral("Zoe"), QString(), QStringLiteral("09/20/2001 11:00"));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // ScheduleFile::write into a QBuffer gives the bytes of a one-appointment schedule named
    // "Theirs". An empty string means success.
    QCOMPARE(ScheduleFile::write(buffer, QStringLiteral("Theirs"), theirs), QString());
    if (how == QLatin1String("rename"))
        replaceByRename(path, buffer.data());
    else
        writeFileBytes(path, buffer.data());

    if (modified) {
        // With unsaved changes the window checks the file and keeps its own schedule. Waiting for
        // the check shows that nothing was replaced rather than not yet replaced.
        waitForFileCheck();
        QCOMPARE(f->m.strScheduleName, QStringLiteral("Dental Practice"));
        QVERIFY(f->m.blnModified);
        return;
    }
    // QTRY_COMPARE waits for the reload that the file change sets off.
    QTRY_COMPARE(f->m.strScheduleName, QStringLiteral("Theirs"));
    QCOMPARE(f->m.appointments.count(), 1);
    QCOMPARE(f->control<QLabel>("lblMonthYear")->text(), QStringLiteral("September 2001"));
    // lngDayOffset maps a day of the shown month to its button, so 20 September is marked after
    // the reload.
    QCOMPARE(f->day(20 + f->m.lngDayOffset)->toolTip(), QStringLiteral("1 appointment(s)"));
    QVERIFY(!f->m.blnModified);
    QCOMPARE(f->messages.messages.size(), 0);

    // It keeps following the file after the reload.
    replaceByRename(path, fileBytes(dataFile("august_2001.mxt")));
    QTRY_COMPARE(f->m.strScheduleName, QStringLiteral("Dental Practice"));
}

void DocumentsTest::unreadableChangeKeepsScheduleAndSaysSoOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // Each row is the bytes written and how the error should begin after the quoted path. A count
    // line that is not a number is reported with its line number.
    QTest::newRow("a count that is not a number")
        << QByteArray("\"Broken\"\r\nmany\r\n") << "line 2:";
    QTest::newRow("emptied") << QByteArray() << "the file is empty";
}

void DocumentsTest::unreadableChangeKeepsScheduleAndSaysSoOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const QString path = openCopy("august_2001.mxt");
    const QStringList before = state(*f);
    writeFileBytes(path, bytes);
    // The reload fails on its own, with no command given. One error appears, and the schedule and
    // the whole window stay as they were.
    QTRY_COMPARE(f->messages.messages.size(), 1);
    QVERIFY2(f->messages.messages.constFirst().text.startsWith(
                 QStringLiteral("Cannot open \"%1\": ").arg(path) + problem),
             qPrintable(f->messages.messages.constFirst().text));
    QCOMPARE(state(*f), before);
    // The same unreadable file is not reported again.
    writeFileBytes(path, bytes);
    waitForFileCheck();
    QCOMPARE(f->messages.messages.size(), 1);
}

void DocumentsTest::workThatDoesNotAnswerIsGivenUp()
{
    // The promise is shared, so the waiting task still has it if finishesWithin gives up after 50
    // milliseconds without an answer.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    QVERIFY(!finishesWithin([released] { released.wait(); }, std::chrono::milliseconds(50)));
    // Releasing the blocked task lets it end, and the next call shows that work that does end is
    // still waited for.
    release->set_value();
    QVERIFY(finishesWithin([] {}, std::chrono::seconds(5)));
}

void DocumentsTest::shortcutsReachTheirCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("openDialogs");
    QTest::addColumn<int>("saveDialogs");
    // Each row is a Ctrl key, whether the schedule has unsaved changes and how many questions,
    // open dialogs and save dialogs must follow.
    QTest::newRow("ctrl+n asks before unsaved changes go") << int(Qt::Key_N) << true << 1 << 0 << 0;
    QTest::newRow("ctrl+o shows the open dialog") << int(Qt::Key_O) << false << 0 << 1 << 0;
    // A changed schedule with no file goes to the Save dialog.
    QTest::newRow("ctrl+s saves a changed schedule") << int(Qt::Key_S) << true << 0 << 0 << 1;
    // While nothing is unsaved, Save is off and Ctrl+S does nothing.
    QTest::newRow("ctrl+s does nothing while nothing is unsaved")
        << int(Qt::Key_S) << false << 0 << 0 << 0;
}

void DocumentsTest::shortcutsReachTheirCommands()
{
    QFETCH(int, key);
    QFETCH(bool, modified);
    QFETCH(int, questions);
    QFETCH(int, openDialogs);
    QFETCH(int, saveDialogs);
    // Shortcuts only reach an exposed window, so the test waits for it before pressing the key.
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    // The flag is set directly: the Save commands follow it, and New's question depends on it.
    f->m.setModified(modified);
    QTest::keyClick(f->window.get(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(f->messages.messages.size(), questions);
    QCOMPARE(f->dialogs.opens.size(), openDialogs);
    QCOMPARE(f->dialogs.saves.size(), saveDialogs);
}

MOXTREL_TEST_MAIN(DocumentsTest)
#include "tst_documents.moc"
