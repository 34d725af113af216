// The About box: how it is shown and closed, its layout, reading the
// machine-wide settings and the System Info launcher.
#include "Shell.h"
#include "TestDesktop.h"
#include "TestMain.h"
#include "Twips.h"
#include "frmAbout.h"

#include <QLabel>
#include <QScopeGuard>

#include <functional>

namespace {

// The real shell, keeping what it was asked to look for and to start.
class WatchedShell : public ProcessShell
{
public:
    // Records the program, then really starts it; that real start is how a stub leaves its .ran
    // mark.
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        started << program;
        return ProcessShell::startDetached(program, arguments);
    }
    // Records each name looked up on PATH, so an empty list after a click proves that no search
    // took place.
    QString findExecutable(const QString &name) override
    {
        searched << name;
        return ProcessShell::findExecutable(name);
    }

    QStringList started;
    QStringList searched;
};

// A program that leaves "<its path>.ran" beside itself when it runs. It uses
// no other program, so it runs with any PATH.
QString writeStub(const QString &folder, const QString &name)
{
    // Creates the folder and any missing parents. The stub's only command creates "$0.ran", where
    // $0 is the path the script was started by.
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n: > \"$0.ran\"\n") < 0)
        return QString();
    file.close();
    // Adds execute permission to whatever permissions the new file received; without it the stub
    // could not be started.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path;
}

// True once the stub has run at least once. The mark is never removed, so each test relies on the
// fresh folders that init creates.
bool ran(const QString &stub)
{
    return QFile::exists(stub + QStringLiteral(".ran"));
}

// Builds the long values used for the rows of getKeyValue_data around the 1024-byte limit.
QByteArray repeated(char c, int count)
{
    return QByteArray(count, c);
}

} // namespace

// init gives each test new system-settings and PATH folders and a new main window; cleanup closes
// any modal dialogs, drops the window and restores PATH.
class AboutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void closesFromMainWindow_data();
    void closesFromMainWindow();
    void eachShowingIsFresh();
    void layoutFollowsTwips_data();
    void layoutFollowsTwips();
    void boxIsFixedWithCaptionsAndTips();
    void followsTheDesktopPalette();
    void getKeyValue_data();
    void getKeyValue();
    void configuredProgramStartsWithoutSearchingPath();
    void firstKnownProgramOnPathStarts_data();
    void firstKnownProgramOnPathStarts();
    void unavailableShowsMessageAndStaysOpen_data();
    void unavailableShowsMessageAndStaysOpen();
    void screenshot();

private:
    void writeMachineSettings(const QByteArray &content);
    std::unique_ptr<frmAbout> showBox();
    bool whileShown(const std::function<void()> &open,
                    const std::function<void(frmAbout *)> &inside);

    // PATH as it was when the program started; cleanup puts it back after each test.
    QByteArray m_path;
    std::unique_ptr<QTemporaryDir> m_system;   // stands for /etc/xdg
    std::unique_ptr<QTemporaryDir> m_programs; // the only folder on PATH
    std::unique_ptr<MainWindowFixture> f;
    // A single shell for the whole object: init clears it by assigning a new one, and showBox puts
    // it into the box's Desktop.
    WatchedShell shell;
};

void AboutTest::initTestCase()
{
    // Saved once, before the first init replaces PATH.
    m_path = qgetenv("PATH");
}

void AboutTest::init()
{
    m_system = std::make_unique<QTemporaryDir>();
    m_programs = std::make_unique<QTemporaryDir>();
    // System-scope QSettings in native format now read from this test's folder, so the file
    // written by writeMachineSettings is the one frmAbout reads.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_system->path());
    // Keeps the machine's own system monitors out of reach.
    qputenv("PATH", QFile::encodeName(m_programs->path()));
    // Clears started and searched left by the previous test.
    shell = WatchedShell();
    // Built last, after the settings path and PATH have changed, so the window it creates already
    // sees this test's folders.
    f = std::make_unique<MainWindowFixture>();
}

