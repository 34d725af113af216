/*
 * Runs one two-way sync between the local schedule and a CalDAV calendar. start() resets the
 * per-run state, loads the base (what the last sync left on both sides) and queues the work. The
 * queued work saves the schedule, looks at the calendar, lists its events (sync-collection report
 * or PROPFIND), reads changed events in batches parsed on worker threads, plans and applies the
 * merge locally, saves, then sends local changes with up to four requests at a time. Each callback
 * checks m_run and m_running, so answers from a stopped or earlier run are dropped. m_deadline
 * bounds the whole run, and finished() is emitted once, from end().
 */
#include "SyncEngine.h"

#include "ExportResult.h"
#include "ICalendarExport.h"
#include "ICalendarOccurrences.h"
#include "ScheduleZone.h"
#include "SyncLocalSide.h"
#include "ValueKey.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Events read by one calendar-multiget, and such reads at once; changes sent at once.
constexpr int ReadBatch = 100;
// readNextBatch keeps at most this many multiget reports outstanding; sendNext keeps at most
// SendsAtOnce requests in flight.
constexpr int ReadsAtOnce = 2;
constexpr int SendsAtOnce = 4;
// An event longer than this is not read: no appointment needs it.
constexpr qsizetype MaxEventBytes = 16 << 20;
// More removals than this, and more than half of what was synced, need a yes.
constexpr qsizetype Handful = 5;

// Qualified property names for request bodies; calDav below does the same for the CalDAV
// namespace.
DavXml::Name dav(const char *local)
{
    return {QLatin1String(DavXml::Dav), QLatin1String(local)};
}

DavXml::Name calDav(const char *local)
{
    return {QLatin1String(DavXml::CalDav), QLatin1String(local)};
}

// Order does not matter, but repeats do: [a, a, b] and [a, b, b] differ. The lists are taken by
// value, so sorting leaves the caller's lists as they were.
bool sameAppointments(QList<QByteArray> a, QList<QByteArray> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Removes one occurrence per key in gone, so [x, x, y] without [x] gives [x, y]; keys not present
// are ignored.
QList<QByteArray> without(QList<QByteArray> appointments, const QList<QByteArray> &gone)
{
    for (const QByteArray &key : gone)
        appointments.removeOne(key);
    return appointments;
}

// Gives the last non-empty path segment, so "/dav/home/" gives "home"; a bare "/" falls back to
// the server's name.
QString lastSegment(const QUrl &url)
{
    const QStringList parts = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? CalDavClient::serverName(url) : parts.last();
}

// "30 minutes", or "90 seconds" where it is no whole number of minutes.
QString durationText(std::chrono::milliseconds length)
{
    // Clamped to at least one second, so 500 ms reads "1 second"; 120000 ms is 120 seconds and
    // reads "2 minutes", while 90000 ms reads "90 seconds".
    const qint64 seconds = std::max<qint64>(1, length.count() / 1000);
    if (seconds % 60 == 0)
        return countOf(seconds / 60, QT_TRANSLATE_NOOP("Count", "1 minute"),
                       QT_TRANSLATE_N_NOOP("Count", "%n minutes"));
    return countOf(seconds, QT_TRANSLATE_NOOP("Count", "1 second"),
                   QT_TRANSLATE_N_NOOP("Count", "%n seconds"));
}

} // namespace

// An event as a worker thread read it.
struct SyncEngine::ReadEvent {
    // Empty when the href resolves to another server, which isMember then rejects.
    QString href;          // as hrefOf gives it
    bool gone = false;     // the server answered 404, or without calendar-data
    bool tooLarge = false; // not read
    ServerEvent event;
    // The UID the import reported; dropDuplicates uses it to spot one event shown at two hrefs.
    QByteArray uid;
};

// What a worker thread made of an answer.
struct SyncEngine::Parsed {
    QString error;              // why it cannot be read, naming the server
    DavXml::Multistatus answer; // without its responses when the events were read
    std::vector<ReadEvent> events;
};

