#pragma once

#include <array>

// The user's preferences: the hours and minutes the editor offers, the length
// of every appointment (for the double-booking check, reminders, the export
// and sync), how long before an appointment its reminder comes, and the two
// questions a practice may turn off. The defaults are the program's behaviour
// before there were any.
struct Preferences {
    static constexpr int MinLength = 5;
    static constexpr int MaxLength = 480;
    // The minute steps offered, the default first.
    static constexpr std::array<int, 3> MinuteSteps{15, 10, 5};
    // The reminder lead times offered, in minutes before; 0 is never.
    static constexpr std::array<int, 6> LeadChoices{0, 5, 10, 15, 30, 60};

    int fromHour = 6; // the first hour the editor lists, 0 to 23
    int toHour = 16;  // the last one, fromHour to 23
    int minuteStep = 15;
    int appointmentLength = 60; // minutes, MinLength to MaxLength
    int reminderLead = 15;      // one of LeadChoices
    // OK asks before booking over another appointment.
    bool warnDoubleBookings = true;
    // OK and Delete on an appointment of a series ask whether its later ones
    // change or go too; off, OK stores at once and Delete asks Yes or No.
    bool askLaterAppointments = true;

    // Whether every value lies in its range and fromHour is not after toHour.
    bool isValid() const;

    friend bool operator==(const Preferences &a, const Preferences &b)
    {
        return a.fromHour == b.fromHour && a.toHour == b.toHour && a.minuteStep == b.minuteStep &&
               a.appointmentLength == b.appointmentLength && a.reminderLead == b.reminderLead &&
               a.warnDoubleBookings == b.warnDoubleBookings &&
               a.askLaterAppointments == b.askLaterAppointments;
    }
    friend bool operator!=(const Preferences &a, const Preferences &b) { return !(a == b); }
};
