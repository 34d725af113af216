#include "ReminderScheduler.h"

#include "AppInfo.h"
#include "AppointmentStore.h"
#include "Calendar.h"
#include "DisplayText.h"
#include "ReminderClock.h"
#include "ReminderNotifier.h"
#include "TimeText.h"

#include <QStringDecoder>
#include <QTimeZone>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

constexpr qint64 SecondsPerDay = 86400;

// Seconds on the schedule's wall clock, counted in whole days from the start
// of the Julian day count: an appointment's time text needs no time zone then.
qint64 wallSeconds(const QDateTime &time, const QTimeZone &zone)
{
    const QDateTime local = time.toTimeZone(zone);
    return local.date().toJulianDay() * SecondsPerDay + local.time().msecsSinceStartOfDay() / 1000;
}

bool readTime(QByteArrayView timeText, TimeParts &t, qint64 &at)
{
    if (!TimeText::read(timeText, t))
        return false;
    at =
        QDate(t.year, t.month, t.day).toJulianDay() * SecondsPerDay + (t.hour * 60 + t.minute) * 60;
    return true;
}

// A value's text as AppointmentStore::value gives it: a byte-order mark at
// the start is text.
QString text(QByteArrayView utf8)
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(utf8);
}

// An appointment's three values in one key: their lengths, then the values.
void appendKey(QByteArray &keys, QByteArrayView name, QByteArrayView note, QByteArrayView time)
{
    const qsizetype start = keys.size();
    keys.resize(start + 12 + name.size() + note.size() + time.size());
    char *p = keys.data() + start;
    qToLittleEndian(quint32(name.size()), p);
    qToLittleEndian(quint32(note.size()), p + 4);
    qToLittleEndian(quint32(time.size()), p + 8);
    p = std::copy(name.begin(), name.end(), p + 12);
    p = std::copy(note.begin(), note.end(), p);
    std::copy(time.begin(), time.end(), p);
}

QByteArray keyOf(const AppointmentValues &a)
{
    QByteArray key;
    appendKey(key, a.clientName.toUtf8(), a.note.toUtf8(), a.apptTime.toUtf8());
    return key;
}

// The key of store entry i is the key of its values as the store gives them out.
void appendKey(QByteArray &keys, const AppointmentStore &store, qsizetype i)
{
    QByteArrayView values[3];
    QByteArray decoded[3];
    for (int f = 0; f < 3; ++f) {
        values[f] = store.utf8(AppointmentStore::Field(f), i);
        if (!values[f].isValidUtf8()) {
            decoded[f] = text(values[f]).toUtf8();
            values[f] = decoded[f];
        }
    }
    appendKey(keys, values[0], values[1], values[2]);
}

qsizetype keySize(const char *key)
{
    return 12 + qsizetype(qFromLittleEndian<quint32>(key)) + qFromLittleEndian<quint32>(key + 4) +
           qFromLittleEndian<quint32>(key + 8);
}

struct KeyValues {
    QByteArrayView name, note, time;
};

KeyValues valuesOf(QByteArrayView key)
{
    const qsizetype name = qFromLittleEndian<quint32>(key.data());
    const qsizetype note = qFromLittleEndian<quint32>(key.data() + 4);
    return {key.sliced(12, name), key.sliced(12 + name, note), key.sliced(12 + name + note)};
}

bool timeOf(QByteArrayView key, qint64 &at)
{
    TimeParts t;
    return readTime(valuesOf(key).time, t, at);
}

size_t hashOf(QByteArrayView key)
{
    return qHash(key, 0);
}

bool take(QHash<QByteArray, int> &counts, const QByteArray &key)
{
    const auto it = counts.find(key);
    if (it == counts.end())
        return false;
    if (--*it == 0)
        counts.erase(it);
    return true;
}

ReminderNotice noticeFor(QByteArrayView key)
{
    const KeyValues values = valuesOf(key);
    TimeParts t;
    qint64 at;
    readTime(values.time, t, at);
    ReminderNotice notice;
    notice.appName = QString::fromLatin1(AppInfo::Name);
    notice.iconName = QString::fromLatin1(AppInfo::Id);
    // The time as the chooser lists it.
    notice.summary =
        Calendar::timeOfDay(t.hour, t.minute) + QLatin1Char(' ') + DisplayText::cut(values.name);
    notice.body = DisplayText::cut(values.note);
    notice.day = QDate(t.year, t.month, t.day);
    notice.appointment = {text(values.name), text(values.note), text(values.time)};
    return notice;
}

} // namespace

