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

QString MonthReport::PrintMonth()
{
    ResetPrintOrigin();
    m_printer.SetFontName(QStringLiteral("Courier"));
    m_printer.SetFontSize(HeadingSize);
    m_printer.SetFontBold(true);
    m_printer.SetFontUnderline(true);
    PrintLine(DisplayText::Cut(m_scheduleName) + QStringLiteral(" for ") +
              Module1::GetMonthName(m_month) + QLatin1Char(' ') + QString::number(m_year).left(4));
    m_printer.SetFontBold(false);
    m_printer.SetFontUnderline(false);

    // One walk over the store for the whole month instead of one per day.
    const AppointmentStore &store = m_store;
    const std::vector<DayRows> days = ListMonthAppointments(store, m_year, m_month);
    for (size_t day = 1; day < days.size(); ++day) {
        const DayRows &rows = days[day];
        if (rows.count() == 0)
            continue;
        m_printer.SetFontSize(DateSize);
        m_printer.SetFontBold(true);
        PrintLine(QString());
        PrintLine(Calendar::WeekdayLongDate(m_year, m_month, int(day)));
        m_printer.SetFontBold(false);
        m_printer.SetFontSize(BlockSize);
        for (qsizetype row = 1; row <= rows.count(); ++row) {
            const qsizetype i = rows.storeIndex(row);
            const int minute = store.minuteOfDay(i);
            const QString note = DisplayText::Cut(store.utf8(AppointmentStore::Note, i));
            PrintLine(QString());
            PrintAppointment(Calendar::TimeOfDay(minute / 60, minute % 60),
                             QStringLiteral("Client Name: ") +
                                 DisplayText::Cut(store.utf8(AppointmentStore::ClientName, i)),
                             note.isEmpty() ? QString() : QStringLiteral("Note: ") + note);
        }
        PrintLine(QString());
    }
    return FinishPrintout() ? QString() : m_printer.errorString();
}

void MonthReport::ResetPrintOrigin()
{
    m_printer.SetCurrentX(LeftMargin);
    m_printer.SetCurrentY(TopMargin);
}

void MonthReport::PrintLine(const QString &text)
{
    m_printer.SetCurrentX(LeftMargin);
    m_printer.Print(text);
}

void MonthReport::PrintAppointment(const QString &timeText, const QString &clientLine,
                                   const QString &noteLine)
{
    // Each line counts twice, so a block that starts near the foot of the
    // page never runs into the footer.
    double blockEnd = m_printer.CurrentY();
    m_printer.SetFontUnderline(true);
    blockEnd += 2 * m_printer.TextHeight(timeText);
    m_printer.SetFontUnderline(false);
    blockEnd += 2 * m_printer.TextHeight(clientLine);
    if (!noteLine.isEmpty())
        blockEnd += 2 * m_printer.TextHeight(noteLine);

    m_printer.SetFontSize(FooterSize);
    const double footerTop = m_printer.ScaleHeight() - m_printer.TextHeight(PageFooterText());
    // The footer leaves the position at the foot of the page, so the
    // block's first line goes to a new page by itself.
    if (blockEnd >= footerTop)
        PrintPageFooter();

    m_printer.SetFontSize(BlockSize);
    m_printer.SetFontUnderline(true);
    PrintLine(timeText);
    m_printer.SetFontUnderline(false);
    PrintLine(clientLine);
    if (!noteLine.isEmpty())
        PrintLine(noteLine);
}

bool MonthReport::FinishPrintout()
{
    m_printer.SetFontSize(FooterSize);
    PrintPageFooter();
    return m_printer.EndDoc();
}

QString MonthReport::PageFooterText() const
{
    return QStringLiteral("Page ") + QString::number(m_printer.Page());
}

// At the current font size, centred at the foot of the current page, also when
// the position is already below the footer's top.
void MonthReport::PrintPageFooter()
{
    const QString footer = PageFooterText();
    m_printer.SetCurrentY(m_printer.ScaleHeight() - m_printer.TextHeight(footer));
    m_printer.SetCurrentX((m_printer.ScaleWidth() - m_printer.TextWidth(footer)) / 2);
    m_printer.Print(footer);
}
