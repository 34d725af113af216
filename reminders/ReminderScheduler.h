#pragma once

#include "Preferences.h"
#include "ReminderNotice.h"
#include "ScheduleFollower.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTimeZone>

#include <array>
#include <set>
#include <vector>

class AppointmentStore;
class ReminderClock;
class ReminderNotifier;

// Reminds of each appointment of the open schedule a lead time before it, on
// the clock's one alarm, set for the next reminder due. An appointment already
// within the lead when it comes (added, or in a schedule opened) is reminded at
// once, unless its time has passed; one whose time passed unreminded, as while
// the computer slept, is not reminded at all.
//
// Each appointment is reminded once per run, known by its values: an edit that
// keeps its time keeps it reminded, one that changes its time makes it due
// again, and one removed and added back (undo, reload) stays reminded. Equal
// appointments are reminded one by one. Times are read on the wall clock of
// the schedule's time zone; the alarm is a wait from now, so it rings at that
// moment whatever this computer's own zone.
// A change is one search among the reminders, kept in order of time; only a
// replacement of the whole store reads the store.
class ReminderScheduler : public QObject, public ScheduleFollower
{
    Q_OBJECT

public:
    // The lead times offered, in minutes before an appointment; 0 is never.
    static constexpr auto LeadChoices = Preferences::LeadChoices;
    static constexpr int DefaultLead = Preferences{}.reminderLead;

    ReminderScheduler(ReminderClock &clock, ReminderNotifier &notifier, QObject *parent = nullptr);

    int leadMinutes() const { return m_lead; }
    // The zone the schedule's times are meant in; this computer's until set.
    // The next replacedAll reads them in it.
    void setTimeZone(const QTimeZone &zone) { m_zone = zone; }
    void setLeadMinutes(int minutes);

    void appointmentAdded(const AppointmentValues &appointment) override;
    void appointmentRemoved(const AppointmentValues &appointment) override;
    void appointmentChanged(const AppointmentValues &before,
                            const AppointmentValues &after) override;
    // Walks the store once.
    void replacedAll(const AppointmentStore &store) override;

    // The day position of an appointment with these values on the day, for the
    // chooser to select; 0 when there is none any more. Walks the store once.
    static qsizetype dayPositionOf(const AppointmentStore &store, QDate day,
                                   const AppointmentValues &appointment);

Q_SIGNALS:
    // The user chose "Open" on a reminder: the window shows the day's chooser.
    void openDayRequested(QDate day, const AppointmentValues &appointment);

private:
    // An appointment not yet reminded whose time has not passed: its time
    // (seconds on the local wall clock) and its three values, packed in one key
    // kept in m_keys. Equal times are ordered by the key's hash, so that finding
    // one compares numbers, and texts only where the hashes are equal.
    struct Pending {
        qint64 at;
        size_t hash;
        qint64 key; // where the key starts in m_keys
    };
    struct Earlier {
        bool operator()(const Pending &a, const Pending &b) const
        {
            return a.at != b.at ? a.at < b.at : a.hash < b.hash;
        }
    };
    enum class Was { Neither, Pending, Reminded };

    qint64 nowSeconds() const;
    QByteArrayView keyAt(qint64 offset) const;
    // Adds a pending reminder for an appointment whose time has not passed; one
    // reminded this run and removed since is reminded already when mayAdopt.
    void add(const QByteArray &key, bool mayAdopt);
    // Takes one appointment with this key out of the pending or the reminded ones.
    Was forget(const QByteArray &key);
    // The next reminder due, or null.
    const Pending *head();
    void dropHead(const Pending *head);
    void remindDue();
    void setAlarm();

    ReminderClock &m_clock;
    ReminderNotifier &m_notifier;
    int m_lead = DefaultLead;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    // The pending reminders: those of the store as it was last replaced, in a
    // sorted array built at once, and those come since, in a tree. The keys of
    // both lie back to back in one buffer, rebuilt with each replacement.
    QByteArray m_keys;
    std::vector<Pending> m_opened;
    std::vector<bool> m_gone; // which of m_opened are reminded, passed or removed
    size_t m_next = 0;        // every one of m_opened before it is gone
    std::multiset<Pending, Earlier> m_added;
    // How many appointments of each key were reminded this run: those in the
    // store, and those removed since.
    QHash<QByteArray, int> m_reminded;
    QHash<QByteArray, int> m_retired;
};
