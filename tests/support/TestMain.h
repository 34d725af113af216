#pragma once

#include <QTemporaryDir>
#include <QtTest>

// Gives each test program a home, config, data, cache and state folder of its own, so that
// no test reads or writes the real user's files, runs it offscreen and in the C locale.
void prepareTestEnvironment(const QTemporaryDir &home);

// The same for a test of a Core-only library, which runs under QTEST_GUILESS_MAIN: a
// member of the test object, so that it is in place before the first test runs.
class TestHome
{
public:
    TestHome() { prepareTestEnvironment(m_home); }

private:
    QTemporaryDir m_home;
};

// The main of a test with widgets.
#define MOXTREL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QTemporaryDir home;                                                                        \
        prepareTestEnvironment(home);                                                              \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// A file's bytes, or its UTF-8 text; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
QString readText(const QString &path);
// Makes path hold exactly bytes, writing over it in place.
void writeFileBytes(const QString &path, const QByteArray &bytes);
