// The undo history: every step taken back and done again exactly, the unsaved-changes
// flag following the saved state, and the steps' names.
#include "EditHistory.h"
#include "Module1.h"
#include "TestMain.h"

#include <QtTest>

#include <functional>

using Steps = QList<std::function<void(EditHistory &)>>;
// Registers Steps as a metatype so QTest::addColumn<Steps> can carry a whole list of edit
// callables in each data row.
Q_DECLARE_METATYPE(Steps)

namespace {

// Derives the note from the name, so "A" gives note "note of A". The default time puts every
// appointment on the same moment, so their store order is also their order in the day.
Appointment appointment(const char *name, const char *time = "07/15/2003 09:30")
{
    return {QString::fromLatin1(name), QStringLiteral("note of ") + QLatin1String(name),
            QString::fromLatin1(time)};
}

// Appends the appointments in the order given, so storeOf({A, B}) holds A at index 1 and B at
// index 2.
AppointmentStore storeOf(std::initializer_list<Appointment> appointments)
{
    AppointmentStore store;
    for (const Appointment &a : appointments)
        store.append(a.clientName, a.note, a.apptTime);
    return store;
}

// The schedule as a text that compares whole: the name, then each appointment in store order.
QStringList stateOf(const Module1 &m)
{
    QStringList state{m.strScheduleName};
    // The store is indexed from 1 up to count inclusive, as the tests' change(1, ...) and
    // remove(1) also use. Three appointments give the name plus lines such as "A|note of
    // A|07/15/2003 09:30".
    for (qsizetype i = 1; i <= m.appointments.count(); ++i) {
        const Appointment a = m.appointments.at(i);
        state << a.clientName + u'|' + a.note + u'|' + a.apptTime;
    }
    return state;
}

} // namespace

class EditHistoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoesToStartAndRedoesToEnd_data();
    void undoesToStartAndRedoesToEnd();
    void modifiedFollowsSavedState();
    void replacingStartsNewHistory();
    void stepsAreNamed();
    void stepThatChangesNothingIsLeftOut();

private:
    TestHome m_home;
};

void EditHistoryTest::undoesToStartAndRedoesToEnd_data()
{
    QTest::addColumn<Steps>("steps");
    // Each helper returns a lambda that captures its arguments by value, so the step runs later
    // against the history under test rather than at row creation.
    const auto add = [](const char *name, const char *time = "07/15/2003 09:30") {
        return [=](EditHistory &h) { h.addAppointment(appointment(name, time)); };
    };
    const auto change = [](qsizetype i, const char *name) {
        return
            [=](EditHistory &h) { h.changeAppointment(i, appointment(name, "07/16/2003 08:00")); };
    };
    const auto remove = [](qsizetype i) { return [=](EditHistory &h) { h.deleteAppointment(i); }; };
    const auto rename = [](const char *name) {
        return [=](EditHistory &h) { h.renameSchedule(QString::fromLatin1(name)); };
    };
    const auto import = [](AppointmentStore added) {
        return [=](EditHistory &h) { h.import(added); };
    };
    // The schedule starts A, B, C, all at the same time: their order is the day's order.
    QTest::newRow("add") << Steps{add("D"), add("E", "08/01/2003 10:00")};
    // Both changes give a time, 07/16/2003 08:00, that differs from the others, so undo must
    // restore the time as well as the name and note.
    QTest::newRow("change of the first goes back first") << Steps{change(1, "A2"), change(3, "B2")};
    // From A, B, C this removes B, then C, then A, leaving an empty store. Undo must reinsert each
    // one at its old index to match the recorded states.
    QTest::newRow("delete from the middle and the ends") << Steps{remove(2), remove(2), remove(1)};
    // The loop below needs blnModified after every step and one stack entry per step, so a rename
    // to the current name and a rename to an empty name each still count as a step.
    QTest::newRow("rename, also to the same name")
        << Steps{rename("Plans"), rename("Plans"), rename("")};
    QTest::newRow("import") << Steps{import(storeOf({appointment("X"), appointment("Y")})),
                                     import(storeOf({appointment("Z")}))};
    QTest::newRow("mixed, with one step of several edits")
        << Steps{add("D"), remove(1),
                 [](EditHistory &h) {
                     // push groups every edit made in the callback into one undo entry named
                     // "Sync", so this whole block counts as one of the row's steps.
                     h.push(QStringLiteral("Sync"), [](ScheduleEdits &e) {
                         e.rename(QStringLiteral("Synced"));
                         e.change(2, appointment("C2"));
                         e.remove(1);
                         e.insert(2, appointment("N"));
                         e.addMany(storeOf({appointment("P"), appointment("Q")}));
                         e.remove(4);
                     });
                 },
                 change(2, "D2"), import(storeOf({appointment("X")}))};
}

