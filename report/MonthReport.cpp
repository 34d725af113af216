#include "MonthReport.h"

#include "AppInfo.h"
#include "Calendar.h"
#include "DayListing.h"
#include "DisplayText.h"
#include "PrinterDevice.h"

#include <QTextBoundaryFinder>

namespace {

constexpr double LeftMargin = 400;
constexpr double TopMargin = 400;
constexpr double HeadingSize = 16;
constexpr double DateSize = 14;
constexpr double BlockSize = 12;
constexpr double FooterSize = 14;

// Where a line of text whose first `fit` characters fit breaks: at a space or
// another place where lines may break, else between two characters of a word
// too long for the line; after at least one character.
qsizetype breakBefore(const QString &text, qsizetype fit)
{
    if (fit < text.size() && text.at(fit).isSpace())
        return fit;
    for (const auto type : {QTextBoundaryFinder::Line, QTextBoundaryFinder::Grapheme}) {
        QTextBoundaryFinder finder(type, text);
        finder.setPosition(fit);
        const qsizetype at = finder.isAtBoundary() ? fit : finder.toPreviousBoundary();
        if (at > 0)
            return at;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    return graphemes.toNextBoundary();
}

QString withoutTrailingSpaces(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

MonthReport::MonthReport(const QString &scheduleName, const AppointmentStore &store, int year,
                         int month, PrinterDevice &printer)
    : m_scheduleName(scheduleName)
    , m_store(store)
    , m_year(year)
    , m_month(month)
    , m_printer(printer)
{}

QString MonthReport::printMonth()
{
    // The name a print queue shows and a PDF printer names its file after.
    m_printer.setDocName(QString::fromLatin1(AppInfo::Name) + QStringLiteral(" - ") +
                         DisplayText::cut(m_scheduleName));
    ResetPrintOrigin();
    m_printer.setFontName(QStringLiteral("Courier"));
    m_printer.setFontSize(HeadingSize);
    m_printer.setFontBold(true);
    m_printer.setFontUnderline(true);
    PrintLine(tr("%1 for %2", "The report's heading: the schedule's name and the month")
                  .arg(DisplayText::cut(m_scheduleName),
                       // The year in at most four digits, as the heading always showed it.
                       Calendar::monthTitle(QString::number(m_year).left(4).toInt(), m_month)));
    m_printer.setFontBold(false);
    m_printer.setFontUnderline(false);

    // One walk over the store for the whole month instead of one per day.
    const AppointmentStore &store = m_store;
    const std::vector<DayRows> days = listMonthAppointments(store, m_year, m_month);
    auto blockOfRow = [&](const DayRows &rows, qsizetype row) {
        const qsizetype i = rows.storeIndex(row);
        const int minute = store.minuteOfDay(i);
        const QString note = DisplayText::cut(store.utf8(AppointmentStore::Note, i));
        return blockOf(
            Calendar::timeOfDay(minute / 60, minute % 60),
            tr("Client Name: %1").arg(DisplayText::cut(store.utf8(AppointmentStore::ClientName, i))),
            note.isEmpty()
                ? QString()
                : tr("Note: %1", "The appointment's note: free text such as a payment note")
                      .arg(note));
    };
    for (size_t day = 1; day < days.size(); ++day) {
        const DayRows &rows = days[day];
        if (rows.count() == 0)
            continue;
        const QString heading = Calendar::weekdayLongDate(m_year, m_month, int(day));
        Block block = blockOfRow(rows, 1);
        const bool pageTurned = keepHeadingWithBlock(heading, block);
        m_printer.setFontSize(DateSize);
        m_printer.setFontBold(true);
        // A page needs no blank line at its top.
        if (!pageTurned)
            PrintLine(QString());
        PrintLine(heading);
        m_printer.setFontBold(false);
        m_printer.setFontSize(BlockSize);
        m_dayHeading = heading;
        for (qsizetype row = 1; row <= rows.count(); ++row) {
            if (row > 1)
                block = blockOfRow(rows, row);
            PrintLine(QString());
            printAppointment(block);
        }
        PrintLine(QString());
        m_dayHeading.clear();
    }
    return FinishPrintout() ? QString() : m_printer.errorString();
}

void MonthReport::ResetPrintOrigin()
{
    m_printer.setCurrentX(LeftMargin);
    m_printer.setCurrentY(TopMargin);
}

void MonthReport::PrintLine(const QString &text)
{
    m_printer.setCurrentX(LeftMargin);
    m_printer.print(text);
}

void MonthReport::PrintAppointment(const QString &timeText, const QString &clientLine,
                                   const QString &noteLine)
{
    printAppointment(blockOf(timeText, clientLine, noteLine));
}

void MonthReport::printAppointment(const Block &block)
{
    // The footer leaves the position at the foot of the page, so the block's
    // first line goes to a new page by itself.
    if (blockTestEnd(m_printer.currentY(), block) >= footerTop())
        turnPage();
    for (const BlockLine &line : block) {
        const double top = footerTop();
        m_printer.setFontSize(BlockSize);
        m_printer.setFontUnderline(line.underline);
        // Only a block longer than a page reaches the footer here. Below the
        // footer's top the position is at the foot of a page already ended.
        const double y = m_printer.currentY();
        if (y < top && y + m_printer.textHeight(line.text) > top) {
            turnPage();
            m_printer.setFontSize(BlockSize);
            m_printer.setFontUnderline(line.underline);
        }
        m_printer.setCurrentX(line.x);
        m_printer.print(line.text);
    }
    m_printer.setFontUnderline(false);
}

bool MonthReport::FinishPrintout()
{
    m_printer.setFontSize(FooterSize);
    printPageFooter();
    return m_printer.endDoc();
}

// The time, then the client line and the note line, each as many lines as it
// needs, at size 12.
MonthReport::Block MonthReport::blockOf(const QString &timeText, const QString &clientLine,
                                        const QString &noteLine)
{
    m_printer.setFontSize(BlockSize);
    m_printer.setFontUnderline(false);
    Block block{{timeText, LeftMargin, true}};
    addWrapped(block, clientLine);
    if (!noteLine.isEmpty())
        addWrapped(block, noteLine);
    return block;
}

// A line wider than the page within the margins, left and right alike, goes
// on in further lines, which begin under the text after the line's label
// ("Client Name: ", "Note: ").
void MonthReport::addWrapped(Block &block, const QString &line)
{
    const double room = m_printer.scaleWidth() - 2 * LeftMargin;
    const qsizetype label = line.indexOf(QLatin1String(": "));
    double indent = label < 0 ? 0 : m_printer.textWidth(line.left(label + 2));
    if (indent > room / 2)
        indent = 0;
    QString rest = line;
    double x = LeftMargin;
    double width = room;
    while (m_printer.textWidth(rest) > width) {
        // The most characters that fit: fits holds, fails does not.
        qsizetype fits = 0;
        qsizetype fails = rest.size();
        while (fails - fits > 1) {
            const qsizetype middle = (fits + fails) / 2;
            (m_printer.textWidth(rest.left(middle)) <= width ? fits : fails) = middle;
        }
        const qsizetype at = breakBefore(rest, fits);
        block.push_back({withoutTrailingSpaces(rest.left(at)), x, false});
        qsizetype next = at;
        while (next < rest.size() && rest.at(next).isSpace())
            ++next;
        rest.remove(0, next);
        x = LeftMargin + indent;
        width = room - indent;
        if (rest.isEmpty())
            return;
    }
    block.push_back({rest, x, false});
}

// Where the first `lines` lines of the block end, printed from Y = from,
// each counted `times` times; the time is measured underlined.
double MonthReport::blockEnd(double from, const Block &block, qsizetype lines, int times)
{
    m_printer.setFontSize(BlockSize);
    for (qsizetype i = 0; i < lines && i < qsizetype(block.size()); ++i) {
        m_printer.setFontUnderline(block[size_t(i)].underline);
        from += times * m_printer.textHeight(block[size_t(i)].text);
    }
    m_printer.setFontUnderline(false);
    return from;
}

// Where a block printed from Y = from must fit above the footer: each line
// counts twice, so a block that starts near the foot of the page never runs
// into it. A block longer than a page under a day's heading is split whatever
// is done; only its first two lines must fit.
double MonthReport::blockTestEnd(double from, const Block &block)
{
    m_printer.setFontSize(DateSize);
    m_printer.setFontBold(true);
    double pageTop = m_printer.textHeight(m_dayHeading);
    m_printer.setFontBold(false);
    m_printer.setFontSize(BlockSize);
    pageTop += m_printer.textHeight(QString());
    if (blockEnd(pageTop, block, qsizetype(block.size()), 1) > footerTop())
        return blockEnd(from, block, 2, 1);
    return blockEnd(from, block, qsizetype(block.size()), 2);
}

// A day's heading never ends a page: when it and the day's first block would
// reach the footer, the page ends before the heading. In the order they
// print: a blank line, the heading, a blank line, the block. True when the
// page was ended.
bool MonthReport::keepHeadingWithBlock(const QString &heading, const Block &first)
{
    m_printer.setFontSize(DateSize);
    m_printer.setFontBold(true);
    double end = m_printer.currentY();
    end += m_printer.textHeight(QString());
    end += m_printer.textHeight(heading);
    m_printer.setFontBold(false);
    m_printer.setFontSize(BlockSize);
    end += m_printer.textHeight(QString());
    if (blockTestEnd(end, first) < footerTop())
        return false;
    turnPage();
    return true;
}

// Ends the page with its footer; the next line starts a new page. A page
// that begins inside a day begins with its heading again.
void MonthReport::turnPage()
{
    m_printer.setFontSize(FooterSize);
    m_printer.setFontBold(false);
    m_printer.setFontUnderline(false);
    printPageFooter();
    if (m_dayHeading.isEmpty())
        return;
    m_printer.setFontSize(DateSize);
    m_printer.setFontBold(true);
    PrintLine(tr("%1 (continued)", "A day's heading again at the top of the next page")
                  .arg(m_dayHeading));
    m_printer.setFontBold(false);
    m_printer.setFontSize(BlockSize);
    PrintLine(QString());
}

// Leaves the footer's size set.
double MonthReport::footerTop()
{
    m_printer.setFontSize(FooterSize);
    return m_printer.scaleHeight() - m_printer.textHeight(pageFooterText());
}

QString MonthReport::pageFooterText() const
{
    return tr("Page %1").arg(m_printer.page());
}

// At the current font size, centred at the foot of the current page, also when
// the position is already below the footer's top.
void MonthReport::printPageFooter()
{
    const QString footer = pageFooterText();
    m_printer.setCurrentY(m_printer.scaleHeight() - m_printer.textHeight(footer));
    m_printer.setCurrentX((m_printer.scaleWidth() - m_printer.textWidth(footer)) / 2);
    m_printer.print(footer);
}
