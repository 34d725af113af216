// Start-up and shut-down of the main window: settings, the file opened at
// start, the exit question and the file type registered with the desktop.
#include "ScheduleFile.h"
#include "TestDesktop.h"
#include "TestMain.h"
#include "Twips.h"

#include <QDialog>
#include <QScreen>
#include <QStandardPaths>

namespace {

// Reads a key under the "Settings/" group of the application's QSettings store, whose organisation
// and application names are both AppTitle; a key never written comes back as an empty string.
QString setting(const char *key)
{
    return QSettings(AppTitle, AppTitle)
        .value(QStringLiteral("Settings/") + QLatin1String(key))
        .toString();
}

void setSetting(const char *key, const QString &value)
{
    // The QSettings destructor writes the value out, so it is stored before the next
    // MainWindowFixture is built and reads it.
    QSettings settings(AppTitle, AppTitle);
    settings.setValue(QStringLiteral("Settings/") + QLatin1String(key), value);
}

// Writes a schedule file named fileName in dir, titled name, holding one appointment for "Ann" at
// 08/15/2001 09:00.
QString writeSchedule(const QTemporaryDir &dir, const QString &fileName, const QString &name)
{
    const QString path = dir.filePath(fileName);
    AppointmentStore store;
    store.append(QStringLiteral("Ann"), QString(), QStringLiteral("08/15/2001 09:00"));
    const QString error = ScheduleFile::write(path, name, store);
    // On failure the error text is returned in place of the path, so a write that fails shows up
    // later as a path that does not match, not as a crash.
    return error.isEmpty() ? path : error;
}

// Where the whole frame of the window, title bar included, sits centred.
QPoint centredOnScreen(const QWidget *window)
{
    // Centre of the primary screen for the outer frame: with a 1920×1080 screen and an 800×600
    // frame this gives (560, 240); integer division drops odd halves.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize frame = window->frameGeometry().size();
    return QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2);
}

} // namespace

// Qt Test runs each private slot as a test, and each "_data" slot supplies the rows for the slot
// of the same name without that suffix.
class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void firstStartCentresAndStartsNewSchedule();
    void opensFileAtStart_data();
    void opensFileAtStart();
    void fileThatCannotOpenAtStartGivesNewSchedule_data();
    void fileThatCannotOpenAtStartGivesNewSchedule();
    void failedStartKeepsLastUsed_data();
    void failedStartKeepsLastUsed();
    void savedPosition_data();
    void savedPosition();
    void settingsSurviveRestart();
    void exitWhileMinimisedKeepsPosition();
    void waylandKeepsSavedPlaces();
    void exitQuestion_data();
    void exitQuestion();

private:
    // One temporary folder for the whole run, so a file written by one test is still there in
    // later tests; tests keep apart by using different file names.
    QTemporaryDir m_dir;
};

// Runs after each test function so that settings written by one test never reach the next; the
// schedule files in m_dir stay.
void StartupTest::cleanup()
{
    QSettings(AppTitle, AppTitle).clear();
}

void StartupTest::firstStartCentresAndStartsNewSchedule()
{
    MainWindowFixture f;
    QCOMPARE(f.m.strScheduleName, QStringLiteral("My Schedule"));
    QCOMPARE(f.m.strScheduleFile, QString());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Moxtrel"));
    QCOMPARE(f.m.lngCurMonth, 8);
    QVERIFY(!f.m.blnModified);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Frame and client sizes differ only when the window has decorations; without this check the
    // centring comparison below could not tell frame centring from client centring.
    QVERIFY(f.window->frameGeometry().size() != f.window->size());
    // QTRY_COMPARE retries until a timeout, because the window system may place the window only
    // after it is shown.
    QTRY_COMPARE(f.window->frameGeometry().topLeft(), centredOnScreen(f.window.get()));
    QCOMPARE(f.messages.messages.size(), 0);
    // The file type is registered with the desktop at every start.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(QFile::exists(data + QStringLiteral("/mime/packages/application-x-mxt2-schedule.xml")));
    const QString entry =
        data + QStringLiteral("/applications/application-x-mxt2-schedule-open.desktop");
    QFile desktopEntry(entry);
    QVERIFY(desktopEntry.open(QIODevice::ReadOnly));
    // The desktop entry must launch this very executable with "%f", the desktop-entry field code
    // for a single file argument.
    QVERIFY(desktopEntry.readAll().contains(
        QFile::encodeName(QCoreApplication::applicationFilePath()) + " %f"));
}

