// The one way the program writes files: a failed write keeps the old file,
// and a save in place that is killed part way loses nothing.
#include "FileSizeLimit.h"
#include "LeftoverCopies.h"
#include "RecordingMessageBoxes.h"
#include "RecoveryCopy.h"
#include "SafeSave.h"
#include "ScheduleFile.h"
#include "TestDesktop.h"
#include "TestMain.h"

#include <QLocale>
#include <QProcess>

#include <cerrno>

#include <sys/stat.h>

namespace {

// Changes a path's mode with chmod and fails the current test if the call does not return 0.
void chmodOrFail(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

// Each test runs once per row of its _data slot.
class SafeSaveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void killedSaveInPlaceLosesNothing_data();
    void killedSaveInPlaceLosesNothing();
};

// Each row pairs the new file's size with the most bytes a file may grow to.
void SafeSaveTest::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("newSize");
    QTest::addColumn<int>("room"); // bytes the file system takes
    // Under 16 KiB Qt's buffered file writes nothing before it commits.
    QTest::newRow("small file, no byte fits") << 1000 << 0;
    QTest::newRow("small file cut short") << 1000 << 512;
    QTest::newRow("file under 16 KiB cut short") << 10000 << 4096;
    QTest::newRow("file over 16 KiB cut before 16 KiB") << 100000 << 8192;
    // 20000 is past 16384, so part of the new text reaches the disk before the limit stops it.
    QTest::newRow("file over 16 KiB cut after 16 KiB") << 100000 << 20000;
}

void SafeSaveTest::failedWriteKeepsOldFile()
{
    QFETCH(int, newSize);
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.txt"));
    const QByteArray old("the old text\n");
    writeFileBytes(path, old);
    QString error;
    {
        // Limits file size for this scope only: a write past room bytes fails with EFBIG, while
        // the test's own reads and writes after the block have no limit.
        const FileSizeLimit limit{rlim_t(room)};
        error = SafeSave::write(path, QByteArray(newSize, 'n'));
    }
    // The error returned is the system's text for EFBIG.
    QCOMPARE(error, qt_error_string(EFBIG));
    QCOMPARE(fileBytes(path), old);
    // No temporary or hidden file is left beside the kept one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("keep.txt")});
}

void SafeSaveTest::killedSaveInPlaceLosesNothing_data()
{
    QTest::addColumn<QString>("step");    // where the save is killed
    QTest::addColumn<QString>("outcome"); // old, new or cut
    QTest::addColumn<bool>("putBack");    // the answer to the offer of the copy

    QTest::newRow("while the copy is written") << "temporary file synced"
                                               << "old" << true;
    QTest::newRow("copy kept, file not yet touched") << "recovery copy kept"
                                                     << "old" << true;
    QTest::newRow("half written, copy put back") << "part written in place"
                                                 << "cut" << true;
    QTest::newRow("half written, copy deleted") << "part written in place"
                                                << "cut" << false;
    QTest::newRow("written, copy not yet removed") << "written in place"
                                                   << "new" << true;
}

