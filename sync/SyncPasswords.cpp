/*
 * Keeps account passwords in a cache for this run in front of the keyring: find answers from the
 * cache first and fills it from keyring reads that succeed, while remember fills it before
 * writing.
 */
#include "SyncPasswords.h"

QString SyncPasswords::accountKey(const QString &user, const QUrl &server)
{
    // Only scheme, host and port remain, so calendars on one server share one key.
    return user + QLatin1Char('@') +
           server
               .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                         QUrl::RemoveUserInfo)
               .toString();
}

void SyncPasswords::find(const QString &key, Keyring::Done done)
{
    if (const auto it = m_thisRun.constFind(key); it != m_thisRun.cend()) {
        done({Keyring::Status::Ok, *it, {}});
        return;
    }
    m_keyring.readPassword(key, [this, key, done](const Keyring::Answer &answer) {
        if (answer.status == Keyring::Status::Ok)
            m_thisRun.insert(key, answer.password);
        done(answer);
    });
}

void SyncPasswords::remember(const QString &key, const QString &password,
                             std::function<void(const QString &error)> done)
{
    m_thisRun.insert(key, password);
    m_keyring.writePassword(key, password, [done](const Keyring::Answer &answer) {
        // Without a keyring, the cached copy still serves this run, so that counts as kept.
        const bool kept =
            answer.status == Keyring::Status::Ok || answer.status == Keyring::Status::NoKeyring;
        done(kept ? QString() : answer.error);
    });
}
