// Reminders before appointments: when each is due, how they follow the
// schedule's changes, and the agenda of the coming days.
#include "Agenda.h"
#include "AppointmentStore.h"
#include "ManualReminderClock.h"
#include "Module1.h"
#include "RecordingReminderNotifier.h"
#include "ReminderScheduler.h"
#include "StoreOf.h"
#include "SystemReminderClock.h"
#include "TimeZoneScope.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Parses test times in the "yyyy-MM-dd hh:mm" form as local time, the same form shown() and
// alarm() print. The Q_ASSERT makes a mistyped time in a test row stop a debug build at once
// instead of yielding an invalid moment.
QDateTime at(const QString &text)
{
    const QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm"));
    Q_ASSERT(time.isValid());
    return time;
}

// "time text|client name|note"
AppointmentValues values(const QString &row)
{
    // Splits "time|name|note"; QStringList::value returns an empty string for a missing field, so
    // a row without a note gets an empty note. The braced order is name, note, time, the same
    // order the direct initializer in noticeCarriesTimeNameNoteAndDay uses.
    const QStringList v = row.split(QLatin1Char('|'));
    return {v.value(1), v.value(2), v.value(0)};
}

// The scheduler over a clock the test moves and a notifier that records.
struct Reminders {
    // Members are built in declaration order: the notifier and the scheduler both take the clock,
    // and the scheduler also takes the notifier, so the clock must be declared first. The default
    // lead is 15 minutes; a lead of 0 gives no reminders in the tests below.
    explicit Reminders(const QString &now, int lead = 15)
        : clock(at(now))
        , notifier(clock)
        , scheduler(clock, notifier)
    {
        scheduler.setLeadMinutes(lead);
    }

    // Moves the manual clock forward, and every reminder that falls due on the way reaches the
    // recording notifier. Moving to the current moment still lets a reminder that is due now be
    // shown.
    void advanceTo(const QString &time) { clock.advanceTo(at(time)); }
    // "<when shown> <summary>" of each reminder shown, in order.
    QStringList shown() const
    {
        // Each line is the date and time it was shown, a space, then the notice summary, e.g. "...
        // 08:45 9:00 AM Ann". The order is the order the notifier recorded them in.
        QStringList lines;
        for (const auto &s : notifier.shown)
            lines << s.at.toString(QStringLiteral("yyyy-MM-dd hh:mm ")) + s.notice.summary;
        return lines;
    }
    // With no alarm set the QDateTime is invalid and toString gives an empty string, which the
    // tests compare against QString().
    QString alarm() const { return clock.alarmTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")); }

    // Declared before the notifier and the scheduler because both are built from it.
    ManualReminderClock clock;
    RecordingReminderNotifier notifier;
    ReminderScheduler scheduler;
};

} // namespace

// QtTest runs each private slot as a test, and each slot ending in _data supplies the named rows
// its partner fetches with QFETCH.
class RemindersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void remindsLeadBeforeEachAppointment_data();
    void remindsLeadBeforeEachAppointment();
    void noticeCarriesTimeNameNoteAndDay();
    void followsChangesWhileAReminderIsPending_data();
    void followsChangesWhileAReminderIsPending();
    void severalRemovedAtOnceAreNeverReminded();
    void remindsOncePerRun();
    void changingTheTimeMakesItDueAgain();
    void equalAppointmentsAreRemindedOneByOne();
    void wakingShowsOnlyTheNextLeadInterval_data();
    void wakingShowsOnlyTheNextLeadInterval();
    void changeOfSummerTimeOvernight_data();
    void changeOfSummerTimeOvernight();
    void leadChangeMovesTheAlarm();
    void scheduleInAnotherZoneRemindsAtItsMoment();
    void openNamesTheDayAndTheAppointment();
    void systemClockNoticesAJumpWithinAStep();
    void systemClockRingsAtItsTime();
    void agendaListsTheComingDays_data();
    void agendaListsTheComingDays();
};

