// What an install gives the desktop, and the Debian package made from it: every file in
// its place, named as the program names itself, and accepted by the desktop's own tools.
#include "AppInfo.h"
#include "FileAssociation.h"
#include "RegistrationValues.h"
#include "TestMain.h"

#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// The application id names the desktop entry, the metainfo, the MIME package and the program's
// icons.
const QString Id = QLatin1String(AppInfo::Id);
// The icon name of the registered schedule type, used in the mimetypes icon folders.
const QString TypeIcon = FileAssociation::iconName(RegistrationValues::TypeKey);

// exitCode stays -1 when run() gets no normal finish; validate() and formatManPage() use -2 for a
// missing tool, which the tests turn into a skip.
struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 240000 ms, four minutes; a timeout or crash returns the default Result, exit code -1
// with empty output, and both streams are decoded as UTF-8.
Result run(const QString &program, const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The value of key in a desktop entry's text.
QString entryValue(const QString &entry, const QString &key)
{
    // Anchored per line, so "Name" matches only a "Name=" line, not "GenericName=" or a localised
    // "Name[de]="; the first match wins, and a missing key gives an empty string.
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1);
}

// The text of every element of an XML document with the given name, in order.
QStringList elementTexts(const QString &xml, const QString &name)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// Only the first element with that name is looked at; an empty string comes back if there is no
// such element or it lacks the attribute.
QString attribute(const QString &xml, const QString &element, const QString &name)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            return reader.attributes().value(name).toString();
    }
    return QString();
}

} // namespace

class InstallTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installsEachFile_data();
    void installsEachFile();
    void filesNameTheProgramAndItsType();
    void desktopEntryIsValid();
    void metainfoIsValid();
    void manPageHasNoWarnings();
    void manPageDocumentsEveryOptionAndFile_data();
    void manPageDocumentsEveryOptionAndFile();
    void directInstallRefreshesTheDesktopCaches();
    void debianPackage();

private:
    // Paths are relative to the staged usr folder that initTestCase sets up.
    QString installed(const QString &relative) const { return m_usr + u'/' + relative; }
    Result validate(const char *tool, const QStringList &arguments);
    Result formatManPage(const char *width);

    // The staging root given to the install as DESTDIR; the temporary folder is removed with the
    // test object.
    QTemporaryDir m_destDir;
    // Empty until initTestCase runs, so every path from installed() depends on that install having
    // succeeded.
    QString m_usr;
};

// Installs the built tree with prefix /usr into DESTDIR, so files land under m_destDir/usr; if
// this check fails, Qt Test runs none of the other test functions.
void InstallTest::initTestCase()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), m_destDir.path());
    const Result install = run(QStringLiteral(MOXTREL_CMAKE),
                               {QStringLiteral("--install"), QStringLiteral(MOXTREL_BUILD_DIR),
                                QStringLiteral("--prefix"), QStringLiteral("/usr")},
                               environment);
    QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
    m_usr = m_destDir.filePath(QStringLiteral("usr"));
}

// pixels is the square size an icon must have, or 0 when no image size is checked.
void InstallTest::installsEachFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pixels"); // an icon's size; 0 for any other file

    QTest::newRow("program") << "bin/moxtrel" << 0;
    QTest::newRow("desktop entry") << "share/applications/" + Id + ".desktop" << 0;
    QTest::newRow("metainfo") << "share/metainfo/" + Id + ".metainfo.xml" << 0;
    QTest::newRow("manual page") << "share/man/man1/moxtrel.1" << 0;
    QTest::newRow("MIME package") << "share/mime/packages/" + Id + ".xml" << 0;
    QTest::newRow("licence") << "share/doc/moxtrel/copyright" << 0;
    // Each of the eight hicolor sizes gets two rows, the program icon and the schedule type icon.
    for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("share/icons/hicolor/%1x%1/").arg(pixels);
        QTest::addRow("program icon %d", pixels) << folder + "apps/" + Id + ".png" << pixels;
        QTest::addRow("schedule icon %d", pixels)
            << folder + "mimetypes/" + TypeIcon + ".png" << pixels;
    }
    QTest::newRow("program icon, scalable")
        << "share/icons/hicolor/scalable/apps/" + Id + ".svg" << 0;
    QTest::newRow("schedule icon, scalable")
        << "share/icons/hicolor/scalable/mimetypes/" + TypeIcon + ".svg" << 0;
}

