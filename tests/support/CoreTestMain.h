#pragma once

#include "TestMain.h"

#include <QCoreApplication>

// MOXTREL_TEST_MAIN for a library that needs no display: the test runs with a
// QCoreApplication, so it shows that the library works without one.
#define MOXTREL_CORE_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QTemporaryDir home;                                                                        \
        prepareTestEnvironment(home);                                                              \
        QCoreApplication app(argc, argv);                                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
