// Reading and writing .mxt schedule files.
#include "FailDevice.h"
#include "FileSizeLimit.h"
#include "PieceDevice.h"
#include "ReadRegularFile.h"
#include "ScheduleFile.h"
#include "StoreOf.h"
#include "TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Joins the test data folder named by MOXTREL_TEST_DATA with a file name; the name is read as
// Latin-1, so plain ASCII names come through unchanged.
QString dataFile(const char *name)
{
    return QStringLiteral(MOXTREL_TEST_DATA "/") + QString::fromLatin1(name);
}

// Runs as an ordinary user while it lives, so that folder and file modes
// apply to the test even when it runs as root.
class Unprivileged
{
public:
    // m_ok reads m_wasRoot, which works because members are initialised in declaration order; a
    // process that was not root never calls seteuid and counts as ok, so ok() is false only for
    // root that could not switch.
    Unprivileged()
        : m_wasRoot(::geteuid() == 0)
        , m_ok(!m_wasRoot || ::seteuid(65534) == 0)
    {}
    // Goes back to root only when it really left root; if that return fails, the whole run stops
    // instead of going on with the wrong rights.
    ~Unprivileged()
    {
        if (m_wasRoot && m_ok && ::seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    // Callers check this before relying on file or folder modes, and skip the test when it is
    // false.
    bool ok() const { return m_ok; }

private:
    // True when the effective user id was 0 at construction.
    bool m_wasRoot;
    // True when no switch was needed or the switch worked; the destructor switches back only when
    // this and m_wasRoot are both true.
    bool m_ok;
};

// Puts every stamp field into one list of a single type, so that one QCOMPARE checks the whole
// stamp and shows all of its values when they differ.
QList<qint64> fieldsOf(const FileStamp &s)
{
    return {s.exists, s.size, s.modifiedNs, qint64(s.device), qint64(s.inode), qint64(s.hash)};
}

// Each appointment is three quoted lines of more than 30 bytes together, so 2000 of them are far
// beyond the 4096-byte file-size limit that some tests set.
AppointmentStore bigStore()
{
    AppointmentStore big;
    for (int i = 0; i < 2000; ++i)
        big.append(QStringLiteral("Client %1").arg(i), QStringLiteral("A long note"),
                   QStringLiteral("01/01/2001 06:00"));
    return big;
}

} // namespace

// Covers ScheduleFile reading and writing through buffers, real files, special files and failing
// devices, and FileStamp's check for changes on disk.
class ScheduleFileTest : public QObject
{
    Q_OBJECT

    TestHome m_home; // files are written in folders of the test's own

private Q_SLOTS:
    void initTestCase();
    void writesWorkedExampleByteForByte();
    void writesEmptyStoreAsTwoLines();
    void writesEachValueAsOlderProgramsReadIt_data();
    void writesEachValueAsOlderProgramsReadIt();
    void windows1252FileSavesBackAsItWas();
    void readsFiles_data();
    void readsFiles();
    void readsTheSameInPiecesOfAnySize_data();
    void readsTheSameInPiecesOfAnySize();
    void rejectsBadFiles_data();
    void rejectsBadFiles();
    void refusesFileThatShrinksWhileRead();
    void memoryFollowsTheFileNotItsCount();
    void roundTrips_data();
    void roundTrips();
    void changedOnDisk_data();
    void changedOnDisk();
    void failingDeviceReportsError();
    void failedSaveLeavesOldFileIntact();
    void saveToImpossiblePathNamesFile_data();
    void saveToImpossiblePathNamesFile();
    void savesInPlaceWhereFolderTakesNoTemporaryFile_data();
    void savesInPlaceWhereFolderTakesNoTemporaryFile();
    void readsOnSeveralThreadsAtOnce();

private:
    // Holds the FIFO and the symbolic link made in initTestCase, which rows of readsFiles and
    // rejectsBadFiles name.
    QTemporaryDir m_dir;
};

// Qt Test runs this before any data function, so the FIFO and the link exist by the time
// readsFiles_data and rejectsBadFiles_data build paths to them.
void ScheduleFileTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // mkfifo returns 0 on success; mode 0600 lets only the owner read and write.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("fifo.mxt"))).constData(), 0600),
        0);
    // The link points at the worked example, so a read through it must give the same schedule as
    // the file itself.
    QVERIFY(
        QFile::link(dataFile("worked_example.mxt"), m_dir.filePath(QStringLiteral("link.mxt"))));
}

