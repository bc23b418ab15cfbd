#pragma once

#include <QTest>

// The window tests are one program, which runs the test class its first
// argument names (CTest runs it once for each class): built and linked once,
// they cost a fraction of a program each. A test file ends with
// TARVO_TEST_MAIN(ItsClass) where a program of its own would have QTEST_MAIN.
namespace tarvo::ui::testing {

using RunTestClass = int (*)(int argc, char** argv);
bool registerTestClass(const char* name, RunTestClass run);

} // namespace tarvo::ui::testing

#define TARVO_TEST_MAIN(TestClass)                                                                           \
    namespace {                                                                                              \
    const bool registered##TestClass =                                                                       \
        ::tarvo::ui::testing::registerTestClass(#TestClass, [](int argc, char** argv) {                      \
            TestClass test;                                                                                  \
            return QTest::qExec(&test, argc, argv);                                                          \
        });                                                                                                  \
    }
