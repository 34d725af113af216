// Registering the schedule file type with the freedesktop desktop, and the icon path and
// open command the program registers.
#include "FileAssociation.h"
#include "FileTypeRegistration.h"
#include "ProgramIcon.h"
#include "RaisedError.h"
#include "RegistrationValues.h"
#include "Shell.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QString kExtension = QStringLiteral(".mxt");
const QString kKey = QStringLiteral("MXT2.Schedule");
const QString kType = QStringLiteral("application/x-mxt2-schedule");
const QString kOpenEntry = QStringLiteral("application-x-mxt2-schedule-open.desktop");

// The real shell, keeping the name of every program it ran; "installed" false makes
// every tool look missing, and a folder in "toolFolder" holds tools that stand in for
// the desktop's.
struct RecordingShell : ProcessShell {
    // Logs only the file name, so expectations can be written as bare tool names whatever folder
    // the tool was found in, then lets the real shell run it and returns its result.
    int run(const QString &program, const QStringList &arguments, int msecs) override
    {
        runs << QFileInfo(program).fileName();
        return ProcessShell::run(program, arguments, msecs);
    }
    // A non-empty toolFolder wins over "installed", so the tool lookup searches that folder alone
    // and never the system path; only without it does "installed" choose between the real lookup
    // and an empty name.
    QString findExecutable(const QString &name) override
    {
        if (!toolFolder.isEmpty())
            return QStandardPaths::findExecutable(name, {toolFolder});
        return installed ? ProcessShell::findExecutable(name) : QString();
    }
    // Names in the order they ran, cleared by tests between steps so only the tools of the step
    // under test are compared.
    QStringList runs;
    bool installed = true;
    QString toolFolder;
};

// Joins a path under the writable generic data folder, where the MIME packages, icons and desktop
// entries are written.
QString dataPath(const QString &relative)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + relative;
}

QString packageFile()
{
    return dataPath(QStringLiteral("mime/packages/application-x-mxt2-schedule.xml"));
}
QString iconFile()
{
    return dataPath(
        QStringLiteral("icons/hicolor/32x32/mimetypes/application-x-mxt2-schedule.png"));
}
// The open verb's entry by default; other verbs pass the name from
// FileAssociation::desktopEntryName.
QString entryFile(const QString &name = kOpenEntry)
{
    return dataPath(QStringLiteral("applications/") + name);
}
// The user's association list lives under the config folder, not the data folder.
QString mimeAppsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mimeapps.list");
}

// Creates the parent folders first, since tests write into folders that init() has just wiped;
// QVERIFY returns from this void helper on failure, so the test reports the failure but goes on.
void writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Registers as the program does at start, for an executable at programPath.
void registerProgram(FileAssociation &association, const QString &programPath)
{
    const QFileInfo program(programPath);
    const auto values = RegistrationValues::forExecutable(program.path(), programPath);
    association.Create(kExtension, kKey, QStringLiteral("Moxtrel File"), values.sIconPath, 0);
    association.AddVerb(kKey, QStringLiteral("open"), values.sOpenCommand);
}

// What a desktop runs for an Exec value and one file, read by the freedesktop desktop
// entry rules: the string escapes; then arguments, each either quoted in whole (with a
// backslash before each quote, backtick, dollar or backslash inside) or holding no
// reserved character; then the field codes %f and %%. Empty when a rule is broken.
QStringList runCommand(const QString &exec, const QString &file)
{
    // First pass: undoes the string escapes. For example "\\s" becomes a space and "\\\\" one
    // backslash, while a trailing lone backslash or any other escaped letter rejects the whole
    // value.
    QString text;
    for (int i = 0; i < exec.size(); ++i) {
        if (exec[i] != u'\\') {
            text += exec[i];
            continue;
        }
        if (++i == exec.size())
            return {};
        const QChar c = exec[i];
        if (c == u's')
            text += u' ';
        else if (c == u'n')
            text += u'\n';
        else if (c == u't')
            text += u'\t';
        else if (c == u'r')
            text += u'\r';
        else if (c == u'\\')
            text += u'\\';
        else
            return {};
    }

    // A character from this set may appear in an unquoted argument only as its separator space;
    // anything else from the set makes the value invalid.
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    QStringList arguments;
    int i = 0;
    while (i < text.size()) {
        QString argument;
        // Inside quotes only the four characters quote, backtick, dollar and backslash may follow
        // a backslash. For example the value "/opt/a\\\"b/moxtrel" (one backslash after the first
        // pass) gives the argument /opt/a"b/moxtrel.
        if (text[i] == u'"') {
            for (++i;; ++i) {
                if (i == text.size())
                    return {};
                if (text[i] == u'"')
                    break;
                if (text[i] == u'\\') {
                    if (++i == text.size() || !QStringLiteral("\"`$\\").contains(text[i]))
                        return {};
                }
                argument += text[i];
            }
            // Steps past the closing quote.
            ++i;
        } else {
            // An unquoted argument runs up to the next space and may not hold any reserved
            // character.
            for (; i < text.size() && text[i] != u' '; ++i) {
                if (reserved.contains(text[i]))
                    return {};
                argument += text[i];
            }
        }
        // After an argument there must be a single space or the end, so text glued to a closing
        // quote, as in "a"b, is rejected; consuming the space here means two spaces in a row yield
        // an empty argument.
        if (i < text.size() && text[i++] != u' ')
            return {};

        // %f is substituted only when it is the whole argument, and the file name goes in as
        // given, never split or unescaped, so a name with quotes or $ stays one argument.
        if (argument == u"%f") {
            arguments << file;
            continue;
        }
        QString expanded;
        // Every other % must be doubled: "/opt/%%1" becomes "/opt/%1", while "/opt/%1" or a
        // trailing % rejects the value. The ++k inside the test skips the first % so the second
        // one is copied.
        for (int k = 0; k < argument.size(); ++k) {
            if (argument[k] == u'%' && (++k == argument.size() || argument[k] != u'%'))
                return {};
            expanded += argument[k];
        }
        arguments << expanded;
    }
    return arguments;
}

