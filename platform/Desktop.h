#pragma once

class Clock;
class DialogPlatform;
class Keyring;
class MessageBoxes;
class PrinterDevice;
class ReminderClock;
class ReminderNotifier;
class SettingsStore;
class Shell;
class WindowSystem;

// The parts of the desktop the windows reach: the program passes the real
// ones, tests pass stand-ins that answer for the user.
struct Desktop {
    Clock *clock = nullptr;
    MessageBoxes *messages = nullptr;
    DialogPlatform *dialogs = nullptr; // file, print and print-setup dialogs
    PrinterDevice *printer = nullptr;  // where the month report is printed
    SettingsStore *settings = nullptr;
    Shell *shell = nullptr;
    WindowSystem *windows = nullptr; // whether windows can be placed; none: ask Qt
    Keyring *keyring = nullptr; // where sync keeps its passwords
    // The reminders' clock and where they are shown; without both, none.
    ReminderClock *reminderClock = nullptr;
    ReminderNotifier *notifier = nullptr;
};
