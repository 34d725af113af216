#pragma once

#include <QString>

class SettingsStore;

// How one schedule file syncs, kept in the program's settings under the file's
// absolute path. The password is not here: it is in the keyring.
struct SyncSettings {
    QString server; // the address the user gave: a server's or a calendar's
    QString user;
    QString calendar;     // the calendar's own URL, found from the address
    QString calendarName; // its display name

    bool isSetUp() const { return !calendar.isEmpty(); }

    // A calendar kept on another server than the address's counts as not found.
    static SyncSettings load(SettingsStore &store, const QString &schedulePath);
    // Empty text when saved, else what went wrong, naming the settings file.
    // Addresses are kept without a user name and password in them.
    [[nodiscard]] QString save(SettingsStore &store, const QString &schedulePath) const;

    // The address without "user:password@"; unchanged when it has none.
    static QString withoutUserInfo(const QString &address);
};
