#pragma once

#include "AppointmentValues.h"

#include <QDate>
#include <QString>

// One reminder as the desktop shows it, and what its "Open" action opens: the
// chooser of the appointment's day, with the appointment found again there by
// its values (its day position may have changed since).
struct ReminderNotice {
    QString appName;  // "Moxtrel"
    QString iconName; // the program's icon in the desktop's icon theme
    QString summary;  // "<time> <client name>", e.g. "9:30 AM Ann Smith"
    QString body;     // the note, cut as every shown value
    QDate day;
    AppointmentValues appointment;
};
