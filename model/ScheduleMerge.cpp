#include "ScheduleMerge.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A store keeps an appointment's three values back to back: one hash of
// their bytes, seeded with where they part.
size_t hashOf(const char *values, qsizetype client, qsizetype note, qsizetype time)
{
    return qHash(QByteArrayView(values, client + note + time),
                 size_t(client) * 0x9e3779b97f4a7c15u ^ size_t(note));
}

// One hash of an appointment's three values, for every appointment in store order.
std::vector<size_t> hashesOf(const AppointmentStore &store)
{
    std::vector<size_t> hashes;
    hashes.reserve(size_t(store.count()));
    store.forEachAppointment([&](QByteArrayView client, QByteArrayView note, QByteArrayView time) {
        hashes.push_back(hashOf(client.data(), client.size(), note.size(), time.size()));
    });
    return hashes;
}

// How far a walk looks ahead for the place where two stores agree again,
// and how often in a row it may fail before the rest is compared as a whole.
constexpr size_t LookAhead = 4096;
constexpr int FailuresInARow = 8;
constexpr qint32 Unmatched = -1;

// What one side changed against the base, as indexes from 0: the base's
// appointments it lacks and its own appointments the base lacks, and for
// each appointment of the base the side's equal one. A moved appointment is
// matched, so it is neither removed nor added.
struct Difference {
    std::vector<size_t> removed; // in the base, ascending
    std::vector<size_t> added;   // in the side, ascending
    std::vector<qint32> match;   // by base index: the side's index, or Unmatched
};

// Walks both stores in order, matching equal appointments, as edits keep
// most of them in place; where they differ it looks ahead on either side for
// the next match. What stays unmatched is then matched by value.
Difference differenceOf(const std::vector<size_t> &base, const std::vector<size_t> &side)
{
    Difference d;
    d.match.assign(base.size(), Unmatched);
    std::vector<size_t> removed, added;
    size_t i = 0, j = 0;
    int failures = 0;
    while (i < base.size() && j < side.size() && failures < FailuresInARow) {
        if (base[i] == side[j]) {
            d.match[i++] = qint32(j++);
            continue;
        }
        bool found = false;
        for (size_t k = 1; k <= LookAhead && !found; ++k) {
            if (i + k < base.size() && base[i + k] == side[j]) {
                for (; k > 0; --k)
                    removed.push_back(i++);
                found = true;
            } else if (j + k < side.size() && side[j + k] == base[i]) {
                for (; k > 0; --k)
                    added.push_back(j++);
                found = true;
            }
        }
        if (found) {
            failures = 0;
        } else {
            removed.push_back(i++);
            added.push_back(j++);
            ++failures;
        }
    }
    for (; i < base.size(); ++i)
        removed.push_back(i);
    for (; j < side.size(); ++j)
        added.push_back(j);

    // Those unmatched on both sides with equal values were only moved.
    QHash<size_t, std::vector<size_t>> removedByHash;
    for (size_t r : removed)
        removedByHash[base[r]].push_back(r);
    QHash<size_t, size_t> taken; // per hash, how many of its removed were matched
    for (size_t a : added) {
        const auto it = removedByHash.constFind(side[a]);
        size_t &n = taken[side[a]];
        if (it != removedByHash.cend() && n < it->size())
            d.match[(*it)[n++]] = qint32(a);
        else
            d.added.push_back(a);
    }
    for (size_t r : removed) {
        if (d.match[r] == Unmatched)
            d.removed.push_back(r);
    }
    return d;
}

QByteArray keyOf(const AppointmentStore &store, size_t k)
{
    const qsizetype i = qsizetype(k) + 1;
    QByteArray key;
    key += store.utf8(AppointmentStore::ClientName, i);
    key += char(0xFF); // never in UTF-8
    key += store.utf8(AppointmentStore::Note, i);
    key += char(0xFF);
    key += store.utf8(AppointmentStore::ApptTime, i);
    return key;
}

// Counts of one value's changes on each side, and where the base held the
// ones each side removed.
struct Changes {
    std::vector<size_t> ourRemoved, theirRemoved; // base indexes
    qsizetype ourAdded = 0, theirAdded = 0;
};

// Indexes (from 0) in a side of `count` appointments equal to base
// appointments another side removed, at `removed` in the base: where this
// side still holds them, matched to the base, else found by value.
void takeOut(std::vector<size_t> &out, qsizetype count, const std::vector<size_t> &removed,
             const Difference &side, const AppointmentStore &sideStore,
             const std::vector<size_t> &sideHashes, const std::vector<size_t> &baseHashes,
             const QByteArray &key, std::vector<bool> &used)
{
    for (size_t r : removed) {
        if (count == 0)
            return;
        const qint32 at = side.match[r];
        if (at != Unmatched && !used[size_t(at)]) {
            used[size_t(at)] = true;
            out.push_back(size_t(at));
            --count;
        }
    }
    // Moved about on both sides: looked for by value.
    const size_t hash = baseHashes[removed.front()];
    for (size_t k = 0; k < sideHashes.size() && count > 0; ++k) {
        if (sideHashes[k] == hash && !used[k] && keyOf(sideStore, k) == key) {
            used[k] = true;
            out.push_back(k);
            --count;
        }
    }
}

