#pragma once

#include "AppointmentStore.h"

#include <QString>

#include <functional>

// Generated schedules for the benchmarks: appointments spread over 25 years,
// about 5,000 distinct clients and a few kinds of note, in no date order.
namespace BenchData {

// Path of a schedule file with n appointments, written once per run.
QString schedulePath(qsizetype n);
qint64 fileSize(qsizetype n);
// A store of n appointments, built once per run and shared.
const AppointmentStore &store(qsizetype n);

// Median wall time in seconds of runs of f, after one warm-up run; before,
// when given, runs untimed ahead of each.
double medianSeconds(int runs, const std::function<void()> &f,
                     const std::function<void()> &before = {});

// Resident memory of this process, and its peak since the last reset, in bytes.
qint64 residentBytes();
qint64 peakResidentBytes();
void resetPeakResident();

} // namespace BenchData

// Ratio lines each benchmark area prints after the timed runs; they use the
// same open time, measured once by the model's area.
namespace BenchRatios {
double openSeconds();
void printModel();
// The child run of worst_rss_vs_file: opens the file and prints its peak memory.
int printPeakOfOpening(const char *path);
void printCalendar();
void printEditor();
void printFind();
void printReport();
void printExchange();
// Peak memory of importing iCalendar files made to cost much for their size,
// each over the file's size; and the child run that imports one.
void printICalendarPeaks();
int printPeakOfImport(const char *path);
void printReminders();
void printUnsaved();
} // namespace BenchRatios
