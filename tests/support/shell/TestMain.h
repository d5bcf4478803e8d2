#pragma once

#include <QApplication>
#include <QTest>

#include <memory>

// The application a test runs under. Both carry the program's title and look.
enum TTestApplication {
    taToolkit,  // QApplication: an exception that leaves a handler ends the test at once
    taProgram,  // TApplication: such an exception shows the program's general error box
};

// The application set up as the program sets up its own, in English, and kept
// running when a test closes its last window.
[[nodiscard]] std::unique_ptr<QApplication> MakeTestApplication(int& argc, char** argv, TTestApplication kind);

template <class TTest>
int RunTests(int argc, char** argv, TTestApplication kind)
{
    const std::unique_ptr<QApplication> application = MakeTestApplication(argc, argv, kind);
    TTest test;
    return QTest::qExec(&test, argc, argv);
}

// The main() of a test of the program's windows.
#define MARVOLET_TEST_MAIN(TestClass, kind)                                                                            \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return RunTests<TestClass>(argc, argv, kind);                                                                  \
    }
