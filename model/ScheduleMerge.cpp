#include "ScheduleMerge.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

size_t hashOf(QByteArrayView client, QByteArrayView note, QByteArrayView time)
{
    return qHash(time, qHash(note, qHash(client, size_t(0x9e3779b97f4a7c15u))));
}

// One hash of an appointment's three values, for every appointment in store order.
std::vector<size_t> hashesOf(const AppointmentStore &store)
{
    std::vector<size_t> hashes;
    hashes.reserve(size_t(store.count()));
    store.forEachAppointment([&](QByteArrayView client, QByteArrayView note, QByteArrayView time) {
        hashes.push_back(hashOf(client, note, time));
    });
    return hashes;
}

QByteArray keyOf(const AppointmentStore &store, qsizetype i)
{
    QByteArray key;
    for (const auto field :
         {AppointmentStore::ClientName, AppointmentStore::Note, AppointmentStore::ApptTime}) {
        if (field != AppointmentStore::ClientName)
            key += char(0xFF); // never in UTF-8
        key += store.utf8(field, i);
    }
    return key;
}

// How far a walk looks ahead for the place where two stores agree again,
// and how often in a row it may fail before the rest is compared as a whole.
constexpr size_t LookAhead = 4096;
constexpr int FailuresInARow = 8;

// What one side changed against the base, as indexes from 0: the base's
// appointments it lacks and its own appointments the base lacks. Equal values
// are matched: a moved appointment is neither.
struct Difference {
    std::vector<size_t> removed; // in the base
    std::vector<size_t> added;   // in the side
};

// Walks both stores in order, matching equal appointments, as edits keep
// most of them in place; where they differ it looks ahead on either side for
// the next match. What stays unmatched is then matched by value.
Difference differenceOf(const std::vector<size_t> &base, const std::vector<size_t> &side)
{
    Difference d;
    size_t i = 0, j = 0;
    int failures = 0;
    while (i < base.size() && j < side.size() && failures < FailuresInARow) {
        if (base[i] == side[j]) {
            ++i, ++j;
            continue;
        }
        bool found = false;
        for (size_t k = 1; k <= LookAhead && !found; ++k) {
            if (i + k < base.size() && base[i + k] == side[j]) {
                for (; k > 0; --k)
                    d.removed.push_back(i++);
                found = true;
            } else if (j + k < side.size() && side[j + k] == base[i]) {
                for (; k > 0; --k)
                    d.added.push_back(j++);
                found = true;
            }
        }
        if (found) {
            failures = 0;
        } else {
            d.removed.push_back(i++);
            d.added.push_back(j++);
            ++failures;
        }
    }
    for (; i < base.size(); ++i)
        d.removed.push_back(i);
    for (; j < side.size(); ++j)
        d.added.push_back(j);

    // Those unmatched on both sides with equal values were only moved.
    QHash<size_t, std::vector<size_t>> removedByHash;
    for (size_t r : d.removed)
        removedByHash[base[r]].push_back(r);
    std::vector<size_t> added;
    QHash<size_t, size_t> taken; // per hash, how many of its removed were matched
    for (size_t a : d.added) {
        const auto it = removedByHash.constFind(side[a]);
        size_t &n = taken[side[a]];
        if (it != removedByHash.cend() && n < it->size())
            ++n;
        else
            added.push_back(a);
    }
    std::vector<size_t> removed;
    for (auto it = removedByHash.cbegin(); it != removedByHash.cend(); ++it) {
        const size_t n = taken.value(it.key());
        removed.insert(removed.end(), it->begin() + qsizetype(n), it->end());
    }
    std::sort(removed.begin(), removed.end());
    return {std::move(removed), std::move(added)};
}

// Counts of one value's changes on each side.
struct Changes {
    qsizetype ourAdded = 0, ourRemoved = 0, theirAdded = 0, theirRemoved = 0;
};