// Each row gives the store rows, the lead in minutes, the start and end of the clock's run, and
// the shown lines expected in between.
void RemindersTest::remindsLeadBeforeEachAppointment_data()
{
    QTest::addColumn<QStringList>("appointments");
    QTest::addColumn<int>("lead");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("until");
    QTest::addColumn<QStringList>("expected");

    // Store rows write the time as month/day/year, unlike the ISO form used for clock times.
    const QStringList nine{"07/15/2003 09:00|Ann"};
    const QStringList atQuarterTo{"2003-07-15 08:45 9:00 AM Ann"};
    // From 08:00 with a 15-minute lead, the 09:00 appointment is reminded at 09:00 minus 15 =
    // 08:45.
    QTest::newRow("before the reminder time") << nine << 15 << "2003-07-15 08:00"
                                              << "2003-07-15 12:00" << atQuarterTo;
    QTest::newRow("exactly at the reminder time") << nine << 15 << "2003-07-15 08:45"
                                                  << "2003-07-15 12:00" << atQuarterTo;
    // At 08:52 the reminder moment 08:45 has passed but the appointment has not, so it is shown at
    // once, at 08:52.
    QTest::newRow("inside the lead: at once")
        << nine << 15 << "2003-07-15 08:52"
        << "2003-07-15 12:00" << QStringList{"2003-07-15 08:52 9:00 AM Ann"};
    // At 09:00 itself the appointment still counts as ahead; one minute later, in the next row, it
    // is never shown.
    QTest::newRow("exactly at its time: at once")
        << nine << 15 << "2003-07-15 09:00"
        << "2003-07-15 12:00" << QStringList{"2003-07-15 09:00 9:00 AM Ann"};
    QTest::newRow("after its time: never") << nine << 15 << "2003-07-15 09:01"
                                           << "2003-07-16 12:00" << QStringList();
    QTest::newRow("lead of an hour")
        << nine << 60 << "2003-07-15 07:00"
        << "2003-07-15 12:00" << QStringList{"2003-07-15 08:00 9:00 AM Ann"};
    QTest::newRow("lead of five minutes")
        << nine << 5 << "2003-07-15 07:00"
        << "2003-07-15 12:00" << QStringList{"2003-07-15 08:55 9:00 AM Ann"};
    // A lead of 0 turns reminders off.
    QTest::newRow("never") << nine << 0 << "2003-07-15 08:00"
                           << "2003-07-15 12:00" << QStringList();
    // 00:10 minus 30 minutes lands at 23:40 on the day before, and the summary writes the time as
    // 12:10 AM.
    QTest::newRow("across midnight")
        << QStringList{"07/16/2003 00:10|Bob"} << 30 << "2003-07-15 23:00"
        << "2003-07-16 02:00" << QStringList{"2003-07-15 23:40 12:10 AM Bob"};
    QTest::newRow("across the new year")
        << QStringList{"01/01/2004 00:05|Eve"} << 10 << "2003-12-31 23:00"
        << "2004-01-01 02:00" << QStringList{"2003-12-31 23:55 12:05 AM Eve"};
    QTest::newRow("time text with one-digit fields")
        << QStringList{"7/5/2003 9:30|Ann"} << 15 << "2003-07-05 08:00"
        << "2003-07-05 12:00" << QStringList{"2003-07-05 09:15 9:30 AM Ann"};
    // A day 32, an hour without minutes and an empty time give no reminder and do not disturb the
    // others.
    QTest::newRow("time text that is no date")
        << QStringList{"07/32/2003 09:00|Ann", "07/15/2003 9|Bob", "|Cy"} << 15
        << "2003-07-01 08:00"
        << "2003-08-01 12:00" << QStringList();
    // The store order is shuffled and includes a day already past; reminders come out by time, and
    // the past one is dropped.
    QTest::newRow("in time order, whatever the store order")
        << QStringList{"07/16/2003 09:00|Cy", "07/15/2003 14:00|Bob", "07/15/2003 09:00|Ann",
                       "07/14/2003 09:00|Past"}
        << 15 << "2003-07-15 08:00"
        << "2003-07-16 12:00"
        << QStringList{"2003-07-15 08:45 9:00 AM Ann", "2003-07-15 13:45 2:00 PM Bob",
                       "2003-07-16 08:45 9:00 AM Cy"};
    // Equal rows are separate appointments, each reminded.
    QTest::newRow("two equal appointments are two reminders")
        << QStringList{"07/15/2003 09:00|Ann", "07/15/2003 09:00|Ann"} << 15 << "2003-07-15 08:00"
        << "2003-07-15 12:00"
        << QStringList{"2003-07-15 08:45 9:00 AM Ann", "2003-07-15 08:45 9:00 AM Ann"};

    // The 08:00 appointment is already over at the 08:30 start, so only the thirty 10:30 ones,
    // each reminded at 10:15, are expected. They are expected in the order they were added.
    QStringList thirty{"07/15/2003 08:00|Earlier"};
    QStringList thirtyShown;
    for (int n = 1; n <= 30; ++n) {
        // Zero-padding to two digits gives names like "Client 01".
        const QString name = QStringLiteral("Client %1").arg(n, 2, 10, QLatin1Char('0'));
        thirty << QStringLiteral("07/15/2003 10:30|") + name;
        thirtyShown << QStringLiteral("2003-07-15 10:15 10:30 AM ") + name;
    }
    QTest::newRow("a day with 30 appointments at the same time")
        << thirty << 15 << "2003-07-15 08:30"
        << "2003-07-15 12:00" << thirtyShown;
}