// The tools of the list that this machine has, in their order.
QStringList installed(const QStringList &tools)
{
    QStringList found;
    for (const QString &tool : tools) {
        if (!QStandardPaths::findExecutable(tool).isEmpty())
            found << tool;
    }
    return found;
}

// Gives up after sixty seconds and returns -1, also when the tool fails to start; when asked,
// captures standard output trimmed of the trailing newline so it compares equal to a bare type or
// entry name.
int runTool(const QString &tool, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return process.exitCode();
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the rows its matching test
// fetches, and init runs before every test.
class FileAssociationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void registrationValues_data();
    void registrationValues();
    void execRunsExactlyTheProgram_data();
    void execRunsExactlyTheProgram();
    void registeringWritesDesktopFiles();
    void mimeDatabaseKnowsTheExtension();
    void xdgMimeFindsTypeAndDefault();
    void registeringAgainRewritesNothing();
    void toolsRunOnlyWhenInstalled();
    void mimeAppsListKeepsOtherLines_data();
    void mimeAppsListKeepsOtherLines();
    void deleteVerbKeepsTheType();
    void deleteWithoutVerbRemovesTheType();
    void deleteRaisesKeyDoesntExist_data();
    void deleteRaisesKeyDoesntExist();
    void registrationNeverWritesThroughALink_data();
    void registrationNeverWritesThroughALink();
    void hungToolsDoNotHoldUpRegistration();
    void installedProgramLeavesTheTypeToItsPackage();
};

// Wipes and recreates the writable data and config folders before each test, so every test starts
// with no package, icon, entry or association list; registrationNeverWritesThroughALink also calls
// it directly.
void FileAssociationTest::init()
{
    for (const auto location :
         {QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation}) {
        QDir folder(QStandardPaths::writableLocation(location));
        QVERIFY(folder.removeRecursively());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
    }
}

// Each row gives the executable's folder and path and the icon path and open command
// RegistrationValues should build for them.
void FileAssociationTest::registrationValues_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<QString>("openCommand");

    // A path without spaces or quotes is used bare.
    QTest::newRow("plain folder") << "/usr/bin"
                                  << "/usr/bin/moxtrel"
                                  << "/usr/bin/moxtrel"
                                  << "/usr/bin/moxtrel %1";
    // Whitespace in the path puts the whole path in double quotes, in the icon path as well as the
    // command.
    QTest::newRow("space in folder") << "/opt/My Apps"
                                     << "/opt/My Apps/moxtrel"
                                     << "\"/opt/My Apps/moxtrel\""
                                     << "\"/opt/My Apps/moxtrel\" %1";
    QTest::newRow("space in name") << "/opt"
                                   << "/opt/my moxtrel"
                                   << "\"/opt/my moxtrel\""
                                   << "\"/opt/my moxtrel\" %1";
    QTest::newRow("folder at root") << "/"
                                    << "/moxtrel"
                                    << "/moxtrel"
                                    << "/moxtrel %1";
    QTest::newRow("folder at root, space in name") << "/"
                                                   << "/my moxtrel"
                                                   << "\"/my moxtrel\""
                                                   << "\"/my moxtrel\" %1";
    // The executable's full name, dot and all, is what ends up in both values.
    QTest::newRow("dotted name keeps its dot") << "/opt"
                                               << "/opt/moxtrel.bin"
                                               << "/opt/moxtrel.bin"
                                               << "/opt/moxtrel.bin %1";
    // A quote in the path becomes three quotes in a row, which QProcess::splitCommand reads back
    // as one literal quote; no outer quotes are added because nothing else needs them.
    QTest::newRow("quote in folder") << "/opt/a\"b"
                                     << "/opt/a\"b/moxtrel"
                                     << "/opt/a\"\"\"b/moxtrel"
                                     << "/opt/a\"\"\"b/moxtrel %1";
    // Spaces and quotes together: outer quotes plus tripled inner quotes, so the " --evil " text
    // stays inside the single program argument.
    QTest::newRow("quotes and spaces in folder") << "/opt/x\" --evil \"y"
                                                 << "/opt/x\" --evil \"y/moxtrel"
                                                 << "\"/opt/x\"\"\" --evil \"\"\"y/moxtrel\""
                                                 << "\"/opt/x\"\"\" --evil \"\"\"y/moxtrel\" %1";
    QTest::newRow("tab in folder") << "/opt/a\tb"
                                   << "/opt/a\tb/moxtrel"
                                   << "\"/opt/a\tb/moxtrel\""
                                   << "\"/opt/a\tb/moxtrel\" %1";
}

