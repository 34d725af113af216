#include "SyncEngine.h"

#include "ExportResult.h"
#include "ICalendarExport.h"
#include "ICalendarOccurrences.h"
#include "ScheduleZone.h"
#include "SyncLocalSide.h"
#include "ValueKey.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {

// Events read by one calendar-multiget, and such reads at once; changes sent at once.
constexpr int ReadBatch = 100;
constexpr int ReadsAtOnce = 2;
constexpr int SendsAtOnce = 4;

DavXml::Name dav(const char *local)
{
    return {QLatin1String(DavXml::Dav), QLatin1String(local)};
}

DavXml::Name calDav(const char *local)
{
    return {QLatin1String(DavXml::CalDav), QLatin1String(local)};
}

bool sameAppointments(QList<QByteArray> a, QList<QByteArray> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

QList<QByteArray> without(QList<QByteArray> appointments, const QList<QByteArray> &gone)
{
    for (const QByteArray &key : gone)
        appointments.removeOne(key);
    return appointments;
}

QString lastSegment(const QUrl &url)
{
    const QStringList parts = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? CalDavClient::serverName(url) : parts.last();
}

} // namespace

QString SyncResult::summary() const
{
    if (!ok) {
        QString reason = error;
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
        QString kept = QCoreApplication::translate(
            "SyncResult", "%n changed on both sides, both versions kept", "Appointments",
            int(bothKept));
        if (!bothKeptNames.isEmpty())
            kept += QStringLiteral(" (") + bothKeptNames.join(QStringLiteral("; ")) +
                    QLatin1Char(')');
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
{}

SyncEngine::~SyncEngine() = default;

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
    if (!m_options.until.isValid())
        m_options.until = QDate::currentDate().addYears(1);
    m_client.setCredentials(account.user, account.password);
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
    if (m_zone.isEmpty())
        m_zone = ScheduleZone::systemId(); // recorded with the server's side

    // A base that cannot be read, or belongs to another calendar, is not
    // used: a first sync merges both sides and deletes nothing.
    m_baseFile = std::make_unique<SyncBaseFile>(m_local.schedulePath());
    if (!m_baseFile->load(m_base).isEmpty() ||
        m_base.calendar != calendar.toString(QUrl::FullyEncoded)) {
        m_base = SyncBase();
        m_base.calendar = calendar.toString(QUrl::FullyEncoded);
    }
    if (!m_base.calendarName.isEmpty())
        m_result.calendarName = m_base.calendarName;

    // Never finished from within start().
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            if (run != m_run || !m_running)
                return;
            if (const QString refused = CalDavClient::refusal(m_account.calendar);
                !refused.isEmpty()) {
                fail(refused);
                return;
            }
            Q_EMIT progress(tr("Saving the schedule"), 0, 0);
            m_local.save([this, run, guard = QPointer<SyncEngine>(this)](const QString &error) {
                if (!guard || run != m_run || !m_running)
                    return;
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
    if (!m_running)
        return;
    const QString stopped = tr("the sync was stopped");
    m_client.abort();
    if (m_sendPhase) {
        m_sends.clear();
        m_sending = 0;
        m_sendError = stopped;
        sendDone();
    } else {
        fail(stopped);
    }
}

QUrl SyncEngine::urlOf(const QString &href) const
{
    QUrl url = m_account.calendar;
    url.setPath(href, QUrl::DecodedMode);
    return url;
}

QString SyncEngine::hrefOf(const QString &serverHref) const
{
    return m_account.calendar.resolved(QUrl(serverHref)).path(QUrl::FullyDecoded);
}

bool SyncEngine::read(const DavReply &reply, DavXml::Multistatus &answer)
{
    QString error;
    if (reply.status == 207 && DavXml::parse(reply.body, answer, error))
        return true;
    if (reply.status == 207)
        fail(tr("%1 sent an answer that cannot be read: %2")
                 .arg(CalDavClient::serverName(reply.url), error));
    else if (reply.status == 404)
        fail(tr("%1 is not a calendar").arg(m_account.calendar.toDisplayString()));
    else if (reply.ok())
        fail(tr("%1 answered %2 where a list was expected")
                 .arg(CalDavClient::serverName(reply.url))
                 .arg(reply.status));
    else
        fail(CalDavClient::failureOf(reply));
    return false;
}

void SyncEngine::readCalendar()
{
    Q_EMIT progress(tr("Reading %1", "%1 is the calendar's name").arg(m_result.calendarName), 0, 0);
    if (!m_base.syncToken.isEmpty()) {
        listEvents(true);
        return;
    }
    // First a look at the calendar itself: is it one, its name, and how to list it.
    const QList<DavXml::Name> properties{dav("resourcetype"), dav("displayname"),
                                         dav("supported-report-set"), dav("sync-token")};
    m_client.propfind(m_account.calendar, 0, properties, [this](const DavReply &reply) {
        DavXml::Multistatus answer;
        if (!read(reply, answer))
            return;
        const DavXml::Response calendar = answer.responses.value(0);
        const DavXml::Property *type = calendar.property(DavXml::Dav, "resourcetype");
        if (!type || !type->has(DavXml::CalDav, "calendar"))
            return fail(tr("%1 is not a calendar").arg(m_account.calendar.toDisplayString()));
        if (const DavXml::Property *name = calendar.property(DavXml::Dav, "displayname");
            name && !name->text.trimmed().isEmpty())
            m_result.calendarName = m_base.calendarName = name->text.trimmed();
        const DavXml::Property *reports = calendar.property(DavXml::Dav, "supported-report-set");
        // Once the server refused the report, it is not asked again.
        m_base.syncCollection =
            m_base.syncCollection && ((reports && reports->has(DavXml::Dav, "sync-collection")) ||
                                      calendar.property(DavXml::Dav, "sync-token"));
        listEvents(false);
    });
}

void SyncEngine::listEvents(bool fromToken)
{
    if (!m_base.syncCollection) {
        m_client.propfind(m_account.calendar, 1, {dav("getetag"), dav("resourcetype")},
                          [this](const DavReply &reply) {
                              DavXml::Multistatus answer;
                              if (read(reply, answer))
                                  listed(answer, false);
                          });
        return;
    }
    const QString token = fromToken ? m_base.syncToken : QString();
    m_client.report(m_account.calendar, DavXml::syncCollection(token, {dav("getetag")}),
                    [this, fromToken](const DavReply &reply) {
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
                        DavXml::Multistatus answer;
                        if (!read(reply, answer))
                            return;
                        m_newToken = answer.syncToken;
                        listed(answer, fromToken);
                    });
}

void SyncEngine::listed(const DavXml::Multistatus &answer, bool delta)
{
    m_server.etags.clear();
    if (delta) {
        for (const BaseEvent &event : std::as_const(m_base.events))
            m_server.etags.insert(event.href, event.etag);
    }
    for (const DavXml::Response &response : answer.responses) {
        const QString href = hrefOf(response.href);
        if (href == m_calendarPath || href + QLatin1Char('/') == m_calendarPath)
            continue;
        if (response.status == 404) {
            m_server.etags.remove(href);
            continue;
        }
        const DavXml::Property *type = response.property(DavXml::Dav, "resourcetype");
        const DavXml::Property *etag = response.property(DavXml::Dav, "getetag");
        if ((type && type->has(DavXml::Dav, "collection")) || !etag)
            continue;
        m_server.etags.insert(href, etag->text.trimmed().toUtf8());
    }
    readChanged();
}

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

ServerEvent SyncEngine::serverEvent(const DavXml::Response &response) const
{
    ServerEvent event;
    if (const DavXml::Property *etag = response.property(DavXml::Dav, "getetag"))
        event.etag = etag->text.trimmed().toUtf8();
    if (const DavXml::Property *data = response.property(DavXml::CalDav, "calendar-data"))
        event.text = data->text.toUtf8();
    QString error;
    const AppointmentStore appointments =
        ICalendarOccurrences::appointmentsOf(event.text, importOptions(), &error);
    event.unreadable = !error.isEmpty();
    for (qsizetype i = 1; i <= appointments.count(); ++i)
        event.appointments << valueKey(appointments, i);
    return event;
}

void SyncEngine::readNextBatch()
{
    while (m_reading < ReadsAtOnce && !m_toRead.isEmpty()) {
        const QStringList batch = m_toRead.mid(0, ReadBatch);
        m_toRead.remove(0, batch.size());
        QStringList paths;
        for (const QString &href : batch)
            paths << urlOf(href).path(QUrl::FullyEncoded);
        ++m_reading;
        m_client.report(m_account.calendar,
                        DavXml::calendarMultiget(paths, {dav("getetag"), calDav("calendar-data")}),
                        [this, batch](const DavReply &reply) {
                            --m_reading;
                            DavXml::Multistatus answer;
                            if (!read(reply, answer))
                                return;
                            QSet<QString> answered;
                            for (const DavXml::Response &response : answer.responses) {
                                const QString href = hrefOf(response.href);
                                answered.insert(href);
                                if (response.status == 404 ||
                                    !response.property(DavXml::CalDav, "calendar-data"))
                                    m_server.etags.remove(href); // deleted since it was listed
                                else
                                    m_server.read.insert(href, serverEvent(response));
                            }
                            // An event the server did not answer for stays as the base has it.
                            for (const QString &href : batch) {
                                if (answered.contains(href))
                                    continue;
                                if (const auto known = m_base.events.constFind(href);
                                    known != m_base.events.cend())
                                    m_server.etags.insert(href, known->etag);
                                else
                                    m_server.etags.remove(href);
                            }
                            m_readCount += batch.size();
                            Q_EMIT progress(tr("Reading events"), m_readCount, m_readTotal);
                            if (m_toRead.isEmpty() && m_reading == 0)
                                applyServerSide();
                            else
                                readNextBatch();
                        });
    }
}

void SyncEngine::applyServerSide()
{
    const QList<LocalChange> changes = m_baseFile->changes();
    m_changesRead = changes.size();
    SyncPlan plan = planSync(m_base, m_server, m_local.appointments(), m_calendarPath, changes);
    if (m_local.timeZone().isEmpty())
        plan.batch.timeZone = m_zone;
    m_result.added = plan.batch.additions.count();
    m_result.removed = plan.batch.removals.size();
    m_result.bothKept = plan.bothKept;
    m_result.bothKeptNames = plan.bothKeptNames;
    m_result.unreadable = plan.unreadable;
    const bool changed = !plan.batch.isEmpty() || !m_server.read.isEmpty() ||
                         m_newToken != m_base.syncToken || plan.base.size() != m_base.events.size();
    if (!plan.batch.isEmpty())
        m_local.apply(plan.batch);
    for (SyncSend &send : plan.sends)
        m_sends.push_back({std::move(send), false});
    m_sendTotal = qsizetype(m_sends.size());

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
            if (const QString error = m_baseFile->save(m_base); !error.isEmpty())
                return fail(error);
        }
        m_sendPhase = true;
        sendNext();
    });
}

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
        m_created.insert(s.href);
        m_client.put(
            url, ICalendarExport::eventText(appointmentsOfKeys(s.appointments), 1, s.uid, options),
            {}, answered);
        break;
    }
    case SyncSend::Remove:
        m_client.remove(url, s.etag, answered);
        break;
    case SyncSend::Update: {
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
        // Each change in place; one that cannot be made there is sent as
        // the old appointment taken out and a new event.
        Send update = send;
        SyncSend &u = update.send;
        QByteArray text = u.text;
        QList<LocalChange> made;
        for (const LocalChange &change : std::as_const(u.changes)) {
            const AppointmentStore was = appointmentsOfKeys({change.before, change.after});
            const ICalendarOccurrences::Result changed =
                ICalendarOccurrences::withChange(text, was.at(1), was.at(2), importOptions());
            if (changed.error.isEmpty()) {
                text = changed.text;
                made << change;
            } else {
                u.appointments << change.before;
                m_sends.push_back({createOf(change.after), false});
                ++m_sendTotal;
            }
        }
        u.changes = made;
        const BaseEvent was = m_base.events.value(u.href);
        if (made.isEmpty() && u.appointments.size() == was.appointments.size()) {
            u.kind = SyncSend::Remove;
            m_client.remove(url, u.etag, [this, update](const DavReply &reply) {
                sent(update, reply);
            });
            break;
        }
        if (!u.appointments.isEmpty()) {
            const ICalendarOccurrences::Result taken = ICalendarOccurrences::withoutAppointments(
                text, appointmentsOfKeys(u.appointments), importOptions());
            if (taken.error.isEmpty()) {
                text = taken.text;
            } else {
                // Left on the server, and no longer tried.
                m_result.notTakenOut += u.appointments.size();
                if (made.isEmpty()) {
                    recordEvent({u.href, was.etag, without(was.appointments, u.appointments)});
                    completeSend();
                    break;
                }
            }
        }
        m_client.put(url, text, u.etag,
                     [this, update](const DavReply &reply) { sent(update, reply); });
        break;
    }
    }
}

