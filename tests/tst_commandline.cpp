// The command line: how its words are read, and each command of the built
// program with its output and exit status, run without a display.
#include "CommandLine.h"
#include "Commands.h"
#include "FixedClock.h"
#include "Module1.h"
#include "NamedWindowSystem.h"
#include "QtPrinterDevice.h"
#include "RadicaleServer.h"
#include "RecordingDialogPlatform.h"
#include "RecordingMessageBoxes.h"
#include "ScheduleFile.h"
#include "SettingsStore.h"
#include "Shell.h"
#include "SyncFixture.h"
#include "TestMain.h"
#include "frmMain.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <ctime>
#include <unistd.h>

namespace {

// The shared fixture schedule. The rows below expect it to hold 19 appointments, 18 of them in
// July 2003 from 2003-07-01 09:15 to 2003-07-31 16:30, so editing it changes many expected outputs
// at once.
const QString ReportFile = QStringLiteral(MOXTREL_TEST_DATA "/month_report.mxt");

// The outcome of one run of the program. exitCode stays -1 when the process does not finish
// normally within the wait, so comparing it with any real exit status then fails.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The built program, as from a shell with no display; its standard output
// goes to output when one is given.
Run moxtrel(const QStringList &arguments, const QString &folder = QString(),
            const QString &output = QString())
{
    QProcess process;
    // Once standard output goes to a file, readAllStandardOutput later yields nothing, so out is
    // empty for such runs.
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing each variable Qt could use to pick a display makes the child start as from a
    // headless shell, whatever the test machine offers.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    // An empty folder leaves the child in the test's own working folder. Tests that pass relative
    // paths give a temporary folder here instead.
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(MOXTREL_BINARY), arguments);
    Run run;
    // The wait is in milliseconds, so sixty seconds. A crash or a timeout leaves exitCode at -1.
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    // Both streams are read only after the process has ended, so each holds the whole output of
    // the run.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Returns the text of a PDF through pdftotext. -layout keeps the text's placement, so a comparison
// of two results also compares layout. "-" sends the text to standard output. If the tool fails,
// the result is empty, so callers check first that it is installed.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A weekly appointment from Tuesday, July 15, 2003, without end.
const QByteArray WeeklyForever("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                               "BEGIN:VEVENT\r\nUID:w\r\nDTSTAMP:20030701T000000Z\r\n"
                               "DTSTART:20030715T093000\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Ann\r\n"
                               "END:VEVENT\r\nEND:VCALENDAR\r\n");

} // namespace

// Each private slot is a QtTest case. A slot named X_data supplies rows, and X then runs once for
// each row.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wordsAreRead_data();
    void wordsAreRead();
    void commandsNeedNoWindow_data();
    void commandsNeedNoWindow();
    void commandsPrintAndExit_data();
    void commandsPrintAndExit();
    void outputThatCannotBeWrittenIsAFailure_data();
    void outputThatCannotBeWrittenIsAFailure();
    void outputThatIsTheScheduleIsRefused_data();
    void outputThatIsTheScheduleIsRefused();
    void importAddsToScheduleOnce();
    void importReadsRepeatsAYearAhead();
    void printGivesTheWindowsReport();
    void agendaListsTheComingDays();
    void syncRunsWithoutDisplay();
    void calcurseTakesEveryEvent();
};

// Exported times carry the zone, and other calendars must read them right far
// from UTC too: every run of the program here is in one such zone, whatever
// this machine's.
void CommandLineTest::initTestCase()
{
    // The child processes started by moxtrel copy this environment, so they inherit TZ. tzset
    // makes this process's own C time functions take the zone too, for the test that runs a
    // command in process.
    qputenv("TZ", "Pacific/Auckland");
    tzset();
}