void FileAssociationTest::registrationValues()
{
    QFETCH(QString, folder);
    QFETCH(QString, executable);
    QFETCH(QString, iconPath);
    QFETCH(QString, openCommand);

    // The open command keeps %1 as the file placeholder, which desktopExec later turns into %f.
    const auto values = RegistrationValues::forExecutable(folder, executable);
    QCOMPARE(values.sIconPath, iconPath);
    QCOMPARE(values.sOpenCommand, openCommand);
    // However the folder is named, the command reads back as the program and one file.
    QCOMPARE(QProcess::splitCommand(values.sOpenCommand),
             QStringList({executable, QStringLiteral("%1")}));
}

// Each row gives a folder that holds the program and the exact Exec value desktopExec should
// produce for its open command.
void FileAssociationTest::execRunsExactlyTheProgram_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("exec");

    QTest::newRow("plain") << "/usr/bin"
                           << "/usr/bin/moxtrel %f";
    QTest::newRow("folder at root") << "/"
                                    << "/moxtrel %f";
    QTest::newRow("space") << "/opt/My Apps"
                           << "\"/opt/My Apps/moxtrel\" %f";
    // The quote needs a backslash inside the quoted argument, and that backslash is itself written
    // as an escaped backslash in the entry file, hence two backslashes before the quote in the
    // stored value.
    QTest::newRow("double quote") << "/opt/a\"b"
                                  << "\"/opt/a\\\\\"b/moxtrel\" %f";
    QTest::newRow("quotes that try to add an argument")
        << "/opt/x\" --evil \"y"
        << "\"/opt/x\\\\\" --evil \\\\\"y/moxtrel\" %f";
    QTest::newRow("single quote") << "/opt/it's"
                                  << "\"/opt/it's/moxtrel\" %f";
    // A dollar forces quoting and is backslash-escaped inside the quotes, so no shell variable is
    // expanded.
    QTest::newRow("dollar") << "/opt/$HOME"
                            << "\"/opt/\\\\$HOME/moxtrel\" %f";
    // A backslash in the path ends up as four in the stored value: doubled for the quoted
    // argument, then doubled again for the string escapes.
    QTest::newRow("backslash") << "/opt/back\\slash"
                               << "\"/opt/back\\\\\\\\slash/moxtrel\" %f";
    QTest::newRow("backslash before the separator") << "/opt/x\\"
                                                    << "\"/opt/x\\\\\\\\/moxtrel\" %f";
    QTest::newRow("backticks") << "/opt/`id`"
                               << "\"/opt/\\\\`id\\\\`/moxtrel\" %f";
    // A semicolon is reserved, so the path is quoted rather than left bare; no escape is needed
    // inside quotes.
    QTest::newRow("semicolon") << "/opt/a;rm -rf ~"
                               << "\"/opt/a;rm -rf ~/moxtrel\" %f";
    // A percent in the path is doubled so it is not taken for a field code; the path stays
    // unquoted since % is not in the reserved set.
    QTest::newRow("percent") << "/opt/100%"
                             << "/opt/100%%/moxtrel %f";
    QTest::newRow("percent one") << "/opt/%1"
                                 << "/opt/%%1/moxtrel %f";
    // Even a folder that reads like the %f field code is doubled, so only the last argument takes
    // the file.
    QTest::newRow("percent field code and space") << "/opt/50 %f off"
                                                  << "\"/opt/50 %%f off/moxtrel\" %f";
    QTest::newRow("non-ASCII") << "/opt/Café Ünïcode 日本"
                               << "\"/opt/Café Ünïcode 日本/moxtrel\" %f";
    // Tab and newline are stored as the string escapes \t and \n inside a quoted argument.
    QTest::newRow("tab") << "/opt/a\tb"
                         << "\"/opt/a\\tb/moxtrel\" %f";
    QTest::newRow("newline") << "/opt/a\nb"
                             << "\"/opt/a\\nb/moxtrel\" %f";
}

