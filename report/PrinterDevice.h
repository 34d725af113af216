#pragma once

#include <QString>

// The printer as the month report sees it: a page in twips (1440 to the inch)
// from the top-left of the printable area, a current position and font, and
// lines of text. A document starts with the first line printed after the last
// EndDoc; a line that would pass the bottom of the page goes to a new page.
class PrinterDevice
{
public:
    virtual ~PrinterDevice() = default;

    // The document's name, as a print queue shows it; set before its first line.
    virtual void setDocName(const QString &name) = 0;

    // Font settings take effect for the next text measured or printed and stay
    // in force, also across pages and documents.
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontUnderline(bool underline) = 0;

    // Where the next printed line starts.
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double twips) = 0;
    virtual void setCurrentY(double twips) = 0;

    // Size of the printable area.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;

    // Size of one line of text in the current font; the height is how far
    // printing it moves Y down.
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight(const QString &text) const = 0;

    // Prints one line at the current position, then X is 0 and Y is one line
    // lower. Empty text is a blank line. A line that would pass the bottom of
    // the page is printed at the top of a new page instead.
    virtual void print(const QString &text) = 0;

    // Number of the current page, 1 for the first page of a document.
    virtual int page() const = 0;

    // Sends the document to the printer. False when the document could not be
    // printed; errorString() then names the printer or file and the reason.
    virtual bool endDoc() = 0;
    virtual QString errorString() const = 0;
};
