/*
 * Helpers for sync tests. They turn schedule files and server calendars into sorted rows that
 * compare whatever their order, build events as another client writes them, and run one sync on a
 * local event loop. Both sides pass through rowsOf, so their rows share one format.
 */
#include "SyncFixture.h"

#include "ICalendarOccurrences.h"
#include "RadicaleServer.h"
#include "ScheduleFile.h"
#include "ScheduleFileSide.h"
#include "StoreOf.h"
#include "TestMain.h"
#include "TimeText.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// Sorting makes rows independent of the order in which the store holds appointments.
QStringList sortedRows(const AppointmentStore &store)
{
    QStringList rows = rowsOf(store);
    rows.sort();
    return rows;
}

} // namespace

namespace SyncFixture {

void writeSchedule(const QString &path, const QStringList &rows, const QByteArray &timeZone)
{
    const QString error =
        ScheduleFile::write(path, {QStringLiteral("Practice"), storeOf(rows), timeZone});
    // A setup failure ends the whole test program rather than letting tests run without their
    // file.
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
}

QStringList scheduleRows(const QString &path)
{
    Schedule schedule;
    // An unreadable file shows as a single row, so the test's comparison fails visibly.
    if (!ScheduleFile::read(path, schedule).isEmpty())
        return {QStringLiteral("(no schedule)")};
    return sortedRows(schedule.appointments);
}

QStringList serverRows(RadicaleServer &server, const QUrl &calendar, const QByteArray &timeZone)
{
    QStringList rows;
    // Each event expands to its appointments up to Until, and the rows of all events are merged
    // before one final sort.
    for (const QByteArray &text : server.events(calendar))
        rows << sortedRows(
            ICalendarOccurrences::appointmentsOf(text, {Until, timeZone}, nullptr));
    rows.sort();
    return rows;
}

QString hrefOf(RadicaleServer &server, const QUrl &calendar, const QString &row)
{
    const QHash<QString, QByteArray> events = server.events(calendar);
    for (auto it = events.cbegin(); it != events.cend(); ++it) {
        // Only an event that yields exactly this one appointment matches, so a repeating event
        // with several occurrences never does. The appointments are read on this computer's clock.
        if (sortedRows(ICalendarOccurrences::appointmentsOf(it.value(), {Until}, nullptr)) ==
            QStringList{row})
            return it.key();
    }
    return {};
}

void writePasswordFile(const QString &path, const QByteArray &password)
{
    writeFileBytes(path, password + '\n');
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QByteArray otherClientEvent(const QByteArray &uid, const QString &row)
{
    const QStringList v = row.split(QLatin1Char('|'));
    TimeParts t;
    TimeText::read(v.value(0).toUtf8(), t);
    // Fields are zero-padded, and seconds are fixed at 00. With no Z suffix and no TZID, the start
    // is a floating time.
    const QByteArray start =
        QString::asprintf("%04d%02d%02dT%02d%02d00", t.year, t.month, t.day, t.hour, t.minute)
            .toLatin1();
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Other//EN\r\n"
                      "BEGIN:VEVENT\r\nUID:" +
                      uid + "\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:" + start +
                      "\r\nSUMMARY:" + v.value(1).toUtf8() + "\r\n";
    // A row without a note gets no DESCRIPTION, so reading it back gives an empty note again.
    if (!v.value(2).isEmpty())
        text += "DESCRIPTION:" + v.value(2).toUtf8() + "\r\n";
    return text + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

SyncResult runSync(const QString &schedule, const QUrl &calendar, QNetworkAccessManager *network,
                   const QString &password, int waitMs, std::chrono::milliseconds timeout)
{
    ScheduleFileSide side(schedule);
    SyncResult result;
    // A schedule that cannot be opened returns its error before any engine is made.
    if (const QString error = side.open(); !error.isEmpty()) {
        result.error = error;
        return result;
    }
    SyncEngine engine(side, network);
    QEventLoop loop;
    bool ended = false;
    // ended tells a finished signal apart from the timer quitting the loop.
    QObject::connect(&engine, &SyncEngine::finished, &loop, [&](const SyncResult &r) {
        result = r;
        ended = true;
        loop.quit();
    });
    engine.start({calendar, QString(), QStringLiteral("alice"), password}, {60, Until, 0, timeout});
    // A stop for a hung test, far beyond any sync it makes.
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Only the timer could have ended the loop here, so result keeps its defaults apart from this
    // error.
    if (!ended)
        result.error = QStringLiteral("the sync did not end");
    return result;
}

} // namespace SyncFixture
