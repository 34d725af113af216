#pragma once

#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

// A network access manager that counts the requests made through it, by verb
// ("PUT", "REPORT", ...); redirects each count, the retries of
// authentication within one request do not.
class CountingNetworkAccess : public QNetworkAccessManager
{
public:
    QMap<QByteArray, int> counts;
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
        ++counts[op == CustomOperation
                     ? request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray()
                     : verbs.value(op)];
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};