// Each row runs twice, once with the whole store given through replacedAll and once with each row
// passed to appointmentAdded, and both runs must show the same lines.
void RemindersTest::remindsLeadBeforeEachAppointment()
{
    QFETCH(QStringList, appointments);
    QFETCH(int, lead);
    QFETCH(QString, now);
    QFETCH(QString, until);
    QFETCH(QStringList, expected);

    // Whether the schedule is opened with them or they are added one by one.
    Reminders opened(now, lead);
    opened.scheduler.replacedAll(storeOf(appointments));
    opened.advanceTo(until);
    QCOMPARE(opened.shown(), expected);

    Reminders added(now, lead);
    for (const QString &row : appointments)
        added.scheduler.appointmentAdded(values(row));
    added.advanceTo(until);
    QCOMPARE(added.shown(), expected);
}

void RemindersTest::noticeCarriesTimeNameNoteAndDay()
{
    // The note is longer than the 4096 characters the notice body keeps.
    const QString longNote(5000, QLatin1Char('n'));
    Reminders r(QStringLiteral("2003-07-15 14:00"));
    r.scheduler.appointmentAdded(
        {QStringLiteral("Ann Smith"), longNote, QStringLiteral("07/15/2003 14:10")});
    // The 14:10 appointment is inside the 15-minute lead at 14:00, so it is shown without the
    // clock moving.
    r.advanceTo(QStringLiteral("2003-07-15 14:00"));
    QCOMPARE(r.notifier.shown.size(), size_t(1));
    const ReminderNotice &notice = r.notifier.shown[0].notice;
    QCOMPARE(notice.summary, QStringLiteral("2:10 PM Ann Smith"));
    // The body is cut to 4096 characters with U+2026, a horizontal ellipsis, appended.
    QCOMPARE(notice.body, QString(4096, QLatin1Char('n')) + QChar(0x2026));
    // Fixed application and icon names are carried by every notice.
    QCOMPARE(notice.appName, QStringLiteral("Moxtrel"));
    QCOMPARE(notice.iconName, QStringLiteral("org.moxtrel.Moxtrel"));
    // The day is the appointment's date, which lets the notice lead back to its day.
    QCOMPARE(notice.day, QDate(2003, 7, 15));
    // Whole, to find the appointment again.
    QCOMPARE(notice.appointment.note, longNote);
}

// The change is kept in an int column and cast back implicitly when the switch compares it with
// these values.
enum Change { Delete, EditName, EditTime, OpenOther, NewSchedule, AddSooner, AddPast };

// Alarm is the expected alarm right after the change, empty when none remains; expected is what is
// shown by the end of the day.
void RemindersTest::followsChangesWhileAReminderIsPending_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("deleted: never reminded") << int(Delete) << QString() << QStringList();
    QTest::newRow("name edited: reminded by its new name")
        << int(EditName) << "2003-07-15 08:45" << QStringList{"2003-07-15 08:45 9:00 AM Anna"};
    QTest::newRow("time edited: reminded for its new time")
        << int(EditTime) << "2003-07-15 09:45" << QStringList{"2003-07-15 09:45 10:00 AM Ann"};
    QTest::newRow("another schedule opened: only its appointments")
        << int(OpenOther) << "2003-07-15 09:15" << QStringList{"2003-07-15 09:15 9:30 AM Bob"};
    QTest::newRow("new schedule: nothing") << int(NewSchedule) << QString() << QStringList();
    // Cy's 08:40 appointment has its reminder moment 08:25 already behind the 08:30 clock, so the
    // alarm moves to now and Cy is shown first, then Ann at 08:45.
    QTest::newRow("a sooner one added: reminded at once, then the pending one")
        << int(AddSooner) << "2003-07-15 08:30"
        << QStringList{"2003-07-15 08:30 8:40 AM Cy", "2003-07-15 08:45 9:00 AM Ann"};
    // Dee's 08:20 appointment is already over, so the alarm stays at Ann's 08:45.
    QTest::newRow("a past one added: nothing more")
        << int(AddPast) << "2003-07-15 08:45" << QStringList{"2003-07-15 08:45 9:00 AM Ann"};
}

