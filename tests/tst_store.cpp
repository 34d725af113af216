// The shared state, the appointment store, the time text and the date match.
#include "Calendar.h"
#include "DayListing.h"
#include "DisplayText.h"
#include "Module1.h"
#include "ScheduleFile.h"
#include "TestMain.h"
#include "TimeText.h"

#include <QBuffer>
#include <QSignalSpy>

#include <functional>
#include <numeric>
#include <random>

class StoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTimeText_data();
    void readsTimeText();
    void dateMatch_data();
    void dateMatch();
    void listsChangeTogether();
    void editedAppointmentMovesToEnd();
    void manyEditsKeepEveryValue();
    void removingKeepsEveryOtherValue_data();
    void removingKeepsEveryOtherValue();
    void removalThatWidensBlocksKeepsEveryValue();
    void removedAppointmentGoesBackInItsPlace_data();
    void removedAppointmentGoesBackInItsPlace();
    void chunkBoundariesKeepEveryValue_data();
    void chunkBoundariesKeepEveryValue();
    void randomEditsMatchAPlainList_data();
    void randomEditsMatchAPlainList();
    void emptyStoreMatchesNothing();
    void monthNames_data();
    void monthNames();
    void daysInMonthFollowGregorianCalendar_data();
    void daysInMonthFollowGregorianCalendar();
    void updateSaveCommandsCarriesModifiedFlag();
    void displayTextIsCutAtAWholeCharacter_data();
    void displayTextIsCutAtAWholeCharacter();
};

void StoreTest::readsTimeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("parts"); // year, month, day, hour, minute

    QTest::newRow("standard form") << "07/15/2003 14:30" << true << QList<int>{2003, 7, 15, 14, 30};
    QTest::newRow("one-digit month, day and hour")
        << "7/5/2003 9:30" << true << QList<int>{2003, 7, 5, 9, 30};
    QTest::newRow("midnight") << "12/31/1999 00:00" << true << QList<int>{1999, 12, 31, 0, 0};
    QTest::newRow("leap day 2000") << "02/29/2000 10:00" << true << QList<int>{2000, 2, 29, 10, 0};
    QTest::newRow("no leap day 1900") << "02/29/1900 10:00" << false << QList<int>{};
    QTest::newRow("no April 31") << "04/31/2003 10:00" << false << QList<int>{};
    QTest::newRow("month 13") << "13/01/2003 10:00" << false << QList<int>{};
    QTest::newRow("hour 24") << "01/01/2003 24:00" << false << QList<int>{};
    QTest::newRow("minute 60") << "01/01/2003 10:60" << false << QList<int>{};
    QTest::newRow("one-digit minute") << "01/01/2003 10:5" << false << QList<int>{};
    QTest::newRow("two-digit year") << "01/01/03 10:00" << false << QList<int>{};
    QTest::newRow("three-digit day") << "01/001/2003 10:00" << false << QList<int>{};
    QTest::newRow("dashes") << "01-01-2003 10:00" << false << QList<int>{};
    QTest::newRow("seconds") << "01/01/2003 10:00:00" << false << QList<int>{};
    QTest::newRow("trailing space") << "01/01/2003 10:00 " << false << QList<int>{};
    QTest::newRow("empty") << "" << false << QList<int>{};
    QTest::newRow("words") << "next Tuesday" << false << QList<int>{};
}

void StoreTest::readsTimeText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QList<int>, parts);
    TimeParts t;
    QCOMPARE(TimeText::read(text.toUtf8(), t), valid);
    if (valid)
        QCOMPARE((QList<int>{t.year, t.month, t.day, t.hour, t.minute}), parts);
}

void StoreTest::dateMatch_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("dayInJuly2003"); // 0: falls in another month or on no date

    QTest::newRow("same day, short form") << "7/5/2003 9:30" << 5;
    QTest::newRow("same day, leading zeros") << "07/05/2003 16:45" << 5;
    QTest::newRow("other day of the month") << "07/06/2003 09:30" << 6;
    QTest::newRow("same day, other year") << "07/05/2004 09:30" << 0;
    QTest::newRow("day and month swapped") << "05/07/2003 09:30" << 0;
    QTest::newRow("not a time text") << "July 5, 2003" << 0;
}

