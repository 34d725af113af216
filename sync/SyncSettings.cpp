#include "SyncSettings.h"

#include "CalDavClient.h"
#include "SettingsStore.h"

#include <QFileInfo>
#include <QUrl>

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
    SyncSettings settings{get("Server"), get("User"), get("Calendar"), get("CalendarName")};
    // A calendar once found on another server than the one given (through a
    // redirect) is found again, on the server given.
    if (settings.isSetUp() &&
        !CalDavClient::sameServer(QUrl(settings.calendar), QUrl::fromUserInput(settings.server)))
        settings.calendar.clear();
    return settings;
}

QString SyncSettings::withoutUserInfo(const QString &address)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (url.userInfo().isEmpty())
        return address;
    return url.adjusted(QUrl::RemoveUserInfo).toString();
}

QString SyncSettings::save(SettingsStore &store, const QString &schedulePath) const
{
    // The settings file is readable by others: no password goes into it.
    const QString serverKept = withoutUserInfo(server);
    const QString calendarKept = withoutUserInfo(calendar);
    const std::pair<const char *, const QString *> values[] = {{"Server", &serverKept},
                                                               {"User", &user},
                                                               {"Calendar", &calendarKept},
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