ICalendarImport::Options SyncEngine::importOptions() const
{
    return {m_options.until, m_zone};
}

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
    if (reply.status == 412) {
        // The server changed meanwhile.
        readOne(s.href, [this, send](const ServerEvent *now) { redo(send, now); });
        return;
    }
    if (s.kind == SyncSend::Remove && (reply.status == 404 || reply.status == 410)) {
        recordRemoval(s.href);
    } else if (!reply.ok()) {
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
            QList<QByteArray> now = without(m_base.events.value(s.href).appointments, s.appointments);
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
    if (s.kind == SyncSend::Create) {
        // Sent before, by a sync cut off before it heard back, or by another
        // computer: the event there is this appointment.
        if (now && !now->unreadable && sameAppointments(now->appointments, s.appointments))
            recordEvent({s.href, now->etag, s.appointments});
        else
            ++m_result.leftOver;
    } else if (!now) {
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

void SyncEngine::completeSend()
{
    --m_sending;
    ++m_sendDone;
    Q_EMIT progress(tr("Sending changes"), m_sendDone, m_sendTotal);
    sendNext();
}

void SyncEngine::readOne(const QString &href, std::function<void(const ServerEvent *)> done)
{
    m_client.report(m_account.calendar,
                    DavXml::calendarMultiget({urlOf(href).path(QUrl::FullyEncoded)},
                                             {dav("getetag"), calDav("calendar-data")}),
                    [this, href, done](const DavReply &reply) {
                        DavXml::Multistatus answer;
                        QString error;
                        if (reply.status != 207 || !DavXml::parse(reply.body, answer, error)) {
                            if (m_sendError.isEmpty())
                                m_sendError =
                                    reply.status == 207
                                        ? tr("%1 sent an event that cannot be read: %2")
                                              .arg(CalDavClient::serverName(reply.url), error)
                                        : CalDavClient::failureOf(reply);
                            completeSend();
                            return;
                        }
                        for (const DavXml::Response &response : answer.responses) {
                            if (hrefOf(response.href) == href && response.status != 404 &&
                                response.property(DavXml::CalDav, "calendar-data")) {
                                const ServerEvent event = serverEvent(response);
                                done(&event);
                                return;
                            }
                        }
                        done(nullptr);
                    });
}

void SyncEngine::recordEvent(const BaseEvent &event)
{
    m_base.events.insert(event.href, event);
    m_recorded = true;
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
    if (const QString pruneError = m_baseFile->pruneChanges(m_changesRead, m_base);
        error.isEmpty())
        error = pruneError;
    if (error.isEmpty())
        finish();
    else
        fail(error);
}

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

void SyncEngine::end()
{
    m_running = false;
    m_sendPhase = false;
    Q_EMIT finished(m_result);
}
