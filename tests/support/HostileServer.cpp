/*
 * Listens on the given address at a free port and parses the first whole request of each
 * connection into a Request, kept in `requests`. The script answers first; without one, a request
 * with no Authorization header gets a 401 Basic challenge and any other request goes to
 * calendarAnswer. calendarAnswer serves PROPFIND, calendar-multiget REPORT, PUT and DELETE from
 * the `events` map. send then writes the Answer as whole, trickled, endless or not at all.
 */
#include "HostileServer.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Where an endless answer stops after all, and how much it keeps queued.
constexpr qint64 EndlessBound = qint64(1) << 30;
// About 1 MiB of filler is kept waiting in the socket, so an endless answer never stops for lack
// of data.
constexpr qint64 Queued = 1 << 20;

// Reason phrases for the statuses the calendar uses; any other status gets the word "Status".
QByteArray statusText(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 207:
        return "Multi-Status";
    case 301:
        return "Moved Permanently";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

// Escapes &, <, > and quotes so hrefs, ETags and calendar text can sit inside the multistatus XML.
QByteArray escaped(const QByteArray &text)
{
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8();
}

// Percent-decoding lets "/cal/a%20b.ics" and "/cal/a b.ics" count as one href.
QByteArray decoded(const QByteArray &href)
{
    return QByteArray::fromPercentEncoding(href);
}

} // namespace

HostileServer::HostileServer(const QHostAddress &address)
    : m_address(address)
{
    m_listener.listen(address, 0);
    connect(&m_listener, &QTcpServer::newConnection, this, &HostileServer::accepted);
}

QUrl HostileServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_address.toString());
    url.setPort(port());
    url.setPath(path);
    return url;
}

int HostileServer::authorized() const
{
    int n = 0;
    for (const Request &request : requests)
        n += request.authorization.isEmpty() ? 0 : 1;
    return n;
}

