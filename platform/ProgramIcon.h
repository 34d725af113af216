#pragma once

#include <QIcon>

// The calendar-page icon that all the program's windows carry, in its
// 32 x 32 and 16 x 16 forms.
QIcon ProgramIcon();