void FileAssociationTest::execRunsExactlyTheProgram()
{
    QFETCH(QString, folder);
    QFETCH(QString, exec);

    // cleanPath turns the root folder's "//moxtrel" into "/moxtrel", matching the path
    // RegistrationValues is expected to build.
    const QString program = QDir::cleanPath(folder + QStringLiteral("/moxtrel"));
    const auto values = RegistrationValues::forExecutable(folder, program);
    QCOMPARE(FileAssociation::desktopExec(values.sOpenCommand), exec);
    // The file name holds a space, quotes and a dollar to show %f takes it in whole as one
    // argument.
    const QString file = QStringLiteral("/home/me/My \"Plans\" $1.mxt");
    // Parsing the Exec value by the desktop rules must give back exactly the program and the file,
    // no more arguments.
    QCOMPARE(runCommand(exec, file), QStringList({program, file}));

    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    RecordingShell shell;
    // AddVerb alone writes the open entry, which the freedesktop validator must then accept with
    // no output at all.
    FileAssociation(shell).AddVerb(kKey, QStringLiteral("open"), values.sOpenCommand);
    QString complaints;
    QCOMPARE(runTool(validator, {entryFile()}, &complaints), 0);
    QCOMPARE(complaints, QString());
}

// One registration from a folder with a space must write the MIME package, the icon, the desktop
// entry and the association list, and then run the update tools that are present.
void FileAssociationTest::registeringWritesDesktopFiles()
{
    RecordingShell shell;
    FileAssociation association(shell);
    registerProgram(association, QStringLiteral("/opt/My Apps/moxtrel"));

    const QString package = readText(packageFile());
    QVERIFY(package.contains(QStringLiteral("<mime-type type=\"application/x-mxt2-schedule\">")));
    QVERIFY(package.contains(QStringLiteral("<comment>Moxtrel File</comment>")));
    QVERIFY(package.contains(QStringLiteral("<glob pattern=\"*.mxt\"/>")));
    QVERIFY(package.contains(QStringLiteral("<icon name=\"application-x-mxt2-schedule\"/>")));

    // The icon must be a 32-pixel PNG whose pixels match the program's document icon; the format
    // conversion lets images loaded from PNG compare equal.
    const QImage icon(iconFile(), "PNG");
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon, documentIconImage(32).convertToFormat(icon.format()));

    // The entry is hidden from menus and names its type through the MIME type, not the extension;
    // Name is the executable's file name.
    QCOMPARE(readText(entryFile()), QStringLiteral("[Desktop Entry]\n"
                                                   "Type=Application\n"
                                                   "Name=moxtrel\n"
                                                   "Exec=\"/opt/My Apps/moxtrel\" %f\n"
                                                   "Icon=application-x-mxt2-schedule\n"
                                                   "MimeType=application/x-mxt2-schedule;\n"
                                                   "NoDisplay=true\n"));
    // The open entry goes both into the added associations and in as the default for the type.
    QCOMPARE(
        readText(mimeAppsFile()),
        QStringLiteral("[Added Associations]\n"
                       "application/x-mxt2-schedule=application-x-mxt2-schedule-open.desktop;\n"
                       "[Default Applications]\n"
                       "application/x-mxt2-schedule=application-x-mxt2-schedule-open.desktop\n"));

    // The MIME database tool runs before the desktop database tool, and each is run only when this
    // machine has it.
    QCOMPARE(shell.runs, installed({QStringLiteral("update-mime-database"),
                                    QStringLiteral("update-desktop-database")}));
}

void FileAssociationTest::mimeDatabaseKnowsTheExtension()
{
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        QSKIP("update-mime-database is not installed");
    RecordingShell shell;
    FileAssociation association(shell);
    // Registers the running test binary, so the paths written point at a real file.
    registerProgram(association, QCoreApplication::applicationFilePath());

    // Qt looks for a changed user database at most every few seconds.
    QMimeDatabase db;
    // Matching by extension only, so the file need not exist.
    QTRY_COMPARE_WITH_TIMEOUT(
        db.mimeTypeForFile(QStringLiteral("a.mxt"), QMimeDatabase::MatchExtension).name(), kType,
        10000);
    // An upper-case name must also map to the type, so the glob is matched without regard to case.
    QCOMPARE(db.mimeTypeForFile(QStringLiteral("B.MXT"), QMimeDatabase::MatchExtension).name(),
             kType);
    QCOMPARE(db.mimeTypeForName(kType).comment(), QStringLiteral("Moxtrel File"));
}

