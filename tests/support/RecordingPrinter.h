#pragma once

#include "PrinterDevice.h"

#include <QList>

// One line as the recording printer received it.
struct PrintedLine {
    int page = 1;
    double x = 0;
    double y = 0;
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool underline = false;
};

// A printer for tests: keeps every printed line with its place and font, on a
// page size the test chooses. Text measures exactly: each character is
// 0.6 em wide and a line is 1.2 em high (size 12: 144 and 288 twips), whatever
// the font name, bold or underline.
class RecordingPrinter : public PrinterDevice
{
public:
    // A letter page with quarter-inch margins unless the test says otherwise.
    explicit RecordingPrinter(double pageWidth = 11520, double pageHeight = 15120);

    void setDocName(const QString &name) override { docName = name; }
    void setFontName(const QString &name) override { m_fontName = name; }
    void setFontSize(double points) override { m_fontSize = points; }
    void setFontBold(bool bold) override { m_bold = bold; }
    void setFontUnderline(bool underline) override { m_underline = underline; }

    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double twips) override { m_x = twips; }
    void setCurrentY(double twips) override { m_y = twips; }

    double scaleWidth() const override { return m_landscape ? m_pageHeight : m_pageWidth; }
    double scaleHeight() const override { return m_landscape ? m_pageWidth : m_pageHeight; }
    double textWidth(const QString &text) const override;
    double textHeight(const QString &text) const override;

    void print(const QString &text) override;
    int page() const override { return m_page; }
    bool endDoc() override;
    QString errorString() const override { return m_error; }

    // Makes every later EndDoc fail with this text.
    void failWith(const QString &error) { m_failure = error; }
    // Turns the page as Landscape in the print dialogs turns the real
    // printer's: its width and height change places.
    void setLandscape(bool landscape) { m_landscape = landscape; }

    QList<PrintedLine> lines;
    QString docName;
    int documentsEnded = 0;

private:
    double m_pageWidth;
    double m_pageHeight;
    bool m_landscape = false;
    QString m_fontName;
    double m_fontSize = 0;
    bool m_bold = false;
    bool m_underline = false;
    double m_x = 0;
    double m_y = 0;
    int m_page = 1;
    QString m_failure;
    QString m_error;
};
