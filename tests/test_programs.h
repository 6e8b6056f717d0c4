#pragma once

#include <QObject>

#include <memory>

// The tests are one program, qinghe_tests, that runs one test class by its
// name: `qinghe_tests test_cli [QTest's options]`. Compiled as a few large
// files, they build in half the time that one program per class took, and
// CTest still runs each class in a process of its own.

enum class TestApplication { Widgets, Core };

struct TestProgram {
    const char *name;
    TestApplication application;
    const char *sourceFile; // where QFINDTESTDATA looks
    std::unique_ptr<QObject> (*make)();
};

bool RegisterTestProgram(const TestProgram &program);
const TestProgram *FindTestProgram(const char *name);
QList<const char *> TestProgramNames();

// In place of QTEST_MAIN: QINGHE_TEST(test_cli, TestCli, TestApplication::Widgets).
#define QINGHE_TEST(name, TestClass, application)                                                                      \
    namespace {                                                                                                        \
    const bool name##Registered = RegisterTestProgram(                                                                 \
        {#name, application, __FILE__, [] { return std::unique_ptr<QObject>(std::make_unique<TestClass>()); }});       \
    }
