// The one door through which the schedule changes: each edit sets the
// unsaved-changes flag once and tells its followers once, with what changed.
#include "Module1.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using Edit = std::function<void(ScheduleEdits &)>;
// Registers the edit type so QTest can carry it in a data column.
Q_DECLARE_METATYPE(Edit)

namespace {

// The fields in order are the client name, an empty second field and the time. The default time
// matches the rows the test builds, so an appointment made here compares equal to one taken from
// the store.
Appointment appointment(const char *name, const char *time = "07/15/2003 09:30")
{
    return {QString::fromLatin1(name), QString(), QString::fromLatin1(time)};
}

QStringList namesOf(const AppointmentStore &store)
{
    // Store indices start at 1 and run up to count.
    QStringList names;
    for (qsizetype i = 1; i <= store.count(); ++i)
        names << store.value(AppointmentStore::ClientName, i);
    return names;
}

} // namespace

class ScheduleEditsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachEditSetsModifiedAndTellsOnce_data();
    void eachEditSetsModifiedAndTellsOnce();
    void addingNothingIsNoEdit();
};

void ScheduleEditsTest::eachEditSetsModifiedAndTellsOnce_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QStringList>("names"); // the store afterwards; the schedule starts A, B, C
    QTest::addColumn<QString>("name");

    const QStringList abc{"A", "B", "C"};
    // Indices are 1-based, so D appended after three rows is at 4.
    QTest::newRow("add appends") << Edit([](ScheduleEdits &e) { e.add(appointment("D")); }) << true
                                 << int(ScheduleChange::Added) << qsizetype(4) << qsizetype(1)
                                 << QStringList{"A", "B", "C", "D"} << "Plans";
    QTest::newRow("insert puts it at its index")
        << Edit([](ScheduleEdits &e) { e.insert(2, appointment("D")); }) << true
        << int(ScheduleChange::Added) << qsizetype(2) << qsizetype(1)
        << QStringList{"A", "D", "B", "C"} << "Plans";
    // The change reports the old index 1, while the appointment moves behind B and C.
    QTest::newRow("change moves it to the end")
        << Edit([](ScheduleEdits &e) { e.change(1, appointment("a")); }) << true
        << int(ScheduleChange::Changed) << qsizetype(1) << qsizetype(1)
        << QStringList{"B", "C", "a"} << "Plans";
    // remove returns the appointment it took out, here B at index 2.
    QTest::newRow("remove") << Edit([](ScheduleEdits &e) {
        QCOMPARE(e.remove(2).clientName, QStringLiteral("B"));
    }) << true << int(ScheduleChange::Removed)
                            << qsizetype(2) << qsizetype(1) << QStringList{"A", "C"} << "Plans";
    // Removing two rows from index 2, B and C, leaves only A.
    QTest::newRow("remove many, as an undone import does")
        << Edit([](ScheduleEdits &e) { e.removeMany(2, 2); }) << true
        << int(ScheduleChange::Removed) << qsizetype(2) << qsizetype(2) << QStringList{"A"}
        << "Plans";
    QTest::newRow("add many, as an import does") << Edit([](ScheduleEdits &e) {
        AppointmentStore added;
        added.append(QStringLiteral("D"), QString(), QString());
        added.append(QStringLiteral("E"), QString(), QString());
        e.addMany(added);
    }) << true << int(ScheduleChange::Added) << qsizetype(4)
                                                 << qsizetype(2)
                                                 << QStringList{"A", "B", "C", "D", "E"} << "Plans";
    QTest::newRow("rename") << Edit([](ScheduleEdits &e) { e.rename(QStringLiteral("Work")); })
                            << true << int(ScheduleChange::Renamed) << qsizetype(0) << qsizetype(0)
                            << abc << "Work";
    // Renaming to the same name is still an edit and sets the flag.
    QTest::newRow("rename to the same name")
        << Edit([](ScheduleEdits &e) { e.rename(QStringLiteral("Plans")); }) << true
        << int(ScheduleChange::Renamed) << qsizetype(0) << qsizetype(0) << abc << "Plans";
    // A replace leaves the flag cleared; its change starts at index 1 and counts the rows read.
    QTest::newRow("replace, as New and Open do") << Edit([](ScheduleEdits &e) {
        AppointmentStore read;
        read.append(QStringLiteral("X"), QString(), QString());
        e.replace(QStringLiteral("Read"), read);
    }) << false << int(ScheduleChange::Replaced) << qsizetype(1)
                                                 << qsizetype(1) << QStringList{"X"} << "Read";
}

void ScheduleEditsTest::eachEditSetsModifiedAndTellsOnce()
{
    QFETCH(Edit, edit);
    QFETCH(bool, modified);
    QFETCH(int, kind);
    QFETCH(qsizetype, index);
    QFETCH(qsizetype, count);
    QFETCH(QStringList, names);
    QFETCH(QString, name);

    Module1 m;
    AppointmentStore abc;
    for (const char *n : {"A", "B", "C"})
        abc.append(QString::fromLatin1(n), QString(), QStringLiteral("07/15/2003 09:30"));
    // Sets up A, B and C as Plans before the spies exist, so this replace is not counted.
    m.edits().replace(QStringLiteral("Plans"), abc);
    // Starting from the opposite of the expected flag shows that the edit sets the flag itself.
    m.setModified(!modified); // the edit must set the flag itself

    QSignalSpy saveCommands(&m, &Module1::saveCommandsUpdated);
    QSignalSpy changes(&m.edits(), &ScheduleEdits::scheduleChanged);
    edit(m.edits());
    QCOMPARE(saveCommands.count(), 1);
    // The signal carries the new flag state.
    QCOMPARE(saveCommands.at(0).at(0).toBool(), modified);
    QCOMPARE(m.blnModified, modified);
    QCOMPARE(changes.count(), 1);
    const auto change = changes.at(0).at(0).value<ScheduleChange>();
    QCOMPARE(int(change.kind), kind);
    QCOMPARE(change.index, index);
    QCOMPARE(change.count, count);
    // Only a replace reports the whole store.
    QCOMPARE(change.wholeStore(), kind == ScheduleChange::Replaced);
    // What a removal or a change took away goes with it, one appointment as
    // before and several as removed; the rest tell no values.
    const bool removed = kind == ScheduleChange::Removed;
    const bool tellsBefore = (removed && count == 1) || kind == ScheduleChange::Changed;
    // A single removal tells B, taken from index 2; a change tells A as it was before.
    QCOMPARE(change.before, tellsBefore ? appointment(removed ? "B" : "A") : Appointment());
    QCOMPARE(namesOf(change.removed),
             (removed && count > 1 ? QStringList{"B", "C"} : QStringList()));
    QCOMPARE(namesOf(m.appointments), names);
    // The client-name count follows the store, and every name here is different.
    QCOMPARE(m.colClientNames.count(), names.size());
    QCOMPARE(m.strScheduleName, name);
}

void ScheduleEditsTest::addingNothingIsNoEdit()
{
    Module1 m;
    QSignalSpy saveCommands(&m, &Module1::saveCommandsUpdated);
    QSignalSpy changes(&m.edits(), &ScheduleEdits::scheduleChanged);
    // An empty store adds nothing, so nothing is signalled and the flag stays clear.
    m.edits().addMany(AppointmentStore());
    QCOMPARE(saveCommands.count(), 0);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!m.blnModified);
}

// The test needs no GUI.
QTEST_GUILESS_MAIN(ScheduleEditsTest)
#include "tst_scheduleedits.moc"
