#pragma once

#include <cstdio>
#include <streambuf>

namespace tarvo::sim {

// A script read from a C stream, for Driver::run_script. Unlike a
// std::filebuf it does not take a failed read for the end of the script: it
// throws std::system_error with the system's reason (a directory given as the
// script, a device that fails), and the driver reports it as an error.
class ScriptFile : public std::streambuf {
public:
    // Reads `file`, which stays the caller's to close.
    explicit ScriptFile(std::FILE* file) : file_(file) {}
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

protected:
    int_type underflow() override;

private:
    std::FILE* file_;
    char buffer_[4096];
};

} // namespace tarvo::sim
