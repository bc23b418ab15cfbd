#include "script_runner.h"
#include "tests/core/window_command_table.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvo::sim::testing {
namespace {

using tarvo::testing::WindowCommandRow;

// Each window command's rule, played as a script: the driver prints every
// line the hooks record, after "> ", and nothing else.
class WindowCommands : public ::testing::TestWithParam<WindowCommandRow> {};

TEST_P(WindowCommands, PrintTheirHooksInOrder)
{
    const WindowCommandRow& row = GetParam();
    const ScriptResult r = run_script("hooks off\n" + std::string(row.setup_script) + "\nhooks on\n" +
                                      std::string(row.script) + "\n");
    EXPECT_EQ(r.err, "");
    Lines printed;
    for (const std::string& line : row.lines)
        printed.push_back(std::string("> ").append(line));
    EXPECT_EQ(r.lines, printed);
}

INSTANTIATE_TEST_SUITE_P(Sim, WindowCommands, ::testing::ValuesIn(tarvo::testing::window_command_rows()),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tarvo::sim::testing
