#include "StartupSettings.h"

#include "FileAssociation.h"
#include "RaisedError.h"
#include "RegistrationValues.h"
#include "SettingsStore.h"
#include "Twips.h"

#include <QFileInfo>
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

QString StartupSettings::RegisterFileType(Shell &shell, const QString &executablePath)
{
    using R = RegistrationValues;
    FileAssociation association(shell);
    if (R::IsInstalled(executablePath)) {
        // The package registers the type for every user; a registration of the user's own,
        // left by a copy run from elsewhere, would hide it.
        try {
            association.Delete(R::Extension, R::TypeKey, QString());
        } catch (const RaisedError &) {
            // There was none.
        }
        return association.Error();
    }
    const R values = R::ForExecutable(QFileInfo(executablePath).path(), executablePath);
    association.Create(R::Extension, R::TypeKey, R::TypeName, values.sIconPath, 0);
    association.AddVerb(R::TypeKey, R::Verb, values.sOpenCommand);
    return association.Error();
}

QPoint StartupSettings::Centred(QSize frameSize)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    return QPoint((screen.width() - frameSize.width()) / 2,
                  (screen.height() - frameSize.height()) / 2);
}

QPoint StartupSettings::MainPosition(QSize frameSize, bool *centred)
{
    if (centred)
        *centred = false;
    auto read = [this](const QString &key, double *twips) {
        bool ok = false;
        *twips = m_settings.GetSetting(Section, key).trimmed().toDouble(&ok);
        return ok && std::isfinite(*twips) && std::abs(*twips) < 1e9;
    };
    double left = 0;
    double top = 0;
    const bool hasLeft = read(QStringLiteral("MainLeft"), &left);
    const bool hasTop = read(QStringLiteral("MainTop"), &top);
    const QPoint centre = Centred(frameSize);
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

QString StartupSettings::SaveMainPosition(QPoint framePosition)
{
    const QString error =
        m_settings.SaveSetting(Section, QStringLiteral("MainLeft"), twipsText(framePosition.x()));
    return error.isEmpty() ? m_settings.SaveSetting(Section, QStringLiteral("MainTop"),
                                                    twipsText(framePosition.y()))
                           : error;
}

QString StartupSettings::LastUsed()
{
    return m_settings.GetSetting(Section, QStringLiteral("LastUsed"));
}

QString StartupSettings::SaveLastUsed(const QString &path)
{
    return m_settings.SaveSetting(Section, QStringLiteral("LastUsed"), path);
}
