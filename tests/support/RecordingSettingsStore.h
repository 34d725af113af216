#pragma once

#include "SettingsStore.h"

#include <QMap>

// Settings in memory, for tests of a library that is handed the settings
// store and links no desktop: what was saved is in values, under
// "section/key".
class RecordingSettingsStore : public SettingsStore
{
public:
    QMap<QString, QString> values;

    QString getSetting(const QString &section, const QString &key,
                       const QString &defaultValue) override
    {
        return values.value(section + QLatin1Char('/') + key, defaultValue);
    }
    [[nodiscard]] QString saveSetting(const QString &section, const QString &key,
                                      const QString &value) override
    {
        values.insert(section + QLatin1Char('/') + key, value);
        return {};
    }
    QVariant machineSetting(const QString &) override { return {}; }
};
