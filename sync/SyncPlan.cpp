#include "SyncPlan.h"

#include "ICalendarExport.h"
#include "TimeText.h"
#include "ValueKey.h"

#include <QSet>

#include <algorithm>

namespace {

// The schedule's appointments by their values, each copy handed out once:
// to the base event or the server event it is found to stand for.
class Copies
{
public:
    explicit Copies(const AppointmentStore &local)
        : m_claimed(size_t(local.count()) + 1, false)
    {
        for (qsizetype i = 1; i <= local.count(); ++i)
            m_byKey[valueKey(local, i)].indexes.append(i);
    }

    // A copy of the appointment not handed out yet, by store index; 0 when none.
    qsizetype claim(const QByteArray &key)
    {
        const auto it = m_byKey.find(key);
        if (it == m_byKey.end())
            return 0;
        while (it->next < it->indexes.size() && claimed(it->indexes[it->next]))
            ++it->next;
        if (it->next == it->indexes.size())
            return 0;
        const qsizetype i = it->indexes[it->next++];
        m_claimed[size_t(i)] = true;
        return i;
    }
    void claimIndex(qsizetype i) { m_claimed[size_t(i)] = true; }
    bool claimed(qsizetype i) const { return m_claimed[size_t(i)]; }

private:
    struct Key {
        QList<qsizetype> indexes;
        qsizetype next = 0;
    };
    QHash<QByteArray, Key> m_byKey;
    std::vector<bool> m_claimed;
};

void appendKey(AppointmentStore &store, const QByteArray &key)
{
    const QList<QByteArray> values = key.split(char(0xFF));
    store.append(QString::fromUtf8(values.value(0)), QString::fromUtf8(values.value(1)),
                 QString::fromUtf8(values.value(2)));
}

// How alike two appointments are, as one changed into the other: 3 when only
// the note differs, 2 when the client is the same, 1 the time; 0 when not on
// the same date or neither.
int likeness(const QList<QByteArray> &a, const QList<QByteArray> &b)
{
    TimeParts ta, tb;
    if (!TimeText::read(a.value(2), ta) || !TimeText::read(b.value(2), tb) ||
        ta.year != tb.year || ta.month != tb.month || ta.day != tb.day)
        return 0;
    const bool client = a.value(0) == b.value(0);
    const bool time = ta.hour == tb.hour && ta.minute == tb.minute;
    return client && time ? 3 : client ? 2 : time ? 1 : 0;
}

template <typename Map> QList<typename Map::key_type> sortedKeys(const Map &map)
{
    QList<typename Map::key_type> keys = map.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

class Planner
{
public:
    Planner(const SyncBase &base, const ServerState &server, const AppointmentStore &local,
            const QString &calendarPath, const QList<LocalChange> &changes)
        : m_base(base)
        , m_server(server)
        , m_local(local)
        , m_calendarPath(calendarPath)
        , m_copies(local)
    {
        for (const LocalChange &change : changes)
            m_changedTo[change.before].append(change.after);
    }

    SyncPlan run();

private:
    void deletedOnServer(const BaseEvent &event, const QList<qsizetype> &here);
    void unchangedOnServer(const BaseEvent &event, const QList<qsizetype> &here);
    void changedOnServer(const BaseEvent &event, const QList<qsizetype> &here,
                         const ServerEvent &now);
    void newOnServer(const QString &href, const ServerEvent &now);
    // Adds the appointment here unless a copy not yet in the base stands for
    // it; true when it was added.
    bool bring(const QByteArray &key);
    // What is gone here of an event as the server now has it, sent once
    // the appointments changed here are known.
    void sendGone(const BaseEvent &now, const QList<QByteArray> &gone, const QByteArray &text);
    // The appointment here that the one gone became: 0 when none.
    qsizetype changedInto(const QByteArray &gone);
    void sendChangesAndGone();
    void sendNew();
    // Adds to the names of appointments changed on both sides the version
    // made here, which is sent as new.
    void nameOwnVersions();
    void remove(qsizetype i) { m_plan.batch.removals.append(i); }

    struct Gone {
        BaseEvent now;
        QList<QByteArray> gone;
        QByteArray text;
    };

    const SyncBase &m_base;
    const ServerState &m_server;
    const AppointmentStore &m_local;
    const QString &m_calendarPath;
    Copies m_copies;
    SyncPlan m_plan;
    QHash<QByteArray, QList<QByteArray>> m_changedTo; // what the window changed, before to after
    std::vector<Gone> m_gone;
    QList<QByteArray> m_changedOnBoth; // as the base had them
    // Appointments here not in the base, by date key, for the change rule.
    QHash<int, QList<qsizetype>> m_newByDate;
};

SyncPlan Planner::run()
{
    // Each base event first takes the copies here that it stands for, in an
    // order that does not depend on the hash.
    const QList<QString> hrefs = sortedKeys(m_base.events);
    std::vector<QList<qsizetype>> here;
    here.reserve(size_t(hrefs.size()));
    for (const QString &href : hrefs) {
        QList<qsizetype> copies;
        for (const QByteArray &key : m_base.events.constFind(href)->appointments)
            copies.append(m_copies.claim(key));
        here.push_back(std::move(copies));
    }
    for (qsizetype k = 0; k < hrefs.size(); ++k) {
        const BaseEvent &event = *m_base.events.constFind(hrefs[k]);
        const auto etag = m_server.etags.constFind(event.href);
        const auto read = m_server.read.constFind(event.href);
        if (etag == m_server.etags.cend())
            deletedOnServer(event, here[size_t(k)]);
        else if (*etag == event.etag || read == m_server.read.cend())
            unchangedOnServer(event, here[size_t(k)]); // one not read is taken next time
        else
            changedOnServer(event, here[size_t(k)], *read);
    }
    for (const QString &href : sortedKeys(m_server.etags)) {
        const auto read = m_server.read.constFind(href);
        if (!m_base.events.contains(href) && read != m_server.read.cend())
            newOnServer(href, *read);
    }
    sendChangesAndGone();
    sendNew();
    nameOwnVersions();
    std::sort(m_plan.batch.removals.begin(), m_plan.batch.removals.end());
    return std::move(m_plan);
}

void Planner::deletedOnServer(const BaseEvent &, const QList<qsizetype> &here)
{
    // A copy changed here is no longer in the base: it is sent as new.
    for (qsizetype i : here) {
        if (i)
            remove(i);
    }
}

void Planner::unchangedOnServer(const BaseEvent &event, const QList<qsizetype> &here)
{
    m_plan.base.insert(event.href, event);
    QList<QByteArray> gone;
    for (qsizetype s = 0; s < here.size(); ++s) {
        if (!here[s])
            gone << event.appointments[s];
    }
    sendGone(event, gone, {});
}

void Planner::changedOnServer(const BaseEvent &event, const QList<qsizetype> &here,
                              const ServerEvent &now)
{
    if (now.unreadable) {
        // Kept as it stood: what it now holds cannot be known.
        ++m_plan.unreadable;
        BaseEvent kept = event;
        kept.etag = now.etag;
        m_plan.base.insert(event.href, kept);
        return;
    }
    // The appointments the server kept as they were.
    QHash<QByteArray, int> kept;
    for (const QByteArray &key : now.appointments)
        ++kept[key];
    QList<QByteArray> goneButKept;
    qsizetype changedHere = 0;
    for (qsizetype s = 0; s < here.size(); ++s) {
        const QByteArray &key = event.appointments[s];
        if (kept.value(key) > 0) {
            --kept[key];
            if (!here[s])
                goneButKept << key; // deleted here only: sent below
        } else if (here[s]) {
            remove(here[s]);
        } else {
            ++changedHere;
        }
    }
    // What kept still counts is new on the server.
    QHash<QByteArray, int> old;
    for (const QByteArray &key : event.appointments)
        ++old[key];
    qsizetype added = 0;
    QStringList brought;
    for (const QByteArray &key : now.appointments) {
        if (old.value(key) > 0) {
            --old[key];
        } else if (bring(key)) {
            ++added;
            brought << describeAppointment(key);
        }
    }
    if (changedHere > 0 && added > 0) {
        m_plan.bothKept += std::min(changedHere, added);
        m_plan.bothKeptNames << brought;
        for (qsizetype s = 0; s < here.size(); ++s) {
            if (!here[s] && !now.appointments.contains(event.appointments[s]))
                m_changedOnBoth << event.appointments[s];
        }
    }
    const BaseEvent updated{event.href, now.etag, now.appointments};
    m_plan.base.insert(event.href, updated);
    sendGone(updated, goneButKept, now.text);
}

void Planner::newOnServer(const QString &href, const ServerEvent &now)
{
    if (now.unreadable)
        ++m_plan.unreadable;
    for (const QByteArray &key : now.appointments)
        bring(key);
    m_plan.base.insert(href, {href, now.etag, now.appointments});
}

bool Planner::bring(const QByteArray &key)
{
    if (m_copies.claim(key))
        return false;
    appendKey(m_plan.batch.additions, key);
    return true;
}

void Planner::sendGone(const BaseEvent &now, const QList<QByteArray> &gone, const QByteArray &text)
{
    if (!gone.isEmpty())
        m_gone.push_back({now, gone, text});
}

qsizetype Planner::changedInto(const QByteArray &gone)
{
    const auto usable = [this](qsizetype i) {
        TimeParts t;
        return i && TimeText::read(m_local.utf8(AppointmentStore::ApptTime, i), t);
    };
    // As the window recorded it: the latest value the change led to that is here.
    QList<QByteArray> reached{gone};
    for (qsizetype k = 0; k < reached.size() && reached.size() < 1000; ++k) {
        for (const QByteArray &after : m_changedTo.value(reached[k])) {
            if (!reached.contains(after))
                reached << after;
        }
    }
    for (qsizetype k = reached.size() - 1; k > 0; --k) {
        // One without a date stays here only, as a new one would.
        if (const qsizetype i = m_copies.claim(reached[k]); usable(i))
            return i;
    }
    // Else the likest appointment new here on the same date.
    const QList<QByteArray> was = gone.split(char(0xFF));
    TimeParts t;
    if (!TimeText::read(was.value(2), t))
        return 0;
    qsizetype best = 0;
    int bestLikeness = 0;
    for (qsizetype i : m_newByDate.value(TimeText::packDate(t.year, t.month, t.day))) {
        if (m_copies.claimed(i))
            continue;
        const int l = likeness(was, valueKey(m_local, i).split(char(0xFF)));
        if (l > bestLikeness) {
            best = i;
            bestLikeness = l;
        }
    }
    if (best)
        m_copies.claimIndex(best);
    return best;
}

void Planner::sendChangesAndGone()
{
    for (qsizetype i = 1; i <= m_local.count() && !m_gone.empty(); ++i) {
        if (!m_copies.claimed(i) && m_local.dateKey(i))
            m_newByDate[m_local.dateKey(i)].append(i);
    }
    for (Gone &g : m_gone) {
        QList<QByteArray> gone;
        QList<LocalChange> changes;
        for (const QByteArray &key : std::as_const(g.gone)) {
            if (const qsizetype i = changedInto(key))
                changes.append({key, valueKey(m_local, i)});
            else
                gone << key;
        }
        if (changes.isEmpty() && gone.size() == g.now.appointments.size())
            m_plan.sends.push_back({SyncSend::Remove, g.now.href, g.now.etag, gone, {}, {}, {}});
        else
            m_plan.sends.push_back(
                {SyncSend::Update, g.now.href, g.now.etag, gone, {}, g.text, changes});
    }
}

void Planner::sendNew()
{
    QSet<QString> taken;
    for (const QString &href : m_plan.base.keys())
        taken.insert(href);
    for (qsizetype i = 1; i <= m_local.count(); ++i) {
        TimeParts parts;
        if (m_copies.claimed(i) ||
            !TimeText::read(m_local.utf8(AppointmentStore::ApptTime, i), parts))
            continue; // an appointment without a date stays here only
        const QByteArray key = valueKey(m_local, i);
        const QByteArray digest = ICalendarExport::valueDigest(key);
        // Identical appointments take the next rank whose event is not there yet.
        for (int rank = 1;; ++rank) {
            const QByteArray uid = ICalendarExport::eventUid(digest, rank);
            const QString href = m_calendarPath + QString::fromLatin1(uid) + QStringLiteral(".ics");
            if (taken.contains(href))
                continue;
            taken.insert(href);
            m_plan.sends.push_back({SyncSend::Create, href, {}, {key}, uid, {}, {}});
            break;
        }
    }
}

void Planner::nameOwnVersions()
{
    for (const QByteArray &was : std::as_const(m_changedOnBoth)) {
        const QList<QByteArray> values = was.split(char(0xFF));
        const SyncSend *likest = nullptr;
        int best = 0;
        for (const SyncSend &send : m_plan.sends) {
            if (send.kind != SyncSend::Create)
                continue;
            const int l = likeness(values, send.appointments.value(0).split(char(0xFF)));
            if (l > best) {
                best = l;
                likest = &send;
            }
        }
        if (likest)
            m_plan.bothKeptNames << describeAppointment(likest->appointments.value(0));
    }
}

} // namespace

SyncPlan planSync(const SyncBase &base, const ServerState &server, const AppointmentStore &local,
                  const QString &calendarPath, const QList<LocalChange> &changes)
{
    return Planner(base, server, local, calendarPath, changes).run();
}

QString describeAppointment(const QByteArray &key)
{
    const QList<QByteArray> values = key.split(char(0xFF));
    return QStringLiteral("%1, %2").arg(QString::fromUtf8(values.value(0)),
                                        QString::fromUtf8(values.value(2)));
}

AppointmentStore appointmentsOfKeys(const QList<QByteArray> &keys)
{
    AppointmentStore store;
    for (const QByteArray &key : keys)
        appendKey(store, key);
    return store;
}