void RemindersTest::followsChangesWhileAReminderIsPending()
{
    QFETCH(int, change);
    QFETCH(QString, alarm);
    QFETCH(QStringList, expected);

    // These values must equal the stored appointment, since removals and changes name the
    // appointment by its values.
    const AppointmentValues ann = values(QStringLiteral("07/15/2003 09:00|Ann|Paid"));
    Reminders r(QStringLiteral("2003-07-15 08:00"));
    r.scheduler.replacedAll(storeOf({QStringLiteral("07/15/2003 09:00|Ann|Paid")}));
    // At 08:30 Ann's reminder at 08:45 is pending but not yet shown.
    r.advanceTo(QStringLiteral("2003-07-15 08:30"));
    QCOMPARE(r.alarm(), QStringLiteral("2003-07-15 08:45"));

    switch (change) {
    case Delete:
        r.scheduler.appointmentRemoved(ann);
        break;
    case EditName:
        r.scheduler.appointmentChanged(ann, values(QStringLiteral("07/15/2003 09:00|Anna|Paid")));
        break;
    case EditTime:
        r.scheduler.appointmentChanged(ann, values(QStringLiteral("07/15/2003 10:00|Ann|Paid")));
        break;
    case OpenOther:
        r.scheduler.replacedAll(storeOf({QStringLiteral("07/15/2003 09:30|Bob")}));
        break;
    case NewSchedule:
        r.scheduler.replacedAll(AppointmentStore());
        break;
    case AddSooner:
        r.scheduler.appointmentAdded(values(QStringLiteral("07/15/2003 08:40|Cy")));
        break;
    case AddPast:
        r.scheduler.appointmentAdded(values(QStringLiteral("07/15/2003 08:20|Dee")));
        break;
    }
    // The one alarm is set for the next reminder due, or not at all.
    QCOMPARE(r.alarm(), alarm);
    // Running to the end of the day shows whatever the change left due.
    r.advanceTo(QStringLiteral("2003-07-15 23:00"));
    QCOMPARE(r.shown(), expected);
}

void RemindersTest::severalRemovedAtOnceAreNeverReminded()
{
    // Counts the readings of the whole store.
    struct Scheduler : ReminderScheduler {
        using ReminderScheduler::ReminderScheduler;
        // Overrides the scheduler's replacedAll, then forwards the store unchanged so reminders
        // behave as usual.
        void replacedAll(const AppointmentStore &store) override
        {
            ++readings;
            ReminderScheduler::replacedAll(store);
        }
        int readings = 0;
    };
    // Built by hand, not with Reminders, so that the counting subclass can be the scheduler.
    ManualReminderClock clock(at(QStringLiteral("2003-07-15 08:00")));
    RecordingReminderNotifier notifier(clock);
    Scheduler scheduler(clock, notifier);
    Module1 m;
    // Each scheduleChanged from the edits is forwarded to follow together with m.appointments;
    // passing the scheduler as the context object ties the connection to its lifetime.
    QObject::connect(
        &m.edits(), &ScheduleEdits::scheduleChanged, &scheduler,
        [&](const ScheduleChange &change) { scheduler.follow(change, m.appointments); });
    // Five appointments, including three for Ann a week apart, opened as a schedule named "Plans".
    m.edits().replace(
        QStringLiteral("Plans"),
        storeOf({"07/15/2003 10:00|Bob", "07/15/2003 09:00|Ann", "07/22/2003 09:00|Ann",
                 "07/29/2003 09:00|Ann", "07/29/2003 11:00|Cy"}));
    clock.advanceTo(at(QStringLiteral("2003-07-15 08:30")));

    // Ann's series, as an undone repeating booking takes it away: one notice.
    m.edits().removeMany(2, 3);
    // After both the replace and the removal the count is still 1, so one whole-store reading
    // covered both.
    QCOMPARE(scheduler.readings, 1);
    // Runs past every appointment; only Bob and Cy remain to be reminded.
    clock.advanceTo(at(QStringLiteral("2003-08-01 00:00")));
    QStringList shown;
    for (const auto &s : notifier.shown)
        shown << s.notice.summary;
    QCOMPARE(shown, (QStringList{"10:00 AM Bob", "11:00 AM Cy"}));
}