void CommandLineTest::wordsAreRead_data()
{
    // Each row gives the words after the program name, the command and file that parse should
    // give, and the expected error text.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");

    // Expected absolute paths are built from the current folder, so the rows hold wherever the
    // test is run.
    const QDir here = QDir::current();
    QTest::newRow("no words: the window without a file")
        << QStringList{} << int(CommandLine::Window) << ""
        << "";
    // Several words before any -- are joined with single spaces into one file name. When no
    // command is given, that name is made absolute.
    QTest::newRow("words joined into one path, made absolute")
        << QStringList{"My", "Plans.mxt"} << int(CommandLine::Window)
        << here.absoluteFilePath("My Plans.mxt") << "";
    QTest::newRow("a path up a folder") << QStringList{"../sched.mxt"} << int(CommandLine::Window)
                                        << here.absoluteFilePath("../sched.mxt") << "";
    // An absolute path is kept as it is, including its two spaces, because it arrives as a single
    // word.
    QTest::newRow("an absolute path as it is")
        << QStringList{"/srv/My  Plans.mxt"} << int(CommandLine::Window) << "/srv/My  Plans.mxt"
        << "";
    QTest::newRow("after -- an option is a word of the path")
        << QStringList{"--", "--check"} << int(CommandLine::Window)
        << here.absoluteFilePath("--check") << "";
    // For a command the file stays relative, "My Plans.mxt", unlike the window rows above where it
    // is made absolute. The option may also sit between the words of the name.
    QTest::newRow("options anywhere before --")
        << QStringList{"My", "--check", "Plans.mxt"} << int(CommandLine::Check) << "My Plans.mxt"
        << "";
    QTest::newRow("-h") << QStringList{"-h"} << int(CommandLine::Help) << ""
                        << "";
    QTest::newRow("-v") << QStringList{"-v"} << int(CommandLine::Version) << ""
                        << "";
    // -reverse is an option that Qt itself takes, yet parse reports it as unknown. The needsOf
    // rows below still count it as needing a window.
    QTest::newRow("a word of Qt's that is not ours is not -v")
        << QStringList{"-reverse"} << int(CommandLine::Window) << ""
        << "Unknown option 'reverse'.";
    // Giving two commands is a usage error. The message names all seven commands.
    QTest::newRow("two commands") << QStringList{"--check", "--list", "2003-07", "x"}
                                  << int(CommandLine::List) << ""
                                  << "Give only one of --list, --agenda, --export, --import, "
                                     "--print, --check and --sync.";
    // An option that belongs to one command is refused next to a different command.
    QTest::newRow("an option without its command")
        << QStringList{"--format", "csv", "--check", "x"} << int(CommandLine::Check) << ""
        << "--format goes with --export.";
    QTest::newRow("a command without FILE")
        << QStringList{"--check"} << int(CommandLine::Check) << ""
        << "No schedule FILE is given.";
    // "2003-13" has the YYYY-MM shape but no month 13, so it is refused as a date.
    QTest::newRow("no such month")
        << QStringList{"--list", "2003-13", "x"} << int(CommandLine::List) << ""
        << "--list needs a day (YYYY-MM-DD) or a month (YYYY-MM), not "
           "\"2003-13\".";
    // --print takes only a month, so a full day is refused here even though --list accepts one.
    QTest::newRow("print a day") << QStringList{"--print", "2003-07-15", "--output", "a.pdf", "x"}
                                 << int(CommandLine::Print) << ""
                                 << "--print needs a month (YYYY-MM), not \"2003-07-15\".";
    QTest::newRow("print without output")
        << QStringList{"--print", "2003-07", "x"} << int(CommandLine::Print) << ""
        << "--print needs --output OUT.pdf.";
    QTest::newRow("export to standard output without format")
        << QStringList{"--export", "-", "x"} << int(CommandLine::Export) << ""
        << "--export - needs --format ics or --format csv.";
    // Without --format, the output name's ending chooses the format. A name ending in neither .ics
    // nor .csv is an error.
    QTest::newRow("export to a name of no format")
        << QStringList{"--export", "out.txt", "x"} << int(CommandLine::Export) << ""
        << "\"out.txt\" ends in neither .ics nor .csv: give --format.";
    // This row and the next test the range 1 to 525600 from both sides: 0 falls below it and
    // 40000000 above it.
    QTest::newRow("no minutes") << QStringList{"--export", "a.ics", "--minutes", "0", "x"}
                                << int(CommandLine::Export) << ""
                                << "--minutes needs a whole number from 1 to 525600 (a year), "
                                   "not \"0\".";
    QTest::newRow("minutes past a year")
        << QStringList{"--export", "a.ics", "--minutes", "40000000", "x"}
        << int(CommandLine::Export) << ""
        << "--minutes needs a whole number from 1 to 525600 (a year), not \"40000000\".";
    // 2003 is not a leap year, so 2003-02-29 is not a real day and is refused.
    QTest::newRow("no such day to read to")
        << QStringList{"--import", "a.ics", "--until", "2003-02-29", "x"}
        << int(CommandLine::Import) << ""
        << "--until needs a day (YYYY-MM-DD), not \"2003-02-29\".";
    QTest::newRow("unknown option") << QStringList{"--bogus", "x"} << int(CommandLine::Window) << ""
                                    << "Unknown option 'bogus'.";
    // DAYS is taken from the first word after --agenda, and the remaining words make up the file
    // name.
    QTest::newRow("agenda's days before the file's words")
        << QStringList{"--agenda", "3", "My", "Plans.mxt"} << int(CommandLine::Agenda)
        << "My Plans.mxt"
        << "";
    // With only one word after --agenda, that word is the file and not the number of days, so a
    // schedule named 2024 can still be given.
    QTest::newRow("agenda: a lone number is the file")
        << QStringList{"--agenda", "2024"} << int(CommandLine::Agenda) << "2024"
        << "";
    QTest::newRow("agenda of no days")
        << QStringList{"--agenda", "0", "x"} << int(CommandLine::Agenda) << ""
        << "--agenda needs a number of days from 1 to 36600.";
    QTest::newRow("sync with its options")
        << QStringList{"--sync", "--server",  "https://dav.example.com/",
                       "--user", "ann",       "--password-file",
                       "pw",     "--timeout", "60",
                       "x"}
        << int(CommandLine::Sync) << "x"
        << "";
    // The timeout range is 1 to 86400 seconds, so 0 is refused.
    QTest::newRow("sync's timeout of no time")
        << QStringList{"--sync", "--timeout", "0", "x"} << int(CommandLine::Sync) << ""
        << "--timeout needs a whole number of seconds from 1 to 86400 (a day), not \"0\".";
    // Like --format, an option that belongs to --sync is refused next to another command.
    QTest::newRow("a sync option without --sync")
        << QStringList{"--user", "ann", "--check", "x"} << int(CommandLine::Check) << ""
        << "--user goes with --sync.";
}

