#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class Keyring;
class PrinterDevice;
class SettingsStore;
struct CommandLine;

// Gives the printer that --print writes its PDF file on. The commands link
// no widget library; Qt's printer, which needs one, is the program's to give.
using PdfPrinter = std::function<std::unique_ptr<PrinterDevice>(const QString &path)>;

// What the commands reach beyond their files; the program gives the real ones.
struct CommandPlatform {
    PdfPrinter pdfPrinter;             // --print
    SettingsStore *settings = nullptr; // --sync's stored settings
    Keyring *keyring = nullptr;        // --sync's passwords
    int syncMinutes = 60;              // how long an event --sync sends lasts
    int syncAlarmMinutes = 0;          // its display alarm's lead; 0: none
};

// Runs one command of the command line and prints what it has to say: its
// output on standard output, errors naming the file and the problem on
// standard error. Returns the exit status: 0 done, 1 a file or sync problem,
// 2 a usage error. A file that cannot be read changes nothing. now is when
// the agenda starts; repeats are read on from its date. Asked for the window,
// which needs a display, it says that none was found and returns 1.
int runCommand(const CommandLine &commandLine, const QDateTime &now,
               const CommandPlatform &platform = {});
