#pragma once

#include "sim/driver.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::sim::testing {

// What one script printed: its exit status, its standard output split into
// lines and its standard error.
struct ScriptResult {
    int status = 0;
    std::vector<std::string> lines;
    std::string err;
};

inline std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Runs a script on a fresh driver, as `tarvo2-sim SCRIPT` would.
inline ScriptResult run_script(std::string_view script)
{
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in{std::string(script)};
    Driver driver(out);
    ScriptResult r;
    r.status = driver.run_script(in, err);
    r.lines = split_lines(out.str());
    r.err = err.str();
    return r;
}

// Lines given one per element, for comparing with ScriptResult::lines.
using Lines = std::vector<std::string>;

} // namespace tarvo::sim::testing
