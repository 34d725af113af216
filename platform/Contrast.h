#pragma once

#include <QColor>

// Contrast between two colours as the WCAG defines it: 1 for equal colours, 21 for black
// on white. Pictures that carry meaning want at least 3 against what lies behind them.
double contrastRatio(const QColor &a, const QColor &b);

// wanted when it stands out from ground by at least 4.5, else the first mix of wanted
// toward fallback that does, else fallback itself.
QColor legibleColor(const QColor &wanted, const QColor &ground, const QColor &fallback);
