#pragma once

#include "Keyring.h"

#include <QHash>
#include <QStringList>

// A keyring that tests set: passwords in memory, or no keyring at all. It
// answers at once and keeps what was asked: "read KEY", "write KEY".
class RecordingKeyring : public Keyring
{
public:
    bool available = true;
    QHash<QString, QString> passwords;
    QStringList asked;

    void readPassword(const QString &key, Done done) override
    {
        asked << QStringLiteral("read ") + key;
        if (!available)
            return done({Status::NoKeyring, {}, QStringLiteral("no keyring")});
        const auto it = passwords.constFind(key);
        done(it == passwords.cend() ? Answer{Status::NotFound, {}, {}}
                                    : Answer{Status::Ok, *it, {}});
    }
    void writePassword(const QString &key, const QString &password, Done done) override
    {
        asked << QStringLiteral("write ") + key;
        if (!available)
            return done({Status::NoKeyring, {}, QStringLiteral("no keyring")});
        passwords.insert(key, password);
        done({Status::Ok, {}, {}});
    }
    void deletePassword(const QString &key, Done done) override
    {
        asked << QStringLiteral("delete ") + key;
        passwords.remove(key);
        done({available ? Status::Ok : Status::NoKeyring, {}, {}});
    }
};