ReminderScheduler::ReminderScheduler(ReminderClock &clock, ReminderNotifier &notifier,
                                     QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_notifier(notifier)
{
    connect(&clock, &ReminderClock::alarm, this, &ReminderScheduler::remindDue);
    connect(&notifier, &ReminderNotifier::opened, this, [this](const ReminderNotice &notice) {
        Q_EMIT openDayRequested(notice.day, notice.appointment);
    });
}

void ReminderScheduler::setLeadMinutes(int minutes)
{
    m_lead = std::max(0, minutes);
    setAlarm();
}

qint64 ReminderScheduler::nowSeconds() const
{
    return wallSeconds(m_clock.now(), m_zone);
}

QByteArrayView ReminderScheduler::keyAt(qint64 offset) const
{
    const char *key = m_keys.constData() + offset;
    return QByteArrayView(key, keySize(key));
}

void ReminderScheduler::add(const QByteArray &key, bool mayAdopt)
{
    if (mayAdopt && take(m_retired, key)) {
        ++m_reminded[key];
        return;
    }
    qint64 at;
    if (timeOf(key, at) && at >= nowSeconds()) {
        m_added.insert({at, hashOf(key), m_keys.size()});
        m_keys.append(key);
    }
}

ReminderScheduler::Was ReminderScheduler::forget(const QByteArray &key)
{
    qint64 at;
    if (timeOf(key, at)) {
        const Pending probe{at, hashOf(key), 0};
        const auto [first, last] = m_added.equal_range(probe);
        for (auto it = first; it != last; ++it) {
            if (keyAt(it->key) == key) {
                m_added.erase(it);
                return Was::Pending;
            }
        }
        const auto from = m_opened.begin() + qsizetype(m_next);
        for (auto it = std::lower_bound(from, m_opened.end(), probe, Earlier());
             it != m_opened.end() && !Earlier()(probe, *it); ++it) {
            const size_t k = size_t(it - m_opened.begin());
            if (!m_gone[k] && keyAt(it->key) == key) {
                m_gone[k] = true;
                return Was::Pending;
            }
        }
    }
    return take(m_reminded, key) ? Was::Reminded : Was::Neither;
}

void ReminderScheduler::appointmentAdded(const AppointmentValues &appointment)
{
    add(keyOf(appointment), true);
    setAlarm();
}

void ReminderScheduler::appointmentRemoved(const AppointmentValues &appointment)
{
    const QByteArray key = keyOf(appointment);
    // Kept, so that the same appointment back (undo, reload) is not reminded again.
    if (forget(key) == Was::Reminded)
        ++m_retired[key];
    setAlarm();
}

void ReminderScheduler::appointmentChanged(const AppointmentValues &before,
                                           const AppointmentValues &after)
{
    const QByteArray oldKey = keyOf(before);
    const QByteArray newKey = keyOf(after);
    // The same time may be written anew ("7/5/2003 9:30" as "07/05/2003 09:30").
    qint64 oldAt = 0;
    qint64 newAt = 0;
    const bool sameTime = timeOf(oldKey, oldAt) == timeOf(newKey, newAt) && oldAt == newAt;
    if (forget(oldKey) == Was::Reminded && sameTime) {
        ++m_reminded[newKey];
        // The old values back, by undo or a reload, are this appointment still.
        if (oldKey != newKey)
            ++m_retired[oldKey];
    } else {
        add(newKey, false);
    }
    setAlarm();
}

void ReminderScheduler::replacedAll(const AppointmentStore &store)
{
    // What was reminded may come back with the new store (a reload).
    for (auto it = m_reminded.cbegin(); it != m_reminded.cend(); ++it)
        m_retired[it.key()] += it.value();
    m_reminded.clear();
    m_keys.clear();
    m_opened.clear();
    m_added.clear();
    m_next = 0;

    const QDateTime clockNow = m_clock.now().toTimeZone(m_zone);
    const qint64 now = wallSeconds(clockNow, m_zone);
    const QDate today = clockNow.date();
    const int todayKey = TimeText::packDate(today.year(), today.month(), today.day());
    for (qsizetype i = 1; i <= store.count(); ++i) {
        // Most appointments of a long-kept schedule are past: told by their
        // date alone. A time text that is no date has key 0.
        const int dateKey = store.dateKey(i);
        if (dateKey < todayKey)
            continue;
        const int month = TimeText::packedMonth(dateKey);
        const qint64 at =
            QDate(month / 16, month % 16, TimeText::packedDay(dateKey)).toJulianDay() *
                SecondsPerDay +
            store.minuteOfDay(i) * 60;
        if (at < now)
            continue;
        const qsizetype start = m_keys.size();
        appendKey(m_keys, store, i);
        const QByteArrayView key = keyAt(start);
        if (!m_retired.isEmpty()) {
            const QByteArray k = QByteArray::fromRawData(key.data(), key.size());
            if (take(m_retired, k)) {
                ++m_reminded[QByteArray(k.constData(), k.size())];
                m_keys.truncate(start);
                continue;
            }
        }
        m_opened.push_back({at, hashOf(key), start});
    }
    std::sort(m_opened.begin(), m_opened.end(), Earlier());
    m_gone.assign(m_opened.size(), false);
    setAlarm();
}

const ReminderScheduler::Pending *ReminderScheduler::head()
{
    while (m_next < m_opened.size() && m_gone[m_next])
        ++m_next;
    const Pending *opened = m_next < m_opened.size() ? &m_opened[m_next] : nullptr;
    if (m_added.empty())
        return opened;
    const Pending *added = &*m_added.begin();
    return !opened || Earlier()(*added, *opened) ? added : opened;
}

void ReminderScheduler::dropHead(const Pending *head)
{
    if (m_next < m_opened.size() && head == &m_opened[m_next])
        m_gone[m_next++] = true;
    else
        m_added.erase(m_added.begin());
}

void ReminderScheduler::remindDue()
{
    const qint64 now = nowSeconds();
    std::vector<std::pair<Pending, QByteArray>> due;
    while (m_lead > 0) {
        const Pending *next = head();
        if (!next || (next->at >= now && next->at - m_lead * 60 > now))
            break;
        // One whose time passed before the alarm rang, as while the computer
        // slept, is not reminded.
        if (next->at >= now)
            due.emplace_back(*next, keyAt(next->key).toByteArray());
        dropHead(next);
    }
    // Equal times as the chooser lists them: keys lie in store order, and
    // those added or edited since after them.
    std::sort(due.begin(), due.end(), [](const auto &a, const auto &b) {
        return a.first.at != b.first.at ? a.first.at < b.first.at : a.first.key < b.first.key;
    });
    setAlarm();
    for (const auto &[pending, key] : due) {
        ++m_reminded[key];
        m_notifier.show(noticeFor(key));
    }
}

void ReminderScheduler::setAlarm()
{
    const Pending *next = head();
    if (m_lead == 0 || !next) {
        m_clock.clearAlarm();
        return;
    }
    // Set as a wait from now, not as a wall-clock time: in the hour that a
    // change from summer time repeats, a wall-clock time means two moments.
    // A change of summer time on the way would make the wait an hour wrong,
    // late in spring: it ends at the change, and counts again from there.
    const qint64 due = next->at - m_lead * 60;
    const QDateTime now = m_clock.now();
    QDateTime alarm = now.addSecs(std::max(qint64(0), due - wallSeconds(now, m_zone)));
    const QDateTime change = m_zone.nextTransition(now).atUtc;
    if (change.isValid() && change > now && change < alarm)
        alarm = now.addMSecs(now.msecsTo(change)); // told as the clock tells its time
    m_clock.setAlarm(alarm);
}

qsizetype ReminderScheduler::dayPositionOf(const AppointmentStore &store, QDate day,
                                           const AppointmentValues &appointment)
{
    const int dateKey = TimeText::packDate(day.year(), day.month(), day.day());
    const QByteArray key = keyOf(appointment);
    QByteArray found;
    qsizetype position = 0;
    for (qsizetype i = 1; i <= store.count(); ++i) {
        if (store.dateKey(i) == dateKey) {
            ++position;
            found.clear();
            appendKey(found, store, i);
            if (found == key)
                return position;
        }
    }
    return 0;
}