// An empty QString from write or read means success, and every check of a result in this file
// relies on that.
void ScheduleFileTest::writesWorkedExampleByteForByte()
{
    // storeOf rows read as time|name|note, the same form that rowsOf gives back.
    const AppointmentStore store =
        storeOf({"07/15/2003 09:30|New Client|", "07/15/2003 14:00|Jones, Mary|Paid"});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QCOMPARE(ScheduleFile::write(buffer, QStringLiteral("My Schedule"), store), QString());
    QCOMPARE(buffer.data(), fileBytes(dataFile("worked_example.mxt")));
}

// An empty name and no appointments still give a quoted name line and a count line; a file of zero
// bytes, by contrast, is refused as empty.
void ScheduleFileTest::writesEmptyStoreAsTwoLines()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(ScheduleFile::write(buffer, QString(), AppointmentStore()), QString());
    QCOMPARE(buffer.data(), QByteArray("\"\"\r\n 0 \r\n"));
    // The write left the position at the end of the buffer, so it must go back to the start before
    // the read.
    buffer.seek(0);
    Schedule back;
    // Preset so the check below shows that the read overwrites the name with the empty one that
    // was written.
    back.name = QStringLiteral("not yet read");
    QCOMPARE(ScheduleFile::read(buffer, back), QString());
    QCOMPARE(back.name, QString());
    QCOMPARE(back.appointments.count(), 0);
}

// Each row pairs a value with the exact bytes it must be written as, between its quotes.
void ScheduleFileTest::writesEachValueAsOlderProgramsReadIt_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    // A double quote inside a value is written twice, so the reader does not take it as the
    // closing quote.
    QTest::newRow("ASCII as it is") << "Ann \"Smith\"" << QByteArray("Ann \"\"Smith\"\"");
    QTest::newRow("umlaut in Windows-1252") << "Müller" << QByteArray("M\xFCller");
    QTest::newRow("euro sign in Windows-1252") << "€ 40" << QByteArray("\x80 40");
    // In Windows-1252 these would be C3 A9, which reads back as UTF-8 "é".
    QTest::newRow("what would read as UTF-8 stays UTF-8") << "Ã©" << QByteArray("\xC3\x83\xC2\xA9");
    QTest::newRow("CJK in UTF-8") << "名前" << QByteArray("\xE5\x90\x8D\xE5\x89\x8D");
    QTest::newRow("emoji in UTF-8") << "😀" << QByteArray("\xF0\x9F\x98\x80");
    // One character with no Windows-1252 byte makes the whole value UTF-8, even the character that
    // Windows-1252 could hold.
    QTest::newRow("one character without a byte: all UTF-8")
        << "Zoë 名" << QByteArray("Zo\xC3\xAB \xE5\x90\x8D");
}

// Older programs read each value in Windows-1252; the reader here takes a
// value that is valid UTF-8 as UTF-8, else as Windows-1252.
void ScheduleFileTest::writesEachValueAsOlderProgramsReadIt()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    AppointmentStore store;
    // The same value goes in as both name and note, so one row checks the encoding of the schedule
    // name, the appointment name and the note.
    store.append(value, value, QStringLiteral("07/15/2003 09:30"));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QCOMPARE(ScheduleFile::write(buffer, value, store), QString());
    // The expected file is the schedule name, the count line, then the appointment's name, note
    // and time, each line ended by CR LF.
    const QByteArray quoted = '"' + bytes + "\"\r\n";
    QCOMPARE(buffer.data(), quoted + " 1 \r\n" + quoted + quoted + "\"07/15/2003 09:30\"\r\n");
    buffer.seek(0);
    Schedule back;
    QCOMPARE(ScheduleFile::read(buffer, back), QString());
    QCOMPARE(back.name, value);
    QCOMPARE(rowsOf(back.appointments), QStringList{"07/15/2003 09:30|" + value + '|' + value});
}

