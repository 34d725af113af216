#pragma once

#include <QHash>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

// A Radicale CalDAV server of the test's own: the Debian package's program,
// run on 127.0.0.1 at a free port with a temporary storage folder, config and
// plain htpasswd file (user "alice", password "secret"), over HTTPS with a
// self-signed certificate made by openssl when asked. Stopped when destroyed.
// The raw requests below are another client's, for setting up and checking.
class RadicaleServer
{
public:
    static constexpr char User[] = "alice";
    static constexpr char Password[] = "secret";

    explicit RadicaleServer(bool https = false);
    ~RadicaleServer();

    // Radicale's file storage with changes of a Python module of one's own
    // (a file defining Storage); set before start().
    void setStoragePlugin(const QString &pythonFile) { m_storagePlugin = pythonFile; }
    // Empty text once the server answers, else why it does not.
    QString start();
    void stop();
    quint16 port() const { return m_port; }
    // The server's address with the given path, on its port or another one
    // (a proxy's in front of it).
    QUrl url(const QString &path = QStringLiteral("/"), quint16 port = 0) const;

    // A new calendar collection in the user's home: its URL, or an empty one.
    QUrl makeCalendar(const QString &name, const QString &displayName,
                      const QStringList &components = {QStringLiteral("VEVENT")});
    // HTTP status of the request; etag gets the answer's ETag.
    int put(const QUrl &url, const QByteArray &calendar, QByteArray *etag = nullptr);
    int remove(const QUrl &url);
    // Every event of the calendar: its text by its href (a path).
    QHash<QString, QByteArray> events(const QUrl &calendar);

private:
    struct Answer {
        int status = 0;
        QByteArray body;
        QByteArray etag;
    };
    Answer request(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                   const QList<std::pair<QByteArray, QByteArray>> &headers = {});

    bool m_https;
    QString m_storagePlugin;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QNetworkAccessManager m_network;
};

// A port on 127.0.0.1 that nothing listens on, as far as can be told.
quint16 freePort();