void AboutTest::cleanup()
{
    // Closes any modal dialog that a failed check left open, before the window beneath it is
    // destroyed.
    while (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    // The window is destroyed before PATH is restored.
    f.reset();
    qputenv("PATH", m_path);
}

void AboutTest::writeMachineSettings(const QByteArray &content)
{
    // Moxtrel/Moxtrel.conf under the system path is where native-format QSettings on Unix looks
    // for organisation and application "Moxtrel" in system scope.
    const QString path = m_system->path() + QStringLiteral("/Moxtrel/Moxtrel.conf");
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Like writeFileBytes, this fails the calling test but only returns from this helper.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

std::unique_ptr<frmAbout> AboutTest::showBox()
{
    Desktop desktop = f->desktop();
    // The fixture's desktop with the watched shell swapped in, so the box's launches are recorded.
    desktop.shell = &shell;
    auto box = std::make_unique<frmAbout>(desktop, f->window.get());
    // Shown without a modal loop, unlike from the main window, so the test keeps control; the box
    // lives until the returned pointer is released.
    box->show();
    return box;
}

// Runs `inside` while the main window shows the box modally after `open`;
// false when no box was shown and activated. A box that a failed check left
// open is closed, so that the main window's handler returns.
bool AboutTest::whileShown(const std::function<void()> &open,
                           const std::function<void(frmAbout *)> &inside)
{
    bool found = false;
    QTimer timer;
    timer.setSingleShot(true);
    // A single-shot timer with a zero delay fires only once open() is inside the box's modal loop;
    // without it the test would stay blocked inside open() until the box closed.
    connect(&timer, &QTimer::timeout, this, [&] {
        auto modalBox = [] { return qobject_cast<frmAbout *>(QApplication::activeModalWidget()); };
        // qWaitFor polls, up to its default timeout, until a frmAbout is the active modal widget.
        if (QTest::qWaitFor(modalBox)) {
            // A desktop activates a newly shown dialog; the offscreen platform
            // does not, so the test stands in for it.
            modalBox()->activateWindow();
            found = QTest::qWaitFor([&] { return QApplication::activeWindow() == modalBox(); });
        }
        if (found)
            inside(modalBox());
        // Runs whether or not inside passed, because a failed check only returns from the lambda;
        // rejecting the box lets open() return.
        if (frmAbout *left = modalBox())
            left->reject();
    });
    // Started before open(), because open() does not return while the box is shown.
    timer.start(0);
    open();
    return found;
}

void AboutTest::closesFromMainWindow_data()
{
    // key 0 means a click on cmdOK; the rows cover both ways of opening the box, F1 on a day and
    // the toolbar's help button.
    QTest::addColumn<bool>("fromToolbar");
    QTest::addColumn<int>("key"); // 0: a click on OK
    QTest::newRow("f1, then enter") << false << int(Qt::Key_Return);
    QTest::newRow("f1, then escape") << false << int(Qt::Key_Escape);
    QTest::newRow("toolbar, then ok") << true << 0;
    QTest::newRow("toolbar, then escape") << true << int(Qt::Key_Escape);
}

void AboutTest::closesFromMainWindow()
{
    QFETCH(bool, fromToolbar);
    QFETCH(int, key);
    f->window->show();
    // The window must be active so that the key and click below reach it.
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));

    QPointer<frmAbout> shown;
    bool closed = false;
    const bool found = whileShown(
        [&] {
            if (fromToolbar)
                f->click("cmdToolbarHelp");
            else
                QTest::keyClick(f->day(20), Qt::Key_F1);
        },
        [&](frmAbout *box) {
            shown = box;
            QCOMPARE(box->parentWidget(), f->window.get());
            QCOMPARE(box->windowTitle(), QStringLiteral("About Moxtrel"));
            // Keys go to the focused widget, cmdOK, so Return presses the default button and
            // Escape rejects the dialog.
            if (key)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            else
                QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                                  Qt::LeftButton);
            // Read inside the handler, while the box still exists.
            closed = !box->isVisible();
        });
    QVERIFY(found);
    QVERIFY(closed);
    // A QPointer becomes null when its object is deleted, so this checks that the box was
    // destroyed, not just hidden.
    QVERIFY(!shown); // unloaded when the handler returned
    QVERIFY(!QApplication::activeModalWidget());
}

