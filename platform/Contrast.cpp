/*
 * Computes the relative luminance of colours as the WCAG defines it, turns two luminances into a
 * contrast ratio, and walks from a wanted colour toward a fallback in even steps until one stands
 * out enough from the ground.
 */
#include "Contrast.h"

#include <QtMath>

#include <algorithm>

namespace {

double linear(double channel)
{
    // Turns a gamma-encoded sRGB channel in 0..1 into linear light.
    return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The added 0.05 keeps black finite: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleColor(const QColor &wanted, const QColor &ground, const QColor &fallback)
{
    constexpr double Enough = 4.5;
    // The mix goes from t = 0 to 0.9, so fallback itself is returned after the loop without being
    // tested.
    for (int step = 0; step < 10; ++step) {
        const double t = step / 10.0;
        const QColor mixed =
            QColor::fromRgbF(float(wanted.redF() + t * (fallback.redF() - wanted.redF())),
                             float(wanted.greenF() + t * (fallback.greenF() - wanted.greenF())),
                             float(wanted.blueF() + t * (fallback.blueF() - wanted.blueF())));
        if (contrastRatio(mixed, ground) >= Enough)
            return mixed;
    }
    return fallback;
}
