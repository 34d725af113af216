#pragma once

#include "SyncEngine.h"

#include <QDate>
#include <QString>

#include <chrono>

class Keyring;
class QNetworkAccessManager;
class QTextStream;
class SettingsStore;

// moxtrel --sync FILE [--server URL] [--user NAME] [--password-file PATH] [--timeout SECONDS]
struct SyncCommand {
    QString file;
    // Given: replaces the stored address, and the calendar is found again. A
    // user name and password in it are used for this run; only the address
    // without them is kept.
    QString server;
    QString user;         // given: replaces the stored user name
    QString passwordFile; // given: its first line is the password; else the keyring's.
                          // Refused when others may read it.
    // Finding the calendar and the sync end within this, else fail.
    std::chrono::milliseconds timeout = SyncOptions::DefaultTimeout;
    int minutes = 60;          // the length of an event made from an appointment
    int alarmMinutes = 0;      // a display alarm this long before an event made here; 0: none
    QDate until;               // repeats are read up to this day; invalid: a year from today
    int keyringWaitMs = 30000; // the keyring's time to answer, as long as a server's
};

// Syncs the schedule file with its stored settings, which --server and --user
// set and store first. Needs no display: it runs its own event loop until the
// sync ends, or fails when the keyring has not answered within keyringWaitMs. Prints the summary on
// out, or the failure on err, and returns the exit status: 0 synced, 1 failed. A failure leaves the
// schedule as it was or saved; nothing is lost.
int runSyncCommand(const SyncCommand &command, SettingsStore &settings, Keyring &keyring,
                   QTextStream &out, QTextStream &err, QNetworkAccessManager *network = nullptr);