// On failure, only the error and whether the schedule was saved are shown. On success, the counts
// sentence is followed by one "; "-joined clause for each nonzero extra count.
QString SyncResult::summary() const
{
    if (!ok) {
        QString reason = error;
        // Trailing periods are stripped because the sentence adds its own: "timed out." becomes
        // "timed out".
        while (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        return (saved
                    ? QCoreApplication::translate(
                          "SyncResult", "Sync failed: %1. Nothing was lost; the schedule is saved.")
                    : QCoreApplication::translate(
                          "SyncResult",
                          "Sync failed: %1. Nothing was lost; the schedule is not saved."))
            .arg(reason);
    }
    QString text = QCoreApplication::translate("SyncResult",
                                               "Synced with %1: %2 added here, %3 sent, %4 removed",
                                               "%1 is the calendar; the others count appointments")
                       .arg(calendarName, QString::number(added), QString::number(sent),
                            QString::number(removed));
    QStringList more;
    if (bothKept > 0) {
        QString kept = QCoreApplication::translate("SyncResult",
                                                   "%n changed on both sides, both versions kept",
                                                   "Appointments", int(bothKept));
        // The names of the events kept twice are listed in brackets after the count, joined with
        // "; ".
        if (!bothKeptNames.isEmpty())
            kept +=
                QStringLiteral(" (") + bothKeptNames.join(QStringLiteral("; ")) + QLatin1Char(')');
        more << kept;
    }
    if (leftOver > 0)
        more << QCoreApplication::translate(
            "SyncResult", "%n changed on the server meanwhile, left for the next sync",
            "Appointments", int(leftOver));
    if (unreadable > 0)
        more << countOf(unreadable,
                        QT_TRANSLATE_NOOP("Count", "1 event on the server could not be read"),
                        QT_TRANSLATE_N_NOOP("Count", "%n events on the server could not be read"));
    if (tooLarge > 0)
        more << countOf(
            tooLarge, QT_TRANSLATE_NOOP("Count", "1 event on the server is too large to read"),
            QT_TRANSLATE_N_NOOP("Count", "%n events on the server are too large to read"));
    if (notTakenOut > 0)
        more << countOf(notTakenOut,
                        QT_TRANSLATE_NOOP("Count", "1 deleted appointment could not be taken out "
                                                   "of its repeating event on the server"),
                        QT_TRANSLATE_N_NOOP("Count", "%n deleted appointments could not be taken "
                                                     "out of its repeating event on the server"));
    if (!more.isEmpty())
        text += QStringLiteral("; ") + more.join(QStringLiteral("; "));
    return text;
}

SyncEngine::SyncEngine(SyncLocalSide &local, QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_local(local)
    , m_client(network)
{
    // Single-shot: it fires once per run. start() arms it, end() stops it, and removalsAllowed
    // pauses it while the question is open.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        stop(tr("the sync did not end within %1 and was stopped")
                 .arg(durationText(m_options.timeout)));
    });
}

SyncEngine::~SyncEngine() = default;

// A second start() while running is ignored. Incrementing m_run makes every callback still pending
// from an earlier run see a different run number and return.
void SyncEngine::start(const SyncAccount &account, const SyncOptions &options)
{
    if (m_running)
        return;
    m_running = true;
    const quint64 run = ++m_run;
    m_account = account;
    QUrl &calendar = m_account.calendar;
    calendar = calendar.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    if (!calendar.path().endsWith(QLatin1Char('/')))
        calendar.setPath(calendar.path() + QLatin1Char('/'));
    m_calendarPath = calendar.path(QUrl::FullyDecoded);
    m_options = options;
    // An invalid date means repeats are read up to a year from today.
    if (!m_options.until.isValid())
        m_options.until = QDate::currentDate().addYears(1);
    m_client.setCredentials(account.user, account.password);
    m_client.setServer(calendar);
    // Every per-run field is reset here, because one engine can run several syncs.
    m_result = SyncResult();
    m_result.calendarName =
        account.calendarName.isEmpty() ? lastSegment(calendar) : account.calendarName;
    m_server = ServerState();
    m_newToken.clear();
    m_toRead.clear();
    m_readCount = 0;
    m_sends.clear();
    m_sendTotal = m_sendDone = 0;
    m_sendError.clear();
    m_sendPhase = false;
    m_recorded = false;
    m_created.clear();
    m_zone = m_local.timeZone();
    // The system zone used here is also written to the schedule in applyServerSide when the
    // schedule has none.
    if (m_zone.isEmpty())
        m_zone = ScheduleZone::systemId(); // recorded with the server's side
    m_removalsConfirmed = false;
    // A previous run may have halved the batch after a too-large answer; each run starts at full
    // size again.
    m_readBatch = ReadBatch;
    m_uids.clear();
    // The timeout covers the whole run, including the local saves.
    m_deadline.start(m_options.timeout);

    // A base that cannot be read, or belongs to another calendar, is not
    // used: a first sync merges both sides and deletes nothing.
    m_baseFile = std::make_unique<SyncBaseFile>(m_local.schedulePath());
    // load returns an error text. With an error or another calendar's base, a fresh base with no
    // token and no events is used.
    if (!m_baseFile->load(m_base).isEmpty() ||
        m_base.calendar != calendar.toString(QUrl::FullyEncoded)) {
        m_base = SyncBase();
        m_base.calendar = calendar.toString(QUrl::FullyEncoded);
    }
    // A name remembered from an earlier sync overrides the account's, until readCalendar finds a
    // display name.
    if (!m_base.calendarName.isEmpty())
        m_result.calendarName = m_base.calendarName;

    // Never finished from within start().
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            // A cancel or a new start can come before this queued call runs; then it does nothing.
            if (run != m_run || !m_running)
                return;
            // A URL that CalDavClient refuses ends the run before anything is saved or sent.
            if (const QString refused = CalDavClient::refusal(m_account.calendar);
                !refused.isEmpty()) {
                fail(refused);
                return;
            }
            Q_EMIT progress(tr("Saving the schedule"), 0, 0);
            // The schedule is saved before anything is read, so the server side is merged into
            // what is on disk. The QPointer guard covers a save that answers after the engine is
            // gone.
            m_local.save([this, run, guard = QPointer<SyncEngine>(this)](const QString &error) {
                if (!guard || run != m_run || !m_running)
                    return;
                // Passing false marks the result as "not saved" in the summary.
                if (!error.isEmpty())
                    fail(error, false);
                else
                    readCalendar();
            });
        },
        Qt::QueuedConnection);
}

