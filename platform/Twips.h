#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// Window geometry is laid out in twips, 1440 to the inch; this is the one
// place that turns them into pixels, at the screen's logical DPI (15 twips
// per pixel at 96 dpi).
namespace Twips {

int toPixels(double twips);
double fromPixels(int pixels);
QRect rect(int left, int top, int width, int height);
// Places a control at a position and size given in twips.
void place(QWidget *control, int left, int top, int width, int height);

} // namespace Twips

// The font the windows were laid out with, "MS Sans Serif" at a point size;
// where it is missing the font system puts a sans-serif of that size in its place.
QFont layoutFont(double pointSize);
