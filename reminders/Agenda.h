#pragma once

#include <QByteArray>

class AppointmentStore;
class QDateTime;

// The appointments from now until `days` days ahead, as the lines of --list
// ("YYYY-MM-DD HH:MM<tab>client name<tab>note", values as stored): in date and
// time order, equal times in store order. From the current minute on, on the
// wall clock of the schedule's zone (timeZone, empty: this computer's); one
// exactly `days` days ahead belongs to the next agenda. Reads the store once.
QByteArray agendaLines(const AppointmentStore &store, const QDateTime &now, int days = 1,
                       const QByteArray &timeZone = {});

// Appends the --list line of store entry i, which falls on a date.
void appendListLine(QByteArray &out, const AppointmentStore &store, qsizetype i);