void ScheduleFileTest::windows1252FileSavesBackAsItWas()
{
    // As this program writes a schedule of Windows-1252 values.
    const QByteArray file(
        "\"Caf\xE9 Clients\"\r\n 2 \r\n\"Ren\xE9"
        "e \xAB"
        "5\"\"\xBB\"\r\n\"Paid \x80 40\"\r\n"
        "\"07/05/2003 09:30\"\r\n\"Jos\xE9\"\r\n\"\"\r\n\"07/06/2003 11:15\"\r\n");
    QBuffer in;
    in.setData(file);
    in.open(QIODevice::ReadOnly);
    Schedule schedule;
    QCOMPARE(ScheduleFile::read(in, schedule), QString());
    QCOMPARE(schedule.name, QStringLiteral("Café Clients"));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QCOMPARE(ScheduleFile::write(out, schedule.name, schedule.appointments), QString());
    // Reading and writing again must give the same bytes, so a value read as Windows-1252 is
    // written as Windows-1252 once more.
    QCOMPARE(out.data(), file);

    // A file of an older program keeps each value's bytes; only the line
    // ends and the count line take this program's form.
    QCOMPARE(ScheduleFile::read(dataFile("older_cp1252.mxt"), schedule), QString());
    out.setData(QByteArray());
    out.open(QIODevice::WriteOnly);
    QCOMPARE(ScheduleFile::write(out, schedule.name, schedule.appointments), QString());
    const QByteArray older = fileBytes(dataFile("older_cp1252.mxt"));
    // The older file ends its lines with LF alone, so each value is looked for there followed by
    // LF, and in the new output followed by CR LF.
    for (const QByteArray value : {"\"Caf\xE9 Clients\"",
                                   "\"Ren\xE9"
                                   "e\"",
                                   "\"Paid \x80 40\""}) {
        QVERIFY(older.contains(value + '\n'));
        QVERIFY(out.data().contains(value + "\r\n"));
    }
}

void ScheduleFileTest::readsFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("appts");

    QTest::newRow("worked example")
        << dataFile("worked_example.mxt") << "My Schedule"
        << QStringList{"07/15/2003 09:30|New Client|", "07/15/2003 14:00|Jones, Mary|Paid"};
    // Windows-1252, LF line ends, a count without spaces, a quote that was
    // never doubled (the value stops there), spaces before a quote, and a
    // line without quotes.
    QTest::newRow("older 8-bit file")
        << dataFile("older_cp1252.mxt") << "Café Clients"
        << QStringList{"7/5/2003 9:30|Renée|Paid € 40", "07/05/2003 10:00|5|after the ruler",
                       "07/06/2003 11:15|Spaces first|unquoted note"};
    // Doubled quotes, words after the closing quote, a missing closing quote,
    // and a last line without a line end.
    QTest::newRow("unusual lines")
        << dataFile("unusual_lines.mxt") << "Odd \"lines\""
        << QStringList{"07/01/2003 09:00|no closing quote|Paid", "07/01/2003 09:15|\"|",
                       "07/01/2003 09:30|last|note"};
    // Reads through the link made in initTestCase; the result must be the worked example's
    // schedule.
    QTest::newRow("symbolic link to a file")
        << m_dir.filePath(QStringLiteral("link.mxt")) << "My Schedule"
        << QStringList{"07/15/2003 09:30|New Client|", "07/15/2003 14:00|Jones, Mary|Paid"};
    // The count line decides how many appointments are read; the later ones are left out and cause
    // no error.
    QTest::newRow("appointments after the count are ignored")
        << dataFile("extra_appointment.mxt") << "Two of three"
        << QStringList{"01/02/2004 09:00|A|", "01/02/2004 10:00|B|"};
    // CR alone, LF alone and CR LF, and empty lines between them.
    QTest::newRow("every kind of line end")
        << dataFile("mixed_line_ends.mxt") << "Line ends"
        << QStringList{"07/15/2003 09:30|CR only|", "07/15/2003 10:00|LF only|note",
                       "07/15/2003 11:00|CR LF|"};
    // The byte-order mark at the very start is not part of the name.
    QTest::newRow("byte-order mark skipped")
        << dataFile("utf8_bom.mxt") << "Café Clients" << QStringList{"07/15/2003 09:30|Zoë|"};
    // First bytes that only begin like a byte-order mark stay part of the name and are read as
    // 8-bit text.
    QTest::newRow("8-bit name that starts like a byte-order mark")
        << dataFile("bom_lookalike.mxt") << "ï» Notes" << QStringList{};
    // Each value's encoding is chosen on its own, so UTF-8 and Windows-1252 values can sit in the
    // same file.
    QTest::newRow("each value in its own encoding")
        << dataFile("mixed_encodings.mxt") << "Café Clients"
        << QStringList{"07/15/2003 09:30|Renée|Paid € 40",
                       "07/15/2003 10:00|Zoë|Paid € 40, “thanks”"};
}

