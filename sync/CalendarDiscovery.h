#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class CalDavClient;

struct CalendarInfo {
    QUrl url;
    QString displayName; // the server's, else the last part of the path
};

// Finds the calendars for events behind an address: the address itself when it
// is one; else the user's principal, from the address or from the server's
// /.well-known/caldav (RFC 6764), its calendar-home-set, and the collections
// there whose supported-calendar-component-set holds VEVENT. Only the server of
// address is asked, whatever place the answers name: the client is set to it.
// done gets the calendars by name, or an error naming the server and the reason.
void discoverCalendars(CalDavClient &client, const QUrl &address,
                       std::function<void(const QList<CalendarInfo> &, const QString &error)> done);
