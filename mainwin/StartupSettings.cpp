#include "StartupSettings.h"

#include "SettingsStore.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cmath>

namespace {

const QString Section = QStringLiteral("Settings");

// Twips as the text of a single-precision number.
QString twipsText(int pixels)
{
    return QString::number(double(float(Twips::fromPixels(pixels))), 'g', 7);
}

} // namespace

StartupSettings::StartupSettings(SettingsStore &settings)
    : m_settings(settings)
{}

QPoint StartupSettings::centred(QSize frameSize)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    return QPoint((screen.width() - frameSize.width()) / 2,
                  (screen.height() - frameSize.height()) / 2);
}

QPoint StartupSettings::mainPosition(QSize frameSize, bool *centred)
{
    if (centred)
        *centred = false;
    auto read = [this](const QString &key, double *twips) {
        bool ok = false;
        *twips = m_settings.getSetting(Section, key).trimmed().toDouble(&ok);
        return ok && std::isfinite(*twips) && std::abs(*twips) < 1e9;
    };
    double left = 0;
    double top = 0;
    const bool hasLeft = read(QStringLiteral("MainLeft"), &left);
    const bool hasTop = read(QStringLiteral("MainTop"), &top);
    const QPoint centre = StartupSettings::centred(frameSize);
    const QPoint saved(hasLeft ? Twips::toPixels(left) : centre.x(),
                       hasTop ? Twips::toPixels(top) : centre.y());
    // After a change of monitors a saved place may lie where no screen is.
    if (hasLeft || hasTop) {
        for (const QScreen *s : QGuiApplication::screens()) {
            if (s->geometry().intersects(QRect(saved, frameSize)))
                return saved;
        }
    }
    if (centred)
        *centred = true;
    return centre;
}

QString StartupSettings::saveMainPosition(QPoint framePosition)
{
    const QString error =
        m_settings.saveSetting(Section, QStringLiteral("MainLeft"), twipsText(framePosition.x()));
    return error.isEmpty() ? m_settings.saveSetting(Section, QStringLiteral("MainTop"),
                                                    twipsText(framePosition.y()))
                           : error;
}

QString StartupSettings::lastUsed()
{
    return m_settings.getSetting(Section, QStringLiteral("LastUsed"));
}

QString StartupSettings::saveLastUsed(const QString &path)
{
    return m_settings.saveSetting(Section, QStringLiteral("LastUsed"), path);
}
