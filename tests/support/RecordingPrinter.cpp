/*
 * Measures text from the font size alone and records each printed line below the last. A new page
 * starts when a line would pass the bottom.
 */
#include "RecordingPrinter.h"

RecordingPrinter::RecordingPrinter(double pageWidth, double pageHeight)
    : m_pageWidth(pageWidth)
    , m_pageHeight(pageHeight)
{}

double RecordingPrinter::textWidth(const QString &text) const
{
    // At size 12, "Hello" is 5 × 12 × 12 = 720 twips wide.
    return text.size() * m_fontSize * 12;
}

double RecordingPrinter::textHeight(const QString &) const
{
    return m_fontSize * 24;
}

void RecordingPrinter::print(const QString &text)
{
    const double height = textHeight(text);
    if (m_y + height > scaleHeight()) {
        ++m_page;
        m_y = 0;
    }
    lines.append({m_page, m_x, m_y, text, m_fontName, m_fontSize, m_bold, m_underline});
    m_x = 0;
    m_y += height;
}

bool RecordingPrinter::endDoc()
{
    ++documentsEnded;
    m_x = 0;
    m_y = 0;
    // The next document starts at the top of page 1; lines already recorded are kept.
    m_page = 1;
    m_error = m_failure;
    return m_error.isEmpty();
}