void AboutTest::eachShowingIsFresh()
{
    f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    QStringList focused;
    QList<bool> marked;
    // Shows the box twice. The first showing moves the focus and sets a dynamic property, so the
    // second showing would see either change only if the same object were reused.
    for (int showing = 0; showing < 2; ++showing) {
        QVERIFY(
            whileShown([&] { f->window->mnuHelpAbout_Click(); },
                       [&](frmAbout *box) {
                           const QWidget *focus = QApplication::focusWidget();
                           focused << (focus ? focus->objectName() : QString());
                           marked << box->property("shownBefore").isValid();
                           // Leaves the box in another state than it came in.
                           box->setProperty("shownBefore", true);
                           box->findChild<QPushButton *>(QStringLiteral("cmdSysInfo"))->setFocus();
                           box->reject();
                       }));
    }
    // Both showings open with focus on cmdOK and without the property, so each one is a new box.
    QCOMPARE(focused, (QStringList{"cmdOK", "cmdOK"}));
    QCOMPARE(marked, (QList<bool>{false, false}));
}

void AboutTest::layoutFollowsTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Expected geometry in twips as x, y, width and height; layoutFollowsTwips converts each with
    // Twips::rect.
    QTest::newRow("ok") << "cmdOK" << QRect(888, 2400, 1467, 345);
    QTest::newRow("system info") << "cmdSysInfo" << QRect(2568, 2400, 1452, 345);
    QTest::newRow("credit line") << "lblDescription" << QRect(1080, 1248, 3732, 684);
}

