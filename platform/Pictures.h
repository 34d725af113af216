#pragma once

#include <QIcon>
#include <QImage>
#include <QPalette>

class QAbstractButton;

// The pictures on the main window's buttons, drawn from vector forms at 1x, 2x and 3x so
// that they stay sharp at any screen scale. "new", "open", "save" and "print" come from
// the SVG files in resources/; "left", "right" and "help" are drawn in the palette's button
// text colour, so that they stand out on light and dark colour schemes alike.
namespace Pictures {

QIcon picture(const QString &name, const QPalette &palette);

// Gives the button the picture, and draws it again whenever the button's palette changes
// (the desktop switched its colour scheme).
void setButtonPicture(QAbstractButton *button, const QString &name);

// An SVG file drawn to fill an image of the given size.
QImage renderSvg(const QString &file, QSize pixels);

} // namespace Pictures