void RemindersTest::remindsOncePerRun()
{
    const AppointmentValues ann = values(QStringLiteral("07/15/2003 09:00|Ann|Paid"));
    // The same time written with one-digit fields and a changed note: an edit that does not move
    // the appointment.
    const AppointmentValues edited = values(QStringLiteral("7/15/2003 9:00|Ann|Paid cash"));
    Reminders r(QStringLiteral("2003-07-15 08:00"));
    // Ann is reminded at 08:45, which the clock passes on its way to 08:50.
    r.scheduler.replacedAll(storeOf({QStringLiteral("07/15/2003 09:00|Ann|Paid")}));
    r.advanceTo(QStringLiteral("2003-07-15 08:50"));
    QCOMPARE(r.notifier.shown.size(), size_t(1));

    // An edit that keeps the time, even written anew.
    r.scheduler.appointmentChanged(ann, edited);
    // Deleted, and back by undo.
    r.scheduler.appointmentRemoved(edited);
    r.scheduler.appointmentAdded(edited);
    // Undo of the edit, then a reload of the saved file.
    r.scheduler.appointmentChanged(edited, ann);
    // None of the edits, the delete with its re-add, the undo or the reload brings the reminder
    // back, since the time is unchanged.
    r.scheduler.replacedAll(storeOf({QStringLiteral("07/15/2003 09:00|Ann|Paid")}));
    r.advanceTo(QStringLiteral("2003-07-15 12:00"));
    QCOMPARE(r.shown(), QStringList{"2003-07-15 08:45 9:00 AM Ann"});
}

// Each change of time makes the appointment due again, even a change back to a time already
// reminded.
void RemindersTest::changingTheTimeMakesItDueAgain()
{
    const AppointmentValues nine = values(QStringLiteral("07/15/2003 09:00|Ann"));
    const AppointmentValues tenPast = values(QStringLiteral("07/15/2003 09:10|Ann"));
    Reminders r(QStringLiteral("2003-07-15 08:00"));
    r.scheduler.appointmentAdded(nine);
    r.advanceTo(QStringLiteral("2003-07-15 08:50"));
    // At 08:50 the new time 09:10 gives a reminder at 08:55, which is still ahead and fires on the
    // way to 08:56.
    r.scheduler.appointmentChanged(nine, tenPast);
    r.advanceTo(QStringLiteral("2003-07-15 08:56"));
    // Back to the time it was reminded for: still a change of its time.
    r.scheduler.appointmentChanged(tenPast, nine);
    r.advanceTo(QStringLiteral("2003-07-15 12:00"));
    QCOMPARE(r.shown(), (QStringList{"2003-07-15 08:45 9:00 AM Ann", "2003-07-15 08:55 9:10 AM Ann",
                                     "2003-07-15 08:56 9:00 AM Ann"}));
}

void RemindersTest::equalAppointmentsAreRemindedOneByOne()
{
    const AppointmentValues ann = values(QStringLiteral("07/15/2003 09:00|Ann"));
    Reminders r(QStringLiteral("2003-07-15 08:00"));
    // Two equal adds and one removal leave one appointment, reminded once at 08:45.
    r.scheduler.appointmentAdded(ann);
    r.scheduler.appointmentAdded(ann);
    r.scheduler.appointmentRemoved(ann);
    r.advanceTo(QStringLiteral("2003-07-15 08:50"));
    QCOMPARE(r.notifier.shown.size(), size_t(1));

    // A copy added later is an appointment of its own.
    r.scheduler.appointmentAdded(ann);
    r.advanceTo(QStringLiteral("2003-07-15 08:51"));
    QCOMPARE(r.notifier.shown.size(), size_t(2));

    // Both deleted and both back: reminded already.
    r.scheduler.appointmentRemoved(ann);
    r.scheduler.appointmentRemoved(ann);
    r.scheduler.appointmentAdded(ann);
    r.scheduler.appointmentAdded(ann);
    // A third is new.
    r.scheduler.appointmentAdded(ann);
    r.advanceTo(QStringLiteral("2003-07-15 12:00"));
    QCOMPARE(r.shown(), (QStringList{"2003-07-15 08:45 9:00 AM Ann", "2003-07-15 08:50 9:00 AM Ann",
                                     "2003-07-15 08:51 9:00 AM Ann"}));
}

