/*
 * Turns the words the program receives into one CommandLine value. A Parser wraps
 * QCommandLineParser with the program's options and parses as soon as it is built. needsOf builds
 * a Parser only to decide what kind of application must exist, and parse builds a fresh one on the
 * words the application hands over. parse then picks the single command, checks that each helper
 * option comes with its command, joins the remaining words into the schedule path, and reads the
 * dates and numbers that command needs. Any problem ends parsing at once with error set, and usage
 * is filled in before any return.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

namespace {

// The program's options, in the order the help shows them.
struct Options {
    // Options that have a value name, like this one, take the next word as their value; readDate
    // checks --list's DATE later in parse.
    QCommandLineOption list{
        QStringLiteral("list"),
        QStringLiteral("Print the appointments of a day (YYYY-MM-DD) or a month "
                       "(YYYY-MM) in the order of the day, one a line: date "
                       "and time, client name and note, separated by tabs."),
        QStringLiteral("DATE")};
    // This option has no value name, so --agenda is a plain flag. Its optional DAYS is not taken
    // here; parse peels it off the front of the positional words.
    QCommandLineOption agenda{
        QStringLiteral("agenda"),
        QStringLiteral("--agenda [DAYS] FILE: print the appointments from now to DAYS days "
                       "ahead (default 1) as --list prints them.")};
    // The value is kept as given; parse chooses the format from --format or from the ending of
    // OUT.
    QCommandLineOption exportTo{QStringLiteral("export"),
                                QStringLiteral("Write the schedule as iCalendar when OUT ends in "
                                               ".ics, as CSV when it ends in .csv; - writes to "
                                               "standard output in the --format given."),
                                QStringLiteral("OUT")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("ics or csv: the format --export writes."),
                              QStringLiteral("FORMAT")};
    QCommandLineOption minutes{QStringLiteral("minutes"),
                               QStringLiteral("How long each exported event lasts (default 60)."),
                               QStringLiteral("N")};
    QCommandLineOption importFrom{QStringLiteral("import"),
                                  QStringLiteral("Add the events of an iCalendar file to the "
                                                 "schedule, which is made when it does not exist."),
                                  QStringLiteral("IN.ics")};
    QCommandLineOption until{QStringLiteral("until"),
                             QStringLiteral("The last day --import reads repeating events to "
                                            "(default: one year after today)."),
                             QStringLiteral("YYYY-MM-DD")};
    QCommandLineOption print{QStringLiteral("print"),
                             QStringLiteral("Print the month's report to the --output PDF file."),
                             QStringLiteral("YYYY-MM")};
    QCommandLineOption output{QStringLiteral("output"),
                              QStringLiteral("The PDF file --print writes."),
                              QStringLiteral("OUT.pdf")};
    // check and sync are flags without a value.
    QCommandLineOption check{QStringLiteral("check"),
                             QStringLiteral("Read the schedule and print how many appointments "
                                            "it holds.")};
    QCommandLineOption sync{QStringLiteral("sync"),
                            QStringLiteral("Sync the schedule both ways with its CalDAV calendar "
                                           "and print what changed; exits with 1 when it "
                                           "fails.")};
    QCommandLineOption server{QStringLiteral("server"),
                              QStringLiteral("With --sync: the address of the CalDAV server or "
                                             "of the calendar, kept for later syncs."),
                              QStringLiteral("URL")};
    QCommandLineOption user{QStringLiteral("user"),
                            QStringLiteral("With --sync: the user name, kept for later syncs."),
                            QStringLiteral("NAME")};
    QCommandLineOption passwordFile{
        QStringLiteral("password-file"),
        QStringLiteral("With --sync: the file whose first line is the password (else the "
                       "desktop's keyring gives it)."),
        QStringLiteral("PATH")};
    QCommandLineOption timeout{
        QStringLiteral("timeout"),
        QStringLiteral("With --sync: give up looking for the calendar, and the sync, each after "
                       "SECONDS (default 1800); what the sync finished is kept."),
        QStringLiteral("SECONDS")};

    // Every option, in the order the help shows them.
    QList<const QCommandLineOption *> all() const
    {
        // The pointers aim into this Options object, so the list is usable only while the object
        // lives. Parser adds the options in this order, and anyCommand scans them in this order.
        return {&list,   &agenda, &exportTo, &format, &minutes, &importFrom,   &until,  &print,
                &output, &check,  &sync,     &server, &user,    &passwordFile, &timeout};
    }
};

// The constructor configures and runs the parser, so a Parser can be queried as soon as it exists.
// needsOf and parse each build their own from the words they get.
struct Parser {
    QCommandLineParser parser;
    Options options;
    // help and version are made from parser. This works only because parser is declared above them
    // and members are built in declaration order.
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    // False when parse rejected the words, for example an unknown option or a missing value;
    // errorText then says why.
    bool parsed;

    explicit Parser(const QStringList &arguments)
    {
        // Qt's own options are single words after one dash, like -style.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Moxtrel, an appointment book. Without a command it opens its "
                           "window on FILE, else on the schedule used last."));
        for (const QCommandLineOption *option : options.all())
            parser.addOption(*option);
        parser.addPositionalArgument(
            QStringLiteral("FILE"),
            QStringLiteral("The schedule (.mxt); its words are joined with single spaces."),
            QStringLiteral("[FILE]"));
        // Unlike process, parse neither prints nor exits on bad words, so the caller decides how
        // to report them.
        parsed = parser.parse(arguments);
    }

    // --help-all, which Qt adds, shows the same help here.
    bool helpAsked() const
    {
        return parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    }

    // True for help, for version, or for any of the program's options; the window is needed only
    // when none of these is set.
    bool anyCommand() const
    {
        if (helpAsked())
            return true;
        if (parser.isSet(version))
            return true;
        for (const QCommandLineOption *o : options.all()) {
            if (parser.isSet(*o))
                return true;
        }
        return false;
    }
};

// "2003-07" or "2003-07-15" as numbers; false when it is neither, or no such month or day.
bool readDate(const QString &text, bool dayAllowed, int &year, int &month, int &day)
{
    // Accepts exactly four digits, a dash and two digits, optionally followed by a dash and two
    // more: "2003-7" and "03-07" both fail.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})(?:-(\\d{2}))?$"));
    const QRegularExpressionMatch match = form.match(text);
    // A day where only a month is allowed, such as "2003-07-15" for --print, fails here.
    if (!match.hasMatch() || (!dayAllowed && match.hasCaptured(3)))
        return false;
    year = match.captured(1).toInt();
    month = match.captured(2).toInt();
    day = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
    // Day 0 means the whole month, so day 1 is checked in its place. "2003-13" fails on the month,
    // "2003-02-30" fails on the day, and "2003-02" passes with day 0.
    return QDate::isValid(year, month, day == 0 ? 1 : day);
}

} // namespace

CommandLine::Needs CommandLine::needsOf(const QStringList &arguments)
{
    const Parser p(arguments);
    // --print is tested first and wins even when another command is also given; parse later
    // rejects that mix with its own message.
    if (p.parser.isSet(p.options.print))
        return NeedsFonts;
    return p.anyCommand() ? NeedsNothing : NeedsWindow;
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    const Parser p(arguments);
    const QCommandLineParser &parser = p.parser;
    const Options &o = p.options;
    CommandLine c;
    // Set before any return, so help, version and every error carry the help text.
    c.usage = parser.helpText();
    // Returns a copy of c with error set. Any command chosen so far stays in the copy, but run
    // reports the error before looking at the command.
    auto fail = [&c](const QString &error) {
        c.error = error;
        return c;
    };
    if (!p.parsed)
        return fail(parser.errorText());
    // Help is tested before version and before the commands, so "--help --list 2003-07" shows help
    // instead of a usage error.
    if (p.helpAsked()) {
        c.command = Help;
        return c;
    }
    if (parser.isSet(p.version)) {
        c.command = Version;
        return c;
    }

    // Window stays the command when none of these is set. When several are set, the last one is
    // kept, but given counts them all for the error below.
    const std::pair<const QCommandLineOption *, Command> commands[] = {
        {&o.list, List},   {&o.agenda, Agenda}, {&o.exportTo, Export}, {&o.importFrom, Import},
        {&o.print, Print}, {&o.check, Check},   {&o.sync, Sync}};
    int given = 0;
    for (const auto &[option, command] : commands) {
        if (parser.isSet(*option)) {
            c.command = command;
            ++given;
        }
    }
    if (given > 1)
        return fail(QStringLiteral("Give only one of --list, --agenda, --export, --import, "
                                   "--print, --check and --sync."));
    // Each pair is a helper option and the command it needs: "--format csv" without --export fails
    // with "--format goes with --export.".
    const std::pair<const QCommandLineOption *, const QCommandLineOption *> belongs[] = {
        {&o.format, &o.exportTo},   {&o.minutes, &o.exportTo}, {&o.until, &o.importFrom},
        {&o.output, &o.print},      {&o.server, &o.sync},      {&o.user, &o.sync},
        {&o.passwordFile, &o.sync}, {&o.timeout, &o.sync}};
    for (const auto &[option, command] : belongs) {
        if (parser.isSet(*option) && !parser.isSet(*command))
            return fail(QStringLiteral("--%1 goes with --%2.")
                            .arg(option->names().constFirst(), command->names().constFirst()));
    }

    QStringList words = parser.positionalArguments();
    // --agenda's DAYS is the first word when a file's words follow it.
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    // DAYS is taken only when at least one more word follows it. "--agenda 7" alone reads a
    // schedule named "7", while "--agenda 7 My Plans.mxt" gives days 7 and the file "My
    // Plans.mxt".
    if (c.command == Agenda && words.size() > 1 && number.match(words.constFirst()).hasMatch()) {
        bool fits = false;
        // fits turns false when the digits overflow an int, as "99999999999" does, and the range
        // check below then rejects it.
        c.days = words.takeFirst().toInt(&fits);
        // About a century: more than any schedule holds, and well within what dates can count.
        if (!fits || c.days < 1 || c.days > 36600)
            return fail(QStringLiteral("--agenda needs a number of days from 1 to 36600."));
    }
    c.file = words.join(QLatin1Char(' '));
    // For the window, a relative path is made absolute against the working folder; an empty path
    // stays empty.
    if (c.command == Window) {
        if (!c.file.isEmpty())
            c.file = QDir::current().absoluteFilePath(c.file);
        return c;
    }
    // Help and version have returned above, and every remaining command reads or writes a
    // schedule, so each one needs FILE.
    if (c.file.isEmpty())
        return fail(QStringLiteral("No schedule FILE is given."));

    switch (c.command) {
    case List:
        // Fills year, month and day. day stays 0 when only a month was given, which list reads as
        // the whole month.
        if (!readDate(parser.value(o.list), true, c.year, c.month, c.day))
            return fail(QStringLiteral("--list needs a day (YYYY-MM-DD) or a month (YYYY-MM), "
                                       "not \"%1\".")
                            .arg(parser.value(o.list)));
        break;
    case Print:
        // With dayAllowed false only YYYY-MM passes, so c.day ends as 0.
        if (!readDate(parser.value(o.print), false, c.year, c.month, c.day))
            return fail(QStringLiteral("--print needs a month (YYYY-MM), not \"%1\".")
                            .arg(parser.value(o.print)));
        c.output = parser.value(o.output);
        if (c.output.isEmpty())
            return fail(QStringLiteral("--print needs --output OUT.pdf."));
        break;
    case Export:
        // --format wins over the ending of OUT. Without --format, "-" has no ending to go by, and
        // any other OUT must end in .ics or .csv.
        c.output = parser.value(o.exportTo);
        if (parser.isSet(o.format)) {
            c.format = ScheduleExport::formatNamed(parser.value(o.format));
            if (c.format == ScheduleExport::Format::Unknown)
                return fail(QStringLiteral("--format is ics or csv, not \"%1\".")
                                .arg(parser.value(o.format)));
        } else if (c.output == QLatin1String("-")) {
            return fail(QStringLiteral("--export - needs --format ics or --format csv."));
        } else {
            c.format = ScheduleExport::formatOfPath(c.output);
            if (c.format == ScheduleExport::Format::Unknown)
                return fail(QStringLiteral("\"%1\" ends in neither .ics nor .csv: give --format.")
                                .arg(c.output));
        }
        // Without --minutes, the default of 60 from the header stays.
        if (parser.isSet(o.minutes)) {
            bool number = false;
            c.minutes = parser.value(o.minutes).toInt(&number);
            // At most a year: an event's end must stay a time a calendar can hold.
            if (!number || c.minutes < 1 || c.minutes > 525600)
                return fail(QStringLiteral("--minutes needs a whole number from 1 to 525600 (a "
                                           "year), not \"%1\".")
                                .arg(parser.value(o.minutes)));
        }
        break;
    case Import:
        c.input = parser.value(o.importFrom);
        if (parser.isSet(o.until)) {
            int year, month, day;
            // day == 0 rejects a month on its own, such as "2024-05", which readDate itself
            // accepts.
            if (!readDate(parser.value(o.until), true, year, month, day) || day == 0)
                return fail(QStringLiteral("--until needs a day (YYYY-MM-DD), not \"%1\".")
                                .arg(parser.value(o.until)));
            // Set only after the check above. When --until is absent, until stays invalid and the
            // import uses its default.
            c.until = QDate(year, month, day);
        }
        break;
    case Sync:
        // Each of these is empty when its option was not given.
        c.server = parser.value(o.server);
        c.user = parser.value(o.user);
        c.passwordFile = parser.value(o.passwordFile);
        // Without --timeout the value stays 0, which the header treats as the default.
        if (parser.isSet(o.timeout)) {
            bool number = false;
            const int seconds = parser.value(o.timeout).toInt(&number);
            // At most a day: a timer that starts syncs more often than that would pile them up.
            if (!number || seconds < 1 || seconds > 86400)
                return fail(QStringLiteral("--timeout needs a whole number of seconds from 1 to "
                                           "86400 (a day), not \"%1\".")
                                .arg(parser.value(o.timeout)));
            c.timeout = std::chrono::seconds(seconds);
        }
        break;
    // Check and Agenda need nothing beyond FILE; Agenda's days were read above.
    default:
        break;
    }
    return c;
}
