/*
 * Sends WebDAV and CalDAV requests through one QNetworkAccessManager and answers each through its
 * Done callback with a DavReply. Each public request builds a Pending, which send() checks against
 * refusal() and the server from setServer() before anything goes out. The reply's signals then
 * feed take(), authenticate() and finished() through m_pending, the map from reply to its request.
 * finished() turns the reply into a DavReply, or follows a redirect by sending the same Pending
 * again to the new address. abort() empties m_pending and bumps m_aborts, so neither open replies
 * nor queued refusals reach a callback afterwards.
 */
#include "CalDavClient.h"

#include "AppInfo.h"

#include <QAuthenticator>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace {

// The count starts at 0 and is checked before each redirect is followed, so five redirects are
// followed and the sixth is refused.
constexpr int MaxRedirects = 5;

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// What a short text body of an error says, on one line.
QString messageIn(const QByteArray &body)
{
    // When DavXml::errorElements finds anything in the body, that list, joined with commas, is the
    // message.
    if (const QStringList elements = DavXml::errorElements(body); !elements.isEmpty())
        return elements.join(QStringLiteral(", "));
    if (body.trimmed().startsWith('<'))
        return {}; // markup, not a message for a person
    QString text = QString::fromUtf8(body).simplified();
    // A long body, such as a 500-character page of text, is cut to its first 200 characters
    // followed by "...".
    if (text.size() > 200)
        text = text.left(200) + QStringLiteral("...");
    return text;
}

} // namespace

// When no manager is given, one is made as a child of this client and is deleted with it.
CalDavClient::CalDavClient(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network ? network : new QNetworkAccessManager(this))
{
    // The signal comes for every reply of the manager, including ones this client did not send;
    // authenticate() acts only on replies found in m_pending.
    connect(m_network, &QNetworkAccessManager::authenticationRequired, this,
            &CalDavClient::authenticate);
}

CalDavClient::~CalDavClient()
{
    // Open replies are only scheduled for deletion here, and no callback runs for them.
    abort();
}

void CalDavClient::setCredentials(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

void CalDavClient::setServer(const QUrl &url)
{
    m_server = url;
}

void CalDavClient::setTimeouts(int idleMs, int requestMs)
{
    m_idleMs = idleMs;
    m_requestMs = requestMs;
}

void CalDavClient::propfind(const QUrl &url, int depth, const QList<DavXml::Name> &properties,
                            Done done, qint64 limit)
{
    // Depth is sent as a decimal number, so 0 asks about the url alone and 1 also about its direct
    // members.
    send("PROPFIND", url,
         {{"Depth", QByteArray::number(depth)}, {"Content-Type", "application/xml; charset=utf-8"}},
         DavXml::propfind(properties), std::move(done), limit);
}

void CalDavClient::report(const QUrl &url, const QByteArray &body, Done done, qint64 limit)
{
    send("REPORT", url, {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}}, body,
         std::move(done), limit);
}

void CalDavClient::put(const QUrl &url, const QByteArray &calendar, const QByteArray &ifMatch,
                       Done done)
{
    // An empty ifMatch asks the server to write only where no event exists yet; any other value
    // makes the write depend on that ETag.
    send("PUT", url,
         {{"Content-Type", "text/calendar; charset=utf-8"},
          ifMatch.isEmpty() ? Header{"If-None-Match", "*"} : Header{"If-Match", ifMatch}},
         calendar, std::move(done));
}

void CalDavClient::remove(const QUrl &url, const QByteArray &ifMatch, Done done)
{
    send("DELETE", url, {{"If-Match", ifMatch}}, {}, std::move(done));
}

void CalDavClient::send(const QByteArray &verb, const QUrl &url, const QList<Header> &headers,
                        const QByteArray &body, Done done, qint64 limit)
{
    Pending pending;
    pending.verb = verb;
    pending.url = url;
    pending.headers = headers;
    pending.body = body;
    pending.done = std::move(done);
    pending.limit = limit;
    // The deadline starts here and stays with the Pending through every redirect, so requestMs
    // bounds the whole chain, not each hop.
    pending.deadline = QDeadlineTimer(m_requestMs);
    send(std::move(pending));
}

void CalDavClient::abort()
{
    // Refusals queued by refuse() compare this counter when they run and stay silent if it has
    // moved.
    ++m_aborts;
    const QList<QNetworkReply *> replies = m_pending.keys();
    // The map is cleared before the replies are aborted, so any handler reached during the abort
    // finds nothing. Disconnecting also keeps finished() from running for them.
    m_pending.clear();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QString CalDavClient::serverName(const QUrl &url)
{
    return url.port() == -1 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}

bool CalDavClient::sameServer(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https")  ? 443
                            : scheme == QLatin1String("http") ? 80
                                                              : -1;
    return scheme == b.scheme().toLower() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort) == b.port(defaultPort);
}

