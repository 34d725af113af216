/*
 * Finds the event calendars behind a CalDAV address with a chain of PROPFIND requests on one
 * CalDavClient. discoverCalendars() checks the address, points the client at its server and fills
 * a Discovery with the places to try. next() asks each place in turn, and looked() accepts a place
 * that is itself an event calendar; otherwise it follows the current-user-principal to readHome()
 * and then readCalendars(). Once discoverCalendars() returns, the Discovery is held only by the
 * pending callbacks' shared_ptr copies. Each step ends by asking further, or by calling done
 * through fail() or with the calendars.
 */
#include "CalendarDiscovery.h"

#include "CalDavClient.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace {

using Done = std::function<void(const QList<CalendarInfo> &, const QString &)>;

// Discovery's answers are short; anything longer is not a calendar server's.
constexpr qint64 MaxAnswerBytes = 4 << 20;

DavXml::Name dav(const char *local)
{
    return {QLatin1String(DavXml::Dav), QLatin1String(local)};
}

DavXml::Name calDav(const char *local)
{
    return {QLatin1String(DavXml::CalDav), QLatin1String(local)};
}

// Built once on first use and shared by the depth 0 probe and the depth 1 listing, so both ask for
// the same four properties.
const QList<DavXml::Name> &collectionProperties()
{
    static const QList<DavXml::Name> properties{dav("resourcetype"), dav("displayname"),
                                                calDav("supported-calendar-component-set"),
                                                dav("current-user-principal")};
    return properties;
}

// A calendar that holds events; none given means every kind.
bool holdsEvents(const DavXml::Response &response)
{
    // A collection without the CalDAV calendar type is never taken, whatever components it names.
    const DavXml::Property *type = response.property(DavXml::Dav, "resourcetype");
    if (!type || !type->has(DavXml::CalDav, "calendar"))
        return false;
    const DavXml::Property *set =
        response.property(DavXml::CalDav, "supported-calendar-component-set");
    // Component names are compared ignoring case, so "vevent" counts too.
    return !set || set->componentNames.isEmpty() ||
           set->componentNames.contains(QLatin1String("VEVENT"), Qt::CaseInsensitive);
}

CalendarInfo infoOf(const DavXml::Response &response, const QUrl &url)
{
    const DavXml::Property *name = response.property(DavXml::Dav, "displayname");
    QString displayName = name ? name->text.trimmed() : QString();
    if (displayName.isEmpty()) {
        const QStringList parts = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        displayName = parts.isEmpty() ? url.host() : parts.last();
    }
    return {url, displayName};
}

// One discovery, kept alive by the callbacks that hold it.
struct Discovery : std::enable_shared_from_this<Discovery> {
    // A reference: the client must outlive every request of the discovery.
    CalDavClient &client;
    QUrl address;
    Done done;
    QList<QUrl> tries; // where a principal may be found, in order

    Discovery(CalDavClient &c, const QUrl &a, Done d)
        : client(c)
        , address(a)
        , done(std::move(d))
    {}

    // The error goes with an empty list, and every caller returns right after, so that path calls
    // done no further.
    void fail(const QString &error) { done({}, error); }

    // Reads a 207 answer, or reports why there is none; null then.
    std::unique_ptr<DavXml::Multistatus> answerOf(const DavReply &reply)
    {
        auto answer = std::make_unique<DavXml::Multistatus>();
        QString error;
        // Only a 207 holds a multistatus; any other status, 200 included, is reported through
        // failureOf().
        if (reply.status == 207 && DavXml::parse(reply.body, *answer, error))
            return answer;
        if (reply.status == 207)
            fail(QCoreApplication::translate("CalendarDiscovery",
                                             "%1 sent an answer that cannot be read: %2")
                     .arg(CalDavClient::serverName(reply.url), error));
        else
            fail(CalDavClient::failureOf(reply));
        return nullptr;
    }

    void next()
    {
        if (tries.isEmpty()) {
            fail(QCoreApplication::translate("CalendarDiscovery",
                                             "%1 offers no CalDAV calendars at %2")
                     .arg(CalDavClient::serverName(address), address.toDisplayString()));
            return;
        }
        // Depth 0 asks about this place alone, and the callback's copy of self keeps the discovery
        // alive until the answer comes.
        const QUrl url = tries.takeFirst();
        client.propfind(
            url, 0, collectionProperties(),
            [self = shared_from_this()](const DavReply &reply) { self->looked(reply); },
            MaxAnswerBytes);
    }

