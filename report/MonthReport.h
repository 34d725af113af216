#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

class AppointmentStore;
class PrinterDevice;

// The month report: the appointments of a month as a paged text report on a
// printer device, the heading with the schedule's name first, then each day's
// appointments in day order, and "Page N" at the foot of pages. A day's
// heading stays with its first appointment, a page that begins inside a day
// repeats its heading with " (continued)", and a client name or note wider
// than the line goes on in further lines. Reads the store and changes nothing.
class MonthReport
{
    Q_DECLARE_TR_FUNCTIONS(MonthReport)

public:
    MonthReport(const QString &scheduleName, const AppointmentStore &store, int year, int month,
                PrinterDevice &printer);

    // Prints the month as one document, "Moxtrel - <schedule name>". Returns
    // empty text on success, else the printer's account of what went wrong.
    [[nodiscard]] QString printMonth();

    void ResetPrintOrigin();
    void PrintLine(const QString &text);
    // Puts the page footer first when the block might reach it. The note line
    // may be empty; it then takes no line.
    void PrintAppointment(const QString &timeText, const QString &clientLine,
                          const QString &noteLine);
    // Prints the last page's footer and ends the document; false on a printer fault.
    bool FinishPrintout();

private:
    // One printed line of an appointment block, at size 12.
    struct BlockLine {
        QString text;
        double x;
        bool underline;
    };
    using Block = std::vector<BlockLine>;

    Block blockOf(const QString &timeText, const QString &clientLine, const QString &noteLine);
    void addWrapped(Block &block, const QString &line);
    double blockEnd(double from, const Block &block, qsizetype lines, int times);
    double blockTestEnd(double from, const Block &block);
    void printAppointment(const Block &block);
    bool keepHeadingWithBlock(const QString &heading, const Block &first);
    void turnPage();
    double footerTop();
    QString pageFooterText() const;
    void printPageFooter();

    const QString &m_scheduleName;
    const AppointmentStore &m_store;
    int m_year;
    int m_month;
    PrinterDevice &m_printer;
    QString m_dayHeading; // the date line of the day being printed
};