void FileAssociationTest::xdgMimeFindsTypeAndDefault()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        QSKIP("xdg-utils is not installed");
    // Inside a desktop session xdg-mime asks that desktop's own cache, which a running
    // session refreshes in its own time; without one it reads the freedesktop files.
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);
    RecordingShell shell;
    FileAssociation association(shell);
    registerProgram(association, QCoreApplication::applicationFilePath());

    // Writes real files, because xdg-mime is asked about files on disk; both lower and upper case
    // names must give our type.
    QTemporaryDir files;
    for (const QString &name : {QStringLiteral("a.mxt"), QStringLiteral("B.MXT")}) {
        const QString path = files.filePath(name);
        writeText(path, QStringLiteral("\"My Schedule\"\n0\n"));
        QString type;
        QCOMPARE(
            runTool(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), path}, &type),
            0);
        QCOMPARE(type, kType);
    }
    QString entry;
    // The default for the type must be our open entry, as written to the association list.
    QCOMPARE(runTool(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), kType}, &entry),
             0);
    QCOMPARE(entry, kOpenEntry);
}

void FileAssociationTest::registeringAgainRewritesNothing()
{
    RecordingShell shell;
    FileAssociation association(shell);
    registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));

    const QStringList files = {packageFile(), iconFile(), entryFile(), mimeAppsFile()};
    // Sets every written file's time back, so any rewrite by the second registration shows up as a
    // changed time.
    const QDateTime old(QDate(2001, 8, 14), QTime(9, 30));
    for (const QString &path : files) {
        QFile file(path);
        // The file must be open for setFileTime; ReadWrite opens it without truncating its
        // content.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    shell.runs.clear();

    // Same program path, same values: no file may be touched and no tool may run.
    registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));
    for (const QString &path : files)
        QCOMPARE(QFileInfo(path).lastModified(), old);
    QCOMPARE(shell.runs, QStringList());

    // A move of the program changes the entry only, and the entry's tool alone runs.
    registerProgram(association, QStringLiteral("/opt/moxtrel"));
    // Only the Exec line reflects the move; the package and its icon stay as they were, so the
    // MIME database tool does not run.
    QVERIFY(readText(entryFile()).contains(QStringLiteral("\nExec=/opt/moxtrel %f\n")));
    QCOMPARE(QFileInfo(packageFile()).lastModified(), old);
    QCOMPARE(shell.runs, installed({QStringLiteral("update-desktop-database")}));
}

void FileAssociationTest::toolsRunOnlyWhenInstalled()
{
    RecordingShell shell;
    // With every tool missing, neither registering nor deleting runs anything, yet deleting with
    // no verb still removes the package file.
    shell.installed = false;
    FileAssociation association(shell);
    registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));
    association.Delete(kExtension, kKey, QString());

    QCOMPARE(shell.runs, QStringList());
    QVERIFY(!QFile::exists(packageFile()));
}