    void looked(const DavReply &reply)
    {
        // No answer at all, or a refused password, ends it; anything else may
        // just mean the next place is the right one.
        if (reply.status == 0 || reply.status == 401) {
            fail(CalDavClient::failureOf(reply));
            return;
        }
        DavXml::Multistatus answer;
        QString error;
        // A 404, another error status, or an unreadable or empty multistatus means only that this
        // place is wrong, so the next one is tried.
        if (reply.status != 207 || !DavXml::parse(reply.body, answer, error) ||
            answer.responses.isEmpty()) {
            next();
            return;
        }
        // With depth 0, the first response is taken as the one for the place asked.
        const DavXml::Response &response = answer.responses.first();
        if (holdsEvents(response)) {
            done({infoOf(response, reply.url)}, {});
            return;
        }
        const DavXml::Property *principal =
            response.property(DavXml::Dav, "current-user-principal");
        if (!principal || principal->hrefs.isEmpty()) {
            next();
            return;
        }
        // The principal's href is resolved against the address that answered, after any redirects.
        readHome(reply.url.resolved(QUrl(principal->hrefs.first())));
    }

    void readHome(const QUrl &principal)
    {
        // Depth 0 on the principal asks only for calendar-home-set. From here on, any failure ends
        // the discovery instead of trying another place.
        client.propfind(
            principal, 0, {calDav("calendar-home-set")},
            [self = shared_from_this()](const DavReply &reply) {
                const auto answer = self->answerOf(reply);
                if (!answer)
                    return;
                const DavXml::Property *home =
                    answer->responses.isEmpty()
                        ? nullptr
                        : answer->responses.first().property(DavXml::CalDav, "calendar-home-set");
                if (!home || home->hrefs.isEmpty())
                    return self->fail(
                        QCoreApplication::translate("CalendarDiscovery",
                                                    "%1 names no calendar home for the user")
                            .arg(CalDavClient::serverName(reply.url)));
                self->readCalendars(reply.url.resolved(QUrl(home->hrefs.first())));
            },
            MaxAnswerBytes);
    }

    void readCalendars(const QUrl &home)
    {
        // Depth 1 lists the home and its direct members; the home's own response passes only if it
        // too is an event calendar.
        client.propfind(
            home, 1, collectionProperties(),
            [self = shared_from_this()](const DavReply &reply) {
                const auto answer = self->answerOf(reply);
                if (!answer)
                    return;
                QList<CalendarInfo> calendars;
                QUrl elsewhere; // a calendar on another server, which is not offered
                for (const DavXml::Response &response : answer->responses) {
                    if (!holdsEvents(response))
                        continue;
                    // Hrefs are resolved against the home, so relative ones stay on its server,
                    // and an absolute one naming another server is set aside.
                    const QUrl url = reply.url.resolved(QUrl(response.href));
                    if (CalDavClient::sameServer(url, reply.url))
                        calendars << infoOf(response, url);
                    else if (elsewhere.isEmpty())
                        elsewhere = url;
                }
                // Calendars are sorted by display name in the user's locale, which is the order
                // done receives them in.
                std::sort(calendars.begin(), calendars.end(),
                          [](const CalendarInfo &a, const CalendarInfo &b) {
                              return a.displayName.localeAwareCompare(b.displayName) < 0;
                          });
                // Only the first calendar found elsewhere is named, as an example, and only when
                // none is on this server.
                if (calendars.isEmpty() && !elsewhere.isEmpty())
                    return self->fail(
                        QCoreApplication::translate(
                            "CalendarDiscovery",
                            "%1 names calendars only on another server, such as "
                            "%2; give that address if it is the right one")
                            .arg(CalDavClient::serverName(reply.url), elsewhere.toDisplayString()));
                if (calendars.isEmpty())
                    return self->fail(QCoreApplication::translate("CalendarDiscovery",
                                                                  "%1 has no calendar for events")
                                          .arg(CalDavClient::serverName(reply.url)));
                self->done(calendars, {});
            },
            MaxAnswerBytes);
    }
};

} // namespace

void discoverCalendars(CalDavClient &client, const QUrl &address, Done done)
{
    // A refused address leaves the client's server unchanged, and the error reaches done from
    // within this call, unlike the client's own refusals.
    if (const QString refused = CalDavClient::refusal(address); !refused.isEmpty()) {
        done({}, refused);
        return;
    }
    // The password goes to the server given and to no other it names.
    client.setServer(address);
    // The server set above stays on the client after discovery, so its later requests go to the
    // same server.
    auto discovery = std::make_shared<Discovery>(client, address, std::move(done));
    QUrl wellKnown = address.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    wellKnown.setPath(QStringLiteral("/.well-known/caldav"));
    // A bare server address goes to the well-known place first.
    const QString path = address.path();
    if (path.isEmpty() || path == QLatin1String("/"))
        discovery->tries = {wellKnown, address};
    else
        discovery->tries = {address, wellKnown};
    discovery->next();
}
