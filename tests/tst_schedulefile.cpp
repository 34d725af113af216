// Reading and writing .mxt schedule files.
#include "ScheduleFile.h"
#include "TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

QString dataFile(const char *name)
{
    return QStringLiteral(MOXTREL_TEST_DATA "/") + QString::fromLatin1(name);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Accepts a set number of bytes, then fails every write.
class FailDevice : public QIODevice
{
public:
    explicit FailDevice(qint64 failAfter)
        : m_left(failAfter)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        if (len > m_left) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_left -= len;
        return len;
    }

private:
    qint64 m_left;
};

// An appointment as one text, "name|note|time", so that lists compare readably.
AppointmentStore storeOf(const QStringList &rows)
{
    AppointmentStore store;
    for (const QString &row : rows) {
        const QStringList v = row.split(QLatin1Char('|'));
        store.append(v[0], v[1], v[2]);
    }
    return store;
}

QStringList rowsOf(const AppointmentStore &store)
{
    QStringList rows;
    for (qsizetype i = 1; i <= store.count(); ++i)
        rows << store.value(AppointmentStore::ClientName, i) + QLatin1Char('|') +
                    store.value(AppointmentStore::Note, i) + QLatin1Char('|') +
                    store.value(AppointmentStore::ApptTime, i);
    return rows;
}

} // namespace

class ScheduleFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesWorkedExampleByteForByte();
    void writesEmptyStoreAsTwoLines();
    void readsFiles_data();
    void readsFiles();
    void rejectsBadFiles_data();
    void rejectsBadFiles();
    void roundTrips_data();
    void roundTrips();
    void failingDeviceReportsError();
    void failedSaveLeavesOldFileIntact();
    void saveToImpossiblePathNamesFile_data();
    void saveToImpossiblePathNamesFile();
};

void ScheduleFileTest::writesWorkedExampleByteForByte()
{
    const AppointmentStore store =
        storeOf({"New Client||07/15/2003 09:30", "Jones, Mary|Paid|07/15/2003 14:00"});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QCOMPARE(ScheduleFile::Write(buffer, QStringLiteral("My Schedule"), store), QString());
    QCOMPARE(buffer.data(), readBytes(dataFile("worked_example.mxt")));
}

void ScheduleFileTest::writesEmptyStoreAsTwoLines()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(ScheduleFile::Write(buffer, QString(), AppointmentStore()), QString());
    QCOMPARE(buffer.data(), QByteArray("\"\"\r\n 0 \r\n"));
    buffer.seek(0);
    Schedule back;
    back.name = QStringLiteral("not yet read");
    QCOMPARE(ScheduleFile::Read(buffer, back), QString());
    QCOMPARE(back.name, QString());
    QCOMPARE(back.appointments.count(), 0);
}

void ScheduleFileTest::readsFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("appts");

    QTest::newRow("worked example")
        << dataFile("worked_example.mxt") << "My Schedule"
        << QStringList{"New Client||07/15/2003 09:30", "Jones, Mary|Paid|07/15/2003 14:00"};
    // Windows-1252, LF line ends, a count without spaces, a quote that was
    // never doubled (the value stops there), spaces before a quote, and a
    // line without quotes.
    QTest::newRow("older 8-bit file")
        << dataFile("older_cp1252.mxt") << "Café Clients"
        << QStringList{"Renée|Paid € 40|7/5/2003 9:30", "5|after the ruler|07/05/2003 10:00",
                       "Spaces first|unquoted note|07/06/2003 11:15"};
    // Doubled quotes, words after the closing quote, a missing closing quote,
    // and a last line without a line end.
    QTest::newRow("unusual lines")
        << dataFile("unusual_lines.mxt") << "Odd \"lines\""
        << QStringList{"no closing quote|Paid|07/01/2003 09:00", "\"||07/01/2003 09:15",
                       "last|note|07/01/2003 09:30"};
    QTest::newRow("appointments after the count are ignored")
        << dataFile("extra_appointment.mxt") << "Two of three"
        << QStringList{"A||01/02/2004 09:00", "B||01/02/2004 10:00"};
}

void ScheduleFileTest::readsFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QStringList, appts);
    Schedule schedule;
    QCOMPARE(ScheduleFile::Read(file, schedule), QString());
    QCOMPARE(schedule.name, name);
    QCOMPARE(rowsOf(schedule.appointments), appts);
}

