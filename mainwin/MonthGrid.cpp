/*
 * Lays out a month on the day buttons and marks the days that hold appointments. drawMonth resets
 * every button and stores the shown month, year and day offset in Module1; dayButtonOf,
 * setFocusDay and describe all read them, so drawMonth must run first. SetCalendar then clears the
 * marks and marks the month again from the store. setMark adds to the per-day totals in m_counts,
 * which clearDayMarks sets to zero, and each total feeds both the tooltip and the accessible name.
 */
#include "MonthGrid.h"

#include "Calendar.h"
#include "Clock.h"
#include "DayButton.h"
#include "DayListing.h"
#include "Module1.h"

#include <QCoreApplication>

namespace {

void setDayFont(QWidget *button, int pointSize, bool bold)
{
    QFont font = button->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    button->setFont(font);
}

QString countTooltip(int count)
{
    return QCoreApplication::translate("MonthGrid", "%n appointment(s)",
                                       "The tooltip of a day button", count);
}

} // namespace

MonthGrid::MonthGrid(Module1 &m, const Clock &clock,
                     const std::array<DayButton *, DayButtons> &cmdDay, QLabel *lblMonthYear)
    : m(m)
    , m_clock(clock)
    , cmdDay(cmdDay)
    , lblMonthYear(lblMonthYear)
{}

void MonthGrid::drawMonth(qint32 month, qint32 year)
{
    // These are set before anything else, because setFocusDay at the end clamps to this month's
    // length.
    m.lngCurMonth = month;
    m.lngCurYear = year;
    for (DayButton *button : cmdDay) {
        button->setText(QString());
        setDayFont(button, button->font().pointSize(), false);
        button->setBackColor(m.lngDayColor);
        button->hide();
    }
    const int days = Calendar::daysInMonth(year, month);
    // The first of the month sits in the column of its weekday, counted from
    // the locale's first day of the week.
    m.lngDayOffset = Calendar::firstColumn(year, month) - 1;
    const QDate today = m_clock.today();
    for (int d = 1; d <= days; ++d) {
        DayButton *button = cmdDay[size_t(d + m.lngDayOffset)];
        button->setText(QString::number(d));
        button->show();
        // Today is coloured only when the shown month and year are today's.
        if (d == today.day() && month == today.month() && year == today.year())
            button->setBackColor(m.lngTodayColor);
    }
    lblMonthYear->setText(Calendar::monthTitle(year, month));
    // The label keeps its left edge and grows or shrinks to the right.
    lblMonthYear->adjustSize();
    // The Tab stop moves to the button that now shows the focus day.
    setFocusDay(m_focusDay);
}

DayButton *MonthGrid::dayButtonOf(int day) const
{
    return cmdDay[size_t(day + m.lngDayOffset)];
}

void MonthGrid::setFocusDay(int day)
{
    // A focus day of 31 becomes 28 when a 28-day February is shown.
    m_focusDay = qBound(1, day, Calendar::daysInMonth(m.lngCurYear, m.lngCurMonth));
    // Tab stops at one day only; the arrow keys move within the grid.
    for (DayButton *button : cmdDay)
        button->setFocusPolicy(Qt::ClickFocus);
    // Only this button is reached with Tab; all the others take focus only on a click.
    dayButtonOf(m_focusDay)->setFocusPolicy(Qt::StrongFocus);
}

void MonthGrid::SetCalendar(qint32 lngMonth, qint32 lngYear)
{
    drawMonth(lngMonth, lngYear);
    clearDayMarks();
    markDays();
}

void MonthGrid::InitCalendar(int clientWidth)
{
    const QDate today = m_clock.today();
    m_focusDay = today.day();
    drawMonth(today.month(), today.year());
    // The label's width comes from the adjustSize call in drawMonth, so the label is centred on
    // its new text.
    lblMonthYear->move((clientWidth - lblMonthYear->width()) / 2, lblMonthYear->y());
}

void MonthGrid::clearDayMarks()
{
    for (DayButton *button : cmdDay) {
        setDayFont(button, 8, false);
        button->setToolTip(countTooltip(0));
    }
    // Every total starts again from zero, because setMark adds to what is already there.
    m_counts.fill(0);
    // describe skips days past the shown month's length, so looping to 31 covers a month of any
    // length.
    for (int d = 1; d <= 31; ++d)
        describe(d, 0);
}

void MonthGrid::markDays()
{
    const std::array<int, 32> counts =
        countMonthAppointments(m.appointments, m.lngCurYear, m.lngCurMonth);
    // Day numbers index the counts directly, from 1 to 31, and days with no appointments keep the
    // plain look from clearDayMarks.
    for (int d = 1; d <= 31; ++d) {
        if (counts[size_t(d)] > 0)
            setMark(d, counts[size_t(d)]);
    }
}

void MonthGrid::setMark(int day, int count)
{
    DayButton *button = dayButtonOf(day);
    setDayFont(button, 10, true);
    // Add to what the day already counts.
    int &total = m_counts[size_t(day)];
    // Totals add up: setMark(5, 2) and then setMark(5, 1) give a tooltip for 3 appointments.
    total += count;
    button->setToolTip(countTooltip(total));
    describe(day, total);
}

// For screen readers: the full date, whether it is today, and the count.
void MonthGrid::describe(int day, int count)
{
    const int index = day + m.lngDayOffset;
    // This stops the code before it indexes outside the 37 buttons or names a day the month does
    // not have.
    if (index < 0 || index >= DayButtons ||
        day > Calendar::daysInMonth(m.lngCurYear, m.lngCurMonth))
        return;
    QString name = Calendar::weekdayLongDate(m.lngCurYear, m.lngCurMonth, day);
    if (QDate(m.lngCurYear, m.lngCurMonth, day) == m_clock.today())
        name += QCoreApplication::translate("MonthGrid", ", today");
    // English says "1 appointment" but "0 appointments".
    name += count == 1
                ? QCoreApplication::translate("MonthGrid", ", 1 appointment")
                : QCoreApplication::translate("MonthGrid", ", %n appointments", nullptr, count);
    cmdDay[size_t(index)]->setAccessibleName(name);
}
