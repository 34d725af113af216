/*
 * Sets up a separate environment for each test program and gives small helpers for reading and
 * writing files. prepareTestEnvironment points HOME and the four XDG folders into the given
 * temporary folder, forces the C locale and picks the offscreen platform when none is set. It must
 * run before the QApplication is built, because Qt reads QT_QPA_PLATFORM when the application
 * starts; MOXTREL_TEST_MAIN calls it in that order. fileBytes and readText give an empty result
 * for a file that cannot be opened, while writeFileBytes fails the running test.
 */
#include "TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

void prepareTestEnvironment(const QTemporaryDir &home)
{
    // root is the folder's path in the local 8-bit encoding, so each XDG variable below is root
    // with a fixed suffix.
    const QByteArray root = QFile::encodeName(home.path());
    for (const char *sub : {"config", "data", "cache", "state"})
        QDir(home.path()).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_STATE_HOME", root + "/state");
    QDir(home.path()).mkdir(QStringLiteral("runtime"));
    // The runtime folder is made private to its owner (read, write and enter), because XDG runtime
    // folders are meant to be private and Qt warns about any other permissions.
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    // The program's own English and its dates whatever the desktop's language,
    // also in the programs the tests start.
    qputenv("LC_ALL", "C.UTF-8");
    // LANGUAGE is removed because it can take precedence over LC_ALL when message translations are
    // chosen.
    qunsetenv("LANGUAGE");
    QLocale::setDefault(QLocale::c());
    // A platform named by whoever runs the tests is kept, so a run can still be watched on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString readText(const QString &path)
{
    return QString::fromUtf8(fileBytes(path));
}

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure QVERIFY and QCOMPARE only return from this void helper, so the caller carries on,
    // but the test is already marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