void StoreTest::dateMatch()
{
    QFETCH(QString, time);
    QFETCH(int, dayInJuly2003);
    AppointmentStore store;
    store.append(QStringLiteral("Ann"), QString(), time);
    const std::array<int, 32> counts = countMonthAppointments(store, 2003, 7);
    QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0), dayInJuly2003 ? 1 : 0);
    QCOMPARE(counts[size_t(dayInJuly2003)], dayInJuly2003 ? 1 : 0);
    QCOMPARE(store.DayPositionLookup(2003, 7, 5, 1), dayInJuly2003 == 5 ? 1 : 0);
    // Whatever it holds, the time text is kept exactly as given.
    QCOMPARE(store.value(AppointmentStore::ApptTime, 1), time);
}

void StoreTest::listsChangeTogether()
{
    Module1 m;
    m.edits().add(
        {QStringLiteral("Ann"), QStringLiteral("Paid"), QStringLiteral("07/15/2003 09:30")});
    m.edits().add({QStringLiteral("Bob"), QString(), QStringLiteral("07/15/2003 09:30")});
    m.edits().add(
        {QStringLiteral("Cy"), QStringLiteral("€ 40"), QStringLiteral("07/16/2003 10:00")});
    QCOMPARE(m.colClientNames.count(), 3);
    QCOMPARE(m.colNotes.count(), 3);
    QCOMPARE(m.colApptTimes.count(), 3);
    // Two appointments at the same time both stay, positions 1 and 2 in store order.
    QCOMPARE(m.appointments.DayPositionLookup(2003, 7, 15, 1), 1);
    QCOMPARE(m.appointments.DayPositionLookup(2003, 7, 15, 2), 2);
    QCOMPARE(m.appointments.DayPositionLookup(2003, 7, 15, 3), 0);
    for (qsizetype i = 1; i <= 3; ++i)
        QCOMPARE(m.appointments.dayPositionOf(i), i == 3 ? 1 : i);

    m.edits().remove(1);
    QCOMPARE(m.colClientNames.count(), 2);
    QCOMPARE(m.colClientNames.item(1), QStringLiteral("Bob"));
    QCOMPARE(m.colNotes.item(1), QString());
    QCOMPARE(m.colApptTimes.item(1), QStringLiteral("07/15/2003 09:30"));
    QCOMPARE(m.colClientNames.item(2), QStringLiteral("Cy"));
    QCOMPARE(m.colNotes.item(2), QStringLiteral("€ 40"));

    m.edits().replace(QString(), AppointmentStore());
    QCOMPARE(m.colClientNames.count(), 0);
    QCOMPARE(m.colNotes.count(), 0);
    QCOMPARE(m.colApptTimes.count(), 0);
}

void StoreTest::editedAppointmentMovesToEnd()
{
    AppointmentStore store;
    for (const char *name : {"first", "second", "third"})
        store.append(QString::fromLatin1(name), QString(), QStringLiteral("03/04/2005 10:00"));
    // An edit removes the appointment and appends it again.
    const qsizetype index = store.DayPositionLookup(2005, 3, 4, 1);
    const QString name = store.value(AppointmentStore::ClientName, index);
    store.remove(index);
    store.append(name, QString(), QStringLiteral("03/04/2005 10:00"));

    auto nameAt = [&](qsizetype p) {
        return store.value(AppointmentStore::ClientName, store.DayPositionLookup(2005, 3, 4, p));
    };
    QCOMPARE(nameAt(1), QStringLiteral("second"));
    QCOMPARE(nameAt(2), QStringLiteral("third"));
    QCOMPARE(nameAt(3), QStringLiteral("first"));
}

