#include "PreferencesStore.h"

#include "SettingsStore.h"

namespace {

const QString Section = QStringLiteral("Preferences");

// Each value's key and where it lives in Preferences.
struct Field {
    const char *key;
    int Preferences::*value;
};
constexpr Field Fields[] = {{"HourFrom", &Preferences::fromHour},
                            {"HourTo", &Preferences::toHour},
                            {"MinuteStep", &Preferences::minuteStep},
                            {"ApptLength", &Preferences::appointmentLength},
                            {"ReminderLead", &Preferences::reminderLead}};

// The questions that may be turned off, stored -1 for on and 0 for off.
struct Switch {
    const char *key;
    bool Preferences::*value;
};
constexpr Switch Switches[] = {{"WarnDoubleBookings", &Preferences::warnDoubleBookings},
                               {"AskLaterAppointments", &Preferences::askLaterAppointments}};

} // namespace

PreferencesStore::PreferencesStore(SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{}

void PreferencesStore::load()
{
    Preferences loaded;
    for (const Field &field : Fields) {
        bool number = false;
        const int value =
            m_settings.getSetting(Section, QString::fromLatin1(field.key)).trimmed().toInt(&number);
        // Each value is checked on its own: the hours against the whole day,
        // the others against the defaults; the hours as a pair below.
        Preferences trial;
        trial.fromHour = 0;
        trial.toHour = 23;
        trial.*field.value = value;
        if (number && trial.isValid())
            loaded.*field.value = value;
    }
    if (!loaded.isValid()) {
        const Preferences defaults;
        loaded.fromHour = defaults.fromHour;
        loaded.toHour = defaults.toHour;
    }
    // Any whole number but 0 is on; what is no number keeps the default.
    for (const Switch &field : Switches) {
        bool number = false;
        const int value =
            m_settings.getSetting(Section, QString::fromLatin1(field.key)).trimmed().toInt(&number);
        if (number)
            loaded.*field.value = value != 0;
    }
    take(loaded);
}

QString PreferencesStore::save(const Preferences &preferences)
{
    take(preferences);
    for (const Field &field : Fields) {
        if (QString error = m_settings.saveSetting(Section, QString::fromLatin1(field.key),
                                                   QString::number(preferences.*field.value));
            !error.isEmpty())
            return error;
    }
    for (const Switch &field : Switches) {
        if (QString error =
                m_settings.saveSetting(Section, QString::fromLatin1(field.key),
                                       QString::number(preferences.*field.value ? -1 : 0));
            !error.isEmpty())
            return error;
    }
    return QString();
}

void PreferencesStore::take(const Preferences &preferences)
{
    if (preferences == m_current)
        return;
    m_current = preferences;
    Q_EMIT changed(m_current);
}