QString CalDavClient::refusal(const QUrl &url)
{
    // Checks run in this order: a usable host, then https always, then http only to a loopback
    // host, then every other scheme refused.
    if (!url.isValid() || url.host().isEmpty())
        return tr("\"%1\" is not a server address").arg(url.toDisplayString());
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return {};
    if (scheme == QLatin1String("http")) {
        if (isLoopback(url.host()))
            return {};
        return tr("%1 is addressed with plain http, which only a server on this "
                  "computer may be; use https")
            .arg(serverName(url));
    }
    return tr("\"%1\" is not an https address").arg(url.toDisplayString());
}

QString CalDavClient::failureOf(const DavReply &reply)
{
    const QString server = serverName(reply.url);
    // Status 0 means no HTTP answer came, and failure already holds the client's own account,
    // naming the server.
    if (reply.status == 0)
        return reply.failure;
    if (reply.status == 401)
        return tr("%1 refused the user name or password").arg(server);
    // For example, a 500 whose body is plain text reads "<server> answered 500: <text>"; markup
    // with no error elements adds nothing after the status.
    QString text =
        tr("%1 answered %2", "%2 is the HTTP status, such as 500").arg(server).arg(reply.status);
    if (const QString message = messageIn(reply.body); !message.isEmpty())
        text += QStringLiteral(": %1").arg(message);
    return text;
}