// Each row gives the association list before registering, after registering, and after deleting
// the open verb; a null "before" means no file existed.
void FileAssociationTest::mimeAppsListKeepsOtherLines_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("deleted");

    const QString ours = QStringLiteral("application/x-mxt2-schedule=") + kOpenEntry;
    const QString added = ours + u';';
    // With no file both groups are created, added associations first; deleting leaves both group
    // headers, now empty.
    QTest::newRow("no file") << QString()
                             << "[Added Associations]\n" + added + "\n[Default Applications]\n" +
                                    ours + u'\n'
                             << "[Added Associations]\n[Default Applications]\n";
    // A default for our type that names another entry is kept, and our entry goes only into the
    // added associations, just under that group's header; the comment line and blank line stay as
    // they were.
    QTest::newRow("the user's own default stays")
        << "# kept\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
           "[Default Applications]\nimage/png=eog.desktop\n"
           "application/x-mxt2-schedule=other.desktop;\ntext/html=firefox.desktop\n"
        << "# kept\n[Added Associations]\n" + added +
               "\ntext/plain=gedit.desktop;\n\n"
               "[Default Applications]\nimage/png=eog.desktop\n"
               "application/x-mxt2-schedule=other.desktop;\ntext/html=firefox.desktop\n"
        << "# kept\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
           "[Default Applications]\nimage/png=eog.desktop\n"
           "application/x-mxt2-schedule=other.desktop;\ntext/html=firefox.desktop\n";
    // A default naming the installed program's entry is replaced by ours while the later fallbacks
    // stay; our entry is appended to an existing added line. On delete the default falls back to
    // the next entry, other.desktop.
    QTest::newRow("the installed program's default gives way, its fallbacks stay")
        << "[Default Applications]\n"
           "application/x-mxt2-schedule=org.moxtrel.Moxtrel.desktop;other.desktop\n"
           "[Added Associations]\napplication/x-mxt2-schedule=other.desktop;\n"
        << "[Default Applications]\n" + ours +
               ";other.desktop\n"
               "[Added Associations]\napplication/x-mxt2-schedule=other.desktop;" +
               kOpenEntry + ";\n"
        << "[Default Applications]\napplication/x-mxt2-schedule=other.desktop\n"
           "[Added Associations]\napplication/x-mxt2-schedule=other.desktop;\n";
    // An empty default value counts as no default and is replaced by ours; the missing added group
    // is appended at the end.
    QTest::newRow("an empty default gives way")
        << "[Default Applications]\napplication/x-mxt2-schedule=\n"
        << "[Default Applications]\n" + ours + "\n[Added Associations]\n" + added + u'\n'
        << "[Default Applications]\n[Added Associations]\n";
    // Our default is inserted right under its group's header, ahead of the lines already there,
    // and the removed associations group is never touched even though it names our type.
    QTest::newRow("added under the group's header")
        << "[Default Applications]\nimage/png=eog.desktop\n[Removed Associations]\n"
           "application/x-mxt2-schedule=gedit.desktop;\n"
        << "[Default Applications]\n" + ours +
               "\nimage/png=eog.desktop\n[Removed Associations]\n"
               "application/x-mxt2-schedule=gedit.desktop;\n[Added Associations]\n" +
               added + u'\n'
        << "[Default Applications]\nimage/png=eog.desktop\n[Removed Associations]\n"
           "application/x-mxt2-schedule=gedit.desktop;\n[Added Associations]\n";
    // A newline is supplied before the new groups so the last line of the old file is not joined
    // to a header.
    QTest::newRow("groups added at the end of a file without a last newline")
        << "[Removed Associations]\ntext/plain=gedit.desktop;"
        << "[Removed Associations]\ntext/plain=gedit.desktop;\n[Added Associations]\n" + added +
               "\n[Default Applications]\n" + ours + u'\n'
        << "[Removed Associations]\ntext/plain=gedit.desktop;\n[Added Associations]\n"
           "[Default Applications]\n";
    // Existing CR LF line ends are reused for the inserted lines and the group headers are found
    // despite them, so no second group is added.
    QTest::newRow("CR LF line ends: no second group, the same line ends")
        << "[Default Applications]\r\nimage/png=eog.desktop\r\n"
           "[Added Associations]\r\ntext/plain=gedit.desktop;\r\n"
        << "[Default Applications]\r\n" + ours +
               "\r\nimage/png=eog.desktop\r\n"
               "[Added Associations]\r\n" +
               added + "\r\ntext/plain=gedit.desktop;\r\n"
        << "[Default Applications]\r\nimage/png=eog.desktop\r\n"
           "[Added Associations]\r\ntext/plain=gedit.desktop;\r\n";
}

void FileAssociationTest::mimeAppsListKeepsOtherLines()
{
    QFETCH(QString, before);
    QFETCH(QString, registered);
    QFETCH(QString, deleted);

    // isNull, not isEmpty, tells the "no file" row apart from an empty file.
    if (!before.isNull())
        writeText(mimeAppsFile(), before);
    RecordingShell shell;
    FileAssociation association(shell);
    registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));
    QCOMPARE(readText(mimeAppsFile()), registered);
    // Deleting the open verb alone is enough to take our lines out of the list again.
    association.Delete(kExtension, kKey, QStringLiteral("open"));
    QCOMPARE(readText(mimeAppsFile()), deleted);
}

void FileAssociationTest::deleteVerbKeepsTheType()
{
    RecordingShell shell;
    FileAssociation association(shell);
    registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));
    // A second verb gets its own entry; its name has the verb in brackets and %1 becomes %f.
    association.AddVerb(kKey, QStringLiteral("print"), QStringLiteral("/usr/bin/moxtrel -p %1"));
    const QString printEntry = FileAssociation::desktopEntryName(kKey, QStringLiteral("print"));
    QVERIFY(readText(entryFile(printEntry)).contains(QStringLiteral("\nName=moxtrel (print)\n")));
    QVERIFY(readText(entryFile(printEntry))
                .contains(QStringLiteral("\nExec=/usr/bin/moxtrel -p %f\n")));
    const QString mimeApps = readText(mimeAppsFile());
    shell.runs.clear();

    // Deleting a single verb removes only that verb's entry; the type, its icon, the open entry
    // and the association list stay, and only the desktop database tool runs.
    association.Delete(kExtension, kKey, QStringLiteral("print"));
    QVERIFY(!QFile::exists(entryFile(printEntry)));
    QVERIFY(QFile::exists(entryFile()));
    QVERIFY(QFile::exists(packageFile()));
    QVERIFY(QFile::exists(iconFile()));
    QCOMPARE(readText(mimeAppsFile()), mimeApps);
    QCOMPARE(shell.runs, installed({QStringLiteral("update-desktop-database")}));
}