void CommandLineTest::wordsAreRead()
{
    QFETCH(QStringList, words);
    QFETCH(int, command);
    QFETCH(QString, file);
    QFETCH(QString, error);

    // The program name comes first, as argv holds it.
    const CommandLine c = CommandLine::parse(QStringList{"moxtrel"} + words);
    QCOMPARE(c.error, error);
    // When an error is expected, only the message is checked, so command and file in those rows
    // are never compared.
    if (error.isEmpty()) {
        QCOMPARE(int(c.command), command);
        QCOMPARE(c.file, file);
    }
}

void CommandLineTest::commandsNeedNoWindow_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("needs");

    // needsOf tells, before any GUI starts, how much of a platform the words require.
    QTest::newRow("a file and Qt's options")
        << QStringList{"-style", "fusion", "x.mxt"} << int(CommandLine::NeedsWindow);
    QTest::newRow("-reverse is Qt's") << QStringList{"-reverse"} << int(CommandLine::NeedsWindow);
    QTest::newRow("a command") << QStringList{"--check", "x"} << int(CommandLine::NeedsNothing);
    // Here --list finds no valid month, which is a usage error, yet it still counts as a command
    // that needs nothing.
    QTest::newRow("a usage error of a command")
        << QStringList{"x", "--list"} << int(CommandLine::NeedsNothing);
    // Printing a PDF needs fonts but no window.
    QTest::newRow("printing needs fonts")
        << QStringList{"--print", "2003-07", "--output", "a.pdf", "x"}
        << int(CommandLine::NeedsFonts);
}

void CommandLineTest::commandsNeedNoWindow()
{
    QFETCH(QStringList, words);
    QFETCH(int, needs);
    QCOMPARE(int(CommandLine::needsOf(QStringList{"moxtrel"} + words)), needs);
}