void ScheduleFileTest::readsFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QStringList, appts);
    Schedule schedule;
    QCOMPARE(ScheduleFile::read(file, schedule), QString());
    QCOMPARE(schedule.name, name);
    QCOMPARE(rowsOf(schedule.appointments), appts);
}

void ScheduleFileTest::readsTheSameInPiecesOfAnySize_data()
{
    QTest::addColumn<QString>("file");
    // One row for each .mxt file in the data folder, including those that fail to read, so their
    // errors must also agree across piece sizes.
    for (const QString &name : QDir(MOXTREL_TEST_DATA).entryList({"*.mxt"}, QDir::Files))
        QTest::newRow(qPrintable(name)) << dataFile(qPrintable(name));
}

void ScheduleFileTest::readsTheSameInPiecesOfAnySize()
{
    // A line, a quote pair, a CR LF or the byte-order mark may be cut
    // anywhere between two pieces.
    QFETCH(QString, file);
    const QByteArray bytes = fileBytes(file);
    Schedule whole;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The read of the whole buffer is the reference; for a bad file its error is not empty, and
    // every piece size must report the same error.
    const QString wholeError = ScheduleFile::read(buffer, whole);
    // A piece size of 1 puts a cut between every two bytes; the larger sizes put the cuts in other
    // places.
    for (qint64 piece : {1, 2, 3, 7}) {
        PieceDevice device(bytes, piece);
        Schedule pieces;
        QCOMPARE(ScheduleFile::read(device, pieces), wholeError);
        QCOMPARE(pieces.name, whole.name);
        QCOMPARE(rowsOf(pieces.appointments), rowsOf(whole.appointments));
    }
}

void ScheduleFileTest::rejectsBadFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");

    // Every read error takes the form Cannot open "path": reason. with a full stop at the end.
    auto cannotOpen = [](const QString &path, const QString &why) {
        return "Cannot open \"" + path + "\": " + why + ".";
    };
    const QString missing = dataFile("no_such_file.mxt");
    // For a missing file the reason is the system's own text for a missing path.
    QTest::newRow("missing file") << missing << cannotOpen(missing, "No such file or directory");
    // Anything but a regular file is refused before it is opened: it could
    // block or never end.
    const char *notRegular = "it is not a regular file";
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.mxt"));
    QTest::newRow("folder") << MOXTREL_TEST_DATA << cannotOpen(MOXTREL_TEST_DATA, notRegular);
    QTest::newRow("FIFO") << fifo << cannotOpen(fifo, notRegular);
    QTest::newRow("/dev/zero") << "/dev/zero" << cannotOpen("/dev/zero", notRegular);
    QTest::newRow("/dev/urandom") << "/dev/urandom" << cannotOpen("/dev/urandom", notRegular);
    // Files in /proc say they are empty, then have more to read.
    QTest::newRow("file grows while read")
        << "/proc/self/status"
        << cannotOpen("/proc/self/status", "the file changed while it was being read");
    // Reading this file fails, and the reason given is the system's text for EIO.
    QTest::newRow("read fails") << "/proc/self/mem"
                                << cannotOpen("/proc/self/mem", qt_error_string(EIO));

    // A file with no bytes at all is refused instead of being read as an empty schedule.
    QTest::newRow("empty file") << dataFile("empty.mxt")
                                << cannotOpen(dataFile("empty.mxt"), "the file is empty");
    QTest::newRow("no count line")
        << dataFile("no_count.mxt")
        << cannotOpen(dataFile("no_count.mxt"),
                      "line 2: the file ends before the number of appointments");
    QTest::newRow("count is not a number")
        << dataFile("count_not_a_number.mxt")
        << cannotOpen(dataFile("count_not_a_number.mxt"),
                      "line 2: the number of appointments is not a number");
    // The reason gives the line where the file ended and how many of the counted appointments were
    // complete.
    QTest::newRow("file ends early")
        << dataFile("truncated.mxt")
        << cannotOpen(dataFile("truncated.mxt"), "line 8: the file ends after 1 of 2 appointments");
    // The count is beyond the 64-bit range (about 1.8e19), yet the reason repeats it digit for
    // digit, and the reading stops at the end of the file instead of trying to read that many.
    QTest::newRow("huge count over blank lines, named as written")
        << dataFile("huge_count.mxt")
        << cannotOpen(dataFile("huge_count.mxt"),
                      "line 7: the file ends after 1 of 99999999999999999999 appointments");
}

