#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <functional>

// A network access manager that counts the requests made through it, by verb
// ("PUT", "REPORT", ...); redirects each count, the retries of
// authentication within one request do not. It also adds up how long each
// request waited for its answer. A test may act just before a request goes
// out, as another client would.
class CountingNetworkAccess : public QNetworkAccessManager
{
public:
    QMap<QByteArray, int> counts;
    qint64 waitedMs = 0;
    std::function<void(const QByteArray &verb, const QUrl &url)> beforeRequest;
    int total() const
    {
        int n = 0;
        for (int c : counts)
            n += c;
        return n;
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *data) override
    {
        static const QMap<Operation, QByteArray> verbs{{HeadOperation, "HEAD"},
                                                       {GetOperation, "GET"},
                                                       {PutOperation, "PUT"},
                                                       {PostOperation, "POST"},
                                                       {DeleteOperation, "DELETE"}};
        const QByteArray verb =
            op == CustomOperation
                ? request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray()
                : verbs.value(op);
        ++counts[verb];
        if (beforeRequest)
            beforeRequest(verb, request.url());
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
        QElapsedTimer clock;
        clock.start();
        connect(reply, &QNetworkReply::finished, this,
                [this, clock] { waitedMs += clock.elapsed(); });
        return reply;
    }
};