void SafeSaveTest::killedSaveInPlaceLosesNothing()
{
    QFETCH(QString, step);
    QFETCH(QString, outcome);
    QFETCH(bool, putBack);

    // A writable file in a folder that takes no new file, saved by a child
    // process that is killed with SIGKILL at the step.
    QTemporaryDir dir;
    // Group and others may read the test folder.
    chmodOrFail(dir.path(), 0755);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QString state = dir.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QDir().mkdir(state));
    chmodOrFail(state, 0777);
    const QString path = folder + QStringLiteral("/s.mxt");
    const QByteArray old = fileBytes(QStringLiteral(MOXTREL_TEST_DATA "/worked_example.mxt"));
    writeFileBytes(path, old);
    // The file itself may be written, but its folder takes no new entry, so the save has to go in
    // place rather than through a new file.
    chmodOrFail(path, 0666);
    chmodOrFail(folder, 0555);
    // Gives the folder back its write bit when the test ends, so QTemporaryDir can remove it.
    const auto writable =
        qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    // Recovery copies go under this folder's moxtrel folder; the child process inherits the
    // variable, and the guard restores the old value.
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const auto restoreState = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });

    QProcess child;
    // The child saves 3000 appointments to the file and prints "stopped" when it reaches the given
    // step.
    child.start(QStringLiteral(MOXTREL_SAVE_CHILD), {path, QStringLiteral("3000"), step});
    QVERIFY(child.waitForStarted());
    // Allows up to 20 seconds for the child to reach the step, and shows its error output if it
    // does not.
    QVERIFY2(child.waitForReadyRead(20000), child.readAllStandardError().constData());
    QCOMPARE(child.readAllStandardOutput(), QByteArray("stopped\n"));
    // On Unix kill() sends SIGKILL, so the child cannot clean up, and the exit counts as a crash.
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    Schedule now;
    // read returns an empty string when the whole file reads.
    const bool readable = ScheduleFile::read(path, now).isEmpty();
    // "old" means the bytes are unchanged, "new" means a readable file with all 3000 appointments,
    // and "cut" means neither of these.
    if (outcome == QLatin1String("old"))
        QCOMPARE(fileBytes(path), old);
    else if (outcome == QLatin1String("new"))
        QVERIFY(readable && now.appointments.count() == 3000);
    else
        QVERIFY(fileBytes(path) != old && !(readable && now.appointments.count() == 3000));

    // The copy of the user's file, and its folder, are the user's alone.
    const QFileDevice::Permissions others = QFile::ReadGroup | QFile::WriteGroup |
                                            QFile::ExeGroup | QFile::ReadOther |
                                            QFile::WriteOther | QFile::ExeOther;
    const QDir copies(state + QStringLiteral("/moxtrel"));
    // The folder may not exist at all if the save was killed before it made a copy.
    if (copies.exists())
        QCOMPARE(QFileInfo(copies.path()).permissions() & others, QFileDevice::Permissions());
    for (const QString &name :
         copies.entryList({QStringLiteral("inplace-*.copy"), QStringLiteral("inplace-*.json")},
                          QDir::Files))
        QCOMPARE(QFileInfo(copies.filePath(name)).permissions() & others,
                 QFileDevice::Permissions());

    // The next start offers the copy only where the file is cut.
    QDateTime began;
    {
        // Only a cut file leaves a copy to offer; the "old" and "new" outcomes leave none.
        const QList<RecoveryCopy> leftovers = RecoveryCopy::leftovers();
        QCOMPARE(leftovers.size(), outcome == QLatin1String("cut") ? 1 : 0);
        if (!leftovers.isEmpty())
            began = leftovers.first().began();
    }
    if (began.isValid()) {
        // The offer must name the time the save began, in the short local format.
        const QString when = QLocale().toString(began.toLocalTime(), QLocale::ShortFormat);
        const QByteArray cut = fileBytes(path);
        RecordingMessageBoxes messages;
        messages.setNextAnswer(putBack ? Answer::Yes : Answer::No);
        // Yes puts the copy back over the cut file; No leaves the cut file as it is.
        offerLeftoverCopies(nullptr, messages);
        QCOMPARE(messages.messages.size(), 1);
        const MessageRequest &offer = messages.messages.first();
        QCOMPARE(offer.buttons, MessageRequest::YesNo);
        QVERIFY2(offer.text.contains("\"" + path + "\"") && offer.text.contains(when),
                 qPrintable(offer.text));
        QCOMPARE(fileBytes(path), putBack ? old : cut);
    }
    // Every row ends with the state folder empty, whether the copy was put back, refused or never
    // made.
    QCOMPARE(QDir(state + QStringLiteral("/moxtrel")).entryList(QDir::Files | QDir::Hidden),
             QStringList());
}

MOXTREL_TEST_MAIN(SafeSaveTest)
#include "tst_safesave.moc"
