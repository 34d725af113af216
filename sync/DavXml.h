#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

// The WebDAV (RFC 4918) and CalDAV (RFC 4791) XML this client sends and reads:
// request bodies, and a multistatus answer taken apart into what the client
// looks at.
namespace DavXml {

inline constexpr char Dav[] = "DAV:";
inline constexpr char CalDav[] = "urn:ietf:params:xml:ns:caldav";

// A property name: its namespace and local name.
struct Name {
    QString ns;
    QString local;
    friend bool operator<(const Name &a, const Name &b)
    {
        return a.ns < b.ns || (a.ns == b.ns && a.local < b.local);
    }
    friend bool operator==(const Name &a, const Name &b)
    {
        return a.ns == b.ns && a.local == b.local;
    }
};

// A property's value as far as the client reads it.
struct Property {
    QString text;               // its text, as for getetag, displayname or calendar-data
    QStringList hrefs;          // the DAV:href elements in it
    QList<Name> elements;       // every element in it, as for resourcetype
    QStringList componentNames; // the name of each CalDAV comp in it
    bool has(const char *ns, const char *local) const;
};

struct Response {
    QString href;               // as the server wrote it
    int status = 0;             // of the response itself, when it gives one (a member gone)
    QMap<Name, Property> found; // the properties of a propstat with a 2xx status
    const Property *property(const char *ns, const char *local) const;
};

struct Multistatus {
    QList<Response> responses;
    QString syncToken; // of a sync-collection answer
};

// Reads a 207 answer; false with error set when it is not a multistatus.
bool parse(const QByteArray &xml, Multistatus &result, QString &error);

// "<precondition>" elements of a DAV:error body, for a message: "valid-sync-token".
QStringList errorElements(const QByteArray &xml);

QByteArray propfind(const QList<Name> &properties);
QByteArray syncCollection(const QString &syncToken, const QList<Name> &properties);
QByteArray calendarMultiget(const QStringList &hrefs, const QList<Name> &properties);

// The status code of "HTTP/1.1 404 Not Found".
int statusCode(const QString &statusLine);

} // namespace DavXml