void ScheduleFileTest::rejectsBadFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    Schedule schedule;
    // Preset so that any change made by a failed read would show up in the checks below.
    schedule.name = QStringLiteral("Kept");
    schedule.appointments.append(QStringLiteral("Kept"), QString(),
                                 QStringLiteral("01/01/2001 06:00"));
    FileStamp stamp;
    stamp.size = 42;
    QCOMPARE(ScheduleFile::read(file, schedule, &stamp), error);
    // A failed read leaves the schedule and the stamp it was given untouched.
    QCOMPARE(schedule.name, QStringLiteral("Kept"));
    QCOMPARE(rowsOf(schedule.appointments), QStringList{"01/01/2001 06:00|Kept|"});
    QCOMPARE(stamp.size, qint64(42));
}

void ScheduleFileTest::refusesFileThatShrinksWhileRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shrinks.mxt"));
    // The count of 2147483647 is followed by 4 << 20, that is 4194304, empty lines, so the reader
    // does not stop early and the file is read in more than one piece.
    writeFileBytes(path, "\"Blank\"\r\n 2147483647 \r\n" + QByteArray(4 << 20, '\n'));
    int pieces = 0;
    // On the first piece the file is cut to 100 bytes, fewer than were there when reading began.
    const QString error = readRegularFile(path, [&](QByteArrayView) {
        if (pieces++ == 0)
            QFile::resize(path, 100);
        return true;
    });
    // readRegularFile is called directly here, so the error is the bare reason without the Cannot
    // open prefix that ScheduleFile::read adds.
    QCOMPARE(error, QStringLiteral("the file changed while it was being read"));
}

void ScheduleFileTest::memoryFollowsTheFileNotItsCount()
{
    // With room for a few megabytes more than now, a file of a few bytes that
    // claims two billion appointments must still be read to its end.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("claims.mxt"));
    writeFileBytes(path, "\"Claims\"\r\n 2147483647 \r\n\"A\"\r\n\"\"\r\n\"01/01/2001 06:00\"\r\n");
    struct rlimit saved;
    // Saved so that the address-space limit can be put back after the read.
    getrlimit(RLIMIT_AS, &saved);
    QFile status(QStringLiteral("/proc/self/status"));
    QVERIFY(status.open(QIODevice::ReadOnly));
    const QByteArray vm = status.readAll();
    // /proc/self/status gives the process's VmSize in kB on a line that starts with this label.
    const qsizetype at = vm.indexOf("VmSize:");
    QVERIFY(at >= 0);
    // at + 7 skips the seven characters of "VmSize:"; for "VmSize:   123456 kB" the first word is
    // 123456, and times 1024 that is 126418944 bytes.
    const rlim_t now = rlim_t(vm.mid(at + 7, 20).trimmed().split(' ').first().toLongLong()) * 1024;
    struct rlimit tight = saved;
    // Allows only 64 MiB more than is in use now, far less than 2147483647 appointments would need
    // if room were kept for the count.
    tight.rlim_cur = now + (64 << 20);
    setrlimit(RLIMIT_AS, &tight);
    Schedule schedule;
    const QString error = ScheduleFile::read(path, schedule);
    // The limit is put back before any QCOMPARE, because a failed check returns at once and would
    // leave the limit in place for the tests that follow.
    setrlimit(RLIMIT_AS, &saved);
    QCOMPARE(error, "Cannot open \"" + path +
                        "\": line 6: the file ends after 1 of 2147483647 appointments.");
}

