#pragma once

#include "Keyring.h"

#include <QHash>
#include <QString>
#include <QUrl>

// The passwords of sync accounts for one run of the program: from the
// keyring, or, where no keyring answers, as the user gave them in this run and
// nowhere else. Asking the user is the caller's: find() says when to.
class SyncPasswords
{
public:
    explicit SyncPasswords(Keyring &keyring)
        : m_keyring(keyring)
    {}

    // The key an account's password is kept under: "user@https://host:port".
    static QString accountKey(const QString &user, const QUrl &server);

    // The password given in this run, else the keyring's. With NotFound or
    // NoKeyring the caller asks the user and hands the answer to remember().
    void find(const QString &key, Keyring::Done done);
    // Keeps the password for this run, and in the keyring where there is one;
    // done gets an empty text, or what the keyring said when it failed.
    void remember(const QString &key, const QString &password,
                  std::function<void(const QString &error)> done);

private:
    Keyring &m_keyring;
    QHash<QString, QString> m_thisRun;
};
