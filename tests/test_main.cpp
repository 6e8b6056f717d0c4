#include "tests/test_programs.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<TestProgram> &programs()
{
    static std::vector<TestProgram> registered;
    return registered;
}

} // namespace

bool RegisterTestProgram(const TestProgram &program)
{
    programs().push_back(program);
    return true;
}

const TestProgram *FindTestProgram(const char *name)
{
    const auto found = std::find_if(programs().begin(), programs().end(), [name](const TestProgram &program) {
        return std::strcmp(program.name, name) == 0;
    });
    return found == programs().end() ? nullptr : &*found;
}

QList<const char *> TestProgramNames()
{
    QList<const char *> names;
    for (const TestProgram &program : programs())
        names << program.name;
    return names;
}

// What QTEST_MAIN does for one program, for the test class named first.
int main(int argc, char *argv[])
{
    const TestProgram *program = argc > 1 ? FindTestProgram(argv[1]) : nullptr;
    if (!program) {
        std::fprintf(stderr, "usage: %s TEST [QTest options]\ntests:", argv[0]);
        for (const char *name : TestProgramNames())
            std::fprintf(stderr, " %s", name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    // QTest reads its options after the program's name: the test's name takes its place.
    argv[1] = argv[0];
    ++argv;
    --argc;
    std::unique_ptr<QCoreApplication> app;
    if (program->application == TestApplication::Widgets)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    app->setAttribute(Qt::AA_Use96Dpi, true);
    // The window remembers its settings: never in the user's own file.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    const std::unique_ptr<QObject> test = program->make();
    QTest::setMainSourcePath(program->sourceFile, QT_TESTCASE_BUILDDIR);
    return QTest::qExec(test.get(), argc, argv);
}
