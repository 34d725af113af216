/*
 * Runs one sync from the command line, blocking on Qt event loops for each asynchronous step.
 * runSyncCommand merges the given server and user into the saved settings and takes the password
 * from the address, a password file or the keyring. It opens the schedule file, finds the calendar
 * when the settings need one, saves the settings and then runs SyncEngine. waitFor turns each
 * callback-based step into a blocking call with an optional deadline. The summary goes to out with
 * exit status 0, or to err with 1.
 */
#include "SyncCommand.h"

#include "CalDavClient.h"
#include "CalendarDiscovery.h"
#include "ScheduleFileSide.h"
#include "SyncEngine.h"
#include "SyncPasswords.h"
#include "SyncSettings.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

// Runs work, which calls its argument once at the end, until it has ended or,
// with a deadline, until deadlineMs have passed: then there is no result.
template <typename Result>
std::optional<Result> waitFor(const std::function<void(std::function<void(Result)>)> &work,
                              int deadlineMs = -1)
{
    // Shared with work's callback, which may still come after the deadline.
    struct Wait {
        QEventLoop loop;
        std::optional<Result> result;
    };
    // Held by a shared pointer that the callback copies, so a late callback writes into live state
    // rather than a returned frame.
    const auto wait = std::make_shared<Wait>();
    work([wait](Result r) {
        wait->result = std::move(r);
        wait->loop.quit();
    });
    // The callback may already have run during work(), for a keyring answering at once, and then
    // no loop is started.
    if (!wait->result) {
        if (deadlineMs >= 0)
            QTimer::singleShot(deadlineMs, &wait->loop, &QEventLoop::quit);
        wait->loop.exec();
    }
    // Empty when the deadline passed first.
    return std::move(wait->result);
}

QString readPasswordFile(const QString &path, QString &password)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the password file \"%1\": %2")
            .arg(path, file.errorString());
    // As ssh does with keys: a password others can read is no longer secret.
    struct stat status;
    // A mode of 0644 has the other-read bit and is refused, and the mode is shown as four octal
    // digits, "0644".
    if (fstat(file.handle(), &status) == 0 && (status.st_mode & (S_IRGRP | S_IROTH)))
        return QStringLiteral("the password file \"%1\" can be read by others (mode %2); make "
                              "it private with chmod 600")
            .arg(path)
            .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
    // Only the first line counts. "secret\r\n" gives "secret", and an empty file gives an empty
    // password.
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    password = QString::fromUtf8(line);
    return {};
}

QString passwordFromKeyring(Keyring &keyring, const QString &key, int deadlineMs, QString &password)
{
    // Straight from the keyring: an answer after the deadline finds nothing
    // of this run but the wait's own state.
    const std::optional<Keyring::Answer> answered = waitFor<Keyring::Answer>(
        [&](std::function<void(Keyring::Answer)> done) { keyring.readPassword(key, done); },
        deadlineMs);
    if (!answered)
        return QStringLiteral("the keyring did not answer within %1 seconds; give the password "
                              "with --password-file")
            .arg(deadlineMs / 1000.0);
    const Keyring::Answer &answer = *answered;
    switch (answer.status) {
    case Keyring::Status::Ok:
        password = answer.password;
        return {};
    case Keyring::Status::NotFound:
        return QStringLiteral("the keyring holds no password for %1; give one with "
                              "--password-file")
            .arg(key);
    case Keyring::Status::NoKeyring:
        return QStringLiteral("no keyring answers; give the password with --password-file");
    default:
        return QStringLiteral("the keyring refused the password for %1: %2").arg(key, answer.error);
    }
}

// The one calendar for events behind settings.server, into settings.
QString findCalendar(SyncSettings &settings, const QString &password,
                     std::chrono::milliseconds timeout, QNetworkAccessManager *network)
{
    // Credentials are set before discovery, which may need them on the first request.
    CalDavClient client(network);
    client.setCredentials(settings.user, password);
    using Found = std::pair<QList<CalendarInfo>, QString>;
    const QUrl address = QUrl::fromUserInput(settings.server);
    const std::optional<Found> found = waitFor<Found>(
        [&](std::function<void(Found)> done) {
            discoverCalendars(client, address,
                              [done](const QList<CalendarInfo> &found, const QString &error) {
                                  done({found, error});
                              });
        },
        int(std::min<qint64>(timeout.count(), INT_MAX)));
    if (!found)
        return QStringLiteral("%1 did not name its calendars within %2 seconds")
            .arg(CalDavClient::serverName(address))
            .arg(timeout.count() / 1000.0);
    const auto &[calendars, error] = *found;
    if (!error.isEmpty())
        return error;
    // With several calendars none is guessed; the message lists each name and URL so one can be
    // given as --server.
    if (calendars.size() > 1) {
        QStringList names;
        for (const CalendarInfo &c : calendars)
            names << QStringLiteral("\"%1\" (%2)").arg(c.displayName, c.url.toDisplayString());
        return QStringLiteral("%1 holds %2 calendars: %3; give the one to use with --server")
            .arg(CalDavClient::serverName(calendars.first().url))
            .arg(calendars.size())
            .arg(names.join(QStringLiteral(", ")));
    }
    // The first calendar's URL and display name go into settings, saved by the caller.
    settings.calendar = calendars.first().url.toString();
    settings.calendarName = calendars.first().displayName;
    return {};
}

} // namespace

