/*
 * Keeps window placement and the last schedule path between runs in a SettingsStore, under the
 * sections "Settings" and "Find". Positions and sizes are read as twips and converted to pixels,
 * and are saved the other way round. A value that cannot be read counts as missing. A saved place
 * lying wholly off every screen is replaced by a centred position or by no position. beside() is
 * pure geometry: it places a second window next to the main frame without reading any settings.
 */
#include "StartupSettings.h"

#include "SettingsStore.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

const QString Section = QStringLiteral("Settings");
const QString FindSection = QStringLiteral("Find");

// After a change of monitors a saved place may lie where no screen is.
bool onSomeScreen(const QRect &frame)
{
    // With no screens at all this is false, so callers fall back to their defaults.
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen *s) { return s->geometry().intersects(frame); });
}

} // namespace

StartupSettings::StartupSettings(SettingsStore &settings)
    : m_settings(settings)
{}

std::optional<double> StartupSettings::twips(const QString &section, const QString &key)
{
    bool ok = false;
    const double value = m_settings.getSetting(section, key).trimmed().toDouble(&ok);
    // NaN, infinity and magnitudes of 1e9 or more are rejected, which keeps later pixel conversion
    // within sane bounds.
    if (ok && std::isfinite(value) && std::abs(value) < 1e9)
        return value;
    return std::nullopt;
}

// Each value in twips as the text of a single-precision number; the first
// that cannot be saved ends the saving.
QString StartupSettings::saveTwips(const QString &section,
                                   std::initializer_list<std::pair<const char *, int>> pixels)
{
    for (const auto &[key, value] : pixels) {
        // Passing through float keeps the text to the single-precision value, and 'g' with 7
        // digits writes it; for example, 1234.5678 is saved as "1234.568".
        const QString text = QString::number(double(float(Twips::fromPixels(value))), 'g', 7);
        if (QString error = m_settings.saveSetting(section, QString::fromLatin1(key), text);
            !error.isEmpty())
            return error;
    }
    return QString();
}

QPoint StartupSettings::centred(QSize frameSize)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    // Without a primary screen a 1024x768 screen is assumed; a 400x300 frame is then placed at
    // (312, 234).
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    return QPoint((screen.width() - frameSize.width()) / 2,
                  (screen.height() - frameSize.height()) / 2);
}

QPoint StartupSettings::mainPosition(QSize frameSize, bool *centred)
{
    if (centred)
        *centred = false;
    const std::optional<double> left = twips(Section, QStringLiteral("MainLeft"));
    const std::optional<double> top = twips(Section, QStringLiteral("MainTop"));
    const QPoint centre = StartupSettings::centred(frameSize);
    // When only one coordinate was read, the other takes the centred value.
    const QPoint saved(left ? Twips::toPixels(*left) : centre.x(),
                       top ? Twips::toPixels(*top) : centre.y());
    // The saved point is used only when at least one coordinate was read and the frame touches
    // some screen.
    if ((left || top) && onSomeScreen(QRect(saved, frameSize)))
        return saved;
    if (centred)
        *centred = true;
    return centre;
}

QString StartupSettings::saveMainPosition(QPoint framePosition)
{
    return saveTwips(Section, {{"MainLeft", framePosition.x()}, {"MainTop", framePosition.y()}});
}

QString StartupSettings::lastUsed()
{
    return m_settings.getSetting(Section, QStringLiteral("LastUsed"));
}

QString StartupSettings::saveLastUsed(const QString &path)
{
    return m_settings.saveSetting(Section, QStringLiteral("LastUsed"), path);
}

QSize StartupSettings::findSize(QSize defaultSize)
{
    const std::optional<double> width = twips(FindSection, QStringLiteral("Width"));
    const std::optional<double> height = twips(FindSection, QStringLiteral("Height"));
    // Both values must be readable and at least one pixel each, or the default size is used.
    if (!width || !height || Twips::toPixels(*width) < 1 || Twips::toPixels(*height) < 1)
        return defaultSize;
    return QSize(Twips::toPixels(*width), Twips::toPixels(*height));
}

std::optional<QPoint> StartupSettings::findPosition(QSize frameSize)
{
    const std::optional<double> left = twips(FindSection, QStringLiteral("Left"));
    const std::optional<double> top = twips(FindSection, QStringLiteral("Top"));
    if (!left || !top)
        return std::nullopt;
    // Unlike the main window there is no centred fallback; a caller given nullopt chooses the
    // place itself.
    const QPoint saved(Twips::toPixels(*left), Twips::toPixels(*top));
    if (!onSomeScreen(QRect(saved, frameSize)))
        return std::nullopt;
    return saved;
}

QString StartupSettings::saveFindSize(QSize size)
{
    return saveTwips(FindSection, {{"Width", size.width()}, {"Height", size.height()}});
}

QString StartupSettings::saveFindPosition(QPoint framePosition)
{
    return saveTwips(FindSection, {{"Left", framePosition.x()}, {"Top", framePosition.y()}});
}

QRect StartupSettings::beside(const QRect &mainFrame, QSize frameSize, QSize minimum,
                              const QRect &screen)
{
    const int width = std::min(frameSize.width(), screen.width());
    const int height = std::min(frameSize.height(), screen.height());
    // Along the main window's edge, kept within the screen.
    const int x = std::max(screen.left(), std::min(mainFrame.left(), screen.right() + 1 - width));
    const int y = std::max(screen.top(), std::min(mainFrame.top(), screen.bottom() + 1 - height));
    // Free room on each side; QRect's right() and bottom() are inclusive, so the new frame starts
    // at right()+1.
    const int right = screen.right() - mainFrame.right();
    const int left = mainFrame.left() - screen.left();
    const int below = screen.bottom() - mainFrame.bottom();
    const int above = mainFrame.top() - screen.top();
    // Whole where a side has the room, else narrowed where one has enough.
    for (bool whole : {true, false}) {
        const int needWidth = whole ? width : minimum.width();
        const int needHeight = whole ? height : minimum.height();
        if (right >= needWidth)
            return QRect(mainFrame.right() + 1, y, std::min(width, right), height);
        if (left >= needWidth) {
            const int narrowed = std::min(width, left);
            return QRect(mainFrame.left() - narrowed, y, narrowed, height);
        }
        if (below >= needHeight)
            return QRect(x, mainFrame.bottom() + 1, width, std::min(height, below));
        if (above >= needHeight) {
            const int lowered = std::min(height, above);
            return QRect(x, mainFrame.top() - lowered, width, lowered);
        }
    }
    // No side has even the minimum, so the frame goes to the screen edge on whichever side of the
    // main frame is horizontally roomier.
    return QRect(right >= left ? screen.right() + 1 - width : screen.left(), y, width, height);
}
