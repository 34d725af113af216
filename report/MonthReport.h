#pragma once

#include <QString>

class AppointmentStore;
class PrinterDevice;

// The month report: the appointments of a month as a paged text report on a
// printer device, the heading with the schedule's name first, then each day's
// appointments in day order, and "Page N" at the foot of pages. Reads the
// store and changes nothing.
class MonthReport
{
public:
    MonthReport(const QString &scheduleName, const AppointmentStore &store, int year, int month,
                PrinterDevice &printer);

    // Prints the month as one document. Returns empty text on success, else
    // the printer's account of what went wrong.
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
    QString pageFooterText() const;
    void printPageFooter();

    const QString &m_scheduleName;
    const AppointmentStore &m_store;
    int m_year;
    int m_month;
    PrinterDevice &m_printer;
};
