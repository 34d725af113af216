/*
 * Listens on a free loopback port and buffers each client's bytes until a whole request (head plus
 * Content-Length body) has come. It then answers 501 itself, aborts, or forwards the request over
 * a fresh connection to the server and relays the server's whole answer once the server closes.
 * setLimit resets m_passed, which readRequest compares with m_limit to choose among these.
 */
#include "CuttingProxy.h"

#include <QPointer>
#include <QTcpSocket>

CuttingProxy::CuttingProxy(quint16 serverPort)
    : m_serverPort(serverPort)
{
    m_listener.listen(QHostAddress::LocalHost, 0);
    connect(&m_listener, &QTcpServer::newConnection, this, &CuttingProxy::accepted);
}

void CuttingProxy::setLimit(int limit)
{
    m_limit = limit;
    m_passed = 0;
}

void CuttingProxy::accepted()
{
    while (QTcpSocket *client = m_listener.nextPendingConnection()) {
        client->setParent(this);
        client->setProperty("buffer", QByteArray());
        connect(client, &QTcpSocket::readyRead, this, [this, client] { readRequest(client); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
}

void CuttingProxy::readRequest(QTcpSocket *client)
{
    // The buffer lives on the socket as a property, so a request split over several reads is put
    // together; bytes after the request stay for the next one.
    QByteArray buffer = client->property("buffer").toByteArray() + client->readAll();
    client->setProperty("buffer", buffer);
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    qsizetype length = 0;
    for (const QByteArray &line : buffer.left(headEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    if (buffer.size() < headEnd + 4 + length)
        return;
    const QByteArray request = buffer.left(headEnd + 4 + length);
    client->setProperty("buffer", buffer.mid(request.size()));

    if (!m_refused.isEmpty() && request.contains(m_refused)) {
        client->write("HTTP/1.1 501 Not Implemented\r\nContent-Length: 0\r\n"
                      "Connection: close\r\n\r\n");
        client->disconnectFromHost();
        return;
    }
    // With limit 2, requests one and two pass, the third (m_passed 2) still reaches the server but
    // is cut, and from the fourth on (m_passed 3 > 2) the client is aborted unanswered.
    const bool cut = m_limit >= 0 && m_passed >= m_limit;
    if (cut && m_passed > m_limit) {
        client->abort();
        return;
    }
    ++m_passed;
    // One connection to the server per request; it closes after its answer.
    auto *server = new QTcpSocket(this);
    QPointer<QTcpSocket> to(client);
    connect(server, &QTcpSocket::connected, server, [server, request] { server->write(request); });
    // The answer is read only at disconnect, so it is the server's complete reply; a client gone
    // meanwhile gets nothing.
    connect(server, &QTcpSocket::disconnected, this, [server, to, cut] {
        const QByteArray answer = server->readAll();
        server->deleteLater();
        if (!to)
            return;
        if (cut) {
            to->abort();
            return;
        }
        to->write(answer);
        to->disconnectFromHost();
    });
    // A connection to the server that fails ends the client's connection too, without an answer.
    connect(server, &QTcpSocket::errorOccurred, server, [server, to](QAbstractSocket::SocketError) {
        if (server->state() == QAbstractSocket::UnconnectedState) {
            server->deleteLater();
            if (to)
                to->abort();
        }
    });
    server->connectToHost(QHostAddress::LocalHost, m_serverPort);
}
