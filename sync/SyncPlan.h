#pragma once

#include "SyncBase.h"
#include "SyncLocalSide.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// An event read from the server: its text and the appointments the iCalendar
// import makes of it.
struct ServerEvent {
    QByteArray etag;
    QByteArray text;
    QList<QByteArray> appointments; // valueKeys
    bool unreadable = false;        // the import refused it
};

// What the server holds now: the ETag of every event, and the events read
// because they are new or changed since the base.
struct ServerState {
    QHash<QString, QByteArray> etags; // by href
    QHash<QString, ServerEvent> read;
};

// One change to send to the server.
struct SyncSend {
    enum Kind {
        Create, // a new event at href, made from appointments[0] with uid
        Remove, // the event at href, while its ETag is etag
        // The event at href, while its ETag is etag, changed in place: the
        // appointments taken out of it (occurrences), and `changes` made.
        Update,
    } kind;
    QString href;
    QByteArray etag;
    QList<QByteArray> appointments;
    QByteArray uid;             // Create
    QByteArray text;            // Update: the event's text when it was read, else empty
    QList<LocalChange> changes; // Update
};

// What a sync does, worked out from the base, the server's state and the
// schedule. The schedule's side: an event new on the server is added, unless
// the same appointment is already here and not yet part of the base, which
// then stands for it (as an import adds nothing twice); an event changed on
// the server replaces the appointments it stood for where they are unchanged
// here; one deleted on the server removes them where unchanged here. An
// appointment changed here while its event changed there is kept, and the
// server's version added too. The server's side: an appointment gone from the
// schedule and one new in it are one change of the server's event, made in
// place, when the window recorded that change, or else when they fall on the
// same date with the same client or the same time; any other appointment not
// in the base is created; one gone is removed, or taken out of its repeating
// event.
struct SyncPlan {
    SyncBatch batch;
    QHash<QString, BaseEvent> base; // the base once the batch is applied
    std::vector<SyncSend> sends;
    qsizetype bothKept = 0;   // appointments changed on both sides
    QStringList bothKeptNames; // the versions kept of them: "client, time text"
    qsizetype unreadable = 0;  // server events the import refused
};

// calendarPath: the calendar's path, decoded, ending in '/'; changes: those
// the window recorded since, oldest first.
SyncPlan planSync(const SyncBase &base, const ServerState &server, const AppointmentStore &local,
                  const QString &calendarPath, const QList<LocalChange> &changes = {});

// "Ann, 03/02/2026 09:00": an appointment as the summary names it.
QString describeAppointment(const QByteArray &key);

// A store of the appointments with these valueKeys.
AppointmentStore appointmentsOfKeys(const QList<QByteArray> &keys);
