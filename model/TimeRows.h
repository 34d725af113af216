#pragma once

#include <QString>

#include <vector>

// The rows of the editor's hour and minute lists: each row's text and the
// hour or minute it stands for, in the order listed. With the hours 6 to 16
// and a step of 15 they are the editor's fixed rows "6 AM" ... "4 PM" and
// "00", "15", "30", "45".
struct TimeRow {
    QString text;
    int value = 0;

    friend bool operator==(const TimeRow &a, const TimeRow &b)
    {
        return a.text == b.text && a.value == b.value;
    }
};

namespace TimeRows {

// One row per hour from fromHour to toHour, both included, written as
// Calendar::hourText writes them ("12 AM", "9 AM", "12 PM", "4 PM"). Hours
// are taken within 0 to 23; none when fromHour comes after toHour.
std::vector<TimeRow> hourRows(int fromHour, int toHour);

// A minute in two digits: "00", "05", "45".
QString minuteText(int minute);

// The minutes 0, step, 2 * step ... below 60, in two digits ("00", "05").
// A step below 1 gives the one row "00".
std::vector<TimeRow> minuteRows(int step);

} // namespace TimeRows