// Each value is a file base name, and an empty one means no file: no command-line argument, or no
// LastUsed setting.
void StartupTest::opensFileAtStart_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("lastUsed");
    QTest::addColumn<QString>("opened");
    QTest::newRow("command line wins over the last file") << "b"
                                                          << "a"
                                                          << "b";
    QTest::newRow("last file without a command line") << ""
                                                      << "a"
                                                      << "a";
    QTest::newRow("a name with spaces") << "My Plans.mxt"
                                        << ""
                                        << "My Plans.mxt";
}

void StartupTest::opensFileAtStart()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, lastUsed);
    QFETCH(QString, opened);
    // Each call writes a fresh schedule titled "Schedule <name>" and returns its path; an empty
    // name writes nothing and yields an empty string.
    auto path = [this](const QString &name) {
        return name.isEmpty() ? name
                              : writeSchedule(m_dir, name, QStringLiteral("Schedule ") + name);
    };
    setSetting("LastUsed", path(lastUsed));
    MainWindowFixture f(QDate(2001, 8, 14), path(commandLine), MainWindowFixture::KeepSettings);
    // Calling path again rewrites the same file with the same content, so only the path returned
    // is compared here.
    QCOMPARE(f.m.strScheduleFile, path(opened));
    QCOMPARE(f.m.strScheduleName, QStringLiteral("Schedule ") + opened);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Moxtrel - ") + opened);
    // writeSchedule's single appointment falls on the 15th, so that day's button must report
    // exactly one appointment.
    QCOMPARE(f.day(15 + f.m.lngDayOffset)->toolTip(), QStringLiteral("1 appointment(s)"));
}

void StartupTest::fileThatCannotOpenAtStartGivesNewSchedule_data()
{
    QTest::addColumn<bool>("onCommandLine");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("last file missing") << false << "gone.mxt"
                                       << "No such file or directory";
    QTest::newRow("command-line file missing") << true << "gone.mxt"
                                               << "No such file or directory";
    QTest::newRow("malformed file") << true << "broken.mxt"
                                    << "line 2: the number of appointments is not a number";
}

void StartupTest::fileThatCannotOpenAtStartGivesNewSchedule()
{
    QFETCH(bool, onCommandLine);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(file);
    // Only the malformed row writes a file: its second line holds "many" where a count of
    // appointments is expected; "gone.mxt" is never created, so it stays missing.
    if (file == QLatin1String("broken.mxt")) {
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\"Broken\"\r\nmany\r\n");
    }
    // For the last-file row, the missing path reaches the window through the LastUsed setting, not
    // through the command line.
    if (!onCommandLine)
        setSetting("LastUsed", path);
    MainWindowFixture f(QDate(2001, 8, 14), onCommandLine ? path : QString(),
                        MainWindowFixture::KeepSettings);
    QCOMPARE(f.m.strScheduleName, QStringLiteral("My Schedule"));
    QCOMPARE(f.m.strScheduleFile, QString());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Moxtrel"));
    QCOMPARE(f.messages.messages.size(), 0); // not before the window shows
    f.window->show();
    // The error is shown only once the window shows, and possibly later, so the count is polled
    // until it reaches one.
    QTRY_COMPARE(f.messages.messages.size(), 1);
    const MessageRequest shown = f.messages.messages.first();
    QCOMPARE(shown.title, QStringLiteral("Moxtrel"));
    QCOMPARE(shown.text, QStringLiteral("Cannot open \"%1\": %2.").arg(path, reason));
}

// "then" is what the user does after the failed start, and lastUsed is the file name LastUsed must
// hold after closing.
void StartupTest::failedStartKeepsLastUsed_data()
{
    QTest::addColumn<bool>("onCommandLine");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("lastUsed");
    QTest::newRow("last file missing, nothing opened") << false << ""
                                                       << "gone.mxt";
    QTest::newRow("command-line file missing, nothing opened") << true << ""
                                                               << "earlier.mxt";
    QTest::newRow("another file opened") << false << "open"
                                         << "other.mxt";
    QTest::newRow("new schedule saved under a name") << false << "save"
                                                     << "saved.mxt";
}

void StartupTest::failedStartKeepsLastUsed()
{
    QFETCH(bool, onCommandLine);
    QFETCH(QString, then);
    QFETCH(QString, lastUsed);
    const QString gone = m_dir.filePath(QStringLiteral("gone.mxt"));
    // "earlier.mxt" is never written; it exists only as the setting's value, and it must survive a
    // failed command-line start.
    setSetting("LastUsed", onCommandLine ? m_dir.filePath(QStringLiteral("earlier.mxt")) : gone);
    MainWindowFixture f(QDate(2001, 8, 14), onCommandLine ? gone : QString(),
                        MainWindowFixture::KeepSettings);
    if (then == QLatin1String("open")) {
        f.dialogs.setNextFile(
            writeSchedule(m_dir, QStringLiteral("other.mxt"), QStringLiteral("Other")));
        f.click("cmdToolbarOpen");
    } else if (then == QLatin1String("save")) {
        f.dialogs.setNextFile(m_dir.filePath(QStringLiteral("saved.mxt")));
        f.action("mnuFileSaveAs")->trigger();
    }
    f.window->close();
    // Neither a missing last file nor a missing command-line file may overwrite LastUsed; only an
    // actual open or save changes it.
    QCOMPARE(setting("LastUsed"), m_dir.filePath(lastUsed));
}

