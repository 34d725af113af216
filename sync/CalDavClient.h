#pragma once

#include "DavXml.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <functional>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;

// One answer of a CalDAV server: its status, or why none came.
struct DavReply {
    QUrl url;       // where it came from, after redirects
    int status = 0; // the HTTP status; 0 when no answer came
    QByteArray body;
    QByteArray etag;
    QString failure; // with status 0: why, naming the server

    bool ok() const { return status >= 200 && status < 300; }
};

// The requests of a CalDAV client over Qt Network, each answered through a
// callback on the thread of the client; nothing blocks. Each request gives up
// after 30 seconds without data. Basic and Digest authentication as Qt offers
// them, each request trying the user's password once; HTTPS with the system's
// certificates, an untrusted certificate being an error; plain HTTP only to
// this computer. Redirects are followed to places the same rules allow.
class CalDavClient : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const DavReply &)>;

    // network, when given, is used and not owned: tests count requests on it.
    explicit CalDavClient(QNetworkAccessManager *network = nullptr, QObject *parent = nullptr);
    ~CalDavClient() override;

    void setCredentials(const QString &user, const QString &password);

    void propfind(const QUrl &url, int depth, const QList<DavXml::Name> &properties, Done done);
    void report(const QUrl &url, const QByteArray &body, Done done);
    // Creates the event at url only where there is none (If-None-Match: *), or
    // replaces it only while its ETag is ifMatch.
    void put(const QUrl &url, const QByteArray &calendar, const QByteArray &ifMatch, Done done);
    void remove(const QUrl &url, const QByteArray &ifMatch, Done done);

    // Ends every open request; their callbacks are not called.
    void abort();
    int pending() const { return int(m_pending.size()); }

    // "dav.example.com" or "127.0.0.1:5232".
    static QString serverName(const QUrl &url);
    // Why the client will not talk to url; empty when it will.
    static QString refusal(const QUrl &url);
    // Why an answer is not a success, for the user: the server and the reason
    // (its own message where it gives one).
    static QString failureOf(const DavReply &reply);

private:
    using Header = std::pair<QByteArray, QByteArray>;
    struct Pending {
        QByteArray verb;
        QUrl url;
        QList<Header> headers;
        QByteArray body;
        Done done;
        int redirects = 0;
        bool triedPassword = false;
        QList<QSslError> sslErrors;
    };

    void send(const QByteArray &verb, const QUrl &url, const QList<Header> &headers,
              const QByteArray &body, Done done);
    void send(Pending pending);
    void finished(QNetworkReply *reply);
    void authenticate(QNetworkReply *reply, QAuthenticator *authenticator);

    QNetworkAccessManager *m_network;
    QString m_user;
    QString m_password;
    QHash<QNetworkReply *, Pending> m_pending;
};