void CommandLineTest::commandsPrintAndExit_data()
{
    // out and err are regular expressions matched with dot-matches-everything, and "^$" demands an
    // empty stream. Exit code 2 marks usage errors and 1 marks failures.
    QTest::addColumn<QStringList>("words"); // {dir} stands for a new empty folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a pattern
    QTest::addColumn<QString>("err"); // a pattern

    // The version line goes alone on standard output, ended by one newline.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "^moxtrel 2\\.0\\.2\\n$"
                             << "^$";
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << "--agenda \\[DAYS\\] FILE.*--import <IN\\.ics>.*--sync.*"
                             "--server <URL>.*--user <NAME>.*--password-file <PATH>"
                          << "^$";
    QTest::newRow("check") << QStringList{"--check", ReportFile} << 0 << "^19 appointments\\n$"
                           << "^$";
    // The message names the line where the file ends, and how many of the declared appointments
    // were found there: 1 of 2.
    QTest::newRow("check a truncated file")
        << QStringList{"--check", MOXTREL_TEST_DATA "/truncated.mxt"} << 1 << "^$"
        << "^moxtrel: Cannot open \".*/truncated\\.mxt\": line 8: the file ends after 1 of 2 "
           "appointments\\.\\n$";
    // {dir} is a new, empty folder, so none.mxt cannot exist.
    QTest::newRow("check a missing file")
        << QStringList{"--check", "{dir}/none.mxt"} << 1 << "^$"
        << "^moxtrel: Cannot open \".*/none\\.mxt\": No such file or directory\\.\\n$";
    // Each line gives the date and time, the name and the note, separated by tabs. An empty note
    // still leaves its tab before the newline, as in the second line.
    QTest::newRow("list a day in day order")
        << QStringList{"--list", "2003-07-08", ReportFile} << 0
        << "^2003-07-08 11:15\\tIngrid Solberg\\tAnnual review\\n"
           "2003-07-08 11:15\\tDaniel Mercer\\t\\n"
           "2003-07-08 14:00\\tYuki Tanabe\\tInterpreter booked\\n$"
        << "^$";
    // {16} skips the sixteen lines between the first and the last, so July lists 18 of the file's
    // 19 appointments.
    QTest::newRow("list a month") << QStringList{"--list", "2003-07", ReportFile} << 0
                                  << "^2003-07-01 09:15\\tHannah Okafor\\t(?:[^\\n]*\\n){16}"
                                     "2003-07-31 16:30\\tVictor Ionescu\\tLast visit before "
                                     "holidays\\n$"
                                  << "^$";
    QTest::newRow("unknown option without a display")
        << QStringList{"--bogus", ReportFile} << 2 << "^$"
        << "^moxtrel: Unknown option 'bogus'\\.\\nTry \"moxtrel --help\"\\.\\n$";
    // With no words, the window is wanted. Without a display that is a failure with code 1, and
    // the reason goes in parentheses.
    QTest::newRow("the window without a display")
        << QStringList{} << 1 << "^$"
        << "^moxtrel: no display was found \\([^\\n]*\\); \"moxtrel --help\" lists the "
           "commands that need none\\.\\n$";
    QTest::newRow("a schedule without a display") << QStringList{ReportFile} << 1 << "^$"
                                                  << "^moxtrel: no display was found [^\\n]*\\n$";
    QTest::newRow("list, a usage error") << QStringList{"--list", "July", ReportFile} << 2 << "^$"
                                         << "not \"July\"\\.\\nTry \"moxtrel --help\"\\.\\n$";
    // CSV lines end in CRLF, and a note holding a comma is quoted. The summary goes to standard
    // error, so standard output holds only the data.
    QTest::newRow("export CSV to standard output")
        << QStringList{"--export", "-", "--format", "csv", ReportFile} << 0
        << "^Date,Time,Client Name,Note\\r\\n2003-07-01,09:15,Hannah Okafor,\"First visit, bring "
           "referral letter\"\\r\\n"
        << "^Exported 19 appointments to \"standard output\"\\.\\n$";
    // With --minutes 45, the first appointment at 09:15 ends at 10:00, as its DTEND shows. [^\r]*
    // lets DTEND carry parameters before the colon.
    QTest::newRow("export iCalendar to standard output")
        << QStringList{"--export", "-", "--format", "ics", "--minutes", "45", ReportFile} << 0
        << "^BEGIN:VCALENDAR\\r\\n.*DTEND[^\\r]*:20030701T100000\\r\\n.*END:VCALENDAR\\r\\n$"
        << "^Exported 19 appointments";
    // The .csv ending chooses the format. Because the data goes to a file, the summary now goes to
    // standard output.
    QTest::newRow("export to a file") << QStringList{"--export", "{dir}/out.csv", ReportFile} << 0
                                      << "^Exported 19 appointments to \".*/out\\.csv\"\\.\\n$"
                                      << "^$";
    // The pattern stops after the colon, so the system's reason text may be anything.
    QTest::newRow("export into a missing folder")
        << QStringList{"--export", "{dir}/no/out.ics", ReportFile} << 1 << "^$"
        << "^moxtrel: Cannot export to \".*/no/out\\.ics\": ";
    // "2003-7" lacks the two-digit month, so it is a usage error with code 2.
    QTest::newRow("print a bad month")
        << QStringList{"--print", "2003-7", "--output", "a.pdf", ReportFile} << 2 << "^$"
        << "--print needs a month";
    QTest::newRow("print into a missing folder")
        << QStringList{"--print", "2003-07", "--output", "{dir}/no/r.pdf", ReportFile} << 1 << "^$"
        << "moxtrel: Cannot print to \".*/no/r\\.pdf\": ";
}

