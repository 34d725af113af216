#pragma once

#include "AppointmentStore.h"

// The three values of one appointment: what a change of the schedule tells its
// followers, and how a reminder names the appointment it is about.
using AppointmentValues = Appointment;
