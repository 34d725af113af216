#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The calendar-page icon that all the program's windows carry, and the page with a small
// calendar that stands for a schedule file on the desktop. The SVG files are their
// scalable forms; the images are drawn from them (below 32 pixels the program icon has a
// form of its own with fewer, larger days).
inline const QString ProgramIconFile = QStringLiteral(":/images/moxtrel.svg");
inline const QString DocumentIconFile = QStringLiteral(":/images/document.svg");

QIcon programIcon();
QImage programIconImage(int pixels);
QImage documentIconImage(int pixels);
