/*
 * Runs a private Radicale process for one test and then speaks to it as a second CalDAV client.
 * start() writes a plain htpasswd file, an openssl certificate if asked, a copied storage plugin
 * and a config bound to a port from freePort(). It launches the program and polls until it accepts
 * TCP connections. makeCalendar, put, remove and events all go through request(), which sends
 * Basic authentication and blocks in a local event loop until the reply ends or a minute passes.
 */
#include "RadicaleServer.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

// Port 0 lets the system choose. The listener closes on return, so the port is only known free at
// that moment, and another process may take it before Radicale binds it. If listen fails,
// serverPort() gives 0.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

RadicaleServer::RadicaleServer(bool https)
    : m_https(https)
{}

RadicaleServer::~RadicaleServer()
{
    stop();
}

QString RadicaleServer::start()
{
    // Searched on PATH, so a missing program is reported as a readable reason rather than a failed
    // start later on.
    const QString radicale = QStandardPaths::findExecutable(QStringLiteral("radicale"));
    if (radicale.isEmpty())
        return QStringLiteral("radicale is not installed: run scripts/deps.sh as root");
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    const QString dir = m_dir.path();
    {
        // The config below sets plain encryption, so this file holds the password exactly as
        // written, as one user:password line.
        QFile users(dir + QStringLiteral("/users"));
        if (!users.open(QIODevice::WriteOnly) ||
            users.write(QByteArray(User) + ':' + Password + '\n') < 0)
            return QStringLiteral("cannot write the htpasswd file");
    }
    QByteArray ssl;
    if (m_https) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), dir + QStringLiteral("/key.pem"),
                       QStringLiteral("-out"), dir + QStringLiteral("/cert.pem"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1")});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return QStringLiteral("openssl could not make a certificate: %1")
                .arg(QString::fromLocal8Bit(openssl.readAllStandardError()));
        ssl = "ssl = True\ncertificate = " + QFile::encodeName(dir) +
              "/cert.pem\nkey = " + QFile::encodeName(dir) + "/key.pem\n";
    }
    QByteArray storageType;
    if (!m_storagePlugin.isEmpty()) {
        // For "/x/plugin.py" the module is "plugin". It is copied as dir/plugin.py and named in
        // the config's storage type. PYTHONPATH points at dir so the program can import it.
        const QString module = QFileInfo(m_storagePlugin).completeBaseName();
        if (!QFile::copy(m_storagePlugin, dir + QLatin1Char('/') + module + QStringLiteral(".py")))
            return QStringLiteral("cannot copy %1").arg(m_storagePlugin);
        storageType = "type = " + module.toUtf8() + '\n';
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PYTHONPATH"), dir);
        m_process.setProcessEnvironment(environment);
    }
    // Chosen just before the config is written, which keeps the gap short between the probe and
    // Radicale binding the port.
    m_port = freePort();
    const QByteArray config =
        "[server]\nhosts = 127.0.0.1:" + QByteArray::number(m_port) + '\n' + ssl +
        "[auth]\ntype = htpasswd\nhtpasswd_filename = " + QFile::encodeName(dir) +
        "/users\nhtpasswd_encryption = plain\ndelay = 0\n"
        "[storage]\n" +
        storageType + "filesystem_folder = " + QFile::encodeName(dir) +
        "/storage\n"
        "[web]\ntype = none\n"
        "[logging]\nlevel = critical\n";
    {
        QFile file(dir + QStringLiteral("/config"));
        if (!file.open(QIODevice::WriteOnly) || file.write(config) < 0)
            return QStringLiteral("cannot write the config");
    }
    // Radicale's errors appear in the test's own output; with logging set to critical, only its
    // gravest messages are printed.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(radicale, {QStringLiteral("--config"), dir + QStringLiteral("/config")});
    if (!m_process.waitForStarted())
        return QStringLiteral("radicale does not start: %1").arg(m_process.errorString());
    // Ready once it takes connections; it may take a few seconds on a busy machine.
    for (int tries = 0; tries < 600; ++tries) {
        // A program that exits at once, for example on a bad config, is reported here instead of
        // being polled through every try.
        if (m_process.state() != QProcess::Running)
            return QStringLiteral("radicale stopped at once");
        // A refused connection usually fails quickly, so tries are paced by the 50 ms sleep. A try
        // that hangs waits up to one second.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(1000))
            return {};
        QThread::msleep(50);
    }
    return QStringLiteral("radicale does not answer on port %1").arg(m_port);
}

