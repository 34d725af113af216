#pragma once

#include "AppointmentStore.h"

#include <QStringList>

// Appointments written as one text each, "time text|client name|note", so
// that a test's stores and lists compare readably.
AppointmentStore storeOf(const QStringList &rows);
QStringList rowsOf(const AppointmentStore &store);
