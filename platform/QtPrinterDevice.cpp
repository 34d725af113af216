/*
 * Lays text out line by line on a QPrinter in twips and converts to printer pixels through the
 * printer's resolution. The first print starts the document, a line that would pass the page
 * bottom starts a new page, and endDoc closes the document and reports the first failure. While a
 * printout to a file runs, the printer writes to PrintToFile's pipe path and is pointed back at
 * the chosen file at the end, and PrintToFile is told whether the document printed without error.
 */
#include "QtPrinterDevice.h"

#include "PrintToFile.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPrinter>

namespace {

// Twips per point.
constexpr double PointTwips = 20;
// Heights measured on the printer are not whole twips, so a line placed to end
// exactly at the bottom of the page may add up a hair beyond it.
constexpr double BottomSlack = 0.01;

} // namespace

QtPrinterDevice::QtPrinterDevice(QPrinter *printer)
    : m_printer(printer)
{}

std::unique_ptr<PrinterDevice> QtPrinterDevice::toPdf(const QString &path)
{
    // The printer is made first and moved into m_ownPrinter only after the device holds its
    // pointer; m_ownPrinter is declared first, so it is destroyed after the painter that uses it.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    auto device = std::make_unique<QtPrinterDevice>(printer.get());
    device->m_ownPrinter = std::move(printer);
    return device;
}

QtPrinterDevice::~QtPrinterDevice()
{
    // The painter is ended before the output name is restored, so a shared printer names the
    // chosen file again rather than the pipe.
    if (m_painter.isActive())
        m_painter.end();
    m_toFile.reset();
    if (!m_outputFile.isEmpty())
        m_printer->setOutputFileName(m_outputFile);
}

void QtPrinterDevice::setDocName(const QString &name)
{
    m_printer->setDocName(name);
}

double QtPrinterDevice::scaleWidth() const
{
    // Printable width in points, 20 twips each: 576 pt (8 in) gives 11520 twips.
    return m_printer->pageRect(QPrinter::Point).width() * PointTwips;
}

double QtPrinterDevice::scaleHeight() const
{
    return m_printer->pageRect(QPrinter::Point).height() * PointTwips;
}

double QtPrinterDevice::textWidth(const QString &text) const
{
    // Measured in printer pixels with the printer's own metrics, then turned back into twips.
    return toTwips(QFontMetricsF(m_font, m_printer).horizontalAdvance(text));
}

double QtPrinterDevice::textHeight(const QString &) const
{
    // Every line is one line spacing high, whatever its text.
    return toTwips(QFontMetricsF(m_font, m_printer).lineSpacing());
}

void QtPrinterDevice::print(const QString &text)
{
    // The document starts lazily, on the first line printed.
    if (!m_inDocument)
        startDocument();
    const double height = textHeight(text);
    // After a failure the painter is inactive, so pages and positions still advance but nothing is
    // drawn.
    if (m_y + height > scaleHeight() + BottomSlack) {
        if (m_painter.isActive() && !m_printer->newPage())
            fail(QCoreApplication::translate("Printer", "a new page could not be started"));
        ++m_page;
        m_y = 0;
    }
    if (m_painter.isActive() && !text.isEmpty()) {
        m_painter.setFont(m_font);
        const QFontMetricsF metrics(m_font, m_printer);
        // drawText places the baseline, so the ascent is added to put the line's top at m_y.
        m_painter.drawText(QPointF(toPixels(m_x), toPixels(m_y) + metrics.ascent()), text);
    }
    // Each print is a whole line: back to the left edge, down by the line's height.
    m_x = 0;
    m_y += height;
}

bool QtPrinterDevice::endDoc()
{
    // Without a document there is nothing to finish, and true is returned; an earlier failure's
    // message is kept by fail.
    if (!m_inDocument)
        m_error.clear();
    else if (m_painter.isActive() &&
             (!m_painter.end() || m_printer->printerState() == QPrinter::Error))
        fail(QCoreApplication::translate("Printer", "the document could not be finished"));
    // Runs after the painter has ended, so the printer has closed its output before the file is
    // replaced.
    endFile();
    m_inDocument = false;
    m_x = 0;
    m_y = 0;
    m_page = 1;
    return m_error.isEmpty();
}

void QtPrinterDevice::startDocument()
{
    m_inDocument = true;
    // Each document reports only its own failures.
    m_error.clear();
    const QString file = m_printer->outputFileName();
    // Without a file, a native printer still goes on to begin.
    if (file.isEmpty()) {
        // Started without a file, Qt's PDF output fails but leaves the printer
        // marked active, so that no later choice of file could take effect.
        if (m_printer->outputFormat() == QPrinter::PdfFormat) {
            fail(QCoreApplication::translate("Printer", "no output file is chosen"));
            return;
        }
    } else {
        // Printed beside the file, which is replaced only by a whole printout.
        m_outputFile = file;
        m_toFile = std::make_unique<PrintToFile>(file);
        if (const QString error = m_toFile->start(); !error.isEmpty()) {
            fail(error);
            return;
        }
        // The printer writes into the pipe; the chosen file stays untouched until the end.
        m_printer->setOutputFileName(m_toFile->pipePath());
    }
    if (!m_painter.begin(m_printer))
        fail(QCoreApplication::translate("Printer", "the printer could not be started"));
}

// Once the printer has closed its output: the file is replaced when the
// document printed, and the printer names the chosen file again.
void QtPrinterDevice::endFile()
{
    if (m_outputFile.isEmpty())
        return;
    // m_outputFile is cleared here, so the destructor does not restore the name a second time.
    const QString file = std::exchange(m_outputFile, QString());
    m_printer->setOutputFileName(file);
    // PrintToFile's own error is reported only when the document had none.
    const QString error = m_toFile ? m_toFile->finish(m_error.isEmpty()) : QString();
    m_toFile.reset();
    if (!error.isEmpty() && m_error.isEmpty())
        m_error =
            QCoreApplication::translate("Printer", "Cannot print to \"%1\": %2.").arg(file, error);
}

void QtPrinterDevice::fail(const QString &reason)
{
    // Ending the painter stops every later draw in this document.
    if (m_painter.isActive())
        m_painter.end();
    // Only the first reason is kept.
    if (!m_error.isEmpty())
        return;
    // The chosen file is named in preference to the pipe path the printer holds.
    const QString file = m_outputFile.isEmpty() ? m_printer->outputFileName() : m_outputFile;
    if (!file.isEmpty())
        m_error =
            QCoreApplication::translate("Printer", "Cannot print to \"%1\": %2.").arg(file, reason);
    else if (!m_printer->printerName().isEmpty())
        m_error = QCoreApplication::translate("Printer", "Cannot print on the printer \"%1\": %2.")
                      .arg(m_printer->printerName(), reason);
    else
        m_error = QCoreApplication::translate("Printer",
                                              "Cannot print: no printer is installed or chosen.");
}

double QtPrinterDevice::toPixels(double twips) const
{
    // At 1200 dpi, 720 twips (half an inch) give 600 pixels.
    return twips * m_printer->resolution() / 1440.0;
}

double QtPrinterDevice::toTwips(double pixels) const
{
    return pixels * 1440.0 / m_printer->resolution();
}