void CommandLineTest::commandsPrintAndExit()
{
    QFETCH(QStringList, words);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Each row gets its own temporary folder, removed when the row ends, so {dir} paths never
    // exist beforehand.
    QTemporaryDir dir;
    words.replaceInStrings(QStringLiteral("{dir}"), dir.path());
    const Run run = moxtrel(words);
    QCOMPARE(run.exitCode, exitCode);
    const auto matches = [](const QString &pattern, const QString &text) {
        // DotMatchesEverythingOption lets "." cross newlines. The multi-line patterns, such as the
        // help and iCalendar ones, depend on it.
        return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
            .match(text)
            .hasMatch();
    };
    // Qt may warn about its runtime folder on a machine without a session.
    const QString err2 = QString(run.err).remove(
        QRegularExpression(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR[^\\n]*\\n")));
    // Standard output is matched as read, and standard error only after that warning is removed.
    // On failure, the raw text is shown either way.
    QVERIFY2(matches(out, run.out), qPrintable(run.out));
    QVERIFY2(matches(err, err2), qPrintable(run.err));
}

void CommandLineTest::outputThatCannotBeWrittenIsAFailure_data()
{
    QTest::addColumn<QStringList>("words");
    // The four rows are commands that write their result to standard output.
    QTest::newRow("list") << QStringList{"--list", "2003-07", ReportFile};
    QTest::newRow("export CSV") << QStringList{"--export", "-", "--format", "csv", ReportFile};
    QTest::newRow("export iCalendar")
        << QStringList{"--export", "-", "--format", "ics", ReportFile};
    QTest::newRow("check") << QStringList{"--check", ReportFile};
}

// A full disk behind standard output.
void CommandLineTest::outputThatCannotBeWrittenIsAFailure()
{
    QFETCH(QStringList, words);
    // /dev/full opens without error but fails every write for lack of space. The program must
    // notice the failed write itself and exit with 1.
    const Run run = moxtrel(words, QString(), QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("moxtrel: Cannot write to standard output: ")),
             qPrintable(run.err));
    // No export summary may appear, so a failed write is never reported as a finished export.
    QVERIFY(!run.err.contains(QStringLiteral("Exported")));
}

void CommandLineTest::outputThatIsTheScheduleIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("alias"); // how the output names the schedule
    // Two commands times four ways of naming the schedule make eight rows.
    for (const char *command : {"export", "print"})
        for (const char *alias : {"same path", "relative", "symbolic link", "hard link"})
            QTest::addRow("%s to %s", command, alias)
                << QString::fromLatin1(command) << QString::fromLatin1(alias);
}