// Store indexes (from 1), ascending, of counts[key] appointments of the store
// with each key, found by hash and checked by value.
QList<qsizetype> indexesOf(const AppointmentStore &store, const std::vector<size_t> &hashes,
                           QHash<QByteArray, qsizetype> counts)
{
    QList<qsizetype> found;
    if (counts.isEmpty())
        return found;
    QHash<size_t, QByteArray> byHash;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QList<QByteArray> v = it.key().split(char(0xFF));
        byHash.insert(hashOf(v.value(0), v.value(1), v.value(2)), it.key());
    }
    for (size_t k = 0; k < hashes.size(); ++k) {
        const auto it = byHash.constFind(hashes[k]);
        if (it == byHash.cend())
            continue;
        qsizetype &left = counts[*it];
        if (left > 0 && keyOf(store, qsizetype(k) + 1) == *it) {
            --left;
            found << qsizetype(k) + 1;
        }
    }
    return found;
}

// Appends to `to` the appointments of `from` at the given indexes (from 0),
// in that order, as far as counts[key] allows; the counts are used up.
void appendSome(AppointmentStore &to, const AppointmentStore &from,
                const std::vector<size_t> &indexes, QHash<QByteArray, qsizetype> &counts)
{
    for (size_t k : indexes) {
        const qsizetype i = qsizetype(k) + 1;
        const auto it = counts.find(keyOf(from, i));
        if (it == counts.end() || *it <= 0)
            continue;
        --*it;
        const Appointment a = from.at(i);
        to.append(a.clientName, a.note, a.apptTime);
    }
}

template <typename T> T mergedValue(const T &base, const T &ours, const T &theirs, bool &conflict)
{
    conflict = ours != base && theirs != base && ours != theirs;
    return ours != base ? ours : theirs;
}

} // namespace

ScheduleMerge mergeSchedules(const Schedule &base, const Schedule &ours, const Schedule &theirs)
{
    ScheduleMerge result;
    result.merged.name = mergedValue(base.name, ours.name, theirs.name, result.nameConflict);
    result.merged.timeZone =
        mergedValue(base.timeZone, ours.timeZone, theirs.timeZone, result.zoneConflict);

    const std::vector<size_t> baseHashes = hashesOf(base.appointments);
    const std::vector<size_t> ourHashes = hashesOf(ours.appointments);
    const std::vector<size_t> theirHashes = hashesOf(theirs.appointments);
    const Difference our = differenceOf(baseHashes, ourHashes);
    const Difference their = differenceOf(baseHashes, theirHashes);

    QHash<QByteArray, Changes> changes;
    for (size_t r : our.removed)
        ++changes[keyOf(base.appointments, qsizetype(r) + 1)].ourRemoved;
    for (size_t a : our.added)
        ++changes[keyOf(ours.appointments, qsizetype(a) + 1)].ourAdded;
    for (size_t r : their.removed)
        ++changes[keyOf(base.appointments, qsizetype(r) + 1)].theirRemoved;
    for (size_t a : their.added)
        ++changes[keyOf(theirs.appointments, qsizetype(a) + 1)].theirAdded;

    // Each value ends as the base's count, plus the larger addition, less the
    // larger removal: the merge adds to theirs what only we added, and takes
    // out what only we removed; ours takes the same from theirs.
    QHash<QByteArray, qsizetype> toTheirs, toOurs, outOfTheirs, outOfOurs;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const Changes &c = it.value();
        if (c.ourAdded > c.theirAdded)
            toTheirs.insert(it.key(), c.ourAdded - c.theirAdded);
        if (c.theirAdded > c.ourAdded)
            toOurs.insert(it.key(), c.theirAdded - c.ourAdded);
        if (c.ourRemoved > c.theirRemoved)
            outOfTheirs.insert(it.key(), c.ourRemoved - c.theirRemoved);
        if (c.theirRemoved > c.ourRemoved)
            outOfOurs.insert(it.key(), c.theirRemoved - c.ourRemoved);
    }
    result.removeFromOurs = indexesOf(ours.appointments, ourHashes, outOfOurs);
    appendSome(result.addToOurs, theirs.appointments, their.added, toOurs);

    AppointmentStore &merged = result.merged.appointments;
    merged = theirs.appointments;
    const QList<qsizetype> out = indexesOf(theirs.appointments, theirHashes, outOfTheirs);
    for (auto it = out.crbegin(); it != out.crend(); ++it)
        merged.remove(*it);
    appendSome(merged, ours.appointments, our.added, toTheirs);
    return result;
}