void StoreTest::manyEditsKeepEveryValue()
{
    // Edits leave removed text behind in the store's buffer until it is tidied
    // up; every value must survive that.
    AppointmentStore store;
    const int n = 500;
    for (int i = 0; i < n; ++i)
        store.append(QStringLiteral("client %1").arg(i), QString(200, QLatin1Char('x')),
                     TimeText::format(2010, 1 + i % 12, 1 + i % 28, 6 + i % 11, 15 * (i % 4)));
    for (int round = 0; round < 3 * n; ++round) {
        const QString name = store.value(AppointmentStore::ClientName, 1);
        const QString note = store.value(AppointmentStore::Note, 1);
        const QString time = store.value(AppointmentStore::ApptTime, 1);
        store.remove(1);
        store.append(name, note, time);
    }
    QCOMPARE(store.count(), n);
    for (int k = 1; k <= n; ++k) {
        const int i = k - 1; // three full rounds bring every appointment back to its place
        QCOMPARE(store.value(AppointmentStore::ClientName, k), QStringLiteral("client %1").arg(i));
        QCOMPARE(store.value(AppointmentStore::Note, k).size(), 200);
        QCOMPARE(store.dateKey(k), TimeText::packDate(2010, 1 + i % 12, 1 + i % 28));
        QCOMPARE(store.minuteOfDay(k), (6 + i % 11) * 60 + 15 * (i % 4));
    }
}

void StoreTest::removingKeepsEveryOtherValue_data()
{
    // The store keeps where values end per block of 64 appointments, in as
    // few bytes as a block's text needs: none when every value is empty.
    QTest::addColumn<int>("valueLength");
    QTest::addColumn<int>("longAt"); // 0: every tenth appointment is long
    QTest::addColumn<int>("removed");
    QTest::newRow("empty values, first") << 0 << 0 << 1;
    QTest::newRow("empty values, last of a block") << 0 << 0 << 64;
    QTest::newRow("short values, first of a block") << 1 << 0 << 65;
    QTest::newRow("short values, last") << 1 << 0 << 150;
    QTest::newRow("values over 255 bytes") << 300 << 0 << 64;
    QTest::newRow("values over 64 KiB") << 70000 << 0 << 2;
    // The first block is empty; the removal pulls a long value into it.
    QTest::newRow("long value moves into an empty block") << 300 << 65 << 1;
}

void StoreTest::removingKeepsEveryOtherValue()
{
    QFETCH(int, valueLength);
    QFETCH(int, longAt);
    QFETCH(int, removed);
    // Long values among empty ones, so that blocks of several widths meet;
    // the dates are in years up to 9999.
    auto valueOf = [&](int i, char c) {
        const bool isLong = longAt ? i == longAt : i % 10 == 3;
        return isLong ? QString(valueLength, QLatin1Char(c)) + QString::number(i) : QString();
    };
    auto timeOf = [](int i) { return TimeText::format(9999 - i % 2, 12, 31, 23, 59); };
    AppointmentStore store;
    for (int i = 1; i <= 150; ++i)
        store.append(valueOf(i, 'n'), valueOf(i, 'o'), timeOf(i));
    store.remove(removed);
    QCOMPARE(store.count(), 149);
    for (int k = 1; k <= 149; ++k) {
        const int i = k < removed ? k : k + 1;
        QCOMPARE(store.value(AppointmentStore::ClientName, k), valueOf(i, 'n'));
        QCOMPARE(store.value(AppointmentStore::Note, k), valueOf(i, 'o'));
        QCOMPARE(store.value(AppointmentStore::ApptTime, k), timeOf(i));
        QCOMPARE(store.dateKey(k), TimeText::packDate(9999 - i % 2, 12, 31));
    }
}

void StoreTest::removalThatWidensBlocksKeepsEveryValue()
{
    // Moved down by one appointment, every even block of 64 takes in the next
    // block's long first name and needs wider ends than before, so the index
    // written anew outgrows the old one as it goes.
    auto nameOf = [](int i) {
        const int block = (i - 1) / 64;
        const int at = (i - 1) % 64;
        const int length = block % 2 == 0 ? (at == 1 ? 250 : 0)
                                          : (at == 0   ? 100
                                             : at == 1 ? 150
                                                       : 0);
        return QString(length, QLatin1Char(char('a' + block % 26)));
    };
    AppointmentStore store;
    for (int i = 1; i <= 640; ++i)
        store.append(nameOf(i), QString(), QString());
    store.remove(1);
    QCOMPARE(store.count(), 639);
    for (int k = 1; k <= 639; ++k)
        QCOMPARE(store.value(AppointmentStore::ClientName, k), nameOf(k + 1));
}