int runSyncCommand(const SyncCommand &command, SettingsStore &store, Keyring &keyring,
                   QTextStream &out, QTextStream &err, QNetworkAccessManager *network)
{
    // Absolute, so settings and sync state find the same schedule from any working folder.
    const QString path = QFileInfo(command.file).absoluteFilePath();
    SyncResult result;
    // The error goes through the result so its summary formats it, and it returns exit status 1.
    const auto failed = [&](const QString &error) {
        result.error = error;
        err << result.summary() << Qt::endl;
        return 1;
    };

    // A user name and password in the address are this run's; the address is
    // kept without them.
    const QUrl given = QUrl::fromUserInput(command.server);
    const QString server = SyncSettings::withoutUserInfo(command.server);
    const QString user = command.user.isEmpty() ? given.userName() : command.user;
    const QString givenPassword = command.server.isEmpty() ? QString() : given.password();

    SyncSettings settings = SyncSettings::load(store, path);
    // A new server or user clears the calendar, which belonged to the old account.
    if (!server.isEmpty() && server != settings.server) {
        settings.server = server;
        settings.calendar.clear();
    }
    if (!user.isEmpty() && user != settings.user) {
        settings.user = user;
        settings.calendar.clear();
    }
    if (settings.server.isEmpty())
        return failed(
            QStringLiteral("\"%1\" is not set up to sync; give --server and --user").arg(path));

    QString password = givenPassword;
    if (!givenPassword.isEmpty())
        err << QStringLiteral("The password in --server is used for this sync only and is kept "
                              "nowhere; for later syncs give --password-file, or keep it in the "
                              "keyring with the window's Sync Settings.")
            << Qt::endl;
    // A password in the address wins. Without a password file the keyring is asked, under a key
    // from the saved user and server.
    const QString error =
        !givenPassword.isEmpty() ? QString()
        : command.passwordFile.isEmpty()
            ? passwordFromKeyring(
                  keyring,
                  SyncPasswords::accountKey(settings.user, QUrl::fromUserInput(settings.server)),
                  command.keyringWaitMs, password)
            : readPasswordFile(command.passwordFile, password);
    if (!error.isEmpty())
        return failed(error);

    // Opened before any network step, so a bad file fails without contacting the server.
    ScheduleFileSide local(path);
    if (const QString error = local.open(); !error.isEmpty())
        return failed(error);
    if (!settings.isSetUp()) {
        if (const QString error = findCalendar(settings, password, command.timeout, network);
            !error.isEmpty())
            return failed(error);
    }
    // Saved before the sync, so a found calendar is kept even when the sync then fails.
    if (const QString error = settings.save(store, path); !error.isEmpty())
        return failed(error);

    SyncEngine engine(local, network);
    // No deadline here: the engine gets command.timeout itself, and the wait ends only on
    // finished.
    result =
        waitFor<SyncResult>([&](std::function<void(SyncResult)> done) {
            // engine is the connection's context, and done receives the result.
            QObject::connect(&engine, &SyncEngine::finished, &engine, done);
            engine.start({QUrl(settings.calendar), settings.calendarName, settings.user, password},
                         {command.minutes, command.until, command.alarmMinutes, command.timeout});
        }).value_or(SyncResult());
    // The failure summary goes to err, with exit status 1.
    if (!result.ok) {
        err << result.summary() << Qt::endl;
        return 1;
    }
    // The server renamed the calendar since the settings were last saved.
    if (result.calendarName != settings.calendarName) {
        settings.calendarName = result.calendarName;
        // Only the name shown in the summary: a failure here changes nothing else.
        (void)settings.save(store, path);
    }
    out << result.summary() << Qt::endl;
    return 0;
}
