#include "MonthReport.h"

#include "Calendar.h"
#include "DayListing.h"
#include "DisplayText.h"
#include "Module1.h"
#include "PrinterDevice.h"

namespace {

constexpr double LeftMargin = 400;
constexpr double TopMargin = 400;
constexpr double HeadingSize = 16;
constexpr double DateSize = 14;
constexpr double BlockSize = 12;
constexpr double FooterSize = 14;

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
    ResetPrintOrigin();
    m_printer.setFontName(QStringLiteral("Courier"));
    m_printer.setFontSize(HeadingSize);
    m_printer.setFontBold(true);
    m_printer.setFontUnderline(true);
    PrintLine(DisplayText::cut(m_scheduleName) + QStringLiteral(" for ") +
              Module1::GetMonthName(m_month) + QLatin1Char(' ') + QString::number(m_year).left(4));
    m_printer.setFontBold(false);
    m_printer.setFontUnderline(false);

    // One walk over the store for the whole month instead of one per day.
    const AppointmentStore &store = m_store;
    const std::vector<DayRows> days = listMonthAppointments(store, m_year, m_month);
    for (size_t day = 1; day < days.size(); ++day) {
        const DayRows &rows = days[day];
        if (rows.count() == 0)
            continue;
        m_printer.setFontSize(DateSize);
        m_printer.setFontBold(true);
        PrintLine(QString());
        PrintLine(Calendar::weekdayLongDate(m_year, m_month, int(day)));
        m_printer.setFontBold(false);
        m_printer.setFontSize(BlockSize);
        for (qsizetype row = 1; row <= rows.count(); ++row) {
            const qsizetype i = rows.storeIndex(row);
            const int minute = store.minuteOfDay(i);
            const QString note = DisplayText::cut(store.utf8(AppointmentStore::Note, i));
            PrintLine(QString());
            PrintAppointment(Calendar::timeOfDay(minute / 60, minute % 60),
                             QStringLiteral("Client Name: ") +
                                 DisplayText::cut(store.utf8(AppointmentStore::ClientName, i)),
                             note.isEmpty() ? QString() : QStringLiteral("Note: ") + note);
        }
        PrintLine(QString());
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
    // Each line counts twice, so a block that starts near the foot of the
    // page never runs into the footer.
    double blockEnd = m_printer.currentY();
    m_printer.setFontUnderline(true);
    blockEnd += 2 * m_printer.textHeight(timeText);
    m_printer.setFontUnderline(false);
    blockEnd += 2 * m_printer.textHeight(clientLine);
    if (!noteLine.isEmpty())
        blockEnd += 2 * m_printer.textHeight(noteLine);

    m_printer.setFontSize(FooterSize);
    const double footerTop = m_printer.scaleHeight() - m_printer.textHeight(pageFooterText());
    // The footer leaves the position at the foot of the page, so the
    // block's first line goes to a new page by itself.
    if (blockEnd >= footerTop)
        printPageFooter();

    m_printer.setFontSize(BlockSize);
    m_printer.setFontUnderline(true);
    PrintLine(timeText);
    m_printer.setFontUnderline(false);
    PrintLine(clientLine);
    if (!noteLine.isEmpty())
        PrintLine(noteLine);
}

bool MonthReport::FinishPrintout()
{
    m_printer.setFontSize(FooterSize);
    printPageFooter();
    return m_printer.endDoc();
}

QString MonthReport::pageFooterText() const
{
    return QStringLiteral("Page ") + QString::number(m_printer.page());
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
