// The merge of two changed copies of a schedule against the copy both began from.
#include "ScheduleMerge.h"
#include "StoreOf.h"
#include "TestMain.h"

#include <QRandomGenerator>

#include <map>

namespace {

// The list is taken by value and sorted, so two sets of rows can be compared whatever their order.
QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

// The third member, the time zone, is left empty.
Schedule scheduleOf(const QStringList &rows, const QString &name = QStringLiteral("Practice"))
{
    return {name, storeOf(rows), {}};
}

// What ours holds once it takes what the merge says it lacks.
QStringList oursCaughtUp(const Schedule &ours, const ScheduleMerge &merge)
{
    // Positions are removed from the last one back, so that when they are in ascending order each
    // removal leaves the positions still to remove in place.
    AppointmentStore store = ours.appointments;
    for (auto it = merge.removeFromOurs.crbegin(); it != merge.removeFromOurs.crend(); ++it)
        store.remove(*it);
    // Sorted, because the added rows land at the end and the merge gives no order.
    QStringList rows = rowsOf(store) + rowsOf(merge.addToOurs);
    rows.sort();
    return rows;
}

} // namespace

// Checks mergeSchedules against fixed cases and against counting, and checks saveMerged on a real
// file.
class ScheduleMergeTest : public QObject
{
    Q_OBJECT

    TestHome m_home; // files are written in folders of the test's own

private Q_SLOTS:
    void mergesChangesOfBothSides_data();
    void mergesChangesOfBothSides();
    void namesAndZones_data();
    void namesAndZones();
    void agreesWithCountingOnLargeShuffledSchedules();
    void saveMergesWhatAnotherProgramWrote();
};

void ScheduleMergeTest::mergesChangesOfBothSides_data()
{
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<QStringList>("ours");
    QTest::addColumn<QStringList>("theirs");
    QTest::addColumn<QStringList>("merged");
    QTest::addColumn<int>("theirsAdded");
    QTest::addColumn<int>("theirsRemoved");

    // Rows are time|name|note; annMoved is Ann at another time, so it is a different row.
    const QString ann = QStringLiteral("03/02/2026 09:00|Ann|");
    const QString bob = QStringLiteral("03/03/2026 10:30|Bob|");
    const QString cy = QStringLiteral("03/04/2026 14:00|Cy|paid");
    const QString dee = QStringLiteral("03/05/2026 08:00|Dee|");
    const QString phone = QStringLiteral("03/06/2026 15:00|Phone Client|");
    const QString annMoved = QStringLiteral("03/02/2026 11:00|Ann|");

    QTest::newRow("added here, booked by the phone there")
        << QStringList{ann, bob} << QStringList{ann, bob, dee} << QStringList{ann, bob, phone}
        << QStringList{ann, bob, dee, phone} << 1 << 0;
    QTest::newRow("removed here, removed there")
        << QStringList{ann, bob, cy} << QStringList{bob, cy} << QStringList{ann, bob}
        << QStringList{bob} << 0 << 1;
    QTest::newRow("the same removed on both sides")
        << QStringList{ann, bob} << QStringList{bob} << QStringList{bob} << QStringList{bob} << 0
        << 0;
    QTest::newRow("the same added on both sides is added once")
        << QStringList{ann} << QStringList{ann, dee} << QStringList{ann, dee}
        << QStringList{ann, dee} << 0 << 0;
    QTest::newRow("changed here, added there")
        << QStringList{ann, bob} << QStringList{bob, annMoved} << QStringList{ann, bob, phone}
        << QStringList{annMoved, bob, phone} << 1 << 0;
    // Bob: base 2, ours 3, theirs 2, so the merge keeps 3, and theirs adds Ann.
    QTest::newRow("two identical stay two when a third is added")
        << QStringList{bob, bob} << QStringList{bob, bob, bob} << QStringList{bob, bob, ann}
        << QStringList{ann, bob, bob, bob} << 1 << 0;
    // Bob: 2 in base, plus theirs' 1 more, minus ours' 1 fewer, gives 2.
    QTest::newRow("one of two identical removed here, one more added there")
        << QStringList{bob, bob} << QStringList{bob} << QStringList{bob, bob, bob}
        << QStringList{bob, bob} << 1 << 0;
    QTest::newRow("one of two identical removed on each side")
        << QStringList{bob, bob} << QStringList{bob} << QStringList{bob} << QStringList{bob} << 0
        << 0;
    // A change in order alone is no change.
    QTest::newRow("moved in the file only") << QStringList{ann, bob, cy} << QStringList{ann, bob, cy}
                                            << QStringList{cy, ann, bob}
                                            << QStringList{ann, bob, cy} << 0 << 0;
    // Ours removed the old Ann and theirs replaced it with annMoved; the removal and the new row
    // from theirs both apply.
    QTest::newRow("removed here what they changed")
        << QStringList{ann, bob} << QStringList{bob} << QStringList{bob, annMoved}
        << QStringList{bob, annMoved} << 1 << 0;
    QTest::newRow("empty base, both added")
        << QStringList{} << QStringList{ann} << QStringList{bob} << QStringList{ann, bob} << 1 << 0;
}