void CalDavClient::send(Pending pending)
{
    // Credentials in the address would go with the request, to wherever it leads.
    pending.url = pending.url.adjusted(QUrl::RemoveUserInfo);
    // An empty m_server has no scheme, so until setServer() is called every request that passes
    // refusal() fails this check and is refused.
    QString refused = refusal(pending.url);
    if (refused.isEmpty() && !sameServer(pending.url, m_server))
        refused = tr("%1 is not on %2, the server given; nothing is sent there")
                      .arg(pending.url.toDisplayString(), serverName(m_server));
    if (!refused.isEmpty()) {
        refuse(std::move(pending), refused);
        return;
    }
    QNetworkRequest request(pending.url);
    // After idleMs without data Qt aborts the reply with OperationCanceledError. finished() tells
    // that apart from this client's own deadline abort by the timedOut flag.
    request.setTransferTimeout(m_idleMs);
    // Redirects come back to finished() as 3xx answers, which checks each target before following
    // it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArray(AppInfo::Name) + '/' + AppInfo::Version);
    for (const auto &[name, value] : pending.headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = m_network->sendCustomRequest(request, pending.verb, pending.body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { take(reply); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        // A length beyond the limit is not waited for.
        const auto it = m_pending.find(reply);
        if (it != m_pending.end() &&
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > it->limit) {
            it->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::sslErrors, this, [this, reply](const QList<QSslError> &errors) {
        // Not ignored: the handshake fails, and the errors say why.
        if (auto it = m_pending.find(reply); it != m_pending.end())
            it->sslErrors = errors;
    });
    // The transfer timeout counts only silence: a server that sends a byte now
    // and then is stopped here.
    QTimer::singleShot(std::max<qint64>(0, pending.deadline.remainingTime()), reply, [this, reply] {
        if (auto it = m_pending.find(reply); it != m_pending.end()) {
            it->timedOut = true;
            reply->abort();
        }
    });
    // Every handler above looks the reply up here; a reply missing from the map is treated as
    // already ended.
    m_pending.insert(reply, std::move(pending));
}

void CalDavClient::refuse(Pending pending, const QString &why)
{
    DavReply answer;
    answer.url = pending.url;
    answer.failure = why;
    // The callback runs from the event loop, never inside the caller's request call. The answer
    // keeps status 0, so failureOf() returns why.
    QTimer::singleShot(0, this, [this, aborts = m_aborts, answer, done = std::move(pending.done)] {
        if (aborts == m_aborts)
            done(answer);
    });
}

void CalDavClient::take(QNetworkReply *reply)
{
    const auto it = m_pending.find(reply);
    if (it == m_pending.end())
        return;
    // The body is collected as it arrives, so its size can be checked against the limit before the
    // whole answer is in.
    it->answer += reply->readAll();
    if (it->answer.size() > it->limit) {
        it->tooLarge = true;
        // The partial body is dropped at once; finished() then reports only the size failure.
        it->answer = QByteArray();
        reply->abort(); // finished() comes from within
    }
}

void CalDavClient::authenticate(QNetworkReply *reply, QAuthenticator *authenticator)
{
    auto it = m_pending.find(reply);
    // Only the first challenge of a request, and only on the set server, gets the password.
    // triedPassword is reset for each redirect, so each hop may try it once.
    if (it == m_pending.end() || it->triedPassword || !sameServer(reply->url(), m_server))
        return; // refused once: the request ends with 401
    it->triedPassword = true;
    authenticator->setUser(m_user);
    authenticator->setPassword(m_password);
}

void CalDavClient::finished(QNetworkReply *reply)
{
    // This is scheduled before any return, so every finished reply is released, including ones no
    // longer tracked.
    reply->deleteLater();
    auto it = m_pending.find(reply);
    if (it == m_pending.end())
        return;
    Pending pending = std::move(*it);
    m_pending.erase(it);
    // Whatever readyRead left unread is taken now, and the limit is checked once more.
    if (!pending.tooLarge && reply->isOpen()) {
        pending.answer += reply->readAll();
        pending.tooLarge = pending.answer.size() > pending.limit;
    }

    DavReply answer;
    answer.url = pending.url;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString server = serverName(pending.url);
    // In Qt's numbering, network and proxy errors lie below ContentAccessDenied and content and
    // protocol errors from it upward. A 404 or 500 therefore still goes on as an answer with its
    // status.
    const QNetworkReply::NetworkError error = reply->error();
    // Errors of the connection, not the HTTP status: an answer cut off part way
    // is no answer, whatever its status said.
    const bool cutOff =
        error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    // The flags were set before this client aborted the reply, so its own aborts are handled here
    // and not read as OperationCanceledError below. The default limit of 64 << 20 bytes shows as
    // 64 MB.
    if (pending.tooLarge) {
        answer.tooLarge = true;
        answer.failure = tr("%1 sent an answer larger than %2 MB, which was not read")
                             .arg(server)
                             .arg(pending.limit >> 20);
        pending.done(answer);
        return;
    }
    if (pending.timedOut) {
        // A valid status means headers had arrived, so the server was reached but did not finish
        // in time. An m_requestMs of 120000 reads as 120 seconds.
        answer.failure = status.isValid() ? tr("%1 did not finish its answer within %2 seconds")
                                                .arg(server)
                                                .arg(m_requestMs / 1000)
                                          : tr("cannot reach %1: no answer within %2 seconds")
                                                .arg(server)
                                                .arg(m_requestMs / 1000);
        pending.done(answer);
        return;
    }
    if (!status.isValid() || cutOff) {
        // OperationCanceledError here comes from the idle timeout, since this client's own aborts
        // were handled above. A valid status tells that the answer had begun.
        if (!pending.sslErrors.isEmpty())
            answer.failure = tr("the certificate of %1 is not trusted: %2")
                                 .arg(server, pending.sslErrors.first().errorString());
        else if (error == QNetworkReply::OperationCanceledError && status.isValid())
            answer.failure = tr("%1 stopped in the middle of its answer: nothing came for %2 "
                                "seconds")
                                 .arg(server)
                                 .arg(m_idleMs / 1000);
        else if (error == QNetworkReply::OperationCanceledError)
            answer.failure =
                tr("cannot reach %1: no answer within %2 seconds").arg(server).arg(m_idleMs / 1000);
        else if (error == QNetworkReply::SslHandshakeFailedError)
            answer.failure =
                tr("cannot make a secure connection to %1: %2").arg(server, reply->errorString());
        else
            answer.failure = tr("cannot reach %1: %2").arg(server, reply->errorString());
        pending.done(answer);
        return;
    }
    answer.status = status.toInt();
    answer.body = std::move(pending.answer);
    answer.etag = reply->rawHeader("ETag");

    // A 3xx without Location is passed back as an ordinary answer.
    if (answer.status >= 300 && answer.status < 400 && reply->hasRawHeader("Location")) {
        // The target is resolved against the address just asked, so a relative Location stays on
        // it, and user info is dropped as in send().
        const QUrl target = pending.url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")))
                                .adjusted(QUrl::RemoveUserInfo);
        QString refused = refusal(target);
        if (refused.isEmpty() && !sameServer(target, m_server))
            refused = tr("%1 redirects to %2, which is not the server given; nothing is sent "
                         "there. Give that address if it is the right one")
                          .arg(server, target.toDisplayString());
        if (refused.isEmpty() && pending.redirects >= MaxRedirects)
            refused = tr("%1 redirects more than %2 times").arg(server).arg(MaxRedirects);
        if (!refused.isEmpty()) {
            // Status 0 makes the reply read as no answer, and failureOf() then returns the
            // refusal.
            answer.status = 0;
            answer.failure = refused;
            pending.done(answer);
            return;
        }
        pending.url = target;
        ++pending.redirects;
        // The new address gets its own single password try and a fresh body and certificate
        // record, while the deadline and redirect count carry on.
        pending.triedPassword = false;
        pending.sslErrors.clear();
        pending.answer.clear();
        send(std::move(pending));
        return;
    }
    // Any other status, success or not, goes to the callback; callers decide with ok() or
    // failureOf().
    pending.done(answer);
}