// Reminders fall at 08:45, 09:15, 09:50 and 10:05; the rows differ in how long the clock sleeps.
void RemindersTest::wakingShowsOnlyTheNextLeadInterval_data()
{
    QTest::addColumn<QString>("asleep");
    QTest::addColumn<QString>("awake");
    QTest::addColumn<QStringList>("expected");

    // Appointments at 9:00, 9:30, 10:05 and 10:20, reminded 15 minutes before.
    QTest::newRow("longer than the lead: the passed times are skipped")
        << "2003-07-15 08:40"
        << "2003-07-15 10:00"
        << QStringList{"2003-07-15 10:00 10:05 AM C", "2003-07-15 10:05 10:20 AM D"};
    // Waking at 08:50: A's 08:45 moment passed in sleep but A is still ahead, so it is shown on
    // waking and the rest on time.
    QTest::newRow("shorter than the lead: the one due meanwhile is shown on waking")
        << "2003-07-15 08:40"
        << "2003-07-15 08:50"
        << QStringList{"2003-07-15 08:50 9:00 AM A", "2003-07-15 09:15 9:30 AM B",
                       "2003-07-15 09:50 10:05 AM C", "2003-07-15 10:05 10:20 AM D"};
    // Waking at 10:19 only D is still ahead, so D alone is shown.
    QTest::newRow("over night: nothing of the day before")
        << "2003-07-14 22:00"
        << "2003-07-15 10:19" << QStringList{"2003-07-15 10:19 10:20 AM D"};
}

void RemindersTest::wakingShowsOnlyTheNextLeadInterval()
{
    QFETCH(QString, asleep);
    QFETCH(QString, awake);
    QFETCH(QStringList, expected);

    Reminders r(QStringLiteral("2003-07-14 21:00"));
    r.scheduler.replacedAll(storeOf(
        {"07/15/2003 09:00|A", "07/15/2003 09:30|B", "07/15/2003 10:05|C", "07/15/2003 10:20|D"}));
    r.advanceTo(asleep);
    // The clock jumps to the waking time with sleepUntil instead of advanceTo, so it does not pass
    // through the reminder moments in between.
    r.clock.sleepUntil(at(awake));
    r.advanceTo(QStringLiteral("2003-07-15 23:00"));
    QCOMPARE(r.shown(), expected);
}

void RemindersTest::changeOfSummerTimeOvernight_data()
{
    QTest::addColumn<QString>("evening");
    QTest::addColumn<QString>("appointment");
    QTest::addColumn<QString>("expected");

    // Berlin's clocks go from 2:00 to 3:00 on 29 March 2026, back from 3:00
    // to 2:00 on 25 October.
    QTest::newRow("to summer time") << "2026-03-28 20:00"
                                    << "03/29/2026 09:00|Ann"
                                    << "2026-03-29 08:45 9:00 AM Ann";
    // 03:10 minus 15 minutes falls in the hour that is skipped, and the reminder comes at 03:00,
    // the first moment after it.
    QTest::newRow("to summer time, due in the hour skipped") << "2026-03-28 20:00"
                                                             << "03/29/2026 03:10|Ann"
                                                             << "2026-03-29 03:00 3:10 AM Ann";
    QTest::newRow("from summer time") << "2026-10-24 20:00"
                                      << "10/25/2026 09:00|Ann"
                                      << "2026-10-25 08:45 9:00 AM Ann";
}

void RemindersTest::changeOfSummerTimeOvernight()
{
    QFETCH(QString, evening);
    QFETCH(QString, appointment);
    QFETCH(QString, expected);
    // Set before Reminders is built, so the start time parsed by at() is read in this zone.
    TimeZoneScope berlin("Europe/Berlin");
    Reminders r(evening);
    r.scheduler.replacedAll(storeOf({appointment}));
    // One calendar day forward from the evening carries the clock across the change and past the
    // morning appointment.
    r.clock.advanceTo(r.clock.now().addDays(1));
    QCOMPARE(r.shown(), QStringList{expected});
}