void ScheduleMergeTest::mergesChangesOfBothSides()
{
    QFETCH(QStringList, base);
    QFETCH(QStringList, ours);
    QFETCH(QStringList, theirs);
    QFETCH(QStringList, merged);
    QFETCH(int, theirsAdded);
    QFETCH(int, theirsRemoved);
    const Schedule o = scheduleOf(ours);
    // o is kept so that oursCaughtUp applies the merge to the same schedule that went into it.
    const ScheduleMerge merge = mergeSchedules(scheduleOf(base), o, scheduleOf(theirs));
    QCOMPARE(sorted(rowsOf(merge.merged.appointments)), sorted(merged));
    // Taking in what the merge says ours lacks must give the same rows as the merged schedule.
    QCOMPARE(oursCaughtUp(o, merge), sorted(merged));
    QCOMPARE(merge.theirsAdded(), theirsAdded);
    QCOMPARE(merge.theirsRemoved(), theirsRemoved);
}

void ScheduleMergeTest::namesAndZones_data()
{
    QTest::addColumn<QStringList>("names"); // base, ours, theirs, merged
    QTest::addColumn<bool>("conflict");

    QTest::newRow("renamed here") << QStringList{"A", "B", "A", "B"} << false;
    QTest::newRow("renamed there") << QStringList{"A", "A", "C", "C"} << false;
    QTest::newRow("the same new name") << QStringList{"A", "B", "B", "B"} << false;
    // When both sides rename, ours wins and the conflict is flagged.
    QTest::newRow("renamed on both sides") << QStringList{"A", "B", "C", "B"} << true;
}

void ScheduleMergeTest::namesAndZones()
{
    QFETCH(QStringList, names);
    QFETCH(bool, conflict);
    // The time zone is set to the name's bytes, so names and zones change together and each row
    // checks both.
    const auto schedule = [](const QString &name) {
        return Schedule{name, {}, name.toUtf8()};
    };
    const ScheduleMerge merge =
        mergeSchedules(schedule(names[0]), schedule(names[1]), schedule(names[2]));
    QCOMPARE(merge.merged.name, names[3]);
    QCOMPARE(merge.nameConflict, conflict);
    QCOMPARE(merge.merged.timeZone, names[3].toUtf8());
    QCOMPARE(merge.zoneConflict, conflict);
}

// Edits anywhere, blocks longer than the merge looks ahead, and a shuffle
// that matches nothing in order: the merge gives what counting each value gives.
void ScheduleMergeTest::agreesWithCountingOnLargeShuffledSchedules()
{
    // A fixed seed gives the same schedules on every run.
    QRandomGenerator random(20260302);
    const auto row = [&random] {
        // Few values, so that many are equal.
        return QStringLiteral("03/%1/2026 09:00|Client %2|")
            .arg(random.bounded(1, 29), 2, 10, QLatin1Char('0'))
            .arg(random.bounded(300));
    };
    QStringList base;
    // 28 days times 300 clients is 8400 possible values, so among 20000 rows many are equal.
    for (int i = 0; i < 20000; ++i)
        base << row();
    // Each edit removes 50 rows and then inserts 50 new ones at random places.
    const auto edit = [&](QStringList rows, int round) {
        for (int k = 0; k < 50; ++k)
            rows.removeAt(random.bounded(int(rows.size())));
        for (int k = 0; k < 50; ++k)
            rows.insert(random.bounded(int(rows.size())), row());
        // Removes 6000 rows from position 3000 on.
        if (round == 1)
            rows.remove(3000, 6000); // past the look-ahead
        // Shuffles only the rows from position 10000 to the end.
        if (round == 2)
            std::shuffle(rows.begin() + 10000, rows.end(), std::mt19937(7));
        return rows;
    };
    // Round 0 shuffles theirs, round 1 cuts from both sides, and round 2 shuffles ours.
    for (int round = 0; round < 3; ++round) {
        const QStringList ours = edit(base, round);
        const QStringList theirs = edit(base, 2 - round);
        std::map<QString, int> b, o, t;
        for (const QString &r : base)
            ++b[r];
        for (const QString &r : ours)
            ++o[r];
        for (const QString &r : theirs)
            ++t[r];
        QStringList expected;
        // all gathers every value from the three lists, and all[r] inserts a missing value with a
        // count of 0.
        std::map<QString, int> all = b;
        for (const auto &[r, n] : o)
            all[r];
        for (const auto &[r, n] : t)
            all[r];
        // A map yields its keys in order, so expected comes out already sorted.
        for (const auto &[r, ignored] : all) {
            const int bn = b[r], on = o[r], tn = t[r];
            // Base count, plus the larger addition of either side, minus the larger removal of
            // either side; for example base 1, ours 0, theirs 0 gives 1 + 0 - 1 = 0.
            const int n = bn + std::max({0, on - bn, tn - bn}) - std::max({0, bn - on, bn - tn});
            for (int k = 0; k < n; ++k)
                expected << r;
        }
        const Schedule os = scheduleOf(ours);
        const ScheduleMerge merge = mergeSchedules(scheduleOf(base), os, scheduleOf(theirs));
        QCOMPARE(sorted(rowsOf(merge.merged.appointments)), expected);
        QCOMPARE(oursCaughtUp(os, merge), expected);
    }
}