void StoreTest::removedAppointmentGoesBackInItsPlace_data()
{
    // 64 appointments to a block of ends; empty values take no bytes there.
    QTest::addColumn<int>("valueLength");
    QTest::addColumn<int>("index");
    QTest::newRow("empty values, first") << 0 << 1;
    QTest::newRow("empty values, last of a block") << 0 << 64;
    QTest::newRow("short values, first of a block") << 1 << 65;
    QTest::newRow("values over 255 bytes, last") << 300 << 150;
    QTest::newRow("values over 64 KiB, in the middle") << 70000 << 100;
}

// Remove hands back what it took, and insert puts it back at its store index
// (undo needs both); a new appointment inserted there moves the rest up.
void StoreTest::removedAppointmentGoesBackInItsPlace()
{
    QFETCH(int, valueLength);
    QFETCH(int, index);
    auto nameOf = [&](int i) {
        return i % 10 == index % 10 ? QString(valueLength, QLatin1Char('n')) + QString::number(i)
                                    : QString();
    };
    auto timeOf = [](int i) { return TimeText::format(2000 + i % 30, 1 + i % 12, 1, 9, 0); };
    AppointmentStore store;
    for (int i = 1; i <= 150; ++i)
        store.append(nameOf(i), QStringLiteral("note %1").arg(i), timeOf(i));
    auto check = [&](const std::function<int(int)> &original, qsizetype count) {
        QCOMPARE(store.count(), count);
        for (int k = 1; k <= count; ++k) {
            const int i = original(k);
            QCOMPARE(store.value(AppointmentStore::ClientName, k), nameOf(i));
            QCOMPARE(store.value(AppointmentStore::Note, k), QStringLiteral("note %1").arg(i));
            QCOMPARE(store.value(AppointmentStore::ApptTime, k), timeOf(i));
            QCOMPARE(store.dateKey(k), TimeText::packDate(2000 + i % 30, 1 + i % 12, 1));
        }
    };

    const Appointment removed = store.remove(index);
    QCOMPARE(removed.clientName, nameOf(index));
    QCOMPARE(removed.note, QStringLiteral("note %1").arg(index));
    QCOMPARE(removed.apptTime, timeOf(index));
    check([&](int k) { return k < index ? k : k + 1; }, 149);
    store.insert(index, removed);
    check([](int k) { return k; }, 150);

    // A new one, longer than any, at the same place; then one after the last.
    store.insert(
        index, {nameOf(0) + QString(70000, QLatin1Char('w')), QStringLiteral("note 0"), timeOf(0)});
    QCOMPARE(store.value(AppointmentStore::ClientName, index).size(), nameOf(0).size() + 70000);
    store.remove(index);
    store.insert(store.count() + 1, store.at(1));
    check([](int k) { return k == 151 ? 1 : k; }, 151);
}

namespace {

// Fills store with the appointments, in chunks of chunkSize; 0 stands for the
// usual chunks of a store read from a file, and the store is then read so.
template <typename List>
void fill(AppointmentStore &store, const List &appointments, int chunkSize)
{
    store = AppointmentStore(chunkSize ? chunkSize : AppointmentStore::ChunkSize);
    for (const Appointment &a : appointments)
        store.append(a.clientName, a.note, a.apptTime);
    if (chunkSize != 0)
        return;
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    QCOMPARE(ScheduleFile::write(file, QStringLiteral("Read"), store), QString());
    file.seek(0);
    Schedule read;
    QCOMPARE(ScheduleFile::read(file, read), QString());
    store = read.appointments;
}

} // namespace

