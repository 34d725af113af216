#include "QtPrinterDevice.h"

#include <QFile>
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

QtPrinterDevice::~QtPrinterDevice()
{
    if (m_painter.isActive())
        m_painter.end();
}

double QtPrinterDevice::ScaleWidth() const
{
    return m_printer->pageRect(QPrinter::Point).width() * PointTwips;
}

double QtPrinterDevice::ScaleHeight() const
{
    return m_printer->pageRect(QPrinter::Point).height() * PointTwips;
}

double QtPrinterDevice::TextWidth(const QString &text) const
{
    return toTwips(QFontMetricsF(m_font, m_printer).horizontalAdvance(text));
}

double QtPrinterDevice::TextHeight(const QString &) const
{
    return toTwips(QFontMetricsF(m_font, m_printer).lineSpacing());
}

void QtPrinterDevice::Print(const QString &text)
{
    if (!m_inDocument)
        startDocument();
    const double height = TextHeight(text);
    if (m_y + height > ScaleHeight() + BottomSlack) {
        if (m_painter.isActive() && !m_printer->newPage())
            fail(QStringLiteral("a new page could not be started"));
        ++m_page;
        m_y = 0;
    }
    if (m_painter.isActive() && !text.isEmpty()) {
        m_painter.setFont(m_font);
        const QFontMetricsF metrics(m_font, m_printer);
        m_painter.drawText(QPointF(toPixels(m_x), toPixels(m_y) + metrics.ascent()), text);
    }
    m_x = 0;
    m_y += height;
}

bool QtPrinterDevice::EndDoc()
{
    if (!m_inDocument)
        m_error.clear();
    else if (m_painter.isActive() &&
             (!m_painter.end() || m_printer->printerState() == QPrinter::Error))
        fail(QStringLiteral("the document could not be finished"));
    m_inDocument = false;
    m_x = 0;
    m_y = 0;
    m_page = 1;
    return m_error.isEmpty();
}

void QtPrinterDevice::startDocument()
{
    m_inDocument = true;
    m_error.clear();
    const QString file = m_printer->outputFileName();
    if (file.isEmpty()) {
        // Started without a file, Qt's PDF output fails but leaves the printer
        // marked active, so that no later choice of file could take effect.
        if (m_printer->outputFormat() == QPrinter::PdfFormat) {
            fail(QStringLiteral("no output file is chosen"));
            return;
        }
    } else {
        // The printer does not say why it cannot write a file; opening it here
        // does. It is about to be overwritten anyway.
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly)) {
            fail(probe.errorString());
            return;
        }
    }
    if (!m_painter.begin(m_printer))
        fail(QStringLiteral("the printer could not be started"));
}

void QtPrinterDevice::fail(const QString &reason)
{
    if (m_painter.isActive())
        m_painter.end();
    if (!m_error.isEmpty())
        return;
    const QString file = m_printer->outputFileName();
    if (!file.isEmpty())
        m_error = QStringLiteral("Cannot print to \"%1\": %2.").arg(file, reason);
    else if (!m_printer->printerName().isEmpty())
        m_error = QStringLiteral("Cannot print on the printer \"%1\": %2.")
                      .arg(m_printer->printerName(), reason);
    else
        m_error = QStringLiteral("Cannot print: no printer is installed or chosen.");
}

double QtPrinterDevice::toPixels(double twips) const
{
    return twips * m_printer->resolution() / 1440.0;
}

double QtPrinterDevice::toTwips(double pixels) const
{
    return pixels * 1440.0 / m_printer->resolution();
}