// The first two columns are what is written; the last two are what must be read back.
void ScheduleFileTest::roundTrips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("appts");
    QTest::addColumn<QString>("nameBack");
    QTest::addColumn<QStringList>("apptsBack");

    // A row made with this helper must read back exactly as it was written.
    auto same = [](const char *row, const QString &name, const QStringList &appts) {
        QTest::newRow(row) << name << appts << name << appts;
    };
    same("comma in a value", "Plans, 2003", {"07/15/2003 14:00|Jones, Mary|a, b"});
    same("double quotes in values", "The \"Big\" Book",
         {"01/01/2001 06:00|5\" ruler|\"quoted\"", "01/01/2001 06:15|\"|\"\"",
          "01/01/2001 06:30|after the quotes|"});
    // Two appointments whose name, note and time are all empty both come back, so duplicates and
    // empty values survive.
    same("empty values", "", {"||", "||"});
    same("non-ASCII text", "Zoë's Kalender", {"03/04/2005 10:00|Łukasz Żółw|€ 40 • 名前 😀"});
    same("non-standard time text kept as written", "Odd times",
         {"7/5/2003 9:30|Ann|", "soon|Bob|"});
    same("spaces kept", "  padded  ", {"01/01/2001 06:00|  Ann | "});
    same("tab, NUL and a byte-order mark kept", QStringLiteral("\tTabbed\t"),
         {QChar(0xfeff) + QStringLiteral("|a\tb|nul ") + QChar(0) + QStringLiteral(" here")});
    // Only a file's first bytes can be a byte-order mark: one that starts a
    // value is text, also where the rest of the value would fit Windows-1252.
    same("byte-order mark before 8-bit text kept", QChar(0xfeff) + QStringLiteral("Café"),
         {QStringLiteral("07/15/2003 09:30|") + QChar(0xfeff) + QStringLiteral("Zoë|") +
          QChar(0xfeff) + QStringLiteral("é")});
    // The last defence: a line break would end the value early and shift
    // every later line, so each CR and LF is written as a space.
    QTest::newRow("line breaks become spaces")
        << "Two\nlines" << QStringList{"07/15/2003 09:30\n|Ann\r\nLee|a\rb"} << "Two lines"
        << QStringList{"07/15/2003 09:30 |Ann  Lee|a b"};
}

void ScheduleFileTest::roundTrips()
{
    QFETCH(QString, name);
    QFETCH(QStringList, appts);
    QFETCH(QString, nameBack);
    QFETCH(QStringList, apptsBack);
    // A new folder for each row, so the row starts without the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round trip.mxt"));
    FileStamp written;
    // Passing a stamp pointer has write fill in the stamp for the file it wrote.
    QCOMPARE(ScheduleFile::write(path, name, storeOf(appts), &written), QString());
    Schedule back;
    FileStamp read;
    QCOMPARE(ScheduleFile::read(path, back, &read), QString());
    QCOMPARE(back.name, nameBack);
    QCOMPARE(rowsOf(back.appointments), apptsBack);
    // The stamps come from the same pass as the bytes, and agree with a fresh look.
    QCOMPARE(fieldsOf(written), fieldsOf(FileStamp::of(path)));
    // For a file nobody touched in between, the stamp from the read equals the stamp from the
    // write in every field.
    QCOMPARE(fieldsOf(read), fieldsOf(written));
    // Writing what was read gives the same bytes again.
    const QByteArray first = fileBytes(path);
    QCOMPARE(ScheduleFile::write(path, back.name, back.appointments), QString());
    QCOMPARE(fileBytes(path), first);
}

void ScheduleFileTest::changedOnDisk_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changed");
    // Only content counts: a copy with the same bytes is unchanged, while other bytes with the
    // same size and time count as changed.
    QTest::newRow("untouched") << "" << false;
    QTest::newRow("other size") << "append" << true;
    QTest::newRow("same size and time, other bytes") << "same size" << true;
    QTest::newRow("replaced by a copy") << "copy" << false;
    // A file that is gone is not reported as changed.
    QTest::newRow("deleted") << "delete" << false;
    QTest::newRow("replaced by a FIFO") << "fifo" << true;
}