void EditHistoryTest::undoesToStartAndRedoesToEnd()
{
    QFETCH(Steps, steps);
    Module1 m;
    EditHistory history(m);
    // The replace is made through m.edits() rather than the history, so it adds no entry; the
    // count check later expects exactly steps.size().
    m.edits().replace(QStringLiteral("Start"),
                      storeOf({appointment("A"), appointment("B"), appointment("C")}));
    // states[0] is the starting schedule, and states[k] is the schedule after k steps.
    QList<QStringList> states{stateOf(m)};
    for (const auto &step : steps) {
        step(history);
        states << stateOf(m);
        QVERIFY(m.blnModified);
    }
    QCOMPARE(history.stack().count(), steps.size());

    // Undoing step k must give states[k - 1]. Only the state reached by the replace reads as
    // unmodified, so blnModified is false only when k - 1 is 0.
    for (qsizetype k = steps.size(); k > 0; --k) {
        history.stack().undo();
        QCOMPARE(stateOf(m), states[k - 1]);
        QCOMPARE(m.blnModified, k - 1 > 0);
    }
    QVERIFY(!history.stack().canUndo());
    // Redo replays the steps forward, and every state after the start reads as modified.
    for (qsizetype k = 1; k <= steps.size(); ++k) {
        history.stack().redo();
        QCOMPARE(stateOf(m), states[k]);
        QVERIFY(m.blnModified);
    }
    QVERIFY(!history.stack().canRedo());
}

void EditHistoryTest::modifiedFollowsSavedState()
{
    QList<bool> saveCommands;
    Module1 m;
    EditHistory history(m);
    // Records each value that saveCommandsUpdated sends, so the test can check whether the save
    // commands were last turned on or off.
    connect(&m, &Module1::saveCommandsUpdated, this, [&](bool on) { saveCommands << on; });
    for (const char *name : {"A", "B", "C"})
        history.addAppointment(appointment(name));
    history.stack().undo();
    history.setSaved(); // saved with A and B
    QVERIFY(!m.blnModified);
    QCOMPARE(saveCommands.last(), false);

    // Redo leaves the saved position and marks the schedule modified; the undo after it returns
    // there and clears the flag again.
    history.stack().redo();
    QVERIFY(m.blnModified);
    history.stack().undo();
    QVERIFY(!m.blnModified);
    QCOMPARE(saveCommands.last(), false);
    // Undoing below the saved position (only A left) also counts as modified and turns the save
    // commands back on.
    history.stack().undo();
    QVERIFY(m.blnModified);
    QCOMPARE(saveCommands.last(), true);

    // A new step where the saved one was: the saved state can no longer be reached.
    history.addAppointment(appointment("D"));
    history.stack().undo();
    QVERIFY(m.blnModified);

    // Once no position counts as saved, the flag stays set wherever the stack stands.
    history.setNoneSaved();
    QVERIFY(m.blnModified);
}

void EditHistoryTest::replacingStartsNewHistory()
{
    Module1 m;
    EditHistory history(m);
    history.addAppointment(appointment("A"));
    history.renameSchedule(QStringLiteral("Plans"));
    // A replace clears the stack and the flag, and its result acts as the saved state. Undoing B
    // therefore returns to an unmodified "Other" schedule.
    m.edits().replace(QStringLiteral("Other"), storeOf({appointment("Z")}));
    QCOMPARE(history.stack().count(), 0);
    QVERIFY(!m.blnModified);
    history.addAppointment(appointment("B"));
    history.stack().undo();
    QVERIFY(!m.blnModified);
    QCOMPARE(stateOf(m), (QStringList{"Other", "Z|note of Z|07/15/2003 09:30"}));
}

void EditHistoryTest::stepsAreNamed()
{
    Module1 m;
    EditHistory history(m);
    history.addAppointment(appointment("A"));
    // Each edit method names its undo entry, and redo keeps that name after an undo.
    QCOMPARE(history.stack().undoText(), QStringLiteral("Add Appointment"));
    history.changeAppointment(1, appointment("B"));
    QCOMPARE(history.stack().undoText(), QStringLiteral("Change Appointment"));
    history.deleteAppointment(1);
    QCOMPARE(history.stack().undoText(), QStringLiteral("Delete Appointment"));
    history.renameSchedule(QStringLiteral("Plans"));
    QCOMPARE(history.stack().undoText(), QStringLiteral("Rename Schedule"));
    history.import(storeOf({appointment("C")}));
    QCOMPARE(history.stack().undoText(), QStringLiteral("Import"));
    history.stack().undo();
    QCOMPARE(history.stack().redoText(), QStringLiteral("Import"));
}

void EditHistoryTest::stepThatChangesNothingIsLeftOut()
{
    Module1 m;
    EditHistory history(m);
    // Importing an empty store and pushing a callback that makes no edit both leave the stack
    // empty and the flag clear.
    history.import(AppointmentStore());
    history.push(QStringLiteral("Sync"), [](ScheduleEdits &) {});
    QCOMPARE(history.stack().count(), 0);
    QVERIFY(!m.blnModified);
}

QTEST_GUILESS_MAIN(EditHistoryTest)
#include "tst_edithistory.moc"