// Positions are stored as text in twips; rows whose text is not a number, or that would put the
// window wholly off every screen, fall back to centring.
void StartupTest::savedPosition_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("centred");
    QTest::newRow("saved position") << "1500"
                                    << "750" << false;
    QTest::newRow("fractions of a twip") << "1500.5"
                                         << "749.75" << false;
    QTest::newRow("partly off the screen") << "-1500"
                                           << "-300" << false;
    QTest::newRow("not numbers") << "left"
                                 << "" << true;
    QTest::newRow("wholly off every screen") << "-99999"
                                             << "750" << true;
}

void StartupTest::savedPosition()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(bool, centred);
    setSetting("MainLeft", left);
    setSetting("MainTop", top);
    MainWindowFixture f(QDate(2001, 8, 14), QString(), MainWindowFixture::KeepSettings);
    const QPoint expected =
        centred ? centredOnScreen(f.window.get())
                : QPoint(Twips::toPixels(left.toDouble()), Twips::toPixels(top.toDouble()));
    QCOMPARE(f.window->pos(), expected);
}

void StartupTest::settingsSurviveRestart()
{
    const QString path = writeSchedule(m_dir, QStringLiteral("kept.mxt"), QStringLiteral("Kept"));
    {
        // This fixture is built without KeepSettings and lives in its own scope, so it is
        // destroyed, and its settings written, before they are read below.
        MainWindowFixture f(QDate(2001, 8, 14), path);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->move(150, 90);
        f.action("mnuFileExit")->trigger();
        QVERIFY(!f.window->isVisible());
    }
    // Positions are written as Twips::fromPixels of the pixel position, formatted with 'g' to 7
    // significant digits.
    QCOMPARE(setting("MainLeft"), QString::number(Twips::fromPixels(150), 'g', 7));
    QCOMPARE(setting("MainTop"), QString::number(Twips::fromPixels(90), 'g', 7));
    QCOMPARE(setting("LastUsed"), path);
    MainWindowFixture again(QDate(2001, 8, 14), QString(), MainWindowFixture::KeepSettings);
    // A second start with the settings kept must convert the twips back to exactly the pixels
    // moved to.
    QCOMPARE(again.window->pos(), QPoint(150, 90));
    QCOMPARE(again.m.strScheduleName, QStringLiteral("Kept"));
}

void StartupTest::exitWhileMinimisedKeepsPosition()
{
    setSetting("MainLeft", QStringLiteral("1500"));
    setSetting("MainTop", QStringLiteral("750"));
    const QString path = writeSchedule(m_dir, QStringLiteral("min.mxt"), QStringLiteral("Min"));
    MainWindowFixture f(QDate(2001, 8, 14), path, MainWindowFixture::KeepSettings);
    f.window->showMinimized();
    QVERIFY(f.window->isMinimized());
    // close succeeds with no question because nothing was modified; a minimised window's position
    // must not replace the saved one.
    QVERIFY(f.window->close());
    QCOMPARE(setting("MainLeft"), QStringLiteral("1500"));
    QCOMPARE(setting("MainTop"), QStringLiteral("750"));
    QCOMPARE(setting("LastUsed"), path);
}

// Under Wayland the compositor places windows and tells no program where they
// are: the saved places are neither applied nor written over, and all the
// rest works as anywhere.
void StartupTest::waylandKeepsSavedPlaces()
{
    QSettings settings(AppTitle, AppTitle);
    const QMap<QString, QString> places{{"Settings/MainLeft", "1500"},
                                        {"Settings/MainTop", "750"},
                                        {"Find/Left", "4500"},
                                        {"Find/Top", "300"}};
    for (auto place = places.begin(); place != places.end(); ++place)
        settings.setValue(place.key(), place.value());
    // Writes the seeded places out before the window's own QSettings reads them.
    settings.sync();
    const QString path = writeSchedule(m_dir, QStringLiteral("way.mxt"), QStringLiteral("Way"));
    MainWindowFixture f(QDate(2001, 8, 14), path, MainWindowFixture::KeepSettings,
                        QStringLiteral("wayland"));
    // WA_Moved unset means the program never applied the saved place to the window.
    QVERIFY(!f.window->testAttribute(Qt::WA_Moved));
    f.window->show();
    // The window must be active for the Ctrl+F key click below to reach it.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F, Qt::ControlModifier);
    auto *find = f.window->findChild<QDialog *>(QStringLiteral("frmFind"));
    QVERIFY(find);
    QTRY_VERIFY(find->isVisible());
    QVERIFY(!find->testAttribute(Qt::WA_Moved));
    // Where the compositor might have put them.
    f.window->move(40, 30);
    find->move(500, 20);
    find->resize(420, 280);
    QVERIFY(f.window->close());

    QCOMPARE(f.messages.messages.size(), 0);
    // Picks up what the window wrote through its own QSettings object.
    settings.sync();
    for (auto place = places.begin(); place != places.end(); ++place)
        QCOMPARE(settings.value(place.key()).toString(), place.value());
    // Only places are left alone: the Find dialog's size is still saved, in twips.
    QCOMPARE(settings.value(QStringLiteral("Find/Width")).toString(),
             QString::number(Twips::fromPixels(420), 'g', 7));
    QCOMPARE(settings.value(QStringLiteral("Settings/LastUsed")).toString(), path);
}

