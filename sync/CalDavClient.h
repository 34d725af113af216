#pragma once

#include "DavXml.h"

#include <QByteArray>
#include <QDeadlineTimer>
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
    bool tooLarge = false; // with status 0: the answer went past the request's limit

    bool ok() const { return status >= 200 && status < 300; }
};

// The requests of a CalDAV client over Qt Network, each answered through a
// callback on the thread of the client; nothing blocks. Each request gives up
// after 30 seconds without data, and two minutes after it was sent; an answer
// longer than the request's limit is cut off there. Basic and Digest
// authentication as Qt offers them, each request trying the user's password
// once; HTTPS with the system's certificates, an untrusted certificate being an
// error; plain HTTP only to this computer. Every request, and every redirect,
// goes only to the one server set (its scheme, host and port): the password
// reaches no other.
class CalDavClient : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const DavReply &)>;

    // The longest answer a request takes unless it says otherwise.
    static constexpr qint64 MaxAnswerBytes = 64 << 20;
    static constexpr int IdleMs = 30000;
    static constexpr int RequestMs = 120000;

    // network, when given, is used and not owned: tests count requests on it.
    explicit CalDavClient(QNetworkAccessManager *network = nullptr, QObject *parent = nullptr);
    ~CalDavClient() override;

    void setCredentials(const QString &user, const QString &password);
    // The server of url is the only one the client talks to; requests for
    // any other address are refused, naming it.
    void setServer(const QUrl &url);
    // How long a request may go without data, and in all; shorter for tests
    // and for a sync that has less time left.
    void setTimeouts(int idleMs, int requestMs);

    void propfind(const QUrl &url, int depth, const QList<DavXml::Name> &properties, Done done,
                  qint64 limit = MaxAnswerBytes);
    void report(const QUrl &url, const QByteArray &body, Done done, qint64 limit = MaxAnswerBytes);
    // Creates the event at url only where there is none (If-None-Match: *), or
    // replaces it only while its ETag is ifMatch.
    void put(const QUrl &url, const QByteArray &calendar, const QByteArray &ifMatch, Done done);
    void remove(const QUrl &url, const QByteArray &ifMatch, Done done);

    // Ends every open request; their callbacks are not called.
    void abort();
    int pending() const { return int(m_pending.size()); }

    // "dav.example.com" or "127.0.0.1:5232".
    static QString serverName(const QUrl &url);
    // Whether two addresses are of one server: the same scheme, host and port.
    static bool sameServer(const QUrl &a, const QUrl &b);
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
        qint64 limit = MaxAnswerBytes;
        QDeadlineTimer deadline; // from the first send, redirects included
        int redirects = 0;
        bool triedPassword = false;
        QList<QSslError> sslErrors;
        QByteArray answer; // read so far
        bool tooLarge = false;
        bool timedOut = false;
    };

    void send(const QByteArray &verb, const QUrl &url, const QList<Header> &headers,
              const QByteArray &body, Done done, qint64 limit = MaxAnswerBytes);
    void send(Pending pending);
    // Answers the request with why it is not sent, later: never from within the call.
    void refuse(Pending pending, const QString &why);
    void take(QNetworkReply *reply);
    void finished(QNetworkReply *reply);
    void authenticate(QNetworkReply *reply, QAuthenticator *authenticator);

    QNetworkAccessManager *m_network;
    QString m_user;
    QString m_password;
    QUrl m_server;
    int m_idleMs = IdleMs;
    int m_requestMs = RequestMs;
    quint64 m_aborts = 0; // a refusal from before an abort() is not answered
    QHash<QNetworkReply *, Pending> m_pending;
};