void ScheduleFileTest::changedOnDisk()
{
    QFETCH(QString, change);
    QFETCH(bool, changed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.mxt"));
    const QByteArray bytes = fileBytes(dataFile("worked_example.mxt"));
    writeFileBytes(path, bytes);
    Schedule schedule;
    FileStamp stamp;
    QCOMPARE(ScheduleFile::read(path, schedule, &stamp), QString());
    const QByteArray name = QFile::encodeName(path);
    if (change == "append") {
        // Two more bytes give the file a new size.
        writeFileBytes(path, bytes + "\r\n");
    } else if (change == "same size") {
        QByteArray other = bytes;
        // Mary and Anne have the same length, so the size stays the same.
        other.replace("Mary", "Anne");
        writeFileBytes(path, other);
        // UTIME_OMIT leaves the access time alone; the modification time is set back to the
        // stamped one, for example 1500000000123456789 ns is 1500000000 s and 123456789 ns.
        const struct timespec times[2] = {
            {0, UTIME_OMIT}, {stamp.modifiedNs / 1000000000, long(stamp.modifiedNs % 1000000000)}};
        QCOMPARE(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    } else if (change == "copy") {
        writeFileBytes(path + ".new", bytes);
        // rename puts the copy in the file's place in one step, so the path now names another file
        // with equal bytes.
        QCOMPARE(::rename(QFile::encodeName(path + ".new").constData(), name.constData()), 0);
    } else if (change == "delete") {
        QVERIFY(QFile::remove(path));
    } else if (change == "fifo") {
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    }
    QCOMPARE(stamp.changedOnDisk(path), changed);
}

void ScheduleFileTest::failingDeviceReportsError()
{
    const AppointmentStore store = storeOf({"01/01/2001 06:00|Ann|"});
    FailDevice device(10);
    // A write to a device reports the bare reason; only writes to a path add the Cannot save
    // prefix.
    QCOMPARE(ScheduleFile::write(device, QStringLiteral("My Schedule"), store),
             QStringLiteral("No space left on device"));
}

void ScheduleFileTest::failedSaveLeavesOldFileIntact()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.mxt"));
    const QByteArray old = fileBytes(dataFile("worked_example.mxt"));
    writeFileBytes(path, old);
    QString error;
    {
        // A file-size limit makes the write fail part way, whoever runs the test.
        FileSizeLimit limit(4096);
        // bigStore far exceeds 4096 bytes, so this write cannot finish while the limit is in
        // force.
        error = ScheduleFile::write(path, QStringLiteral("Big"), bigStore());
    }
    // The reason is the system's text for EFBIG.
    QCOMPARE(error, "Cannot save \"" + path + "\": " + qt_error_string(EFBIG) + ".");
    QCOMPARE(fileBytes(path), old);
    // keep.mxt is the only file in the folder, so no temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.mxt")});
}

void ScheduleFileTest::saveToImpossiblePathNamesFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder does not exist") << "/nonexistent-folder/a.mxt"
                                           << "No such file or directory";
    // The check below matches this reason case-insensitively anywhere in the error.
    QTest::newRow("path is a folder") << QStringLiteral(MOXTREL_TEST_DATA) << "directory";
}

void ScheduleFileTest::saveToImpossiblePathNamesFile()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const QString error = ScheduleFile::write(path, QStringLiteral("x"), AppointmentStore());
    QVERIFY2(error.startsWith("Cannot save \"" + path + "\": "), qPrintable(error));
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
    // The folder that was the target of the failed save is still there as a folder.
    QVERIFY(QFileInfo(MOXTREL_TEST_DATA).isDir());
}

void ScheduleFileTest::savesInPlaceWhereFolderTakesNoTemporaryFile_data()
{
    // In every row the folder itself will not take a new file; the file's mode and the size limit
    // decide whether a save in place works.
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<int>("fileMode"); // 0: no file yet
    QTest::addColumn<bool>("roomForBigFile");
    QTest::addColumn<QString>("reason"); // empty: saved

    QTest::newRow("writable file in a read-only folder") << false << 0666 << true << "";
    QTest::newRow("new file in a read-only folder")
        << false << 0 << true << "the folder is not writable";
    QTest::newRow("read-only file in a read-only folder")
        << false << 0444 << true << "the file is read-only";
    QTest::newRow("no room for the new text, old file kept")
        << false << 0666 << false << qt_error_string(EFBIG);
}

