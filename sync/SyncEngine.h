#pragma once

#include "CalDavClient.h"
#include "SyncBase.h"
#include "SyncPlan.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class SyncLocalSide;
namespace ICalendarImport {
struct Options;
}

// The calendar a schedule syncs with, and how to sign in.
struct SyncAccount {
    QUrl calendar;        // the calendar collection's own URL
    QString calendarName; // its display name, as known; the server's own replaces it
    QString user;
    QString password;
};

struct SyncOptions {
    int minutes = 60; // the length of an event made from an appointment
    // Repeats are read up to this day, as an import reads them; when it is
    // invalid, to a year from today.
    QDate until;
    // A display alarm this long before an event made here; 0: none.
    int alarmMinutes = 0;
    // The sync stops when it has not ended within this, keeping what it finished.
    std::chrono::milliseconds timeout = DefaultTimeout;

    static constexpr std::chrono::minutes DefaultTimeout{30};
};

// How a sync ended.
struct SyncResult {
    bool ok = false;
    QString error;     // why it failed, naming the server or the file
    bool saved = true; // false when the schedule could not be saved
    QString calendarName;
    qsizetype added = 0;       // appointments added here
    qsizetype removed = 0;     // appointments removed here
    qsizetype sent = 0;        // changes the server took
    qsizetype bothKept = 0;    // appointments changed on both sides, both versions kept
    QStringList bothKeptNames; // the versions kept: "client, time text"
    qsizetype unreadable = 0;  // server events the import could not read
    qsizetype leftOver = 0;    // changes the server refused meanwhile, for the next sync
    qsizetype notTakenOut = 0; // occurrences that could not be taken out of their event
    qsizetype tooLarge = 0;    // server events too large to read

    // "Synced with Work: 3 added here, 2 sent, 1 removed" (a change of an
    // appointment counts once), or
    // "Sync failed: <reason>. Nothing was lost; the schedule is saved."
    QString summary() const;
};

// Keeps one schedule and one CalDAV calendar in step, both ways. A sync:
// saves the schedule if it has unsaved changes; reads the server's state
// (a sync-collection REPORT from the last sync's token where the server offers
// it, else PROPFIND), and the events new or changed since the base; applies the
// server's side to the schedule as one batch and saves it; then sends the
// schedule's side, an appointment changed here as a change of its event, in
// place. Times are converted on the clock of the schedule's zone; a schedule
// that names none records this computer's at its first sync. The base is written after each step
// that succeeded, so a sync cut off anywhere can simply be run again. Nothing blocks: progress and
// the end come as signals. One sync runs at a time.
//
// Only the direct members of the calendar collection on its own server are
// read or changed. Answers are parsed on another thread, each within a size
// limit; an event too large is left as it is. A server's state that would
// remove more than half of the appointments synced (and more than a handful)
// is applied only once the local side says yes.
class SyncEngine : public QObject
{
    Q_OBJECT

public:
    // network, when given, is used and not owned.
    explicit SyncEngine(SyncLocalSide &local, QNetworkAccessManager *network = nullptr,
                        QObject *parent = nullptr);
    ~SyncEngine() override;

    void start(const SyncAccount &account, const SyncOptions &options);
    bool isRunning() const { return m_running; }
    // Stops the sync; it ends with finished, having kept what succeeded.
    void cancel();

Q_SIGNALS:
    // What the sync is doing; total is 0 where it cannot be counted.
    void progress(const QString &what, qsizetype done, qsizetype total);
    void finished(const SyncResult &result);

private:
    struct Send {
        SyncSend send;
        bool retried = false;
    };
    struct ReadEvent;
    struct Parsed;

    void readCalendar();
    void listEvents(bool fromToken);
    void listed(const DavXml::Multistatus &answer, bool delta);
    void readChanged();
    void readNextBatch();
    // Reads the next batch, or goes on once all are read.
    void readMore();
    void applyServerSide();
    void sendNext();
    void sendOne(Send send);
    void sent(const Send &send, const DavReply &reply);
    // After a 412, or an event found changed: reads it again and decides once more.
    void redo(Send send, const ServerEvent *now);
    void completeSend();
    // A new event for an appointment whose change could not be made in place.
    SyncSend createOf(const QByteArray &key);
    // How the server's events are read into appointments.
    ICalendarImport::Options importOptions() const;
    void sendDone();
    void recordEvent(const BaseEvent &event);
    void recordRemoval(const QString &href);
    // Reads one event; done gets null when it is gone.
    void readOne(const QString &href, std::function<void(const ServerEvent *)> done);
    void fail(const QString &error, bool saved = true);
    void finish();
    void end();
    // Ends the sync, keeping what succeeded, for the reason why.
    void stop(const QString &why);
    // Whether the href (as hrefOf gives it) names a direct member of the calendar.
    bool isMember(const QString &href) const;
    // Runs work on a worker thread; then gets its result back here, unless the
    // sync ended meanwhile.
    template <typename Result>
    void later(std::function<Result()> work, std::function<void(Result &)> then);
    // Parses a multistatus answer, and the events in it with withEvents, on
    // another thread; then is called back here, unless the sync ended meanwhile.
    void parseLater(const DavReply &reply, bool withEvents, std::function<void(Parsed &)> then);
    // False, with the sync failed, when the removals need a yes first.
    bool removalsAllowed(const SyncPlan &plan);
    // Takes what the server answered for a batch of events.
    void takeEvents(const QStringList &batch, const std::vector<ReadEvent> &events);
    // Of the events read with one UID, all but one hold nothing here.
    void dropDuplicates();

    QUrl urlOf(const QString &href) const;
    // The decoded path of an href as the server wrote it; empty for one on
    // another server.
    QString hrefOf(const QString &serverHref) const;
    // True for a multistatus answer; else fails the sync with the reason.
    bool answered(const DavReply &reply);

    SyncLocalSide &m_local;
    CalDavClient m_client;
    bool m_running = false;
    quint64 m_run = 0; // which start a callback belongs to
    SyncAccount m_account;
    SyncOptions m_options;
    QString m_calendarPath;
    QByteArray m_zone; // the schedule's
    std::unique_ptr<SyncBaseFile> m_baseFile;
    qsizetype m_changesRead = 0; // of the window's recorded changes
    QSet<QString> m_created;     // hrefs of events this sync makes
    SyncBase m_base;
    ServerState m_server;
    QString m_newToken;
    QStringList m_toRead;
    qsizetype m_readCount = 0;
    qsizetype m_readTotal = 0;
    int m_reading = 0;
    std::deque<Send> m_sends;
    qsizetype m_sendTotal = 0;
    qsizetype m_sendDone = 0;
    int m_sending = 0;
    QString m_sendError;
    bool m_sendPhase = false;
    bool m_recorded = false; // the journal has changes the base file lacks
    bool m_removalsConfirmed = false;
    qsizetype m_readBatch = 0;         // events read by one calendar-multiget
    QHash<QString, QByteArray> m_uids; // of the events read, by href
    QTimer m_deadline;
    SyncResult m_result;
};
