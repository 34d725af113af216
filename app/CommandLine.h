#pragma once

#include "ScheduleExport.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>

// What the words after the program's name ask for: the window with a
// schedule, or one command. Options count anywhere before "--"; the words
// that remain are joined with single spaces into the schedule's path, so
// "moxtrel My Plans.mxt" opens "My Plans.mxt".
struct CommandLine {
    enum Command { Window, Help, Version, List, Agenda, Export, Import, Print, Check, Sync };
    // What the program must build before it can parse the words: the window's
    // application, one without a display, or one with fonts for printing.
    enum Needs { NeedsWindow, NeedsNothing, NeedsFonts };

    Command command = Window;
    // The schedule file; for the window made absolute against the working
    // folder, or empty when none was given.
    QString file;
    int year = 0;   // --list and --print
    int month = 0;  // --list and --print
    int day = 0;    // --list of one day; 0 for the whole month
    int days = 1;   // --agenda: from now to this many days ahead
    QString output; // --export OUT ("-": standard output), --print's --output
    QString input;  // --import IN
    ScheduleExport::Format format = ScheduleExport::Format::Unknown;
    int minutes = 60;
    QDate until;          // invalid: one year after today
    QString server;       // --sync: the address to set and store
    QString user;         // --sync: the user name to set and store
    QString passwordFile; // --sync: the password's file, else the keyring's
    // --sync: for finding the calendar and for the sync; 0: the default
    std::chrono::seconds timeout{0};
    QString error;        // a usage error, for standard error; the program exits with 2
    QString usage;        // the help text

    // arguments[0] is the program.
    static CommandLine parse(const QStringList &arguments);
    // Judged from the words as the program received them, before Qt has
    // taken its own options out.
    static Needs needsOf(const QStringList &arguments);
};
