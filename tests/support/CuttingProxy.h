#pragma once

#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// Stands between a client and an HTTP server on 127.0.0.1 and passes on each
// HTTP request (authentication rounds included) until it has passed `limit`
// of them. The next one still reaches the server, but its answer is dropped
// and the connection closed, as when the network fails after the server did
// the work; later ones get no answer at all. A limit below 0 passes everything.
// It can also answer requests whose body holds a text with 501 Not Implemented,
// as a server without that kind of request.
class CuttingProxy : public QObject
{
public:
    explicit CuttingProxy(quint16 serverPort);

    quint16 port() const { return m_listener.serverPort(); }
    // Starts counting again, up to limit.
    void setLimit(int limit);
    int passed() const { return m_passed; }
    void refuse(const QByteArray &text) { m_refused = text; }

private:
    void accepted();
    void readRequest(QTcpSocket *client);

    quint16 m_serverPort;
    QTcpServer m_listener;
    int m_limit = -1;
    int m_passed = 0;
    QByteArray m_refused;
};