void StoreTest::chunkBoundariesKeepEveryValue_data()
{
    // The store keeps its text in chunks of chunkSize appointments as it is
    // appended to; a chunk splits past twice that and joins a neighbour below
    // a quarter of it.
    QTest::addColumn<int>("chunkSize"); // 0: read from a file, in chunks of the usual size
    QTest::addColumn<int>("appointments");
    QTest::addColumn<QList<int>>("edits"); // i > 0: a new appointment at i; -i: remove i

    QTest::newRow("insert at the first of a chunk") << 8 << 40 << QList<int>{9};
    QTest::newRow("insert at the last of a chunk") << 8 << 40 << QList<int>{8, 17};
    QTest::newRow("insert after the last") << 8 << 40 << QList<int>{41, 1};
    QTest::newRow("remove the first of a chunk") << 8 << 40 << QList<int>{-9, -1};
    QTest::newRow("remove the last of a chunk") << 8 << 40 << QList<int>{-16, -8, -38};
    QTest::newRow("inserts split a chunk") << 8 << 40 << QList<int>(12, 10);
    QTest::newRow("removes join a small chunk to the next") << 8 << 40 << QList<int>(7, -9);
    QTest::newRow("removes join the last chunk to the one before") << 8 << 40 << QList<int>(7, -33);
    QTest::newRow("a joined chunk splits again") << 8 << 40 << QList<int>(8, 9) + QList<int>(7, -1);
    QTest::newRow("a chunk emptied goes") << 4 << 12 << QList<int>(4, -5);
    QTest::newRow("every appointment removed, then one added")
        << 4 << 6 << QList<int>(6, -1) + QList<int>{1};
    QTest::newRow("read, edits at the chunks' edges")
        << 0 << 2 * int(AppointmentStore::ChunkSize) + 10
        << QList<int>{int(AppointmentStore::ChunkSize), -int(AppointmentStore::ChunkSize),
                      -int(AppointmentStore::ChunkSize) - 1, 1,
                      2 * int(AppointmentStore::ChunkSize) + 11};
}

// Each edit acts on one chunk, and a copy of the store shares every chunk it
// does not change: the copy taken before never sees the edits.
void StoreTest::chunkBoundariesKeepEveryValue()
{
    QFETCH(int, chunkSize);
    QFETCH(int, appointments);
    QFETCH(QList<int>, edits);
    // Values of several lengths, some empty, some over 255 bytes.
    auto appointmentOf = [](int n) {
        return Appointment{n % 5 == 0 ? QString() : QStringLiteral("client %1").arg(n),
                           n % 7 == 3 ? QString(300, QLatin1Char('n'))
                                      : QStringLiteral("é%1").arg(n),
                           TimeText::format(2000 + n % 30, 1 + n % 12, 1 + n % 28, 9, 0)};
    };
    std::vector<Appointment> expected;
    for (int n = 1; n <= appointments; ++n)
        expected.push_back(appointmentOf(n));
    AppointmentStore store;
    fill(store, expected, chunkSize);
    if (QTest::currentTestFailed())
        return;
    auto check = [](const AppointmentStore &store, const std::vector<Appointment> &expected) {
        QCOMPARE(store.count(), qsizetype(expected.size()));
        for (qsizetype i = 1; i <= store.count(); ++i) {
            const Appointment &a = expected[size_t(i - 1)];
            QCOMPARE(store.value(AppointmentStore::ClientName, i), a.clientName);
            QCOMPARE(store.value(AppointmentStore::Note, i), a.note);
            QCOMPARE(store.value(AppointmentStore::ApptTime, i), a.apptTime);
            TimeParts t;
            QVERIFY(TimeText::read(a.apptTime.toUtf8(), t));
            QCOMPARE(store.dateKey(i), TimeText::packDate(t.year, t.month, t.day));
        }
    };
    const AppointmentStore copy = store;
    const std::vector<Appointment> original = expected;
    int added = appointments;
    for (const int edit : edits) {
        if (edit > 0) {
            expected.insert(expected.begin() + (edit - 1), appointmentOf(++added));
            store.insert(edit, expected[size_t(edit - 1)]);
        } else {
            QVERIFY(store.remove(-edit) == expected[size_t(-edit - 1)]);
            expected.erase(expected.begin() + (-edit - 1));
        }
        check(store, expected);
        if (QTest::currentTestFailed())
            return;
    }
    check(copy, original);
}

