#pragma once

#include <QLabel>

#include <array>

class Clock;
class DayButton;
class Module1;

// The month grid: 37 day buttons in week rows, the locale's first day of the
// week first, and the month label above them. Day d of the shown month sits on button d +
// lngDayOffset; a day that holds appointments is bold at 10 points and its tooltip counts them.
class MonthGrid
{
public:
    static constexpr int DayButtons = 37;

    MonthGrid(Module1 &m, const Clock &clock, const std::array<DayButton *, DayButtons> &cmdDay,
              QLabel *lblMonthYear);

    // Shows a month and marks its days from the store.
    void SetCalendar(qint32 lngMonth, qint32 lngYear);
    // Shows today's month and centres the month label in a client area this
    // wide (pixels); marks nothing.
    void InitCalendar(int clientWidth);
    // Every day button plain at 8 points with "0 appointment(s)".
    void clearDayMarks();
    // Marks the days of the shown month that hold appointments, from one walk
    // over the store.
    void markDays();

    // The day the keyboard is on: the grid's one Tab stop. It is today's at
    // start, follows the keys and the mouse, and keeps its number (cut to the
    // month's length) when the month changes.
    int focusDay() const { return m_focusDay; }
    void setFocusDay(int day);
    DayButton *dayButtonOf(int day) const;

private:
    void drawMonth(qint32 month, qint32 year);
    void setMark(int day, int count);
    void describe(int day, int count);

    Module1 &m;
    const Clock &m_clock;
    std::array<DayButton *, DayButtons> cmdDay;
    QLabel *lblMonthYear;
    int m_focusDay = 1;
    // The appointments marked on each day, by day number.
    std::array<int, 32> m_counts{};
};