void RadicaleServer::stop()
{
    // Allows stop() and the destructor to both run without harm.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks the program to end first, and kills it only if it has not exited within 10 seconds.
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QUrl RadicaleServer::url(const QString &path, quint16 port) const
{
    QUrl url;
    url.setScheme(m_https ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    // A port of 0 means the server's own port. url("/", 8080) addresses a proxy listening on 8080
    // instead.
    url.setPort(port ? port : m_port);
    url.setPath(path);
    return url;
}

RadicaleServer::Answer
RadicaleServer::request(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                        const QList<std::pair<QByteArray, QByteArray>> &headers)
{
    QNetworkRequest request(url);
    // Credentials go with every request up front rather than after a 401 challenge. A caller's
    // header of the same name replaces this one.
    request.setRawHeader("Authorization",
                         "Basic " + (QByteArray(User) + ':' + Password).toBase64());
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = m_network.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the minute passes first, the reply has no status attribute, so status becomes 0.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                  reply->readAll(), reply->rawHeader("ETag")};
    reply->deleteLater();
    return answer;
}

QUrl RadicaleServer::makeCalendar(const QString &name, const QString &displayName,
                                  const QStringList &components)
{
    // With components {"VEVENT", "VTODO"}, the body lists two comp elements.
    QByteArray comps;
    for (const QString &c : components)
        comps += "<c:comp name=\"" + c.toUtf8() + "\"/>";
    const QByteArray body = "<?xml version=\"1.0\"?><d:mkcol xmlns:d=\"DAV:\" "
                            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
                            "<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>"
                            "<d:displayname>" +
                            displayName.toUtf8() +
                            "</d:displayname><c:supported-calendar-component-set>" + comps +
                            "</c:supported-calendar-component-set></d:prop></d:set></d:mkcol>";
    // The collection sits under the User constant's home, as /User/name/.
    const QUrl calendar = url(QStringLiteral("/%1/%2/").arg(QLatin1String(User), name));
    // Only 201 Created counts. Any other answer, for instance when the collection already exists,
    // gives an empty URL.
    return request("MKCOL", calendar, body).status == 201 ? calendar : QUrl();
}

int RadicaleServer::put(const QUrl &url, const QByteArray &calendar, QByteArray *etag)
{
    const Answer answer =
        request("PUT", url, calendar, {{"Content-Type", "text/calendar; charset=utf-8"}});
    // Left empty when the server sent no ETag.
    if (etag)
        *etag = answer.etag;
    return answer.status;
}

int RadicaleServer::remove(const QUrl &url)
{
    return request("DELETE", url, {}).status;
}

QHash<QString, QByteArray> RadicaleServer::events(const QUrl &calendar)
{
    // The filter matches every VCALENDAR resource, and Depth 1 returns each object of the
    // collection with its data.
    const Answer answer =
        request("REPORT", calendar,
                "<?xml version=\"1.0\"?><c:calendar-query xmlns:d=\"DAV:\" "
                "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><c:calendar-data/></d:prop>"
                "<c:filter><c:comp-filter name=\"VCALENDAR\"/></c:filter></c:calendar-query>",
                {{"Depth", "1"}, {"Content-Type", "application/xml"}});
    QHash<QString, QByteArray> events;
    QXmlStreamReader xml(answer.body);
    QString href;
    // Each calendar-data is filed under the href read just before it, the one of its own response.
    // Names are matched without their namespace prefixes. "/u/c/a%20b.ics" is stored as "/u/c/a
    // b.ics".
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("href"))
            href = QUrl::fromPercentEncoding(xml.readElementText().toUtf8());
        else if (xml.name() == QLatin1String("calendar-data"))
            events.insert(href, xml.readElementText().toUtf8());
    }
    return events;
}
