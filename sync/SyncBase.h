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

private:
    QString append(const QByteArray &line);

    QString m_schedule;
    QString m_path;
    QString m_journalPath;
    QFile m_journal;
};