void ScheduleFileTest::savesInPlaceWhereFolderTakesNoTemporaryFile()
{
    QFETCH(bool, folderWritable);
    QFETCH(int, fileMode);
    QFETCH(bool, roomForBigFile);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/s.mxt");
    const QByteArray old = fileBytes(dataFile("worked_example.mxt"));
    if (fileMode) {
        writeFileBytes(path, old);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(fileMode)), 0);
    }
    // Others get search rights on the outer folder, so that the user without root can reach the
    // inner one.
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // 0555 lets everyone list and enter the folder but not create files in it.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), folderWritable ? 0777 : 0555), 0);
    // Where the copy of a file written in place is kept meanwhile.
    const QString state = dir.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkdir(state));
    // 0777 lets the user without root write there.
    QCOMPARE(::chmod(QFile::encodeName(state).constData(), 0777), 0);
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    // XDG_STATE_HOME points into this test's folder, so the check at the end sees anything the
    // save leaves there.
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    // The guard puts the old value back on every way out, including QSKIP and a failed check.
    const auto restoreState = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });

    const AppointmentStore store = bigStore();
    QString error;
    FileStamp stamp;
    {
        // Root is given up only for this scope, so the checks after it run with the test's own
        // rights.
        Unprivileged user;
        if (!user.ok())
            QSKIP("Running as root and cannot act as another user: folder modes do not apply.");
        // The limit lasts only as long as this scope and ends with it.
        std::optional<FileSizeLimit> limit;
        if (!roomForBigFile)
            limit.emplace(4096);
        error = ScheduleFile::write(path, QStringLiteral("Big"), store, &stamp);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);

    if (reason.isEmpty()) {
        QCOMPARE(error, QString());
        Schedule back;
        QCOMPARE(ScheduleFile::read(path, back), QString());
        QCOMPARE(back.appointments.count(), store.count());
        // The stamp filled in by write agrees with a new look at the saved file.
        QCOMPARE(fieldsOf(stamp), fieldsOf(FileStamp::of(path)));
    } else {
        QCOMPARE(error, "Cannot save \"" + path + "\": " + reason + ".");
        // A failed save keeps the old bytes; where no file existed, the expected result is empty
        // bytes.
        QCOMPARE(fileBytes(path), fileMode ? old : QByteArray());
    }
    // Nothing but s.mxt is left in the folder, and where no file existed at the start, nothing at
    // all.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             fileMode ? QStringList{QStringLiteral("s.mxt")} : QStringList());
    // The moxtrel folder under the state folder holds no file afterwards, whether the save worked
    // or not.
    QCOMPARE(QDir(state + QStringLiteral("/moxtrel")).entryList(QDir::Files), QStringList());
}

void ScheduleFileTest::readsOnSeveralThreadsAtOnce()
{
    // Reads share no state, so several threads may read at once.
    const QStringList files = {dataFile("mixed_encodings.mxt"), dataFile("older_cp1252.mxt"),
                               dataFile("month_report.mxt"), dataFile("utf8_bom.mxt")};
    // Each expected entry is the schedule name followed by its rows, taken once on this thread.
    QList<QStringList> expected;
    for (const QString &file : files) {
        Schedule s;
        QCOMPARE(ScheduleFile::read(file, s), QString());
        expected << (QStringList{s.name} + rowsOf(s.appointments));
    }
    // Atomic so that counts from four threads are never lost.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                Schedule s;
                // (t + round) % 4 gives each thread another file in each round; in round 0, thread
                // t reads file t.
                const int f = (t + round) % int(files.size());
                // Errors and differences are counted, not checked, because QCOMPARE belongs on the
                // test's own thread.
                if (!ScheduleFile::read(files[f], s).isEmpty() ||
                    QStringList{s.name} + rowsOf(s.appointments) != expected[f])
                    ++mismatches;
            }
        });
    }
    // Every thread must finish before the count is read.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(mismatches.load(), 0);
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(ScheduleFileTest)
#include "tst_schedulefile.moc"