void FileAssociationTest::deleteWithoutVerbRemovesTheType()
{
    RecordingShell shell;
    FileAssociation association(shell);
    registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));
    association.AddVerb(kKey, QStringLiteral("print"), QStringLiteral("/usr/bin/moxtrel -p %1"));
    // A type whose files start with the same name must survive.
    const QString backupKey = QStringLiteral("MXT2.Schedule.Backup");
    // A second type whose key and MIME name begin with ours, and whose open entry name is derived
    // the same way: dots become dashes and letters go lower case.
    association.Create(QStringLiteral(".mxb"), backupKey, QStringLiteral("Backup"),
                       QStringLiteral("/usr/bin/moxtrel"), 0);
    association.AddVerb(backupKey, QStringLiteral("open"), QStringLiteral("/usr/bin/moxtrel %1"));
    const QString backupEntry =
        FileAssociation::desktopEntryName(backupKey, QStringLiteral("open"));
    QCOMPARE(backupEntry, QStringLiteral("application-x-mxt2-schedule-backup-open.desktop"));
    shell.runs.clear();

    // Extensions are matched without regard to case, as the desktop matches them.
    association.Delete(QStringLiteral(".MXT"), kKey, QString());
    // Deleting with no verb removes the package, icon and every verb's entry for our key, the
    // print entry included.
    QVERIFY(!QFile::exists(packageFile()));
    QVERIFY(!QFile::exists(iconFile()));
    QVERIFY(!QFile::exists(entryFile()));
    QVERIFY(!QFile::exists(
        entryFile(FileAssociation::desktopEntryName(kKey, QStringLiteral("print")))));
    // Only the other type's lines remain in the association list, so removal must match whole MIME
    // names rather than prefixes.
    QCOMPARE(readText(mimeAppsFile()),
             QStringLiteral("[Added Associations]\napplication/x-mxt2-schedule-backup=") +
                 backupEntry +
                 QStringLiteral(";\n[Default Applications]\napplication/x-mxt2-schedule-backup=") +
                 backupEntry + u'\n');
    QVERIFY(QFile::exists(entryFile(backupEntry)));
    QVERIFY(QFile::exists(
        dataPath(QStringLiteral("mime/packages/application-x-mxt2-schedule-backup.xml"))));
    // Both update tools run, since the MIME package and the entries changed.
    QCOMPARE(shell.runs, installed({QStringLiteral("update-mime-database"),
                                    QStringLiteral("update-desktop-database")}));
}

// Each row is a Delete that must fail: nothing registered, an unknown extension, a verb never
// added, or a verb of a type never created.
void FileAssociationTest::deleteRaisesKeyDoesntExist_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("verb");

    QTest::newRow("nothing registered") << false << ".mxt"
                                        << "";
    QTest::newRow("extension not registered") << true << ".abc"
                                              << "";
    QTest::newRow("verb not added") << true << ".mxt"
                                    << "print";
    QTest::newRow("verb of a type never registered") << false << ".mxt"
                                                     << "open";
}

void FileAssociationTest::deleteRaisesKeyDoesntExist()
{
    QFETCH(bool, registered);
    QFETCH(QString, extension);
    QFETCH(QString, verb);

    RecordingShell shell;
    FileAssociation association(shell);
    if (registered)
        registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));
    const QString package = readText(packageFile());
    const QString entry = readText(entryFile());
    shell.runs.clear();

    try {
        // Every failing case must raise RaisedError with number 255 and description "Key Doesn't
        // Exist".
        association.Delete(extension, kKey, verb);
        QFAIL("Delete raised no error");
    } catch (const RaisedError &error) {
        QCOMPARE(error.number(), 255);
        QCOMPARE(error.description(), QStringLiteral("Key Doesn't Exist"));
    }
    // The type key is left alone.
    QCOMPARE(readText(packageFile()), package);
    QCOMPARE(readText(entryFile()), entry);
    QCOMPARE(shell.runs, QStringList());
}

// Each of the four written files is tried as a symbolic link, once to an unrelated file and once
// to a file that already holds what registration would write.
void FileAssociationTest::registrationNeverWritesThroughALink_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("targetHoldsOurText");

    for (const bool same : {false, true}) {
        const char *how = same ? "to a copy of our text" : "to another file";
        QTest::addRow("MIME package, link %s", how) << packageFile() << same;
        QTest::addRow("icon, link %s", how) << iconFile() << same;
        QTest::addRow("desktop entry, link %s", how) << entryFile() << same;
        QTest::addRow("mimeapps.list, link %s", how) << mimeAppsFile() << same;
    }
}