void SyncEngine::cancel()
{
    stop(tr("the sync was stopped"));
}

// During the send phase, queued sends are dropped and sendDone still runs, so the removals and
// events already recorded reach the base file. Before that phase, nothing has been recorded, and
// the run simply fails.
void SyncEngine::stop(const QString &why)
{
    if (!m_running)
        return;
    // Outstanding requests are aborted first so that none of their answers start further work.
    m_client.abort();
    if (m_sendPhase) {
        m_sends.clear();
        m_sending = 0;
        m_sendError = why;
        sendDone();
    } else {
        fail(why);
    }
}

// Only the path is replaced; scheme, host, port and credentials stay those of the calendar.
QUrl SyncEngine::urlOf(const QString &href) const
{
    QUrl url = m_account.calendar;
    url.setPath(href, QUrl::DecodedMode);
    return url;
}

// Relative hrefs such as "a.ics" or "/cal/a.ics" resolve against the calendar. An href on another
// server gives an empty string, which never passes isMember.
QString SyncEngine::hrefOf(const QString &serverHref) const
{
    const QUrl url = m_account.calendar.resolved(QUrl(serverHref));
    return CalDavClient::sameServer(url, m_account.calendar) ? url.path(QUrl::FullyDecoded)
                                                             : QString();
}