// Every listed file must exist and be non-empty, anything in bin/ must be executable, and a PNG in
// the 48x48 folder, for example, must decode to 48 by 48.
void InstallTest::installsEachFile()
{
    QFETCH(QString, file);
    QFETCH(int, pixels);
    const QFileInfo info(installed(file));
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    QVERIFY(info.size() > 0);
    if (file.startsWith(QLatin1String("bin/")))
        QVERIFY(info.isExecutable());
    if (pixels > 0)
        QCOMPARE(QImageReader(info.filePath()).size(), QSize(pixels, pixels));
}

void InstallTest::filesNameTheProgramAndItsType()
{
    const QString entry = readText(installed("share/applications/" + Id + ".desktop"));
    QCOMPARE(entryValue(entry, QStringLiteral("Name")), QLatin1String(AppInfo::Name));
    // %f passes the desktop a single file to open.
    QCOMPARE(entryValue(entry, QStringLiteral("Exec")), QStringLiteral("moxtrel %f"));
    QCOMPARE(entryValue(entry, QStringLiteral("Icon")), Id);
    // X11 window managers match the window by its class, the application's name.
    QCOMPARE(entryValue(entry, QStringLiteral("StartupWMClass")), QLatin1String(AppInfo::Name));

    // The type the package defines is the type the program registers, and the one the
    // entry opens and the metainfo provides.
    const QString package = readText(installed("share/mime/packages/" + Id + ".xml"));
    // The installed package must match byte for byte what the program generates for its own
    // registration, so the two cannot drift apart.
    QCOMPARE(package.toUtf8(), FileAssociation::mimePackage(RegistrationValues::Extension,
                                                            RegistrationValues::TypeKey,
                                                            RegistrationValues::TypeName));
    // The type attribute of the first mime-type element is the type the later checks use.
    const QString type = attribute(package, QStringLiteral("mime-type"), QStringLiteral("type"));
    QCOMPARE(type, FileAssociation::mimeTypeName(RegistrationValues::TypeKey));
    // A single type, with the trailing semicolon the list syntax uses.
    QCOMPARE(entryValue(entry, QStringLiteral("MimeType")), type + u';');

    const QString metainfo = readText(installed("share/metainfo/" + Id + ".metainfo.xml"));
    // Each element must occur exactly once with the expected text.
    QCOMPARE(elementTexts(metainfo, QStringLiteral("id")), QStringList(Id));
    QCOMPARE(elementTexts(metainfo, QStringLiteral("launchable")), QStringList(Id + ".desktop"));
    QCOMPARE(elementTexts(metainfo, QStringLiteral("binary")), QStringList("moxtrel"));
    QCOMPARE(elementTexts(metainfo, QStringLiteral("mediatype")), QStringList(type));
    // Only the version of the first release element is compared.
    QCOMPARE(attribute(metainfo, QStringLiteral("release"), QStringLiteral("version")),
             QLatin1String(AppInfo::Version));
}

// Looks the tool up on PATH and returns -2 when it is absent, so callers can skip instead of
// failing.
Result InstallTest::validate(const char *tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty())
        return {-2, QString(), QStringLiteral("%1 is not installed").arg(QLatin1String(tool))};
    return run(program, arguments);
}

