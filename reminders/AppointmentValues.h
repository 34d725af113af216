#pragma once

#include <QString>

// The three values of one appointment, as the store holds them: what a change
// of the schedule tells its followers, and how a reminder names the appointment
// it is about. Two appointments with equal values are the same to a follower.
struct AppointmentValues {
    QString clientName;
    QString note;
    QString apptTime; // the time text, "mm/dd/yyyy hh:nn"

    friend bool operator==(const AppointmentValues &a, const AppointmentValues &b)
    {
        return a.clientName == b.clientName && a.note == b.note && a.apptTime == b.apptTime;
    }
    friend bool operator!=(const AppointmentValues &a, const AppointmentValues &b)
    {
        return !(a == b);
    }
};