// Only direct children count: with "/cal/", "/cal/a.ics" is a member, while "/cal/",
// "/cal/sub/a.ics" and "/cal/.." are not.
bool SyncEngine::isMember(const QString &href) const
{
    if (!href.startsWith(m_calendarPath))
        return false;
    const QString name = href.mid(m_calendarPath.size());
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

// Only 207 Multi-Status counts. Any other answer fails the run here, so a caller seeing false just
// returns.
bool SyncEngine::answered(const DavReply &reply)
{
    if (reply.status == 207)
        return true;
    if (reply.status == 404)
        fail(tr("%1 is not a calendar").arg(m_account.calendar.toDisplayString()));
    else if (reply.ok())
        fail(tr("%1 answered %2 where a list was expected")
                 .arg(CalDavClient::serverName(reply.url))
                 .arg(reply.status));
    else
        fail(CalDavClient::failureOf(reply));
    return false;
}

// Runs work on the thread pool. The watcher is parented to the engine and deletes itself after
// finishing. The result is taken out of the future and handed to then only if the same run is
// still going.
template <typename Result>
void SyncEngine::later(std::function<Result()> work, std::function<void(Result &)> then)
{
    const quint64 run = m_run;
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, run, then] {
        watcher->deleteLater();
        if (run != m_run || !m_running)
            return;
        Result result = watcher->future().takeResult();
        then(result);
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

// The lambda captures the body, server name, calendar and options by value, so the worker thread
// reads no engine member.
void SyncEngine::parseLater(const DavReply &reply, bool withEvents,
                            std::function<void(Parsed &)> then)
{
    const auto work = [body = reply.body, server = CalDavClient::serverName(reply.url), withEvents,
                       calendar = m_account.calendar, options = importOptions()] {
        Parsed parsed;
        QString error;
        if (!DavXml::parse(body, parsed.answer, error)) {
            parsed.error = tr("%1 sent an answer that cannot be read: %2").arg(server, error);
            return parsed;
        }
        // Listings only need the parsed multistatus; events are parsed only for multiget answers.
        if (!withEvents)
            return parsed;
        for (const DavXml::Response &response : std::as_const(parsed.answer.responses)) {
            ReadEvent read;
            // Resolved by the same rule as hrefOf, using the captured calendar.
            const QUrl url = calendar.resolved(QUrl(response.href));
            read.href =
                CalDavClient::sameServer(url, calendar) ? url.path(QUrl::FullyDecoded) : QString();
            const DavXml::Property *data = response.property(DavXml::CalDav, "calendar-data");
            // A response with no calendar-data counts as gone even without a 404.
            read.gone = response.status == 404 || !data;
            if (const DavXml::Property *etag = response.property(DavXml::Dav, "getetag"))
                read.event.etag = etag->text.trimmed().toUtf8();
            // The limit is 16 << 20 = 16777216 characters of QString text. Such an event keeps
            // only its etag and is marked unreadable, so its text is never parsed.
            if (!read.gone && data->text.size() > MaxEventBytes) {
                read.tooLarge = true;
                read.event.unreadable = true;
            } else if (!read.gone) {
                read.event.text = data->text.toUtf8();
                QString importError;
                const AppointmentStore appointments = ICalendarOccurrences::appointmentsOf(
                    read.event.text, options, &importError, &read.uid);
                // An import error marks the event unreadable, but whatever appointments it did
                // yield are still listed.
                read.event.unreadable = !importError.isEmpty();
                // AppointmentStore indexes from 1, so the loop runs from 1 to count.
                for (qsizetype i = 1; i <= appointments.count(); ++i)
                    read.event.appointments << valueKey(appointments, i);
            }
            parsed.events.push_back(std::move(read));
        }
        parsed.answer.responses.clear(); // the texts are in the events now
        return parsed;
    };
    later<Parsed>(work, std::move(then));
}

void SyncEngine::readCalendar()
{
    Q_EMIT progress(tr("Reading %1", "%1 is the calendar's name").arg(m_result.calendarName), 0, 0);
    // With a stored token, the property lookup is skipped and only the changes since that token
    // are listed.
    if (!m_base.syncToken.isEmpty()) {
        listEvents(true);
        return;
    }
    // First a look at the calendar itself: is it one, its name, and how to list it.
    const QList<DavXml::Name> properties{dav("resourcetype"), dav("displayname"),
                                         dav("supported-report-set"), dav("sync-token")};
    // Depth 0 asks about the calendar collection alone, not its members.
    m_client.propfind(m_account.calendar, 0, properties, [this](const DavReply &reply) {
        if (!answered(reply))
            return;
        parseLater(reply, false, [this](Parsed &parsed) {
            if (!parsed.error.isEmpty())
                return fail(parsed.error);
            // A missing response gives an empty one, which then fails the resourcetype test.
            const DavXml::Response calendar = parsed.answer.responses.value(0);
            const DavXml::Property *type = calendar.property(DavXml::Dav, "resourcetype");
            if (!type || !type->has(DavXml::CalDav, "calendar"))
                return fail(tr("%1 is not a calendar").arg(m_account.calendar.toDisplayString()));
            if (const DavXml::Property *name = calendar.property(DavXml::Dav, "displayname");
                name && !name->text.trimmed().isEmpty())
                m_result.calendarName = m_base.calendarName = name->text.trimmed();
            const DavXml::Property *reports =
                calendar.property(DavXml::Dav, "supported-report-set");
            // Once the server refused the report, it is not asked again.
            m_base.syncCollection = m_base.syncCollection &&
                                    ((reports && reports->has(DavXml::Dav, "sync-collection")) ||
                                     calendar.property(DavXml::Dav, "sync-token"));
            listEvents(false);
        });
    });
}

void SyncEngine::listEvents(bool fromToken)
{
    // Without sync-collection, a depth-1 PROPFIND lists every member with its etag, and the
    // listing is never a delta.
    if (!m_base.syncCollection) {
        m_client.propfind(m_account.calendar, 1, {dav("getetag"), dav("resourcetype")},
                          [this](const DavReply &reply) {
                              if (!answered(reply))
                                  return;
                              parseLater(reply, false, [this](Parsed &parsed) {
                                  if (!parsed.error.isEmpty())
                                      return fail(parsed.error);
                                  listed(parsed.answer, false);
                              });
                          });
        return;
    }
    // An empty token asks for the whole list.
    const QString token = fromToken ? m_base.syncToken : QString();
    m_client.report(m_account.calendar, DavXml::syncCollection(token, {dav("getetag")}),
                    [this, fromToken](const DavReply &reply) {
                        // Any 4xx but 401 and 404, or 501, counts as a refusal: 403 or 409 retries
                        // another way, while 401 and 404 go to answered() and fail the run.
                        const bool refused = (reply.status >= 400 && reply.status < 500 &&
                                              reply.status != 401 && reply.status != 404) ||
                                             reply.status == 501;
                        if (refused && fromToken) {
                            // The token is no longer valid: the whole list then.
                            m_base.syncToken.clear();
                            listEvents(false);
                            return;
                        }
                        if (refused) {
                            // The server does not offer sync-collection after all.
                            m_base.syncCollection = false;
                            listEvents(false);
                            return;
                        }
                        if (!answered(reply))
                            return;
                        parseLater(reply, false, [this, fromToken](Parsed &parsed) {
                            if (!parsed.error.isEmpty())
                                return fail(parsed.error);
                            // The new token is held here and reaches the base only after the local
                            // save in applyServerSide.
                            m_newToken = parsed.answer.syncToken;
                            listed(parsed.answer, fromToken);
                        });
                    });
}

void SyncEngine::listed(const DavXml::Multistatus &answer, bool delta)
{
    // A delta starts from the base's members and their etags and applies the listed changes; a
    // full listing starts empty.
    m_server.etags.clear();
    // Only the calendar's own members are taken, and so ever touched.
    if (delta) {
        for (const BaseEvent &event : std::as_const(m_base.events)) {
            if (isMember(event.href))
                m_server.etags.insert(event.href, event.etag);
        }
    }
    for (const DavXml::Response &response : answer.responses) {
        const QString href = hrefOf(response.href);
        if (!isMember(href))
            continue;
        // In a delta, 404 means the event was deleted since the token.
        if (response.status == 404) {
            m_server.etags.remove(href);
            continue;
        }
        const DavXml::Property *type = response.property(DavXml::Dav, "resourcetype");
        const DavXml::Property *etag = response.property(DavXml::Dav, "getetag");
        // Sub-collections, and entries that give no etag, are skipped.
        if ((type && type->has(DavXml::Dav, "collection")) || !etag)
            continue;
        m_server.etags.insert(href, etag->text.trimmed().toUtf8());
    }
    readChanged();
}

// An href is read when the base does not know it or knows it with another etag. Sorting gives a
// fixed order; with nothing to read, planning starts at once.
void SyncEngine::readChanged()
{
    m_toRead.clear();
    for (auto it = m_server.etags.cbegin(); it != m_server.etags.cend(); ++it) {
        const auto known = m_base.events.constFind(it.key());
        if (known == m_base.events.cend() || known->etag != it.value())
            m_toRead << it.key();
    }
    std::sort(m_toRead.begin(), m_toRead.end());
    m_readTotal = m_toRead.size();
    m_readCount = 0;
    if (m_toRead.isEmpty())
        applyServerSide();
    else
        readNextBatch();
}

// Each report takes the first m_readBatch hrefs off the queue, up to ReadsAtOnce reports at a
// time.
void SyncEngine::readNextBatch()
{
    while (m_reading < ReadsAtOnce && !m_toRead.isEmpty()) {
        const QStringList batch = m_toRead.mid(0, m_readBatch);
        m_toRead.remove(0, batch.size());
        QStringList paths;
        for (const QString &href : batch)
            paths << urlOf(href).path(QUrl::FullyEncoded);
        ++m_reading;
        m_client.report(m_account.calendar,
                        DavXml::calendarMultiget(paths, {dav("getetag"), calDav("calendar-data")}),
                        [this, batch](const DavReply &reply) {
                            // An answer too large to take halves the batch, 100 to 50, 25, and so
                            // on down to 1, and puts the batch back at the front. One event still
                            // too large is kept as tooLarge and unreadable, with its listed etag.
                            if (reply.tooLarge) {
                                --m_reading;
                                if (batch.size() > 1) {
                                    // Asked again in smaller parts, down to one event at a time.
                                    m_readBatch = std::max<qsizetype>(1, batch.size() / 2);
                                    m_toRead = batch + m_toRead;
                                } else {
                                    // Fields in order: href, gone false, tooLarge true, an empty
                                    // event and an empty UID.
                                    ReadEvent tooLarge{batch.first(), false, true, {}, {}};
                                    tooLarge.event.etag = m_server.etags.value(batch.first());
                                    tooLarge.event.unreadable = true;
                                    takeEvents(batch, {tooLarge});
                                }
                                readMore();
                                return;
                            }
                            if (!answered(reply))
                                return;
                            parseLater(reply, true, [this, batch](Parsed &parsed) {
                                // Decremented only after parsing, so readMore does not start
                                // planning while a parse is still under way.
                                --m_reading;
                                if (!parsed.error.isEmpty())
                                    return fail(parsed.error);
                                takeEvents(batch, parsed.events);
                                readMore();
                            });
                        });
    }
}

// Planning waits until the queue is empty and no report is outstanding; otherwise more batches are
// started.
void SyncEngine::readMore()
{
    if (m_toRead.isEmpty() && m_reading == 0)
        applyServerSide();
    else
        readNextBatch();
}

// Answers are matched to the hrefs asked for in this batch.
void SyncEngine::takeEvents(const QStringList &batch, const std::vector<ReadEvent> &events)
{
    const QSet<QString> asked(batch.cbegin(), batch.cend());
    QSet<QString> answered;
    for (const ReadEvent &read : events) {
        // An event not asked for is none of this sync's business.
        if (!asked.contains(read.href))
            continue;
        answered.insert(read.href);
        if (read.gone) {
            m_server.etags.remove(read.href); // deleted since it was listed
            continue;
        }
        // Too-large events are stored too, as unreadable, so planning knows they exist.
        m_server.read.insert(read.href, read.event);
        m_uids.insert(read.href, read.uid);
        if (read.tooLarge)
            ++m_result.tooLarge;
    }
    // An event the server did not answer for stays as the base has it.
    for (const QString &href : batch) {
        if (answered.contains(href))
            continue;
        if (const auto known = m_base.events.constFind(href); known != m_base.events.cend())
            m_server.etags.insert(href, known->etag);
        else
            m_server.etags.remove(href);
    }
    // Progress counts the hrefs asked for, whether or not they were answered.
    m_readCount += batch.size();
    Q_EMIT progress(tr("Reading events"), m_readCount, m_readTotal);
}

// The plan merges the base, the events read, the local appointments and the changes the window
// logged. Local changes are applied and saved, and the new base is stored, all before any send
// starts.
void SyncEngine::applyServerSide()
{
    dropDuplicates();
    const QList<LocalChange> changes = m_baseFile->changes();
    // Remembered so that sendDone prunes only the changes this plan took in; changes logged later
    // stay.
    m_changesRead = changes.size();
    SyncPlan plan = planSync(m_base, m_server, m_local.appointments(), m_calendarPath, changes);
    // When a question is asked, this returns false, and the answer calls applyServerSide again.
    if (!removalsAllowed(plan))
        return;
    if (m_local.timeZone().isEmpty())
        plan.batch.timeZone = m_zone;
    m_result.added = plan.batch.additions.count();
    m_result.removed = plan.batch.removals.size();
    m_result.bothKept = plan.bothKept;
    m_result.bothKeptNames = plan.bothKeptNames;
    // An event too large to read is counted as such, not as unreadable too.
    m_result.unreadable = std::max<qsizetype>(0, plan.unreadable - m_result.tooLarge);
    // The base file is rewritten only when something differs: a local batch, events read, a new
    // token or a different number of base entries.
    const bool changed = !plan.batch.isEmpty() || !m_server.read.isEmpty() ||
                         m_newToken != m_base.syncToken || plan.base.size() != m_base.events.size();
    if (!plan.batch.isEmpty())
        m_local.apply(plan.batch);
    for (SyncSend &send : plan.sends)
        m_sends.push_back({std::move(send), false});
    m_sendTotal = qsizetype(m_sends.size());

    // The next base is adopted only after the schedule's save succeeds, so the base never records
    // a merge that is not on disk.
    SyncBase next = m_base;
    next.events = std::move(plan.base);
    next.syncToken = m_newToken;
    const quint64 run = m_run;
    m_local.save([this, run, changed, next = std::move(next),
                  guard = QPointer<SyncEngine>(this)](const QString &error) {
        if (!guard || run != m_run || !m_running)
            return;
        if (!error.isEmpty())
            return fail(error, false);
        m_base = next;
        if (changed) {
            // A failing base save uses fail's default saved flag, since the schedule itself was
            // saved.
            if (const QString error = m_baseFile->save(m_base); !error.isEmpty())
                return fail(error);
        }
        // Send failures from here on go through m_sendError and sendDone rather than fail, so what
        // was already sent gets recorded.
        m_sendPhase = true;
        sendNext();
    });
}

// With /cal/a.ics and /cal/b.ics sharing one UID and the base knowing only b.ics, a.ics is dropped
// and b.ics counts.
void SyncEngine::dropDuplicates()
{
    // The event the base knows counts, else the first by href: a server that
    // shows one event at two places does not double it here.
    QHash<QByteArray, QString> counted;
    QStringList hrefs = m_server.read.keys();
    std::sort(hrefs.begin(), hrefs.end());
    for (const QString &href : std::as_const(hrefs)) {
        const QByteArray uid = m_uids.value(href);
        // Events without a UID are never treated as duplicates.
        if (uid.isEmpty())
            continue;
        const auto first = counted.find(uid);
        if (first == counted.end()) {
            counted.insert(uid, href);
            continue;
        }
        QString dropped = href;
        if (!m_base.events.contains(*first) && m_base.events.contains(href))
            dropped = std::exchange(*first, href);
        // A dropped event keeps its etag but contributes no appointments and is not counted as
        // unreadable.
        ServerEvent &event = m_server.read[dropped];
        event.appointments.clear();
        event.unreadable = false;
    }
}

bool SyncEngine::removalsAllowed(const SyncPlan &plan)
{
    // The base's appointment count is what was last synced: 6 removals of 20 pass (12 ≤ 20), while
    // 6 of 10 need a yes (12 > 10).
    const qsizetype removals = plan.batch.removals.size();
    qsizetype synced = 0;
    for (const BaseEvent &event : std::as_const(m_base.events))
        synced += event.appointments.size();
    if (m_removalsConfirmed || removals <= Handful || removals * 2 <= synced)
        return true;
    // The time the question is open does not count.
    const auto left = std::chrono::milliseconds(std::max(0, m_deadline.remainingTime()));
    m_deadline.stop();
    const quint64 run = m_run;
    m_local.confirmRemovals(
        removals, synced,
        [this, run, left, removals, synced, guard = QPointer<SyncEngine>(this)](bool yes) {
            if (!guard || run != m_run || !m_running)
                return;
            m_deadline.start(left);
            if (!yes)
                return fail(
                    tr("the calendar %1 no longer holds %2 of the %3 appointments synced with "
                       "it, which would all be removed here; nothing was changed. To remove "
                       "them, sync in the window and answer Yes")
                        .arg(m_result.calendarName)
                        .arg(removals)
                        .arg(synced));
            // Planned again: the schedule may have changed while the question was open.
            m_removalsConfirmed = true;
            // With m_removalsConfirmed set, the new plan is not asked about again.
            applyServerSide();
        });
    return false;
}

// After a send error no new send starts. sendDone runs once nothing is in flight and either the
// queue is empty or an error is set.
void SyncEngine::sendNext()
{
    while (m_sendError.isEmpty() && m_sending < SendsAtOnce && !m_sends.empty()) {
        Send send = std::move(m_sends.front());
        m_sends.pop_front();
        ++m_sending;
        sendOne(std::move(send));
    }
    if (m_sending == 0 && (m_sends.empty() || !m_sendError.isEmpty()))
        sendDone();
}

// Each send ends in exactly one completeSend, directly, through sent(), or through redo().
void SyncEngine::sendOne(Send send)
{
    const SyncSend &s = send.send;
    const QUrl url = urlOf(s.href);
    const auto answered = [this, send](const DavReply &reply) { sent(send, reply); };
    switch (s.kind) {
    case SyncSend::Create: {
        ICalendarOptions options;
        options.minutes = m_options.minutes;
        options.timeZone = m_zone;
        options.alarmMinutes = m_options.alarmMinutes;
        // Recorded before the answer, so createOf never picks the same href for another
        // appointment in this run.
        m_created.insert(s.href);
        m_client.put(
            url, ICalendarExport::eventText(appointmentsOfKeys(s.appointments), 1, s.uid, options),
            {}, answered);
        break;
    }
    case SyncSend::Remove:
        // The base etag goes with the removal; a 412 answer leads to a fresh read and redo().
        m_client.remove(url, s.etag, answered);
        break;
    case SyncSend::Update: {
        // Without text, the event is read first. A matching etag sends it as planned, and a
        // changed one goes to redo().
        if (s.text.isEmpty()) {
            // Unchanged since the base, so not read yet.
            readOne(s.href, [this, send](const ServerEvent *now) mutable {
                if (now && now->etag == send.send.etag) {
                    send.send.text = now->text;
                    sendOne(std::move(send));
                } else {
                    redo(std::move(send), now);
                }
            });
            break;
        }
        // The event is changed again for each try, on a worker thread: each
        // change in place, and the appointments gone taken out of it.
        struct Changed {
            QByteArray text;
            QList<LocalChange> made;
            QList<LocalChange> notInPlace;
            QString notTakenOut; // why the appointments gone could not be taken out
        };
        later<Changed>(
            [text = s.text, changes = s.changes, gone = s.appointments, options = importOptions()] {
                Changed result{text, {}, {}, {}};
                QList<QByteArray> out = gone;
                for (const LocalChange &change : changes) {
                    // A store made from two keys: at(1) is the appointment before the change,
                    // at(2) after.
                    const AppointmentStore was = appointmentsOfKeys({change.before, change.after});
                    const ICalendarOccurrences::Result changed = ICalendarOccurrences::withChange(
                        result.text, was.at(1), was.at(2), options);
                    if (changed.error.isEmpty()) {
                        result.text = changed.text;
                        result.made << change;
                    } else {
                        // A change that cannot be made in place gets its old appointment added to
                        // those taken out.
                        result.notInPlace << change;
                        out << change.before;
                    }
                }
                if (!out.isEmpty()) {
                    const ICalendarOccurrences::Result taken =
                        ICalendarOccurrences::withoutAppointments(result.text,
                                                                  appointmentsOfKeys(out), options);
                    if (taken.error.isEmpty())
                        result.text = taken.text;
                    else
                        result.notTakenOut = taken.error;
                }
                return result;
            },
            [this, send, url](Changed &changed) {
                // A change that cannot be made in place is sent as the old
                // appointment taken out and a new event.
                Send update = send;
                SyncSend &u = update.send;
                // The new appointment of each such change is queued as its own Create, and
                // sendNext starts it if room allows.
                for (const LocalChange &change : std::as_const(changed.notInPlace)) {
                    u.appointments << change.before;
                    m_sends.push_back({createOf(change.after), false});
                    ++m_sendTotal;
                }
                if (!changed.notInPlace.isEmpty())
                    sendNext();
                u.changes = changed.made;
                const BaseEvent was = m_base.events.value(u.href);
                // With no change made and as many appointments gone as the base event held, the
                // whole event is deleted instead of rewritten.
                if (changed.made.isEmpty() && u.appointments.size() == was.appointments.size()) {
                    u.kind = SyncSend::Remove;
                    m_client.remove(url, u.etag,
                                    [this, update](const DavReply &reply) { sent(update, reply); });
                    return;
                }
                // When taking out fails, those appointments are counted as notTakenOut. If nothing
                // else changed, the base records the event without them under its old etag, and no
                // request is sent.
                if (!u.appointments.isEmpty() && !changed.notTakenOut.isEmpty()) {
                    // Left on the server, and no longer tried.
                    m_result.notTakenOut += u.appointments.size();
                    if (changed.made.isEmpty()) {
                        recordEvent({u.href, was.etag, without(was.appointments, u.appointments)});
                        completeSend();
                        return;
                    }
                }
                // The base etag makes the PUT conditional; a 412 leads to redo() with the event as
                // it is now.
                m_client.put(url, changed.text, u.etag,
                             [this, update](const DavReply &reply) { sent(update, reply); });
            });
        break;
    }
    }
}

ICalendarImport::Options SyncEngine::importOptions() const
{
    // Events are read up to the run's end date in the schedule's zone.
    return {m_options.until, m_zone};
}

// The UID comes from the appointment's value digest and a rank. The first rank whose href is free
// in the base, among this run's creates and in the server listing, is used: rank 1 taken gives
// rank 2.
SyncSend SyncEngine::createOf(const QByteArray &key)
{
    const QByteArray digest = ICalendarExport::valueDigest(key);
    for (int rank = 1;; ++rank) {
        const QByteArray uid = ICalendarExport::eventUid(digest, rank);
        const QString href = m_calendarPath + QString::fromLatin1(uid) + QStringLiteral(".ics");
        if (!m_base.events.contains(href) && !m_created.contains(href) &&
            !m_server.etags.contains(href))
            return {SyncSend::Create, href, {}, {key}, uid, {}, {}};
    }
}

void SyncEngine::sent(const Send &send, const DavReply &reply)
{
    const SyncSend &s = send.send;
    // 412 means the etag no longer matches, so the event is read as it is now.
    if (reply.status == 412) {
        // The server changed meanwhile.
        readOne(s.href, [this, send](const ServerEvent *now) { redo(send, now); });
        return;
    }
    // A removal answered 404 or 410 was already gone: the base drops the event, but it is not
    // counted as sent.
    if (s.kind == SyncSend::Remove && (reply.status == 404 || reply.status == 410)) {
        recordRemoval(s.href);
    } else if (!reply.ok()) {
        // Only the first failure is kept; the others still complete their sends.
        if (m_sendError.isEmpty())
            m_sendError = CalDavClient::failureOf(reply);
    } else {
        ++m_result.sent;
        switch (s.kind) {
        case SyncSend::Create:
            recordEvent({s.href, reply.etag, s.appointments});
            break;
        case SyncSend::Remove:
            recordRemoval(s.href);
            break;
        case SyncSend::Update: {
            // The base event minus the appointments taken out, with each change's old key replaced
            // by its new one.
            QList<QByteArray> now =
                without(m_base.events.value(s.href).appointments, s.appointments);
            for (const LocalChange &change : s.changes) {
                if (const qsizetype at = now.indexOf(change.before); at >= 0)
                    now[at] = change.after;
            }
            recordEvent({s.href, reply.etag, now});
            break;
        }
        }
    }
    completeSend();
}

void SyncEngine::redo(Send send, const ServerEvent *now)
{
    const SyncSend &s = send.send;
    const auto was = m_base.events.constFind(s.href);
    // A Create whose href is taken counts as sent when the server event holds exactly this
    // appointment; otherwise it is left over.
    if (s.kind == SyncSend::Create) {
        // Sent before, by a sync cut off before it heard back, or by another
        // computer: the event there is this appointment.
        if (now && !now->unreadable && sameAppointments(now->appointments, s.appointments))
            recordEvent({s.href, now->etag, s.appointments});
        else
            ++m_result.leftOver;
    } else if (!now) {
        // For an update or a removal, an event no longer on the server is simply removed from the
        // base.
        recordRemoval(s.href); // gone already
    } else if (!send.retried && was != m_base.events.cend() && !now->unreadable &&
               sameAppointments(now->appointments, was->appointments)) {
        // Rewritten without a change that matters here: once more.
        send.retried = true;
        send.send.etag = now->etag;
        send.send.text = now->text;
        sendOne(std::move(send));
        return;
    } else {
        ++m_result.leftOver;
    }
    completeSend();
}

// Each finished send lowers the in-flight count and lets sendNext start the next one or end the
// phase.
void SyncEngine::completeSend()
{
    --m_sending;
    ++m_sendDone;
    Q_EMIT progress(tr("Sending changes"), m_sendDone, m_sendTotal);
    sendNext();
}

// Reads one event for a conflict. A failed read or parse sets the send error and completes the
// send without calling done; done gets null when the event is absent or gone.
void SyncEngine::readOne(const QString &href, std::function<void(const ServerEvent *)> done)
{
    m_client.report(m_account.calendar,
                    DavXml::calendarMultiget({urlOf(href).path(QUrl::FullyEncoded)},
                                             {dav("getetag"), calDav("calendar-data")}),
                    [this, href, done](const DavReply &reply) {
                        if (reply.status != 207) {
                            if (m_sendError.isEmpty())
                                m_sendError = CalDavClient::failureOf(reply);
                            completeSend();
                            return;
                        }
                        parseLater(reply, true, [this, href, done](Parsed &parsed) {
                            if (!parsed.error.isEmpty()) {
                                if (m_sendError.isEmpty())
                                    m_sendError = parsed.error;
                                completeSend();
                                return;
                            }
                            for (const ReadEvent &read : parsed.events) {
                                if (read.href == href && !read.gone) {
                                    done(&read.event);
                                    return;
                                }
                            }
                            done(nullptr);
                        });
                    });
}

// The in-memory base and the base file's journal are updated together; the first journal error
// becomes the send error.
void SyncEngine::recordEvent(const BaseEvent &event)
{
    m_base.events.insert(event.href, event);
    m_recorded = true;
    // m_recorded makes sendDone save the whole base, which folds in the journal.
    if (const QString error = m_baseFile->recordEvent(event);
        !error.isEmpty() && m_sendError.isEmpty())
        m_sendError = error;
}

void SyncEngine::recordRemoval(const QString &href)
{
    m_base.events.remove(href);
    m_recorded = true;
    if (const QString error = m_baseFile->recordRemoval(href);
        !error.isEmpty() && m_sendError.isEmpty())
        m_sendError = error;
}

// The first error wins, but the base save and the pruning both run even after a send error, so
// what was recorded is kept.
void SyncEngine::sendDone()
{
    m_sendPhase = false;
    QString error = m_sendError;
    if (m_recorded) {
        // The journal folded into the base.
        if (const QString saveError = m_baseFile->save(m_base); error.isEmpty())
            error = saveError;
    }
    // The window's changes this sync took in are no longer needed.
    if (const QString pruneError = m_baseFile->pruneChanges(m_changesRead, m_base); error.isEmpty())
        error = pruneError;
    if (error.isEmpty())
        finish();
    else
        fail(error);
}

// Clearing the counters drops any reads or sends still counted, and the aborted requests start
// nothing more.
void SyncEngine::fail(const QString &error, bool saved)
{
    m_result.ok = false;
    m_result.error = error;
    m_result.saved = saved;
    m_client.abort();
    m_reading = m_sending = 0;
    end();
}

void SyncEngine::finish()
{
    m_result.ok = true;
    end();
}

// With m_running false, every pending callback returns, so finished() is emitted once per run.
void SyncEngine::end()
{
    m_deadline.stop();
    m_running = false;
    m_sendPhase = false;
    Q_EMIT finished(m_result);
}