// The validator must print nothing at all, so hints and warnings fail the test as well as a
// non-zero exit.
void InstallTest::desktopEntryIsValid()
{
    const Result result =
        validate("desktop-file-validate", {installed("share/applications/" + Id + ".desktop")});
    if (result.exitCode == -2)
        QSKIP(qPrintable(result.err + QStringLiteral(" (desktop-file-utils)")));
    QCOMPARE(result.out + result.err, QString());
    QCOMPARE(result.exitCode, 0);
}

// --no-net keeps the check offline; only the exit code is required, so notes printed on success
// are allowed.
void InstallTest::metainfoIsValid()
{
    const Result result =
        validate("appstreamcli", {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                  installed("share/metainfo/" + Id + ".metainfo.xml")});
    if (result.exitCode == -2)
        QSKIP(qPrintable(result.err + QStringLiteral(" (appstream)")));
    QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
}

// MANWIDTH sets the line length and LC_ALL a fixed locale; --warnings reports formatting warnings
// on standard error, and -l formats the given file instead of searching the manual path.
Result InstallTest::formatManPage(const char *width)
{
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty())
        return {-2, QString(), QStringLiteral("man is not installed (man-db)")};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QLatin1String(width));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return run(man,
               {QStringLiteral("--warnings"), QStringLiteral("-l"),
                installed(QStringLiteral("share/man/man1/moxtrel.1"))},
               environment);
}

// Widths of 60, 80 and 1000 columns each must format with nothing on standard error and show the
// program's version.
void InstallTest::manPageHasNoWarnings()
{
    for (const char *width : {"60", "80", "1000"}) {
        const Result result = formatManPage(width);
        if (result.exitCode == -2)
            QSKIP(qPrintable(result.err));
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains(QLatin1String(AppInfo::Version)));
    }
}