void CommandLineTest::outputThatIsTheScheduleIsRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, alias);
    QTemporaryDir dir;
    const QString schedule = dir.filePath(QStringLiteral("s.mxt"));
    // The copy is the one at risk, so the shared fixture is never written to.
    QVERIFY(QFile::copy(ReportFile, schedule));
    const QByteArray before = fileBytes(schedule);
    QString output = schedule;
    if (alias == QLatin1String("relative")) {
        // This resolves against the working folder, which the run below sets to dir.
        output = QStringLiteral("./s.mxt"); // from the working folder
    } else if (alias == QLatin1String("symbolic link")) {
        output = dir.filePath(QStringLiteral("link.mxt"));
        QVERIFY(QFile::link(schedule, output));
    } else if (alias == QLatin1String("hard link")) {
        output = dir.filePath(QStringLiteral("hard.mxt"));
        // A hard link is a second name for the same file, with no link to follow, so its path
        // alone does not lead back to the schedule.
        QCOMPARE(
            ::link(QFile::encodeName(schedule).constData(), QFile::encodeName(output).constData()),
            0);
    }
    const QStringList words = command == QLatin1String("export")
                                  ? QStringList{"--export", output, "--format", "ics", schedule}
                                  : QStringList{"--print", "2003-07", "--output", output, schedule};

    // The working folder is dir, so the relative case "./s.mxt" reaches the copied schedule.
    const Run run = moxtrel(words, dir.path());

    QCOMPARE(run.exitCode, 1);
    // The message quotes the output exactly as given and the schedule by its path.
    QVERIFY2(run.err.contains(QStringLiteral("moxtrel: Cannot %1 to \"%2\": it is the schedule "
                                             "\"%3\" itself; nothing was written.\n")
                                  .arg(command, output, schedule)),
             qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    // The bytes must be unchanged: a report or export written over the schedule would alter them.
    QCOMPARE(fileBytes(schedule), before);
}

void CommandLineTest::importAddsToScheduleOnce()
{
    QTemporaryDir dir;
    const QString ics = dir.filePath(QStringLiteral("out.ics"));
    // The .ics ending chooses iCalendar, so no --format is needed.
    QCOMPARE(moxtrel({"--export", ics, ReportFile}).exitCode, 0);

    // A relative FILE names a file in the working folder; a new one is made.
    const QString mxt = dir.filePath(QStringLiteral("new schedule.mxt"));
    // The two words are joined into "new schedule.mxt", taken in the working folder dir, where no
    // such file exists yet.
    Run run = moxtrel({"--import", ics, "new", "schedule.mxt"}, dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Imported \"%1\": 19 appointments added, 0 already in the "
                                     "schedule.\n")
                          .arg(ics));
    Schedule schedule;
    QCOMPARE(ScheduleFile::read(mxt, schedule), QString());
    // The schedule made by import is given this name.
    QCOMPARE(schedule.name, QStringLiteral("My Schedule"));
    QCOMPARE(schedule.appointments.count(), 19);

    // Importing again adds nothing and leaves the file alone.
    const QByteArray before = fileBytes(mxt);
    // No working folder is given this time, so the absolute path is needed.
    run = moxtrel({"--import", ics, mxt});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral(": 0 appointments added, 19 already")),
             qPrintable(run.out));
    // Identical bytes show that the file was not rewritten at all, not merely rewritten with the
    // same appointments.
    QCOMPARE(fileBytes(mxt), before);

    // A file libical cannot read changes nothing.
    const QString bad = dir.filePath(QStringLiteral("bad.ics"));
    writeFileBytes(bad, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:2003071\r\nEND:VEVENT\r\n"
                        "END:VCALENDAR\r\n");
    run = moxtrel({"--import", bad, mxt});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("Cannot import \"%1\": line 3: ").arg(bad)),
             qPrintable(run.err));
    QCOMPARE(fileBytes(mxt), before);

    // --until bounds a rule without end.
    const QString weekly = dir.filePath(QStringLiteral("weekly.ics"));
    writeFileBytes(weekly, WeeklyForever);
    // The weekly rule from July 15 up to July 29 gives July 15, 22 and 29. That makes three, so
    // the --until day itself is included.
    run = moxtrel({"--import", weekly, "--until", "2003-07-29", mxt});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.endsWith(QStringLiteral(": 3 appointments added, 0 already in the schedule. "
                                             "Repeating events were read up to 2003-07-29.\n")),
             qPrintable(run.out));
}

void CommandLineTest::importReadsRepeatsAYearAhead()
{
    QTemporaryDir dir;
    const QString weekly = dir.filePath(QStringLiteral("weekly.ics"));
    writeFileBytes(weekly, WeeklyForever);
    const QString mxt = dir.filePath(QStringLiteral("s.mxt"));
    const CommandLine c = CommandLine::parse({"moxtrel", "--import", weekly, mxt});
    // runCommand runs in process with a given now of July 15, 2003. The year read ahead is
    // therefore fixed and does not depend on today's date.
    QCOMPARE(runCommand(c, QDate(2003, 7, 15).startOfDay()), 0);

    // Tuesdays from July 15, 2003 to July 13, 2004: 53 of them.
    Schedule schedule;
    QCOMPARE(ScheduleFile::read(mxt, schedule), QString());
    // July 15, 2003 plus 52 weeks is July 13, 2004, since 2004 is a leap year. Counting both ends
    // gives 53 Tuesdays.
    QCOMPARE(schedule.appointments.count(), 53);
    // Indexes here start at 1, so 53 is the last appointment. It keeps the local 09:30 in the
    // store's MM/dd/yyyy HH:mm form.
    QCOMPARE(schedule.appointments.value(AppointmentStore::ApptTime, 53),
             QStringLiteral("07/13/2004 09:30"));
}