// As --import and a command-line sync save: the file that another program
// changed since it was read is merged with, not written over.
void ScheduleMergeTest::saveMergesWhatAnotherProgramWrote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.mxt"));
    const QString ann = QStringLiteral("03/02/2026 09:00|Ann|");
    const QString bob = QStringLiteral("03/03/2026 10:30|Bob|");
    const QString phone = QStringLiteral("03/06/2026 15:00|Phone Client|");
    const QString imported = QStringLiteral("03/07/2026 08:00|Imported|");
    QCOMPARE(ScheduleFile::write(path, scheduleOf({ann, bob})), QString());
    Schedule base;
    FileStamp stamp;
    // The stamp records the file as read; saveMerged compares the file on disk with it.
    QCOMPARE(ScheduleFile::read(path, base, &stamp), QString());

    // Unchanged on disk: written as it stands.
    Schedule ours = scheduleOf({ann, bob, imported});
    MergedSave saved = saveMerged(path, base, ours, stamp);
    QCOMPARE(saved.error, QString());
    // The stamp still matched the file, so nothing was merged.
    QVERIFY(!saved.merged);

    // Another program removes Ann and adds a booking meanwhile.
    base = ours;
    QCOMPARE(ScheduleFile::write(path, scheduleOf({bob, imported, phone}, QStringLiteral("Theirs"))),
             QString());
    ours = scheduleOf({ann, bob, imported, imported});
    // Ann: base 1, ours 1, theirs 0, so it goes; Imported: 1 + 1 - 0 = 2; Phone comes from theirs,
    // giving one added and one removed.
    saved = saveMerged(path, base, ours, stamp);
    QCOMPARE(saved.error, QString());
    QVERIFY(saved.merged);
    QCOMPARE(saved.theirsAdded, 1);
    QCOMPARE(saved.theirsRemoved, 1);
    Schedule written;
    QCOMPARE(ScheduleFile::read(path, written), QString());
    // Only theirs renamed, so their name is kept.
    QCOMPARE(written.name, QStringLiteral("Theirs"));
    QCOMPARE(sorted(rowsOf(written.appointments)), sorted({bob, imported, imported, phone}));
    // ours itself is updated to the merged rows.
    QCOMPARE(sorted(rowsOf(ours.appointments)), sorted(rowsOf(written.appointments)));
    // The stamp now describes the merged file, so the next save sees no change.
    QVERIFY(!stamp.changedOnDisk(path));

    // A file that no longer reads is left alone.
    writeFileBytes(path, "\"Broken\"\r\nnot a number\r\n");
    // A file that no longer reads gives nothing to merge with; the error names the path and the
    // file keeps its bytes.
    saved = saveMerged(path, ours, ours, stamp);
    QVERIFY(saved.error.contains(path));
    QCOMPARE(fileBytes(path), QByteArray("\"Broken\"\r\nnot a number\r\n"));
}

QTEST_GUILESS_MAIN(ScheduleMergeTest)
#include "tst_schedulemerge.moc"