// Each option, section name and file path must appear verbatim; the row name is the text itself.
void InstallTest::manPageDocumentsEveryOptionAndFile_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text :
         {"-h, --help",
          "-v, --version",
          "--list DATE",
          "--export OUT",
          "--format ics|csv",
          "--minutes N",
          "--import IN.ics",
          "--until YYYY-MM-DD",
          "--print YYYY-MM",
          "--output OUT.pdf",
          "--check FILE",
          "EXIT STATUS",
          "*.mxt",
          "~/.config/Moxtrel/Moxtrel.conf",
          "/etc/xdg/Moxtrel/Moxtrel.conf",
          "[SystemInfo]",
          "~/.local/share/mime/packages/application-x-mxt2-schedule.xml",
          "~/.local/share/icons/hicolor/32x32/mimetypes/application-x-mxt2-schedule.png",
          "~/.local/share/applications/application-x-mxt2-schedule-open.desktop",
          "~/.config/mimeapps.list"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void InstallTest::manPageDocumentsEveryOptionAndFile()
{
    QFETCH(QString, text);
    // Wide enough that every path stays on one line.
    const Result result = formatManPage("1000");
    if (result.exitCode == -2)
        QSKIP(qPrintable(result.err));
    QVERIFY(result.out.contains(text));
}

void InstallTest::directInstallRefreshesTheDesktopCaches()
{
    // The staged install has no caches: they belong to whoever installs the stage.
    QVERIFY(!QFile::exists(installed(QStringLiteral("share/mime/mime.cache"))));
    QVERIFY(!QFile::exists(installed(QStringLiteral("share/applications/mimeinfo.cache"))));
    // Both cache tools must be present for the caches checked below to exist, so a missing one
    // skips the test.
    for (const char *tool : {"update-mime-database", "update-desktop-database"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    // A real prefix with no staging, so the install runs as it would directly on a system.
    QTemporaryDir prefix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DESTDIR is removed from the inherited environment, since it would turn this into another
    // staged install.
    environment.remove(QStringLiteral("DESTDIR"));
    const Result install = run(QStringLiteral(MOXTREL_CMAKE),
                               {QStringLiteral("--install"), QStringLiteral(MOXTREL_BUILD_DIR),
                                QStringLiteral("--prefix"), prefix.path()},
                               environment);
    QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
    const QString type = FileAssociation::mimeTypeName(RegistrationValues::TypeKey);
    // update-mime-database writes a glob line mapping the type to *.mxt.
    QVERIFY(readText(prefix.filePath(QStringLiteral("share/mime/globs2")))
                .contains(type + QStringLiteral(":*.mxt")));
    // update-desktop-database lists the desktop entry as a handler of the type.
    QVERIFY(readText(prefix.filePath(QStringLiteral("share/applications/mimeinfo.cache")))
                .contains(type + u'=' + Id + QStringLiteral(".desktop;")));
}

// Builds the Debian package from the build tree's CPack configuration and checks its control
// fields and contents; without dpkg-deb the package is neither built nor checked.
void InstallTest::debianPackage()
{
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    if (dpkgDeb.isEmpty())
        QSKIP("dpkg-deb is not installed: the Debian package is not built or checked");
    QTemporaryDir out;
    const Result cpack =
        run(QStringLiteral(MOXTREL_CPACK),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path(),
             QStringLiteral("--config"), QStringLiteral(MOXTREL_BUILD_DIR "/CPackConfig.cmake")});
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
    // The package name ends in the host's Debian architecture, for example
    // moxtrel_<version>_amd64.deb.
    const Result architecture =
        run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    const QString deb =
        out.filePath(QStringLiteral("moxtrel_%1_%2.deb")
                         .arg(QLatin1String(AppInfo::Version), architecture.out.trimmed()));
    QVERIFY2(QFile::exists(deb), qPrintable(deb));

    // Reads one control field of the built package, with surrounding whitespace trimmed.
    auto field = [&](const char *name) {
        return run(dpkgDeb, {QStringLiteral("--field"), deb, QLatin1String(name)}).out.trimmed();
    };
    QCOMPARE(field("Package"), QStringLiteral("moxtrel"));
    QCOMPARE(field("Version"), QLatin1String(AppInfo::Version));
    QCOMPARE(field("Architecture"), architecture.out.trimmed());
    QCOMPARE(field("Section"), QStringLiteral("utils"));
    QVERIFY(field("Description").startsWith(QLatin1String("appointment calendar")));
    QVERIFY(!field("Maintainer").isEmpty());
    // Computed from the libraries the program links, and the display plugins
    // for X11 and Wayland, which none of them names.
    const QString depends = field("Depends");
    // Each name only has to occur within the Depends text, so version constraints and ordering do
    // not matter.
    for (const char *library : {"libc6", "libqt6core6", "libqt6widgets6", "libqt6svg6",
                                "libqt6printsupport6", "qt6-qpa-plugins", "qt6-wayland"})
        QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));

    // The listing has one file per line ending in its path as "./usr/..."; matching " ./" before
    // and a newline after means "usr/share/man/man1/moxtrel.1" cannot pass on a longer name such
    // as "moxtrel.1.gz".
    const QString contents = run(dpkgDeb, {QStringLiteral("--contents"), deb}).out;
    for (const QString &file :
         {QStringLiteral("usr/bin/moxtrel"), "usr/share/applications/" + Id + ".desktop",
          "usr/share/metainfo/" + Id + ".metainfo.xml",
          QStringLiteral("usr/share/man/man1/moxtrel.1"), "usr/share/mime/packages/" + Id + ".xml",
          "usr/share/icons/hicolor/256x256/apps/" + Id + ".png",
          "usr/share/icons/hicolor/scalable/apps/" + Id + ".svg",
          "usr/share/icons/hicolor/48x48/mimetypes/" + TypeIcon + ".png",
          QStringLiteral("usr/share/doc/moxtrel/copyright")})
        QVERIFY2(contents.contains(QStringLiteral(" ./") + file + u'\n'), qPrintable(file));
}

MOXTREL_TEST_MAIN(InstallTest)
#include "tst_install.moc"
