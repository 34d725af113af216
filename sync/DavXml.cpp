/*
 * Builds the XML bodies of WebDAV and CalDAV requests and takes multistatus and error answers
 * apart with a streaming reader. parse walks multistatus, response, propstat, prop and each
 * property through one helper per level. Each helper reads its element through to the end tag, so
 * the caller's readNextStartElement loop stays on the siblings. Properties are kept per response
 * only from propstats with a 2xx status, keyed by namespace and local name. The three request
 * builders share one template that declares both namespaces on the root, so inner elements take
 * the prefixes d and c.
 */
#include "DavXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace DavXml {

namespace {

// Matches by namespace URI rather than prefix, so a server writing D:href or a default namespace
// still matches.
bool is(const QXmlStreamReader &xml, const char *ns, const char *local)
{
    return xml.namespaceUri() == QLatin1String(ns) && xml.name() == QLatin1String(local);
}

// Reads the property element the reader stands on, up to its end.
Property readProperty(QXmlStreamReader &xml)
{
    Property property;
    // Counts open children below the property. Its own end tag comes at depth 0 and stops the
    // loop. For <resourcetype><collection/><calendar/></resourcetype> depth goes 1, 0, 1, 0, and
    // then the end of resourcetype breaks out.
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            property.elements << Name{xml.namespaceUri().toString(), xml.name().toString()};
            if (is(xml, CalDav, "comp"))
                property.componentNames << xml.attributes().value(QLatin1String("name")).toString();
            // Text of nested elements counts too. The reader is left on href's end tag, which
            // readNext then never returns.
            if (is(xml, Dav, "href"))
                property.hrefs
                    << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (xml.isEndElement()) // readElementText stood on the end
                --depth;
        } else if (token == QXmlStreamReader::EndElement) {
            // Post-decrement compares the old depth: 0 means this is the property's own end,
            // anything higher closes a child.
            if (depth-- == 0)
                break;
        } else if (token == QXmlStreamReader::Characters && depth == 0) {
            // Only text directly in the property is taken, untrimmed, so whitespace between
            // children also lands here.
            property.text += xml.text();
        }
    }
    return property;
}

void readPropstat(QXmlStreamReader &xml, Response &response)
{
    // Buffered because status may follow prop. A propstat without a status keeps 0 and is dropped,
    // like a 404 one, so property() then gives nullptr.
    QMap<Name, Property> properties;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "prop")) {
            while (xml.readNextStartElement()) {
                const Name name{xml.namespaceUri().toString(), xml.name().toString()};
                properties.insert(name, readProperty(xml));
            }
        } else if (is(xml, Dav, "status")) {
            status = statusCode(xml.readElementText());
        } else {
            xml.skipCurrentElement();
        }
    }
    if (status >= 200 && status < 300) {
        // A name in two 2xx propstats keeps the later value.
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            response.found.insert(it.key(), it.value());
    }
}

Response readResponse(QXmlStreamReader &xml)
{
    Response response;
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "href"))
            response.href = xml.readElementText().trimmed();
        else if (is(xml, Dav, "status"))
            response.status = statusCode(xml.readElementText());
        else if (is(xml, Dav, "propstat"))
            readPropstat(xml, response);
        else
            xml.skipCurrentElement();
    }
    return response;
}

void writeProperties(QXmlStreamWriter &xml, const QList<Name> &properties)
{
    xml.writeStartElement(QLatin1String(Dav), QStringLiteral("prop"));
    for (const Name &name : properties)
        xml.writeEmptyElement(name.ns, name.local);
    xml.writeEndElement();
}

// A request body with the two namespaces declared once at its root.
template <typename Body> QByteArray document(const char *ns, const char *root, const Body &body)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Namespaces written before the root start tag are declared on the root, which the d and c
    // prefixes of every later element rely on.
    xml.writeStartDocument();
    xml.writeNamespace(QLatin1String(Dav), QStringLiteral("d"));
    xml.writeNamespace(QLatin1String(CalDav), QStringLiteral("c"));
    xml.writeStartElement(QLatin1String(ns), QLatin1String(root));
    body(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace

bool Property::has(const char *ns, const char *local) const
{
    return elements.contains(Name{QLatin1String(ns), QLatin1String(local)});
}

const Property *Response::property(const char *ns, const char *local) const
{
    const auto it = found.constFind(Name{QLatin1String(ns), QLatin1String(local)});
    // A pointer into found, valid while the Response is unchanged.
    return it == found.cend() ? nullptr : &*it;
}

bool parse(const QByteArray &bytes, Multistatus &result, QString &error)
{
    QXmlStreamReader xml(bytes);
    // The first element must be DAV multistatus. Responses are appended to what result already
    // holds, and after a later read error the ones read so far stay there while false is returned.
    if (!xml.readNextStartElement() || !is(xml, Dav, "multistatus")) {
        error = xml.hasError() ? xml.errorString() : QStringLiteral("the answer is no multistatus");
        return false;
    }
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "response"))
            result.responses << readResponse(xml);
        else if (is(xml, Dav, "sync-token"))
            result.syncToken = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError()) {
        error = xml.errorString();
        return false;
    }
    return true;
}

// Local names only: <d:error><d:valid-sync-token/></d:error> gives ["valid-sync-token"]. A body
// that is not a DAV error gives an empty list.
QStringList errorElements(const QByteArray &bytes)
{
    QStringList names;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || !is(xml, Dav, "error"))
        return names;
    while (xml.readNextStartElement()) {
        names << xml.name().toString();
        xml.skipCurrentElement();
    }
    return names;
}

QByteArray propfind(const QList<Name> &properties)
{
    return document(Dav, "propfind",
                    [&](QXmlStreamWriter &xml) { writeProperties(xml, properties); });
}

QByteArray syncCollection(const QString &syncToken, const QList<Name> &properties)
{
    return document(Dav, "sync-collection", [&](QXmlStreamWriter &xml) {
        xml.writeTextElement(QLatin1String(Dav), QStringLiteral("sync-token"), syncToken);
        // Depth 1 asks only for the calendar's direct members.
        xml.writeTextElement(QLatin1String(Dav), QStringLiteral("sync-level"), QStringLiteral("1"));
        writeProperties(xml, properties);
    });
}

QByteArray calendarMultiget(const QStringList &hrefs, const QList<Name> &properties)
{
    return document(CalDav, "calendar-multiget", [&](QXmlStreamWriter &xml) {
        // prop comes before the hrefs, the order the report expects.
        writeProperties(xml, properties);
        for (const QString &href : hrefs)
            xml.writeTextElement(QLatin1String(Dav), QStringLiteral("href"), href);
    });
}

int statusCode(const QString &statusLine)
{
    // "HTTP/1.1 200 OK"
    const QStringList parts = statusLine.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "HTTP/1.1 207 Multi-Status" splits into four parts and gives 207. A line with fewer than two
    // parts, or a non-numeric second part, gives 0.
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

} // namespace DavXml
