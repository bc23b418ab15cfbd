#include "test_main.h"

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>

namespace tarvo::ui::testing {

namespace {

std::map<std::string, RunTestClass>& testClasses()
{
    static std::map<std::string, RunTestClass> classes;
    return classes;
}

} // namespace

bool registerTestClass(const char* name, RunTestClass run)
{
    return testClasses().emplace(name, run).second;
}

} // namespace tarvo::ui::testing

// ui_tests CLASS [Qt Test's options and test functions]
int main(int argc, char** argv)
{
    const auto& classes = tarvo::ui::testing::testClasses();
    const auto found = argc > 1 ? classes.find(argv[1]) : classes.end();
    if (found == classes.end()) {
        std::fprintf(stderr, "usage: %s CLASS [Qt Test options]\nclasses:", argv[0]);
        for (const auto& entry : classes)
            std::fprintf(stderr, " %s", entry.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The class's name leaves the arguments, as if its own program ran.
    for (int i = 1; i + 1 < argc; ++i)
        argv[i] = argv[i + 1];
    --argc;
    argv[argc] = nullptr;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    return found->second(argc, argv);
}