void CommandLineTest::agendaListsTheComingDays()
{
    // Times from now, on the clock the program reads too.
    const QDateTime now = QDateTime::currentDateTime();
    // Expected times are counted from now, so the expected lines are computed and not written out.
    const auto at = [&now](int minutes) { return now.addSecs(qint64(minutes) * 60); };
    AppointmentStore store;
    // With one day, only the appointment 90 minutes ahead shows. With two, the one 30 hours ahead
    // joins it. The one 50 hours ahead and the one an hour ago stay out either way.
    for (const auto &[minutes, name] : {std::pair{60 * 50, "In two days"},
                                        {-60, "An hour ago"},
                                        {90, "Soon"},
                                        {60 * 30, "Tomorrow"}})
        store.append(QString::fromLatin1(name), QStringLiteral("note"),
                     at(minutes).toString(QStringLiteral("MM/dd/yyyy HH:mm")));
    QTemporaryDir dir;
    const QString mxt = dir.filePath(QStringLiteral("s.mxt"));
    // write returns an empty string when it succeeds.
    QCOMPARE(ScheduleFile::write(mxt, QStringLiteral("S"), store), QString());
    const auto line = [&](int minutes, const char *name) {
        // The agenda prints yyyy-MM-dd HH:mm, while the store holds MM/dd/yyyy HH:mm, so the same
        // time is formatted twice.
        return at(minutes).toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char('\t') +
               QString::fromLatin1(name) + QStringLiteral("\tnote\n");
    };

    // Without DAYS the agenda covers a single day.
    Run run = moxtrel({"--agenda", mxt});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, line(90, "Soon"));
    run = moxtrel({"--agenda", "2", mxt});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, line(90, "Soon") + line(60 * 30, "Tomorrow"));
}

// The command syncs a file with a real server and says so, and a refused
// password is a failure that leaves the schedule alone.
void CommandLineTest::syncRunsWithoutDisplay()
{
    RadicaleServer server;
    // start returns an error text, which is empty when the server runs.
    const QString error = server.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QUrl calendar = server.makeCalendar(QStringLiteral("work"), QStringLiteral("Work"));
    QVERIFY(calendar.isValid());
    QTemporaryDir dir;
    const QString mxt = dir.filePath(QStringLiteral("s.mxt"));
    AppointmentStore store;
    store.append(QStringLiteral("Ann"), QString(), QStringLiteral("07/15/2003 09:30"));
    QCOMPARE(ScheduleFile::write(mxt, QStringLiteral("S"), store), QString());
    const QString password = dir.filePath(QStringLiteral("password"));
    SyncFixture::writePasswordFile(password, "secret");

    // Standard error is compared first, so a failure shows the program's own message.
    Run run = moxtrel({"--sync", "--server", server.url().toString(), "--user", "alice",
                       "--password-file", password, mxt});
    QCOMPARE(run.err, QString());
    // The one local appointment was sent, and nothing came back or was removed.
    QCOMPARE(run.out, QStringLiteral("Synced with Work: 0 added here, 1 sent, 0 removed\n"));
    QCOMPARE(run.exitCode, 0);
    // After the sync the calendar holds exactly that one event.
    QCOMPARE(server.events(calendar).size(), 1);

    const QByteArray before = fileBytes(mxt);
    writeFileBytes(password, "wrong\n");
    // This run names no server or user, only the password file, which now holds a wrong password.
    run = moxtrel({"--sync", "--password-file", password, mxt});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // The message must begin with the failure and end by saying the schedule is kept.
    QVERIFY2(run.err.startsWith(QStringLiteral("moxtrel: Sync failed: ")) &&
                 run.err.endsWith(QStringLiteral("Nothing was lost; the schedule is saved.\n")),
             qPrintable(run.err));
    // The failed sync leaves the schedule's bytes unchanged.
    QCOMPARE(fileBytes(mxt), before);
}

