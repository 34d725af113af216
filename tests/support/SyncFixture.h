#pragma once

#include "AppointmentStore.h"
#include "SyncEngine.h"

#include <QDate>
#include <QStringList>

class QNetworkAccessManager;
class RadicaleServer;

// What the sync tests share: schedule files and a server's calendar read as
// the sorted rows of StoreOf ("time text|client name|note"), another client's
// events, and one sync run to its end.
namespace SyncFixture {

// Repeats are read this far, whatever today is.
inline const QDate Until(2030, 12, 31);

// A schedule named "Practice", in the time zone given (empty: none named).
void writeSchedule(const QString &path, const QStringList &rows,
                   const QByteArray &timeZone = {});
QStringList scheduleRows(const QString &path);
// The appointments the iCalendar import makes of the calendar's events, on
// the clock of timeZone (empty: this computer's).
QStringList serverRows(RadicaleServer &server, const QUrl &calendar,
                       const QByteArray &timeZone = {});
// The href of the server event that stands for exactly this appointment.
QString hrefOf(RadicaleServer &server, const QUrl &calendar, const QString &row);

// A password file as a user keeps it: readable by its owner alone.
void writePasswordFile(const QString &path, const QByteArray &password);

// An event as another calendar program writes it, at a floating time.
QByteArray otherClientEvent(const QByteArray &uid, const QString &row);

// Syncs the schedule file with the calendar as user alice, through network
// when given, and waits for the end, or gives up after waitMs; the sync itself
// stops after timeout.
SyncResult runSync(const QString &schedule, const QUrl &calendar,
                   QNetworkAccessManager *network = nullptr,
                   const QString &password = QStringLiteral("secret"), int waitMs = 300000,
                   std::chrono::milliseconds timeout = SyncOptions::DefaultTimeout);

} // namespace SyncFixture
