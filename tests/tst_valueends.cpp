// Where the store's values end: the packed blocks against a plain list.
#include "ValueEnds.h"

#include <QtTest>

#include <vector>

namespace {

// Values' lengths by pattern, so that blocks of every width meet: "e" all
// empty, "s" short, "m" some over 255 bytes, "l" some over 64 KiB, "x" one
// over 4 GiB long among empty ones.
std::vector<qint64> lengthsOf(char pattern, qsizetype n)
{
    // Every length starts at zero, so "e" and any unknown pattern give only empty values.
    std::vector<qint64> lengths(size_t(n), 0);
    for (qsizetype k = 0; k < n; ++k) {
        switch (pattern) {
        case 's':
            // Lengths cycle 0 to 6, so empty values are mixed in among the short ones.
            lengths[size_t(k)] = k % 7;
            break;
        case 'm':
            // Indices 3, 13, 23 and so on are 300 bytes long; the others are 1 byte.
            lengths[size_t(k)] = k % 10 == 3 ? 300 : 1;
            break;
        case 'l':
            // Indices 7, 57, 107 and so on are 70000 bytes long; the others are empty.
            lengths[size_t(k)] = k % 50 == 7 ? 70000 : 0;
            break;
        case 'x':
            // Only index 200 is long, at 2^32 + 5 bytes, so every later end exceeds 32 bits.
            lengths[size_t(k)] = k == 200 ? (qint64(1) << 32) + 5 : 0;
            break;
        }
    }
    return lengths;
}

// Appends running sums of the lengths: lengths 2, 0, 16 give ends 2, 2, 18.
ValueEnds endsOf(const std::vector<qint64> &lengths)
{
    ValueEnds ends;
    qint64 end = 0;
    for (const qint64 length : lengths)
        ends.append(end += length);
    return ends;
}

// Every value's start and end as the lengths give them.
void compare(const ValueEnds &ends, const std::vector<qint64> &lengths)
{
    // range(k) must give the previous value's end as its start, and 0 for the first value.
    QCOMPARE(ends.count(), qsizetype(lengths.size()));
    qint64 start = 0;
    for (size_t k = 0; k < lengths.size(); ++k) {
        const auto [s, e] = ends.range(qsizetype(k));
        // QFAIL leaves compare at the first mismatch and reports only that value.
        if (s != start || e != start + lengths[k])
            QFAIL(qPrintable(QStringLiteral("value %1: %2..%3, expected %4..%5")
                                 .arg(k)
                                 .arg(s)
                                 .arg(e)
                                 .arg(start)
                                 .arg(start + lengths[k])));
        start += lengths[k];
    }
}

} // namespace

class ValueEndsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendedEndsReadBack_data();
    void appendedEndsReadBack();
    void insertAndRemoveKeepEveryOtherEnd_data();
    void insertAndRemoveKeepEveryOtherEnd();
};

void ValueEndsTest::appendedEndsReadBack_data()
{
    QTest::addColumn<char>("pattern");
    QTest::newRow("empty values take no bytes") << 'e';
    QTest::newRow("short values") << 's';
    QTest::newRow("values over 255 bytes") << 'm';
    QTest::newRow("values over 64 KiB") << 'l';
    QTest::newRow("a value over 4 GiB") << 'x';
}

void ValueEndsTest::appendedEndsReadBack()
{
    QFETCH(char, pattern);
    // Three full blocks plus five values, so the last block is only partly filled.
    const std::vector<qint64> lengths = lengthsOf(pattern, 3 * ValueEnds::PerBlock + 5);
    ValueEnds ends = endsOf(lengths);
    compare(ends, lengths);
    // The same ends must read back after squeeze as before it.
    ends.squeeze();
    compare(ends, lengths);
}

void ValueEndsTest::insertAndRemoveKeepEveryOtherEnd_data()
{
    QTest::addColumn<char>("pattern");
    QTest::addColumn<int>("at");
    QTest::addColumn<QList<qint64>>("inserted"); // empty: three values are removed instead

    constexpr int B = int(ValueEnds::PerBlock);
    const QList<qint64> three{2, 0, 16};
    const QList<qint64> wide{0, 300, 70000};
    for (char pattern : {'e', 's', 'm', 'l'}) {
        const QByteArray p(1, pattern);
        QTest::newRow(p + " insert at the first") << pattern << 0 << three;
        // Three values inserted at B - 1 fill positions B - 1 to B + 1, which spans the first
        // block's last slot and the second block's start.
        QTest::newRow(p + " insert at the last of a block") << pattern << B - 1 << three;
        // Positions B - 2 to B cover the first block's last two slots and the next block's first.
        QTest::newRow(p + " insert across a block's end") << pattern << B - 2 << three;
        QTest::newRow(p + " insert at the first of a block") << pattern << B << three;
        // At 3B + 5, which equals the count, the insert appends after the last value.
        QTest::newRow(p + " insert at the end") << pattern << 3 * B + 5 << three;
        // The 300 and 70000 byte lengths go into the second block, which may so far hold only
        // narrower lengths.
        QTest::newRow(p + " insert values that widen a block") << pattern << B + 1 << wide;
        QTest::newRow(p + " remove the first") << pattern << 0 << QList<qint64>();
        QTest::newRow(p + " remove across a block's end") << pattern << B - 1 << QList<qint64>();
        // Removing three values from 3B + 2 takes exactly the last three values.
        QTest::newRow(p + " remove the last") << pattern << 3 * B + 2 << QList<qint64>();
    }
}

void ValueEndsTest::insertAndRemoveKeepEveryOtherEnd()
{
    QFETCH(char, pattern);
    QFETCH(int, at);
    QFETCH(QList<qint64>, inserted);
    std::vector<qint64> lengths = lengthsOf(pattern, 3 * ValueEnds::PerBlock + 5);
    ValueEnds ends = endsOf(lengths);
    if (inserted.isEmpty()) {
        // The plain list loses the same three lengths, so every value after them starts three
        // places earlier.
        ends.remove(at, 3);
        lengths.erase(lengths.begin() + at, lengths.begin() + at + 3);
    } else {
        // insert takes lengths, not ends, as the matching insert into the plain list shows; every
        // later end moves by their sum.
        ends.insert(at, inserted.constData(), inserted.size());
        lengths.insert(lengths.begin() + at, inserted.begin(), inserted.end());
    }
    compare(ends, lengths);
    // Appending goes on from the new last value.
    ends.append(ends.range(ends.count() - 1).second + 9);
    // The appended end was the last end plus 9, so the plain list grows by a length of 9.
    lengths.push_back(9);
    compare(ends, lengths);
}

QTEST_GUILESS_MAIN(ValueEndsTest)
#include "tst_valueends.moc"
