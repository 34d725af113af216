#pragma once

#include "Desktop.h"

#include <functional>

class CommonDialog;
class EditHistory;
class Module1;
struct Preferences;
class QWidget;

// File Import and File Export: iCalendar into the open schedule, the open
// schedule out as iCalendar or CSV, through the window's file dialog, with
// the hourglass while the work runs. An import is read on a thread of its own
// while the window shows its progress; Cancel, like a file that cannot be
// read, changes nothing. The summary and errors are shown in message boxes.
// An iCalendar export gives each event the appointment length of preferences.
class ScheduleExchange
{
public:
    // redraw shows the shown month again after appointments were added.
    ScheduleExchange(Module1 &m, EditHistory &history, QWidget *window, const Desktop &desktop,
                     CommonDialog &dialog, const Preferences &preferences,
                     std::function<void()> redraw);

    void fileImport();
    void fileExport();

private:
    Module1 &m;
    EditHistory &m_history;
    QWidget *m_window;
    Desktop m_desktop;
    CommonDialog &m_dialog;
    const Preferences &m_preferences;
    std::function<void()> m_redraw;
};
