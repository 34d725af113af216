#pragma once

#include <QString>

// Every value of a schedule stands on one line of its file, so text the user
// types or pastes has its line breaks (CR LF, CR, LF, U+2028, U+2029) turned
// into one space each.
QString singleLine(QString text);