void FileAssociationTest::registrationNeverWritesThroughALink()
{
    QFETCH(QString, file);
    QFETCH(bool, targetHoldsOurText);

    RecordingShell shell;
    FileAssociation association(shell);
    // A first registration captures the bytes this file gets, then init() wipes everything so the
    // link can take its place.
    registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));
    QFile registered(file);
    QVERIFY(registered.open(QIODevice::ReadOnly));
    const QByteArray ours = registered.readAll();
    registered.close();
    init();

    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    const QByteArray before = targetHoldsOurText ? ours : QByteArray("someone else's\n");
    QFile targetFile(target);
    QVERIFY(targetFile.open(QIODevice::WriteOnly));
    targetFile.write(before);
    targetFile.close();
    QDir().mkpath(QFileInfo(file).path());
    // The link points outside the data and config folders, to a file that registration must not
    // change.
    QVERIFY(QFile::link(target, file));

    // Even when the target already holds our text, the link must be replaced by a regular file, so
    // the "nothing changed" path cannot leave the link in place.
    registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));
    QVERIFY(targetFile.open(QIODevice::ReadOnly));
    QCOMPARE(targetFile.readAll(), before);
    QVERIFY(!QFileInfo(file).isSymLink());
    QVERIFY(registered.open(QIODevice::ReadOnly));
    // For the association list the test checks only that our entry is there; every other file must
    // hold exactly the first registration's bytes.
    if (file == mimeAppsFile())
        QVERIFY(registered.readAll().contains(kOpenEntry.toUtf8()));
    else
        QCOMPARE(registered.readAll(), ours);
}

void FileAssociationTest::hungToolsDoNotHoldUpRegistration()
{
    // Both of the desktop's update tools hang until they are stopped.
    QTemporaryDir tools;
    for (const char *name : {"update-mime-database", "update-desktop-database"}) {
        QFile tool(tools.filePath(QLatin1String(name)));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\nexec sleep 600\n");
        tool.close();
        QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    RecordingShell shell;
    shell.toolFolder = tools.path();
    FileAssociation association(shell);

    QElapsedTimer timer;
    timer.start();
    registerProgram(association, QStringLiteral("/usr/bin/moxtrel"));
    // A few seconds each, far below the minutes the tools would take.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    // Both tools were still started, in order, and the association list was still written, so a
    // hung tool stops neither the next step nor the rest of the work.
    QCOMPARE(shell.runs, QStringList({QStringLiteral("update-mime-database"),
                                      QStringLiteral("update-desktop-database")}));
    QVERIFY(readText(mimeAppsFile()).contains(kOpenEntry));
}

void FileAssociationTest::installedProgramLeavesTheTypeToItsPackage()
{
    // The program is placed under a temporary prefix so the test can make it look installed by
    // adding an entry under the prefix's share/applications folder.
    QTemporaryDir prefix;
    const QString program = prefix.filePath(QStringLiteral("bin/moxtrel"));
    const QString userLines = QStringLiteral("[Default Applications]\ntext/plain=gedit.desktop\n");
    writeText(mimeAppsFile(), userLines);
    RecordingShell shell;

    // Run from a folder without the package's entry beside it, the program registers.
    QCOMPARE(FileTypeRegistration::registerFor(shell, program), QString());
    QVERIFY(QFile::exists(packageFile()));
    QVERIFY(readText(entryFile()).contains(QStringLiteral("\nExec=") + program));
    QVERIFY(readText(mimeAppsFile()).contains(kOpenEntry));

    // Installed, it takes its own registration away and leaves the user's lines.
    writeText(prefix.filePath(QStringLiteral("share/applications/org.moxtrel.Moxtrel.desktop")),
              QStringLiteral("[Desktop Entry]\n"));
    QCOMPARE(FileTypeRegistration::registerFor(shell, program), QString());
    for (const QString &file : {packageFile(), iconFile(), entryFile()})
        QVERIFY2(!QFile::exists(file), qPrintable(file));
    QCOMPARE(readText(mimeAppsFile()),
             QStringLiteral("[Default Applications]\ntext/plain=gedit.desktop\n"
                            "[Added Associations]\n"));

    // And it writes nothing on later starts.
    QVERIFY(QFile::remove(mimeAppsFile()));
    shell.runs.clear();
    // Once the association list is gone, a later start creates no file and runs no tool.
    QCOMPARE(FileTypeRegistration::registerFor(shell, program), QString());
    QVERIFY(!QFile::exists(mimeAppsFile()));
    QVERIFY(!QFile::exists(packageFile()));
    QCOMPARE(shell.runs, QStringList());
}

MOXTREL_TEST_MAIN(FileAssociationTest)
#include "tst_fileassociation.moc"
