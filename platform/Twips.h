#pragma once

#include <QRect>

// Window geometry is laid out in twips, 1440 to the inch; this is the one
// place that turns them into pixels, at the screen's logical DPI (15 twips
// per pixel at 96 dpi).
namespace Twips {

int toPixels(double twips);
double fromPixels(int pixels);
QRect rect(int left, int top, int width, int height);

} // namespace Twips