void CommandLineTest::printGivesTheWindowsReport()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;

    // Print through the window, on the month it shows.
    const QString windowPdf = dir.filePath(QStringLiteral("window.pdf"));
    // A high-resolution PDF printer stands in for paper, so the window's report can be read back
    // as text.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(windowPdf);
    QtPrinterDevice device(&printer);
    // The fixed clock makes the window show July 2003, the month the command line prints below.
    FixedClock clock(QDate(2003, 7, 15));
    RecordingMessageBoxes messages;
    RecordingDialogPlatform dialogs;
    QtSettingsStore settings;
    ProcessShell shell;
    NamedWindowSystem windows;
    Module1 m;
    {
        frmMain window(m,
                       Desktop{&clock, &messages, &dialogs, &device, &settings, &shell, &windows},
                       ReportFile);
        // The recording dialog platform is told what the next print dialog returns before the menu
        // handler asks for it.
        dialogs.setNextPrintResult(1);
        window.mnuFilePrint_Click();
    }
    // Printing through the window raised no message box.
    QCOMPARE(messages.messages.size(), 0);

    const QString cliPdf = dir.filePath(QStringLiteral("cli.pdf"));
    const Run run = moxtrel({"--print", "2003-07", "--output", cliPdf, ReportFile});
    QCOMPARE(run.exitCode, 0);

    const QString expected = pdfText(windowPdf);
    // Both checks guard against a blank or wrong report, which would otherwise match an equally
    // blank one.
    QVERIFY(expected.contains(QStringLiteral("Dr. Ada Brennan for July 2003")));
    QVERIFY(expected.contains(QStringLiteral("Client Name: Victor Ionescu")));
    // The whole layout text must match, so the two paths must produce the same report.
    QCOMPARE(pdfText(cliPdf), expected);
}

void CommandLineTest::calcurseTakesEveryEvent()
{
    if (QStandardPaths::findExecutable(QStringLiteral("calcurse")).isEmpty())
        QSKIP("calcurse is not installed: the check that another calendar reads our export "
              "did not run");
    QTemporaryDir dir;
    const QString ics = dir.filePath(QStringLiteral("out.ics"));
    QCOMPARE(moxtrel({"--export", ics, ReportFile}).exitCode, 0);

    QProcess calcurse;
    // -D gives calcurse its own data folder inside dir, and -i imports the export there, so
    // nothing touches the user's calendar.
    calcurse.start(QStringLiteral("calcurse"),
                   {QStringLiteral("-D"), dir.filePath(QStringLiteral("calcurse")),
                    QStringLiteral("-i"), ics});
    QVERIFY(calcurse.waitForFinished(60000));
    QCOMPARE(calcurse.exitCode(), 0);

    // calcurse keeps each appointment as "mm/dd/yyyy @ hh:mm -> ... |client name".
    QStringList taken;
    const QStringList lines =
        QString::fromUtf8(fileBytes(dir.filePath(QStringLiteral("calcurse/apts"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // left(18) is the date, " @ " and the time: 10 + 3 + 5 characters. section(1) is the text
    // after the first '|'.
    for (const QString &line : lines)
        taken << line.left(18) + QLatin1Char('|') + line.section(QLatin1Char('|'), 1);
    QStringList exported;
    Schedule schedule;
    QCOMPARE(ScheduleFile::read(ReportFile, schedule), QString());
    for (qsizetype i = 1; i <= schedule.appointments.count(); ++i) {
        QString time = schedule.appointments.value(AppointmentStore::ApptTime, i);
        // Inserting " @" at position 10 turns "07/01/2003 09:15" into "07/01/2003 @ 09:15", the
        // same 18 characters calcurse writes.
        exported << time.insert(10, QStringLiteral(" @")) + QLatin1Char('|') +
                        schedule.appointments.value(AppointmentStore::ClientName, i);
    }
    // Sorting makes the order of the lines irrelevant, but a lost or doubled event still breaks
    // the comparison.
    taken.sort();
    exported.sort();
    QCOMPARE(taken, exported);
}

// The class declares Q_OBJECT in this .cpp file, so the moc output has to be included after it.
MOXTREL_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
