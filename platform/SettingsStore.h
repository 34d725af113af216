#pragma once

#include <QString>
#include <QVariant>

// The per-user settings store, addressed by section and key under the
// program's name; values are text. The program keeps only its window
// position and the last schedule file here.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString getSetting(const QString &section, const QString &key,
                               const QString &defaultValue = QString()) = 0;
    // Empty text when saved, else what went wrong, naming the file.
    [[nodiscard]] virtual QString saveSetting(const QString &section, const QString &key,
                                              const QString &value) = 0;
    // A value of the machine-wide settings that an administrator keeps for the
    // program, addressed by groups and key separated by "/"; invalid when missing.
    virtual QVariant machineSetting(const QString &key) = 0;
};

// The user's own settings file: ~/.config/Moxtrel/Moxtrel.conf on Linux,
// written through SafeSave, so a failed save leaves the old file as it was.
class QtSettingsStore : public SettingsStore
{
public:
    QString getSetting(const QString &section, const QString &key,
                       const QString &defaultValue) override;
    [[nodiscard]] QString saveSetting(const QString &section, const QString &key,
                                      const QString &value) override;
    // From /etc/xdg/Moxtrel/Moxtrel.conf unless the system scope is moved.
    QVariant machineSetting(const QString &key) override;
};
