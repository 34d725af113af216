#include "CalDavClient.h"

#include "AppInfo.h"

#include <QAuthenticator>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr int TimeoutMs = 30000;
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
    if (const QStringList elements = DavXml::errorElements(body); !elements.isEmpty())
        return elements.join(QStringLiteral(", "));
    if (body.trimmed().startsWith('<'))
        return {}; // markup, not a message for a person
    QString text = QString::fromUtf8(body).simplified();
    if (text.size() > 200)
        text = text.left(200) + QStringLiteral("...");
    return text;
}

} // namespace

CalDavClient::CalDavClient(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network ? network : new QNetworkAccessManager(this))
{
    connect(m_network, &QNetworkAccessManager::authenticationRequired, this,
            &CalDavClient::authenticate);
}

CalDavClient::~CalDavClient()
{
    abort();
}

void CalDavClient::setCredentials(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

void CalDavClient::propfind(const QUrl &url, int depth, const QList<DavXml::Name> &properties,
                            Done done)
{
    send("PROPFIND", url,
         {{"Depth", QByteArray::number(depth)}, {"Content-Type", "application/xml; charset=utf-8"}},
         DavXml::propfind(properties), std::move(done));
}

void CalDavClient::report(const QUrl &url, const QByteArray &body, Done done)
{
    send("REPORT", url, {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}}, body,
         std::move(done));
}

void CalDavClient::put(const QUrl &url, const QByteArray &calendar, const QByteArray &ifMatch,
                       Done done)
{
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
                        const QByteArray &body, Done done)
{
    Pending pending;
    pending.verb = verb;
    pending.url = url;
    pending.headers = headers;
    pending.body = body;
    pending.done = std::move(done);
    send(std::move(pending));
}

void CalDavClient::abort()
{
    const QList<QNetworkReply *> replies = m_pending.keys();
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

QString CalDavClient::refusal(const QUrl &url)
{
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
    if (reply.status == 0)
        return reply.failure;
    if (reply.status == 401)
        return tr("%1 refused the user name or password").arg(server);
    QString text =
        tr("%1 answered %2", "%2 is the HTTP status, such as 500").arg(server).arg(reply.status);
    if (const QString message = messageIn(reply.body); !message.isEmpty())
        text += QStringLiteral(": %1").arg(message);
    return text;
}

void CalDavClient::send(Pending pending)
{
    QNetworkRequest request(pending.url);
    request.setTransferTimeout(TimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArray(AppInfo::Name) + '/' + AppInfo::Version);
    for (const auto &[name, value] : pending.headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = m_network->sendCustomRequest(request, pending.verb, pending.body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    connect(reply, &QNetworkReply::sslErrors, this, [this, reply](const QList<QSslError> &errors) {
        // Not ignored: the handshake fails, and the errors say why.
        if (auto it = m_pending.find(reply); it != m_pending.end())
            it->sslErrors = errors;
    });
    m_pending.insert(reply, std::move(pending));
}

void CalDavClient::authenticate(QNetworkReply *reply, QAuthenticator *authenticator)
{
    auto it = m_pending.find(reply);
    if (it == m_pending.end() || it->triedPassword)
        return; // refused once: the request ends with 401
    it->triedPassword = true;
    authenticator->setUser(m_user);
    authenticator->setPassword(m_password);
}

void CalDavClient::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    auto it = m_pending.find(reply);
    if (it == m_pending.end())
        return;
    Pending pending = std::move(*it);
    m_pending.erase(it);

    DavReply answer;
    answer.url = pending.url;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString server = serverName(pending.url);
    if (!status.isValid()) {
        const QNetworkReply::NetworkError error = reply->error();
        if (!pending.sslErrors.isEmpty())
            answer.failure = tr("the certificate of %1 is not trusted: %2")
                                 .arg(server, pending.sslErrors.first().errorString());
        else if (error == QNetworkReply::OperationCanceledError)
            answer.failure = tr("cannot reach %1: no answer within %2 seconds")
                                 .arg(server)
                                 .arg(TimeoutMs / 1000);
        else if (error == QNetworkReply::SslHandshakeFailedError)
            answer.failure =
                tr("cannot make a secure connection to %1: %2").arg(server, reply->errorString());
        else
            answer.failure = tr("cannot reach %1: %2").arg(server, reply->errorString());
        pending.done(answer);
        return;
    }
    answer.status = status.toInt();
    answer.body = reply->readAll();
    answer.etag = reply->rawHeader("ETag");

    if (answer.status >= 300 && answer.status < 400 && reply->hasRawHeader("Location")) {
        const QUrl target = pending.url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")))
                                .adjusted(QUrl::RemoveUserInfo);
        QString refused = refusal(target);
        if (refused.isEmpty() && pending.url.scheme() == QLatin1String("https") &&
            target.scheme() != QLatin1String("https"))
            refused = tr("%1 sends the client from https to plain http").arg(server);
        if (refused.isEmpty() && pending.redirects >= MaxRedirects)
            refused = tr("%1 redirects more than %2 times").arg(server).arg(MaxRedirects);
        if (!refused.isEmpty()) {
            answer.status = 0;
            answer.failure = refused;
            pending.done(answer);
            return;
        }
        pending.url = target;
        ++pending.redirects;
        pending.triedPassword = false;
        pending.sslErrors.clear();
        send(std::move(pending));
        return;
    }
    pending.done(answer);
}