// answer -1 means no question is expected and none is queued; an empty saveAs means the save
// dialog is cancelled.
void StartupTest::exitQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<int>("answer");     // to "Abandon file?"
    QTest::addColumn<QString>("saveAs"); // the Save Schedule dialog's answer
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");

    QTest::newRow("nothing unsaved: no question") << false << true << -1 << "" << true << false;
    QTest::newRow("yes discards the changes")
        << true << true << int(Answer::Yes) << "" << true << false;
    QTest::newRow("no saves to the schedule's file")
        << true << true << int(Answer::No) << "" << true << true;
    QTest::newRow("no on a new schedule saves under the chosen name")
        << true << false << int(Answer::No) << "new.mxt" << true << true;
    QTest::newRow("no, then the save dialog is cancelled: window stays")
        << true << false << int(Answer::No) << "" << false << false;
    // The folder does not exist inside m_dir, so writing there fails and the close must be
    // refused.
    QTest::newRow("no, then the save fails: window stays")
        << true << false << int(Answer::No) << "no-such-folder/x.mxt" << false << false;
}

void StartupTest::exitQuestion()
{
    QFETCH(bool, modified);
    QFETCH(bool, savedBefore);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    const QString existing =
        savedBefore ? writeSchedule(m_dir, QStringLiteral("old.mxt"), QStringLiteral("Old"))
                    : QString();
    MainWindowFixture f(QDate(2001, 8, 14), existing);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    if (modified) {
        f.addAppointment(QStringLiteral("08/20/2001 10:00"), QStringLiteral("Typed"));
        f.m.setModified(true);
    }
    // The fake message box gets an answer only in rows where the question is expected.
    if (answer >= 0)
        f.messages.setNextAnswer(Answer(answer));
    // target is where the typed appointment should land: the existing file, or the name chosen in
    // the save dialog; it is empty for the cancelled new schedule.
    const QString target = saveAs.isEmpty() ? existing : m_dir.filePath(saveAs);
    if (!savedBefore)
        f.dialogs.setNextFile(saveAs.isEmpty() ? QString() : target);

    // close() returns false when the close is refused, and the window must then stay visible.
    QCOMPARE(f.window->close(), closes);
    QCOMPARE(f.window->isVisible(), !closes);
    const bool asked = answer >= 0;
    // The question appears exactly when there are unsaved changes, and its default answer is No,
    // which saves.
    QCOMPARE(f.messages.messages.isEmpty(), !asked);
    if (asked) {
        QCOMPARE(f.messages.messages.first().text,
                 QStringLiteral("Your current schedule is not saved!  Abandon file?"));
        QCOMPARE(f.messages.messages.first().defaultAnswer, Answer::No);
    }
    Schedule onDisk;
    // An empty target or a read error counts as nothing written, as in the cancelled and
    // failed-save rows.
    const bool readable = !target.isEmpty() && ScheduleFile::read(target, onDisk).isEmpty();
    // Written: the file holds the appointment typed in this run.
    QCOMPARE(readable && onDisk.appointments.count() > 0 &&
                 onDisk.appointments.value(AppointmentStore::ClientName,
                                           onDisk.appointments.count()) == QLatin1String("Typed"),
             written);
    // A discarded or never-modified schedule leaves LastUsed at the file that was open; a
    // successful save points it at target.
    if (closes)
        QCOMPARE(setting("LastUsed"), written ? target : existing);
    else
        QCOMPARE(f.m.colClientNames.item(f.m.appointments.count()), QStringLiteral("Typed"));
    // The flag clears only when the changes were written; "Yes" closes the window but leaves the
    // flag set.
    QCOMPARE(f.m.blnModified, modified && !written);
}

MOXTREL_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
