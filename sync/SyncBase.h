#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

// What both sides held at the end of the last sync: for each event on the
// server, its href, its ETag and the appointments it stands for (one, or the
// occurrences of a repeating event), each as its valueKey.
struct BaseEvent {
    QString href; // its path on the server, percent-decoded
    QByteArray etag;
    QList<QByteArray> appointments;
};

// An appointment changed here since the last sync, as the window saw it: its
// values before and after the change, as valueKeys.
struct LocalChange {
    QByteArray before;
    QByteArray after;
};

struct SyncBase {
    QString calendar;           // the calendar's URL; a base of another calendar does not count
    QString calendarName;       // its display name, as the server last gave it
    QString syncToken;          // of the server's state the events reflect; empty: none
    bool syncCollection = true; // false once the server refused a sync-collection REPORT
    QHash<QString, BaseEvent> events; // by href
};

// The base of one schedule file, kept in the user's data folder
// ($XDG_DATA_HOME/moxtrel/sync) under a name made from the file's absolute
// path. The whole base is written through SafeSave; between two such writes,
// each change is appended to a journal beside it as one line, so a sync cut off
// anywhere finds every change that succeeded. Reading applies the journal; a
// line cut short by a crash is ignored.
//
// Beside them, the changes the window made to appointments since, one line
// each, kept until a sync no longer needs them: the window may be closed
// before the next sync, which may run from the command line.
class SyncBaseFile
{
public:
    explicit SyncBaseFile(const QString &schedulePath);

    QString path() const { return m_path; }

    // An empty text when base holds what was kept (nothing for a schedule
    // never synced), else why it could not be read; base is then empty.
    [[nodiscard]] QString load(SyncBase &base);
    // Writes the whole base and starts a new journal.
    [[nodiscard]] QString save(const SyncBase &base);
    // Appends one change: the event as it now stands, or its removal.
    [[nodiscard]] QString recordEvent(const BaseEvent &event);
    [[nodiscard]] QString recordRemoval(const QString &href);

    // Appends a change made here.
    [[nodiscard]] QString recordChange(const LocalChange &change);
    // The changes recorded, oldest first; a line cut short is left out.
    QList<LocalChange> changes() const;
    // After a sync that read the first `read` changes: keeps of those only
    // the ones whose value before is still in the base, or comes of such a
    // change, and every change recorded since.
    [[nodiscard]] QString pruneChanges(qsizetype read, const SyncBase &base);

private:
    QString append(const QByteArray &line);

    QString m_schedule;
    QString m_path;
    QString m_journalPath;
    QString m_changesPath;
    QFile m_journal;
};
