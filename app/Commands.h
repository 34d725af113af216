#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class PrinterDevice;
struct CommandLine;

// Gives the printer that --print writes its PDF file on. The commands link
// no widget library; Qt's printer, which needs one, is the program's to give.
using PdfPrinter = std::function<std::unique_ptr<PrinterDevice>(const QString &path)>;

// Runs one command of the command line and prints what it has to say: its
// output on standard output, errors naming the file and the problem on
// standard error. Returns the exit status: 0 done, 1 a file problem, 2 a
// usage error. A file that cannot be read changes nothing. today is the date
// repeats are read on from. Asked for the window, which needs a display, it
// says that none was found and returns 1.
int runCommand(const CommandLine &commandLine, QDate today, const PdfPrinter &pdfPrinter = {});
