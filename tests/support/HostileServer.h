#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <optional>

class QTcpSocket;

// A CalDAV server that misbehaves as the test scripts it, on a loopback
// address: a broken or hostile server in the tests' hands. It holds one
// calendar, /cal/, whose events it lists (PROPFIND, Depth 1), reads out
// (calendar-multiget, any href it holds), takes (PUT) and deletes (DELETE);
// every event it holds is listed, wherever its href points, unless the listing
// is emptied. Before that a script may answer any request itself: a redirect,
// another server's href, an answer that trickles, stops part way or never
// ends. It asks for Basic authentication, takes any password, and keeps every
// request it got. Each answer closes its connection.
class HostileServer : public QObject
{
public:
    struct Request {
        QByteArray verb;
        QByteArray path; // as the request line has it
        QByteArray host;
        QByteArray authorization; // empty when none came
        QByteArray body;
    };
    // How one request is answered: whole, or its first bytes and then one byte
    // every everyMs, or its first bytes and then without end (up to a bound, so
    // that a test that goes wrong still ends), or not at all.
    struct Answer {
        enum Kind { Whole, Trickle, Endless, Silence } kind = Whole;
        QByteArray bytes;
        int everyMs = 100;
    };
    // Answers a request, or leaves it to the calendar with nullopt.
    using Script = std::function<std::optional<Answer>(const Request &)>;

    struct Event {
        QByteArray etag;
        QByteArray text;
    };

    explicit HostileServer(const QHostAddress &address = QHostAddress::LocalHost);

    quint16 port() const { return m_listener.serverPort(); }
    QUrl url(const QString &path = QStringLiteral("/")) const;
    QUrl calendar() const { return url(QStringLiteral("/cal/")); }

    void setScript(Script script) { m_script = std::move(script); }
    QMap<QByteArray, Event> events; // by href
    bool emptyListing = false;      // a listing with nothing in it
    QList<Request> requests;
    // The requests that carried a password.
    int authorized() const;

    // A whole answer with this status and body, and "Name: value\r\n" headers.
    static Answer answer(int status, const QByteArray &body = {}, const QByteArray &headers = {});
    // A 207 answer of these <d:response> elements.
    static Answer multistatus(const QByteArray &responses);
    // An event of one appointment, with this UID.
    static QByteArray event(const QByteArray &uid, const QByteArray &summary,
                            const QByteArray &start = "20260302T090000");

private:
    void accepted();
    void readRequest(QTcpSocket *socket);
    Answer calendarAnswer(const Request &request);
    void send(QTcpSocket *socket, const Answer &answer);

    QTcpServer m_listener;
    QHostAddress m_address;
    Script m_script;
    int m_etags = 0;
};