void AboutTest::layoutFollowsTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const auto box = showBox();
    QWidget *control = box->findChild<QWidget *>(name);
    QVERIFY(control);
    // Compares against the conversion rather than fixed pixels, so the check holds at whatever
    // pixels per twip the Twips code uses.
    QCOMPARE(control->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void AboutTest::boxIsFixedWithCaptionsAndTips()
{
    const auto box = showBox();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // The outer size is given in twips too; a minimum size equal to the maximum size means the box
    // cannot be resized.
    QCOMPARE(box->size(), QSize(Twips::toPixels(4908), Twips::toPixels(2844)));
    QCOMPARE(box->minimumSize(), box->maximumSize());
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!box->windowIcon().isNull());

    auto label = [&](const char *name) {
        return box->findChild<QLabel *>(QString::fromLatin1(name));
    };
    auto button = [&](const char *name) {
        return box->findChild<QPushButton *>(QString::fromLatin1(name));
    };
    QCOMPARE(label("lblTitle")->text(), QStringLiteral("Moxtrel 2.0"));
    QCOMPARE(label("lblVersion")->text(), QStringLiteral("Version 2.0.2"));
    const QLabel *credit = label("lblDescription");
    QVERIFY(!credit->text().isEmpty());
    // heightForWidth gives the height the wrapped credit text needs at its present width.
    QVERIFY(credit->heightForWidth(credit->width()) <= credit->height()); // not cut off
    // deviceIndependentSize divides by the pixmap's device pixel ratio, so a high-DPI icon still
    // counts as 32 by 32.
    QCOMPARE(label("picIcon")->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(button("cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(button("cmdOK")->toolTip(), QStringLiteral("Close this window"));
    QVERIFY(button("cmdOK")->isDefault());
    QCOMPARE(button("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    QCOMPARE(button("cmdSysInfo")->toolTip(), QStringLiteral("Show System Information window"));

    // Everything lies inside the box.
    for (QWidget *control : box->findChildren<QWidget *>())
        QVERIFY2(box->rect().contains(control->geometry()), qPrintable(control->objectName()));
}

// On a dark theme every text is light on the dark window, and the icon's
// ground and the etched separator take the theme's colours.
void AboutTest::followsTheDesktopPalette()
{
    const QPalette before = QApplication::palette();
    // The application palette is shared by the whole test program, so the guard restores it even
    // when a check fails and returns early.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QPalette dark = before;
    const QColor window(0x20, 0x22, 0x25);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(group, QPalette::Button, QColor(0x38, 0x3A, 0x3E));
        dark.setColor(group, QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(group, QPalette::Dark, QColor(0x10, 0x10, 0x10));
        dark.setColor(group, QPalette::Light, QColor(0x50, 0x52, 0x56));
    }
    QApplication::setPalette(dark);
    const auto box = showBox();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QImage image = box->grab().toImage();
    // grab() can return an image at the device pixel ratio, so widget coordinates are scaled by
    // that ratio before a pixel is read.
    const qreal ratio = image.devicePixelRatio();
    auto pixel = [&](QPoint at) { return image.pixelColor(at * ratio); };

    for (const char *name : {"lblTitle", "lblVersion", "lblDescription"}) {
        const QWidget *label = box->findChild<QWidget *>(QLatin1String(name));
        int lightest = 0;
        for (int y = label->y(); y < label->y() + label->height(); ++y) {
            for (int x = label->x(); x < label->x() + label->width(); ++x) {
                const QColor c = pixel(QPoint(x, y));
                // No pixel may be darker than the window colour's lightness less 4, to allow for
                // anti-aliasing. The window colour has lightness (0x25 + 0x20) / 2 = 34, so the
                // floor is 30, which rules out dark text.
                QVERIFY2(c.lightness() >= window.lightness() - 4,
                         qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                        .arg(QLatin1String(name))
                                        .arg(x)
                                        .arg(y)
                                        .arg(c.name())));
                lightest = qMax(lightest, c.lightness());
            }
        }
        // Some pixel must be lighter than 180. The text colour 0xEEEEEE has lightness 238, but the
        // window ground does not pass, so this proves light text was drawn.
        QVERIFY2(lightest > 180, name);
    }
    const QWidget *icon = box->findChild<QWidget *>(QStringLiteral("picIcon"));
    // That corner must show the palette's Button colour, 0x383A3E in this palette.
    QCOMPARE(pixel(icon->pos()), dark.color(QPalette::Button)); // outside the drawn page
    const QWidget *shadow = box->findChild<QWidget *>(QStringLiteral("Line1_1"));
    const QWidget *light = box->findChild<QWidget *>(QStringLiteral("Line1_0"));
    // The separator is two lines one pixel apart, Line1_1 above Line1_0; both are sampled in the
    // box's middle column.
    QCOMPARE(light->y(), shadow->y() + 1);
    const QPoint middle(box->width() / 2, shadow->y());
    // The upper line takes Dark and the lower takes Light, which gives the etched look on any
    // palette.
    QCOMPARE(pixel(middle), dark.color(QPalette::Dark));
    QCOMPARE(pixel(middle + QPoint(0, 1)), dark.color(QPalette::Light));
}

void AboutTest::getKeyValue_data()
{
    // Each row gives the file, the root, the key path, GetKeyValue's return value and KeyVal
    // afterwards. KeyVal starts as "unchanged", so a row that expects that text shows it was left
    // alone.
    QTest::addColumn<QByteArray>("settings"); // empty: no file at all
    QTest::addColumn<quint32>("root");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("value");

    const quint32 machine = frmAbout::HKEY_LOCAL_MACHINE;
    const QByteArray head = "[SystemInfo]\nPath=";
    const QString key = QStringLiteral("SystemInfo");
    QTest::newRow("a text value") << head + "/usr/bin/sysinfo\n"
                                  << machine << key << true << "/usr/bin/sysinfo";
    // In the file QSettings writes "/" inside a key as a backslash, so this entry reads as
    // Software/Tools/SystemInfo/Path, the value that the backslash key path names.
    QTest::newRow("a key path with backslashes")
        << QByteArray("[Software]\nTools\\SystemInfo\\Path=/opt/sysinfo\n") << machine
        << "Software\\Tools\\SystemInfo" << true << "/opt/sysinfo";
    QTest::newRow("no settings file") << QByteArray() << machine << key << false << "";
    QTest::newRow("missing key") << QByteArray("[Other]\nPath=/bin/x\n") << machine << key << false
                                 << "";
    QTest::newRow("missing value")
        << QByteArray("[SystemInfo]\nProgram=/bin/x\n") << machine << key << false << "";
    // Only frmAbout::HKEY_LOCAL_MACHINE is read; any other root returns false.
    QTest::newRow("another root") << head + "/bin/x\n" << quint32(0x80000001) << key << false << "";
    QTest::newRow("an empty value") << head + "\n" << machine << key << true << "";
    // The file's \0 escape puts a NUL into the value, and the text returned ends there.
    QTest::newRow("cut at a NUL") << head + "/bin/x\\0tail\n" << machine << key << true << "/bin/x";
    // A comma makes QSettings read a list rather than text: GetKeyValue still returns true but
    // does not touch KeyVal.
    QTest::newRow("a list is not text, kept as it was") << head + "/bin/a,b\n"
                                                        << machine << key << true << "unchanged";
    // The limit counts bytes. "/" plus 1022 letters is 1023 bytes and is read; 1024 bytes leaves
    // no room for the end and fails; "/x", a NUL and 1021 letters also make 1024 bytes but end
    // early and give "/x".
    QTest::newRow("1023 bytes") << head + "/" + repeated('a', 1022) + "\n"
                                << machine << key << true << "/" + QString(1022, QLatin1Char('a'));
    QTest::newRow("1024 bytes, no room for the end") << head + "/" + repeated('a', 1023) + "\n"
                                                     << machine << key << false << "";
    QTest::newRow("1024 bytes ended by a NUL") << head + "/x\\0" + repeated('a', 1021) + "\n"
                                               << machine << key << true << "/x";
    QTest::newRow("1025 bytes") << head + "/" + repeated('a', 1024) + "\n"
                                << machine << key << false << "";
    // 512 letters é take two UTF-8 bytes each, 1024 bytes in all, so this row fails just as the
    // 1024-letter row does.
    QTest::newRow("1024 bytes are 512 letters of two bytes")
        << head + QString(512, QChar(0xE9)).toUtf8() + "\n"
        << machine << key << false << "";
}

void AboutTest::getKeyValue()
{
    QFETCH(QByteArray, settings);
    QFETCH(quint32, root);
    QFETCH(QString, key);
    QFETCH(bool, read);
    QFETCH(QString, value);
    // An empty settings column means no file is written, so the system folder stays empty.
    if (!settings.isEmpty())
        writeMachineSettings(settings);
    QString KeyVal = QStringLiteral("unchanged");
    // Built but never shown, because GetKeyValue is called directly.
    frmAbout about(f->desktop(), f->window.get());
    QCOMPARE(about.GetKeyValue(root, key, QStringLiteral("Path"), KeyVal), read);
    QCOMPARE(KeyVal, value);
}

void AboutTest::configuredProgramStartsWithoutSearchingPath()
{
    // Neither the space nor the semicolon may mean anything but a path.
    const QString configured =
        writeStub(m_system->path() + QStringLiteral("/tools dir"), QStringLiteral("sysinfo; exit"));
    const QString onPath = writeStub(m_programs->path(), QStringLiteral("gnome-system-monitor"));
    // The path is quoted in the file so that QSettings keeps the semicolon and the space as part
    // of the value instead of treating them specially.
    writeMachineSettings("[SystemInfo]\nPath=\"" + configured.toUtf8() + "\"\n");
    const auto box = showBox();
    QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    // QTRY_VERIFY polls because the stub runs as a separate detached process and writes its mark
    // later.
    QTRY_VERIFY(ran(configured));
    QCOMPARE(shell.started, QStringList{configured});
    QCOMPARE(shell.searched, QStringList());
    QVERIFY(!ran(onPath));
    QCOMPARE(f->messages.messages.size(), 0);
    // Starting the program leaves the About box open.
    QVERIFY(box->isVisible());
}

void AboutTest::firstKnownProgramOnPathStarts_data()
{
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<QString>("expected");
    // Stubs named after known system monitors go into PATH's only folder; expected names the one
    // that must be started.
    QTest::newRow("the first known")
        << QStringList{"gnome-system-monitor"} << "gnome-system-monitor";
    QTest::newRow("the last known") << QStringList{"hardinfo"} << "hardinfo";
    // The box's own order of preference decides, not the order in which the stubs were written,
    // and an unknown name is ignored.
    QTest::newRow("earlier in the list wins")
        << QStringList{"qps", "mate-system-monitor", "unknown-monitor"} << "mate-system-monitor";
}

void AboutTest::firstKnownProgramOnPathStarts()
{
    QFETCH(QStringList, onPath);
    QFETCH(QString, expected);
    for (const QString &name : onPath)
        writeStub(m_programs->path(), name);
    // findExecutable returns a full path, so the program started is the path inside m_programs.
    const QString program = m_programs->path() + QLatin1Char('/') + expected;
    const auto box = showBox();
    QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    QTRY_VERIFY(ran(program));
    QCOMPARE(shell.started, QStringList{program});
    QCOMPARE(f->messages.messages.size(), 0);
}

void AboutTest::unavailableShowsMessageAndStaysOpen_data()
{
    QTest::addColumn<QByteArray>("settings");
    // started is what the shell was asked to run: nothing when the search finds nothing, the
    // configured path when that file does not exist, and an empty program when the value is a
    // list. searchesPath says whether PATH was searched; an over-long value makes the box fall
    // back to the search.
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("searchesPath");
    QTest::newRow("nothing configured or found") << QByteArray() << QStringList() << true;
    QTest::newRow("configured program does not exist")
        << QByteArray("[SystemInfo]\nPath=/nonexistent/sysinfo\n")
        << QStringList{"/nonexistent/sysinfo"} << false;
    QTest::newRow("configured value over 1024 bytes")
        << "[SystemInfo]\nPath=/" + repeated('a', 1100) + "\n"
        << QStringList() << true;
    QTest::newRow("configured value is not text")
        << QByteArray("[SystemInfo]\nPath=/bin/a,b\n") << QStringList{""} << false;
}

void AboutTest::unavailableShowsMessageAndStaysOpen()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, started);
    QFETCH(bool, searchesPath);
    if (!settings.isEmpty())
        writeMachineSettings(settings);
    // A program on PATH that a configured value must keep from running; the
    // other cases find nothing there.
    const QString onPath =
        searchesPath ? QString() : writeStub(m_programs->path(), QStringLiteral("hardinfo"));
    const auto box = showBox();
    auto *cmdSysInfo = box->findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
    // Checked without waiting, because the attempt and its message both happen while the click is
    // handled.
    QCOMPARE(shell.started, started);
    QCOMPARE(!shell.searched.isEmpty(), searchesPath);
    QCOMPARE(f->messages.messages.size(), 1);
    const MessageRequest &message = f->messages.messages.first();
    QCOMPARE(message.title, QStringLiteral("Moxtrel"));
    QCOMPARE(message.text, QStringLiteral("System information is unavailable at this time"));
    QCOMPARE(message.buttons, MessageRequest::OkOnly);
    QVERIFY(box->isVisible());
    // Still usable: the button answers again.
    QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
    // The second click gives a message of its own, so the first failure leaves nothing behind that
    // blocks the button.
    QCOMPARE(f->messages.messages.size(), 2);
    if (!onPath.isEmpty())
        QVERIFY(!ran(onPath));
}

void AboutTest::screenshot()
{
    const auto box = showBox();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // MOXTREL_BUILD_DIR is a string literal supplied by the build and pasted in front of the
    // suffix; the picture is only checked for a successful save.
    const QString path = QStringLiteral(MOXTREL_BUILD_DIR "/screenshots/frmAbout.png");
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(box->grab().save(path));
}

// Gives the test class a main with its own temporary home; the moc include is needed because
// Q_OBJECT is declared in this .cpp file.
MOXTREL_TEST_MAIN(AboutTest)
#include "tst_about.moc"
