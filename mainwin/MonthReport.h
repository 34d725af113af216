#pragma once

#include <QString>

class Module1;
class PrinterDevice;

// The month report: the appointments of the shown month as a paged text
// report on a printer device, the heading first, then each day's appointments
// in day order, and "Page N" at the foot of pages. Reads Module1 and the store
// and changes nothing.
class MonthReport
{
public:
    MonthReport(const Module1 &m, PrinterDevice &printer);

    // Prints the month shown in the grid as one document. Returns empty text
    // on success, else the printer's account of what went wrong.
    QString PrintMonth();

    void ResetPrintOrigin();
    void PrintLine(const QString &text);
    // Puts the page footer first when the block might reach it. The note line
    // may be empty; it then takes no line.
    void PrintAppointment(const QString &timeText, const QString &clientLine,
                          const QString &noteLine);
    // Prints the last page's footer and ends the document; false on a printer fault.
    bool FinishPrintout();

private:
    QString PageFooterText() const;
    void PrintPageFooter();

    const Module1 &m;
    PrinterDevice &m_printer;
};
