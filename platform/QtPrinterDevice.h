#pragma once

#include "PrinterDevice.h"

#include <QFont>
#include <QPainter>

#include <memory>

class PrintToFile;
class QPrinter;

// Prints on a QPrinter that the program owns and the print dialogs configure,
// so the printer or file, copies and page settings chosen there are used.
// Text is measured on the printer, not on the screen. A printer fault ends the
// document quietly and is reported by EndDoc. A printout to a file replaces
// the file only when the whole document reached it (PrintToFile).
class QtPrinterDevice : public PrinterDevice
{
public:
    explicit QtPrinterDevice(QPrinter *printer);
    ~QtPrinterDevice() override;

    // A device with a printer of its own that writes a PDF file at path.
    static std::unique_ptr<PrinterDevice> toPdf(const QString &path);

    void setDocName(const QString &name) override;
    void setFontName(const QString &name) override { m_font.setFamily(name); }
    void setFontSize(double points) override { m_font.setPointSizeF(points); }
    void setFontBold(bool bold) override { m_font.setBold(bold); }
    void setFontUnderline(bool underline) override { m_font.setUnderline(underline); }

    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double twips) override { m_x = twips; }
    void setCurrentY(double twips) override { m_y = twips; }

    double scaleWidth() const override;
    double scaleHeight() const override;
    double textWidth(const QString &text) const override;
    double textHeight(const QString &text) const override;

    void print(const QString &text) override;
    int page() const override { return m_page; }
    bool endDoc() override;
    QString errorString() const override { return m_error; }

private:
    void startDocument();
    void endFile();
    void fail(const QString &reason);
    double toPixels(double twips) const;
    double toTwips(double pixels) const;

    std::unique_ptr<QPrinter> m_ownPrinter; // outlives everything that uses it
    QPrinter *m_printer;
    QPainter m_painter;
    QFont m_font;
    double m_x = 0;
    double m_y = 0;
    int m_page = 1;
    bool m_inDocument = false;
    QString m_error;
    QString m_outputFile; // the chosen file while a printout to it runs
    std::unique_ptr<PrintToFile> m_toFile;
};