// A Berlin schedule on a computer in New York: 09:00 in Berlin is 03:00 in
// New York, so the reminder comes at 02:45 on this computer's clock.
void RemindersTest::scheduleInAnotherZoneRemindsAtItsMoment()
{
    TimeZoneScope newYork("America/New_York");
    Reminders r(QStringLiteral("2026-03-01 20:00"));
    // Set before the store is read, so that the store's times are read in this zone.
    r.scheduler.setTimeZone(QTimeZone("Europe/Berlin"));
    r.scheduler.replacedAll(storeOf({"03/02/2026 09:00|Ann"}));
    QCOMPARE(r.alarm(), QStringLiteral("2026-03-02 02:45"));
    // One minute before the alarm nothing is shown yet.
    r.advanceTo(QStringLiteral("2026-03-02 02:44"));
    QCOMPARE(r.shown(), QStringList());
    r.advanceTo(QStringLiteral("2026-03-02 02:45"));
    QCOMPARE(r.shown(), QStringList{"2026-03-02 02:45 9:00 AM Ann"});
}

void RemindersTest::leadChangeMovesTheAlarm()
{
    // Built with a lead of 0, so the two appointments give no alarm.
    Reminders r(QStringLiteral("2003-07-15 08:00"), 0);
    r.scheduler.replacedAll(storeOf({"07/15/2003 08:40|A", "07/15/2003 09:00|B"}));
    QCOMPARE(r.alarm(), QString());
    r.advanceTo(QStringLiteral("2003-07-15 08:30"));

    // With an hour's lead A's moment 07:40 and B's 08:00 are both behind 08:30 while both
    // appointments are ahead, so the alarm is set to now.
    r.scheduler.setLeadMinutes(60);
    QCOMPARE(r.alarm(), QStringLiteral("2003-07-15 08:30")); // both within the hour: at once
    r.advanceTo(QStringLiteral("2003-07-15 08:30"));
    QCOMPARE(r.shown(), (QStringList{"2003-07-15 08:30 8:40 AM A", "2003-07-15 08:30 9:00 AM B"}));

    r.scheduler.appointmentAdded(values(QStringLiteral("07/15/2003 11:00|C")));
    // 11:00 minus 60 minutes; the next two lines move it to 10:45, then clear it with a lead of 0.
    QCOMPARE(r.alarm(), QStringLiteral("2003-07-15 10:00"));
    r.scheduler.setLeadMinutes(15);
    QCOMPARE(r.alarm(), QStringLiteral("2003-07-15 10:45"));
    r.scheduler.setLeadMinutes(0);
    QCOMPARE(r.alarm(), QString());
}

void RemindersTest::openNamesTheDayAndTheAppointment()
{
    const QStringList rows{"07/15/2003 10:00|Bob", "07/15/2003 09:30|Ann|Paid",
                           "07/16/2003 09:30|Ann|Paid"};
    AppointmentStore store = storeOf(rows);
    // At 09:20 only the 09:30 appointment is within the 15-minute lead, so one notice is shown.
    Reminders r(QStringLiteral("2003-07-15 09:20"));
    r.scheduler.replacedAll(store);
    r.advanceTo(QStringLiteral("2003-07-15 09:20"));
    QCOMPARE(r.notifier.shown.size(), size_t(1));

    QSignalSpy open(&r.scheduler, &ReminderScheduler::openDayRequested);
    // Opening the first recorded notice makes the scheduler emit openDayRequested with the day and
    // the appointment's values.
    r.notifier.open(0);
    QCOMPARE(open.count(), 1);
    const QDate day = open[0][0].value<QDate>();
    const auto appointment = open[0][1].value<AppointmentValues>();
    QCOMPARE(day, QDate(2003, 7, 15));
    QVERIFY(appointment == values(rows[1]));

    // Its day position, wherever edits have moved it since.
    QCOMPARE(ReminderScheduler::dayPositionOf(store, day, appointment), 2);
    store.remove(1);
    QCOMPARE(ReminderScheduler::dayPositionOf(store, day, appointment), 1);
    store.remove(1);
    QCOMPARE(ReminderScheduler::dayPositionOf(store, day, appointment), 0);
}