void ScheduleFileTest::rejectsBadFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");

    const QString missing = dataFile("no_such_file.mxt");
    QTest::newRow("missing file") << missing
                                  << "Cannot open \"" + missing + "\": No such file or directory.";
    QTest::newRow("folder, not a file")
        << QStringLiteral(MOXTREL_TEST_DATA)
        << "Cannot open \"" MOXTREL_TEST_DATA "\": file to open is a directory.";
    QTest::newRow("empty file") << dataFile("empty.mxt")
                                << "Cannot open \"" + dataFile("empty.mxt") +
                                       "\": the file is empty.";
    QTest::newRow("no count line")
        << dataFile("no_count.mxt")
        << "Cannot open \"" + dataFile("no_count.mxt") +
               "\": line 2: the file ends before the number of appointments.";
    QTest::newRow("count is not a number")
        << dataFile("count_not_a_number.mxt")
        << "Cannot open \"" + dataFile("count_not_a_number.mxt") +
               "\": line 2: the number of appointments is not a number.";
    QTest::newRow("file ends early") << dataFile("truncated.mxt")
                                     << "Cannot open \"" + dataFile("truncated.mxt") +
                                            "\": line 8: the file ends after 1 of 2 appointments.";
}

void ScheduleFileTest::rejectsBadFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    Schedule schedule;
    schedule.name = QStringLiteral("Kept");
    schedule.appointments.append(QStringLiteral("Kept"), QString(),
                                 QStringLiteral("01/01/2001 06:00"));
    QCOMPARE(ScheduleFile::Read(file, schedule), error);
    // A failed read leaves the schedule it was given untouched.
    QCOMPARE(schedule.name, QStringLiteral("Kept"));
    QCOMPARE(schedule.appointments.count(), 1);
}

void ScheduleFileTest::roundTrips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("appts");

    QTest::newRow("comma in a value")
        << "Plans, 2003" << QStringList{"Jones, Mary|a, b|07/15/2003 14:00"};
    QTest::newRow("double quotes in values")
        << "The \"Big\" Book"
        << QStringList{"5\" ruler|\"quoted\"|01/01/2001 06:00", "\"|\"\"|01/01/2001 06:15",
                       "after the quotes||01/01/2001 06:30"};
    QTest::newRow("empty values") << "" << QStringList{"||", "||"};
    QTest::newRow("non-ASCII text")
        << "Zoë's Kalender" << QStringList{"Łukasz Żółw|€ 40 • 名前 😀|03/04/2005 10:00"};
    QTest::newRow("non-standard time text kept as written")
        << "Odd times" << QStringList{"Ann||7/5/2003 9:30", "Bob||soon"};
    QTest::newRow("spaces kept") << "  padded  " << QStringList{"  Ann | |01/01/2001 06:00"};
}

void ScheduleFileTest::roundTrips()
{
    QFETCH(QString, name);
    QFETCH(QStringList, appts);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round trip.mxt"));
    QCOMPARE(ScheduleFile::Write(path, name, storeOf(appts)), QString());
    Schedule back;
    QCOMPARE(ScheduleFile::Read(path, back), QString());
    QCOMPARE(back.name, name);
    QCOMPARE(rowsOf(back.appointments), appts);
}

void ScheduleFileTest::failingDeviceReportsError()
{
    const AppointmentStore store = storeOf({"Ann||01/01/2001 06:00"});
    FailDevice device(10);
    QCOMPARE(ScheduleFile::Write(device, QStringLiteral("My Schedule"), store),
             QStringLiteral("No space left on device"));
}

void ScheduleFileTest::failedSaveLeavesOldFileIntact()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.mxt"));
    const QByteArray old = readBytes(dataFile("worked_example.mxt"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    AppointmentStore big;
    for (int i = 0; i < 2000; ++i)
        big.append(QStringLiteral("Client %1").arg(i), QStringLiteral("A long note"),
                   QStringLiteral("01/01/2001 06:00"));

    // A file-size limit makes the write fail part way, whoever runs the test.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString error = ScheduleFile::Write(path, QStringLiteral("Big"), big);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(error, "Cannot save \"" + path + "\": File too large.");
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.mxt")});
}

void ScheduleFileTest::saveToImpossiblePathNamesFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder does not exist") << "/nonexistent-folder/a.mxt"
                                           << "No such file or directory";
    QTest::newRow("path is a folder") << QStringLiteral(MOXTREL_TEST_DATA) << "directory";
}

void ScheduleFileTest::saveToImpossiblePathNamesFile()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const QString error = ScheduleFile::Write(path, QStringLiteral("x"), AppointmentStore());
    QVERIFY2(error.startsWith("Cannot save \"" + path + "\": "), qPrintable(error));
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
    QVERIFY(QFileInfo(MOXTREL_TEST_DATA).isDir());
}

MOXTREL_TEST_MAIN(ScheduleFileTest)
#include "tst_schedulefile.moc"
