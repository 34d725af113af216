#include "SettingsStore.h"

#include "MessageBoxes.h"

#include <QSettings>

namespace {

QString settingKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString QtSettingsStore::GetSetting(const QString &section, const QString &key,
                                    const QString &defaultValue)
{
    return QSettings(AppTitle, AppTitle).value(settingKey(section, key), defaultValue).toString();
}

void QtSettingsStore::SaveSetting(const QString &section, const QString &key, const QString &value)
{
    QSettings settings(AppTitle, AppTitle);
    settings.setValue(settingKey(section, key), value);
    settings.sync();
}