void StoreTest::randomEditsMatchAPlainList_data()
{
    QTest::addColumn<int>("chunkSize"); // 0: read from a file, in chunks of the usual size
    QTest::addColumn<int>("appointments");
    QTest::addColumn<int>("edits");

    QTest::newRow("chunks of 8") << 8 << 20 << 4000;
    QTest::newRow("chunks of 5, a quarter rounds down to 1") << 5 << 3 << 2000;
    QTest::newRow("chunks of 2, never joined") << 2 << 0 << 1000;
    QTest::newRow("read, 2 chunks and a few")
        << 0 << 2 * int(AppointmentStore::ChunkSize) + 3 << 600;
}

// Many inserts, removes and appends at random places, with a fixed seed, against
// a plain list: the store keeps every value and date key through splits and
// joins, is emptied and filled again, and copies taken on the way never change.
void StoreTest::randomEditsMatchAPlainList()
{
    QFETCH(int, chunkSize);
    QFETCH(int, appointments);
    QFETCH(int, edits);
    std::mt19937 random(20260);
    int made = 0;
    auto next = [&] {
        const int n = ++made;
        const int kind = int(random() % 8);
        return Appointment{
            kind == 0 ? QString() : QStringLiteral("client %1").arg(n),
            kind == 1   ? QString(300, QLatin1Char('n'))
            : kind == 2 ? QString()
                        : QStringLiteral("ü%1").arg(n),
            kind == 3 ? QStringLiteral("no time")
                      : TimeText::format(2000 + n % 30, 1 + n % 12, 1 + n % 28, n % 24, 0)};
    };
    auto keyOf = [](const QString &apptTime) {
        TimeParts t;
        return TimeText::read(apptTime.toUtf8(), t) ? TimeText::packDate(t.year, t.month, t.day)
                                                    : 0;
    };
    // Through every way of reading the store: by index, and by walking it.
    auto check = [&](const AppointmentStore &store, const QList<Appointment> &expected) {
        QList<Appointment> walked;
        store.forEachAppointment(
            [&](QByteArrayView name, QByteArrayView note, QByteArrayView time) {
                walked.append(
                    {QString::fromUtf8(name), QString::fromUtf8(note), QString::fromUtf8(time)});
            });
        QList<int> keys;
        store.forEachDateKey([&](qsizetype j, int key) {
            keys.append(j == keys.size() + 1 ? key : -1);
            return true;
        });
        QCOMPARE(store.count(), expected.size());
        QCOMPARE(walked, expected);
        QCOMPARE(keys.size(), expected.size());
        for (qsizetype i = 1; i <= store.count(); ++i) {
            QCOMPARE(store.at(i), expected[i - 1]);
            QCOMPARE(store.dateKey(i), keyOf(expected[i - 1].apptTime));
            QCOMPARE(keys[i - 1], store.dateKey(i));
        }
    };

    QList<Appointment> expected;
    for (int n = 0; n < appointments; ++n)
        expected.append(next());
    AppointmentStore store;
    fill(store, expected, chunkSize);
    if (QTest::currentTestFailed())
        return;
    std::vector<std::pair<AppointmentStore, QList<Appointment>>> copies;
    // Large stores are edited near the chunks' edges, where the faults would be.
    const int edge = chunkSize ? chunkSize : int(AppointmentStore::ChunkSize);
    auto place = [&](qsizetype count) {
        if (count > 4 * edge && random() % 2) {
            // One draw a statement, so that every compiler edits the same places.
            const qsizetype chunkEdge = edge * qsizetype(1 + random() % (count / edge));
            const qsizetype near = chunkEdge - 3 + qsizetype(random() % 7);
            return qBound(qsizetype(1), near, count);
        }
        return qsizetype(1 + random() % quint32(count));
    };
    for (int step = 0; step < edits; ++step) {
        // The store grows for a while, then shrinks, often to nothing.
        const bool shrinking = (step / (edits / 4)) % 2 == 1;
        const int r = int(random() % 10);
        if (!expected.isEmpty() && (shrinking ? r < 7 : r < 3)) {
            const qsizetype i = place(expected.size());
            QVERIFY2(store.remove(i) == expected[i - 1], qPrintable(QString::number(step)));
            expected.removeAt(i - 1);
        } else if (r == 9) {
            expected.append(next());
            store.append(expected.back().clientName, expected.back().note,
                         expected.back().apptTime);
        } else {
            const qsizetype i = place(expected.size() + 1);
            expected.insert(i - 1, next());
            store.insert(i, expected[i - 1]);
        }
        if (step % 97 == 0)
            copies.emplace_back(store, expected);
        if (chunkSize != 0 || step % 50 == 0) {
            check(store, expected);
            if (QTest::currentTestFailed()) {
                qWarning("after edit %d", step);
                return;
            }
        }
    }
    check(store, expected);
    for (const auto &[copy, values] : copies)
        check(copy, values);
}

