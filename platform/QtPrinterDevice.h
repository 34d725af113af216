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
    static std::unique_ptr<PrinterDevice> ToPdf(const QString &path);

    void SetFontName(const QString &name) override { m_font.setFamily(name); }
    void SetFontSize(double points) override { m_font.setPointSizeF(points); }
    void SetFontBold(bool bold) override { m_font.setBold(bold); }
    void SetFontUnderline(bool underline) override { m_font.setUnderline(underline); }

    double CurrentX() const override { return m_x; }
    double CurrentY() const override { return m_y; }
    void SetCurrentX(double twips) override { m_x = twips; }
    void SetCurrentY(double twips) override { m_y = twips; }

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(const QString &text) const override;
    double TextHeight(const QString &text) const override;

    void Print(const QString &text) override;
    int Page() const override { return m_page; }
    bool EndDoc() override;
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