HostileServer::Answer HostileServer::answer(int status, const QByteArray &body,
                                            const QByteArray &headers)
{
    // Each entry in headers must end in "\r\n". answer(204) gives "HTTP/1.1 204 No
    // Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n".
    return {Answer::Whole, "HTTP/1.1 " + QByteArray::number(status) + ' ' + statusText(status) +
                               "\r\n" + headers +
                               "Content-Length: " + QByteArray::number(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body};
}

HostileServer::Answer HostileServer::multistatus(const QByteArray &responses)
{
    return answer(207,
                  "<?xml version=\"1.0\"?>\n<d:multistatus xmlns:d=\"DAV:\" "
                  "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">" +
                      responses + "</d:multistatus>",
                  "Content-Type: application/xml; charset=utf-8\r\n");
}

QByteArray HostileServer::event(const QByteArray &uid, const QByteArray &summary,
                                const QByteArray &start)
{
    // DTSTAMP is fixed, so the text of the same event is the same byte for byte; the default start
    // has no zone.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Hostile//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:" + start + "\r\nSUMMARY:" + summary +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

void HostileServer::accepted()
{
    while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HostileServer::readRequest(QTcpSocket *socket)
{
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    // Once a connection has been answered, later bytes on it are buffered but never answered.
    if (headEnd < 0 || socket->property("answered").toBool())
        return;
    Request request;
    qsizetype length = 0;
    // Splitting on '\n' leaves '\r' at the ends of lines, which trimmed() removes.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.verb = first.value(0);
    request.path = first.value(1);
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            length = value.toLongLong();
        else if (name == "host")
            request.host = value;
        else if (name == "authorization")
            request.authorization = value;
    }
    // Until the whole body given by Content-Length has come, the request is neither recorded nor
    // answered.
    if (buffer.size() < headEnd + 4 + length)
        return;
    request.body = buffer.mid(headEnd + 4, length);
    socket->setProperty("answered", true);
    requests << request;

    // A script's nullopt leaves the request to the default path. Any Authorization value is
    // accepted.
    std::optional<Answer> scripted = m_script ? m_script(request) : std::nullopt;
    if (scripted)
        send(socket, *scripted);
    else if (request.authorization.isEmpty())
        send(socket, answer(401, {}, "WWW-Authenticate: Basic realm=\"hostile\"\r\n"));
    else
        send(socket, calendarAnswer(request));
}

HostileServer::Answer HostileServer::calendarAnswer(const Request &request)
{
    const QByteArray path = decoded(request.path);
    if (request.verb == "PROPFIND" && path == "/cal/") {
        QByteArray responses = "<d:response><d:href>/cal/</d:href><d:propstat><d:prop>"
                               "<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>"
                               "<d:displayname>Hostile</d:displayname></d:prop>"
                               "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
        // A PROPFIND that asks for no getetag (the calendar's own properties), or any PROPFIND
        // while emptyListing is set, gets only the collection itself. Otherwise every event
        // follows under its own key, whatever path that key holds.
        if (!request.body.contains("getetag") || emptyListing)
            return multistatus(responses);
        for (auto it = events.cbegin(); it != events.cend(); ++it)
            responses += "<d:response><d:href>" + escaped(it.key()) +
                         "</d:href><d:propstat><d:prop><d:getetag>" + escaped(it->etag) +
                         "</d:getetag><d:resourcetype/></d:prop><d:status>HTTP/1.1 200 "
                         "OK</d:status></d:propstat></d:response>";
        return multistatus(responses);
    }
    if (request.verb == "REPORT" && request.body.contains("calendar-multiget")) {
        // Matches an href element with any namespace prefix or none. The captured text is used
        // undecoded and unescaped.
        static const QRegularExpression href(QStringLiteral("<(?:\\w+:)?href>([^<]*)</"));
        QByteArray responses;
        for (const QRegularExpressionMatch &m : href.globalMatch(QString::fromUtf8(request.body))) {
            const QByteArray asked = m.captured(1).toUtf8();
            QByteArray found;
            for (auto it = events.cbegin(); it != events.cend(); ++it) {
                // Several keys that decode to the same href leave the last one in map order found.
                if (decoded(it.key()) == decoded(asked))
                    found = it.key();
            }
            if (found.isEmpty()) {
                // An href the server does not hold is echoed as asked, with a 404 of its own.
                responses += "<d:response><d:href>" + asked +
                             "</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>";
                continue;
            }
            const Event &e = events[found];
            responses += "<d:response><d:href>" + escaped(found) +
                         "</d:href><d:propstat><d:prop><d:getetag>" + escaped(e.etag) +
                         "</d:getetag><c:calendar-data>" + escaped(e.text) +
                         "</c:calendar-data></d:prop><d:status>HTTP/1.1 200 "
                         "OK</d:status></d:propstat></d:response>";
        }
        return multistatus(responses);
    }
    if (request.verb == "PUT") {
        // ETags count up from "put-1". A PUT to any path is stored under its decoded path, and the
        // answer is always 201, with no check of If-Match.
        const QByteArray etag = "\"put-" + QByteArray::number(++m_etags) + '"';
        events.insert(path, {etag, request.body});
        return answer(201, {}, "ETag: " + etag + "\r\n");
    }
    if (request.verb == "DELETE")
        return answer(events.remove(path) ? 204 : 404);
    return answer(404);
}

void HostileServer::send(QTcpSocket *socket, const Answer &answer)
{
    // The guard lets the endless refill notice that the socket has been deleted.
    QPointer<QTcpSocket> to(socket);
    switch (answer.kind) {
    case Answer::Whole:
        socket->write(answer.bytes);
        socket->disconnectFromHost();
        break;
    case Answer::Silence:
        // The connection stays open with no answer until the client gives up.
        break;
    case Answer::Trickle: {
        socket->write(answer.bytes);
        // The timer is parented to the socket, so it dies with the connection. It adds one space
        // per tick and never closes the connection.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        timer->start(answer.everyMs);
        break;
    }
    case Answer::Endless: {
        socket->write(answer.bytes);
        // Runs on each bytesWritten and tops the queue up to Queued. "sent" counts only the
        // filler; once it reaches EndlessBound (1 GiB) the connection is closed.
        const auto more = [to] {
            if (!to || to->state() != QAbstractSocket::ConnectedState)
                return;
            qint64 sent = to->property("sent").toLongLong();
            if (sent >= EndlessBound) {
                to->disconnectFromHost();
                return;
            }
            static const QByteArray filler(64 * 1024, 'x');
            while (to->bytesToWrite() < Queued) {
                to->write(filler);
                sent += filler.size();
            }
            to->setProperty("sent", sent);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        // The first call fills the queue; later refills come from bytesWritten.
        more();
        break;
    }
    }
}