void StoreTest::emptyStoreMatchesNothing()
{
    AppointmentStore store;
    QCOMPARE(store.count(), 0);
    QCOMPARE(store.DayPositionLookup(2003, 7, 15, 1), 0);
    store.clear();
    QCOMPARE(store.count(), 0);
}

void StoreTest::monthNames_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "January";
    QTest::newRow("8") << 8 << "August";
    QTest::newRow("12") << 12 << "December";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("13") << 13 << "";
}

void StoreTest::monthNames()
{
    QFETCH(int, month);
    QFETCH(QString, name);
    QCOMPARE(Module1::GetMonthName(month), name);
}

void StoreTest::daysInMonthFollowGregorianCalendar_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("february 2000 has 29 days") << 2000 << 2 << 29;
    QTest::newRow("february 2004 has 29 days") << 2004 << 2 << 29;
    QTest::newRow("february 2001 has 28 days") << 2001 << 2 << 28;
    QTest::newRow("february 1900 has 28 days") << 1900 << 2 << 28;
    QTest::newRow("february 2100 has 28 days") << 2100 << 2 << 28;
    QTest::newRow("april has 30 days") << 2001 << 4 << 30;
    QTest::newRow("december has 31 days") << 2001 << 12 << 31;
}

void StoreTest::daysInMonthFollowGregorianCalendar()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(Calendar::daysInMonth(year, month), days);
}

void StoreTest::updateSaveCommandsCarriesModifiedFlag()
{
    Module1 m;
    QSignalSpy spy(&m, &Module1::saveCommandsUpdated);
    m.setModified(true);
    m.setModified(false);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

void StoreTest::displayTextIsCutAtAWholeCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString e = QStringLiteral("\u00e9");        // two bytes in UTF-8
    const QString han = QStringLiteral("\u65e5");      // three
    const QString face = QStringLiteral("\U0001F600"); // four, and two UTF-16 units
    const QString more = QStringLiteral("\u2026");
    QTest::newRow("short enough") << "abcd"
                                  << "abcd";
    QTest::newRow("one too many") << "abcde"
                                  << "abcd" + more;
    QTest::newRow("two-byte letters") << e.repeated(5) << e.repeated(4) + more;
    QTest::newRow("three-byte letters") << han.repeated(9) << han.repeated(4) + more;
    QTest::newRow("no half of a pair") << "abc" + face + "d"
                                       << "abc" + more;
    QTest::newRow("pairs that fit") << face + face + "x" << face + face + more;
}

// Shown values end in "…" where they are cut, never inside a character,
// whether cut from their text or from their UTF-8 bytes.
void StoreTest::displayTextIsCutAtAWholeCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(DisplayText::cut(text, 4), shown);
    QCOMPARE(DisplayText::cut(QByteArrayView(text.toUtf8()), 4), shown);
}

QTEST_GUILESS_MAIN(StoreTest)
#include "tst_store.moc"
