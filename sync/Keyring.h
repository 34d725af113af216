#pragma once

#include <QString>

#include <functional>

// The desktop's keyring, where passwords are kept; the program passes the real
// one, tests a stand-in. Answers come through a callback, at once or later.
class Keyring
{
public:
    enum class Status {
        Ok,
        NotFound,  // the keyring has no password under the key
        NoKeyring, // no keyring answers: the password is then asked for each run
        Failed,    // the keyring answered with an error
    };
    struct Answer {
        Status status = Status::Failed;
        QString password; // of a read
        QString error;    // for Failed and NoKeyring: what the keyring said
    };
    using Done = std::function<void(const Answer &)>;

    virtual ~Keyring() = default;
    virtual void readPassword(const QString &key, Done done) = 0;
    virtual void writePassword(const QString &key, const QString &password, Done done) = 0;
    virtual void deletePassword(const QString &key, Done done) = 0;
};

// The keyring through QtKeychain (the Secret Service or KWallet on Linux),
// under the program's name. It never falls back to a file.
class QtKeychainKeyring : public Keyring
{
public:
    void readPassword(const QString &key, Done done) override;
    void writePassword(const QString &key, const QString &password, Done done) override;
    void deletePassword(const QString &key, Done done) override;
};