void RemindersTest::systemClockNoticesAJumpWithinAStep()
{
    // The computer sleeps for two hours: the timer, counting only time awake,
    // would ring an hour late; the wall clock checked at each step rings it.
    QDateTime wall = at(QStringLiteral("2003-07-15 08:00"));
    // The lambda reads wall by reference, so reassigning wall below changes what the clock sees;
    // it is checked every 10 ms.
    SystemReminderClock clock([&] { return wall; }, std::chrono::milliseconds(10));
    QSignalSpy rang(&clock, &ReminderClock::alarm);
    clock.setAlarm(wall.addSecs(3600));
    // The wall clock jumps two hours past the alarm set one hour ahead without real time passing;
    // QTRY_COMPARE spins the event loop until the alarm rings or it times out.
    wall = wall.addSecs(2 * 3600);
    QTRY_COMPARE(rang.count(), 1);
}

void RemindersTest::systemClockRingsAtItsTime()
{
    SystemReminderClock clock;
    QSignalSpy rang(&clock, &ReminderClock::alarm);
    // The real clock is given an alarm 50 ms ahead.
    const QDateTime due = clock.now().addMSecs(50);
    clock.setAlarm(due);
    QTRY_COMPARE(rang.count(), 1);
    // The alarm never rings before its time.
    QVERIFY(clock.now() >= due);
}

void RemindersTest::agendaListsTheComingDays_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("expected");

    // Each agenda line is date and time, name and note separated by tabs, and ends with a newline,
    // so splitting leaves an empty string at the end.
    const QString today = QStringLiteral("2003-07-15 09:00\tNow\tfirst\n"
                                         "2003-07-15 09:30\tShort form\t\n"
                                         "2003-07-15 17:00\tLater today\tnote\n"
                                         "2003-07-15 17:00\tLater today 2\t\n"
                                         "2003-07-16 08:00\tTomorrow early\t\n");
    // One day from 09:00 takes in 08:00 tomorrow but not 09:00 tomorrow, which appears only in the
    // three-day row.
    QTest::newRow("one day, from this minute")
        << "2003-07-15 09:00" << 1 << today.split(QLatin1Char('\n'));
    QTest::newRow("three days") << "2003-07-15 09:00" << 3
                                << (today +
                                    QStringLiteral("2003-07-16 09:00\tTomorrow same minute\t\n"
                                                   "2003-07-17 10:00\tDay after\t\n"))
                                       .split(QLatin1Char('\n'));
    // Half an hour before the year ends, the 00:15 appointment of the new day is listed.
    QTest::newRow("across the new year")
        << "2003-12-31 23:30" << 1 << QStringList{"2004-01-01 00:15\tNew year\t", ""};
    // With nothing ahead the output is empty, which splits into a single empty string.
    QTest::newRow("nothing ahead") << "2005-01-01 00:00" << 7 << QStringList{""};
}

void RemindersTest::agendaListsTheComingDays()
{
    QFETCH(QString, now);
    QFETCH(int, days);
    QFETCH(QStringList, expected);

    // The store is unordered and holds a past appointment, a month 13 and a one-digit time, to
    // show that the agenda sorts, drops the past and drops what is no date.
    const AppointmentStore store =
        storeOf({"07/16/2003 09:00|Tomorrow same minute", "07/15/2003 17:00|Later today|note",
                 "07/15/2003 08:59|Past", "07/15/2003 09:00|Now|first",
                 "13/01/2003 09:00|Not a date", "07/17/2003 10:00|Day after",
                 "7/15/2003 9:30|Short form", "07/15/2003 17:00|Later today 2",
                 "07/16/2003 08:00|Tomorrow early", "01/01/2004 00:15|New year"});
    // Seconds into the minute: the appointment of this minute is still ahead.
    const QByteArray lines = agendaLines(store, at(now).addSecs(40), days);
    // The agenda comes back as UTF-8 bytes, split into lines to compare with the rows.
    QCOMPARE(QString::fromUtf8(lines).split(QLatin1Char('\n')), expected);
}

// Runs the tests under a core application without a GUI; the event loop it provides is what
// QTRY_COMPARE and the signal spies wait on.
QTEST_GUILESS_MAIN(RemindersTest)
#include "tst_reminders.moc"