// Appends to `to` the appointments of `from` at the given indexes (from 0),
// in that order, as far as counts[key] allows; the counts are used up.
void appendSome(AppointmentStore &to, const AppointmentStore &from,
                const std::vector<size_t> &indexes, QHash<QByteArray, qsizetype> &counts)
{
    for (size_t k : indexes) {
        const auto it = counts.find(keyOf(from, k));
        if (it == counts.end() || *it <= 0)
            continue;
        --*it;
        const Appointment a = from.at(qsizetype(k) + 1);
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

    // The changes by value, in an order that does not depend on the hash.
    std::map<QByteArray, Changes> changes;
    for (size_t r : our.removed)
        changes[keyOf(base.appointments, r)].ourRemoved.push_back(r);
    for (size_t r : their.removed)
        changes[keyOf(base.appointments, r)].theirRemoved.push_back(r);
    for (size_t a : our.added)
        ++changes[keyOf(ours.appointments, a)].ourAdded;
    for (size_t a : their.added)
        ++changes[keyOf(theirs.appointments, a)].theirAdded;

    // Each value ends as the base's count, plus the larger addition, less the
    // larger removal: the merge adds to theirs what only we added, and takes
    // out what only we removed; ours takes the same from theirs.
    std::vector<size_t> outOfOurs, outOfTheirs;
    std::vector<bool> usedOfOurs(ourHashes.size()), usedOfTheirs(theirHashes.size());
    QHash<QByteArray, qsizetype> toOurs, toTheirs;
    for (const auto &[key, c] : changes) {
        const qsizetype ourRemoved = qsizetype(c.ourRemoved.size());
        const qsizetype theirRemoved = qsizetype(c.theirRemoved.size());
        if (c.ourAdded > c.theirAdded)
            toTheirs.insert(key, c.ourAdded - c.theirAdded);
        if (c.theirAdded > c.ourAdded)
            toOurs.insert(key, c.theirAdded - c.ourAdded);
        if (ourRemoved > theirRemoved)
            takeOut(outOfTheirs, ourRemoved - theirRemoved, c.ourRemoved, their,
                    theirs.appointments, theirHashes, baseHashes, key, usedOfTheirs);
        if (theirRemoved > ourRemoved)
            takeOut(outOfOurs, theirRemoved - ourRemoved, c.theirRemoved, our, ours.appointments,
                    ourHashes, baseHashes, key, usedOfOurs);
    }
    std::sort(outOfOurs.begin(), outOfOurs.end());
    std::sort(outOfTheirs.begin(), outOfTheirs.end());
    for (size_t k : outOfOurs)
        result.removeFromOurs << qsizetype(k) + 1;
    appendSome(result.addToOurs, theirs.appointments, their.added, toOurs);

    AppointmentStore &merged = result.merged.appointments;
    merged = theirs.appointments;
    for (auto it = outOfTheirs.crbegin(); it != outOfTheirs.crend(); ++it)
        merged.remove(qsizetype(*it) + 1);
    appendSome(merged, ours.appointments, our.added, toTheirs);
    return result;
}

MergedSave saveMerged(const QString &path, Schedule base, Schedule &ours, FileStamp &stamp)
{
    MergedSave result;
    // A program that keeps changing the file is merged with a few times.
    for (int look = 0; look < 5; ++look) {
        if (!stamp.changedOnDisk(path)) {
            result.error = ScheduleFile::write(path, ours, &stamp);
            return result;
        }
        Schedule theirs;
        FileStamp now;
        if (const QString error = ScheduleFile::read(path, theirs, &now); !error.isEmpty()) {
            result.error = QCoreApplication::translate(
                               "Files", "Cannot save \"%1\": another program changed it, and "
                                        "now it cannot be read (%2); nothing was written.")
                               .arg(path, error);
            return result;
        }
        ScheduleMerge merge = mergeSchedules(base, ours, theirs);
        result.merged = true;
        result.theirsAdded += merge.theirsAdded();
        result.theirsRemoved += merge.theirsRemoved();
        ours = std::move(merge.merged);
        base = std::move(theirs);
        stamp = now;
    }
    result.error = QCoreApplication::translate("Files", "Cannot save \"%1\": another program "
                                                        "keeps changing it; nothing was written.")
                       .arg(path);
    return result;
}
