#pragma once

#include "Preferences.h"

#include <QObject>
#include <QString>

class SettingsStore;

// The preferences as kept under [Preferences] in the settings, and the notice
// that they changed, which the window and whatever follows the preferences
// connect to.
class PreferencesStore : public QObject
{
    Q_OBJECT

public:
    explicit PreferencesStore(SettingsStore &settings, QObject *parent = nullptr);

    const Preferences &current() const { return m_current; }

    // Reads the settings. A value that is missing, not a whole number or out
    // of its range gives its default; a first hour after the last gives the
    // default hours.
    void load();
    // Takes preferences (valid ones) and writes every value; returns what went
    // wrong, naming the file, else empty text. They hold for this run even
    // when they could not be written. Emits changed when they differ.
    [[nodiscard]] QString save(const Preferences &preferences);

Q_SIGNALS:
    void changed(const Preferences &preferences);

private:
    void take(const Preferences &preferences);

    SettingsStore &m_settings;
    Preferences m_current;
};
