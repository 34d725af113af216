#include "SyncSettings.h"

#include "SettingsStore.h"

#include <QFileInfo>

namespace {

const QString Section = QStringLiteral("Sync");

// The file's absolute path, then the name: "home/ann/work.mxt/Server" in the
// section, as QSettings keeps one slash between the parts of a key.
QString keyOf(const QString &schedulePath, const char *name)
{
    return QFileInfo(schedulePath).absoluteFilePath().mid(1) + QLatin1Char('/') +
           QLatin1String(name);
}

} // namespace

SyncSettings SyncSettings::load(SettingsStore &store, const QString &schedulePath)
{
    const auto get = [&](const char *name) {
        return store.getSetting(Section, keyOf(schedulePath, name));
    };
    return {get("Server"), get("User"), get("Calendar"), get("CalendarName")};
}

QString SyncSettings::save(SettingsStore &store, const QString &schedulePath) const
{
    const std::pair<const char *, const QString *> values[] = {{"Server", &server},
                                                               {"User", &user},
                                                               {"Calendar", &calendar},
                                                               {"CalendarName", &calendarName}};
    for (const auto &[name, value] : values) {
        if (store.getSetting(Section, keyOf(schedulePath, name)) == *value)
            continue;
        if (QString error = store.saveSetting(Section, keyOf(schedulePath, name), *value);
            !error.isEmpty())
            return error;
    }
    return {};
}
