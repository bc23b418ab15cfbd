// tarvo2-sim: plays the game core from a script, with no window, timer,
// sound or file. See docs/sim.md.
#include "sim/driver.h"
#include "sim/replay_player.h"
#include "sim/script_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Why a replay file could not be read, in the words of the system.
std::string read_failure(const tarvo::ReplayText& file)
{
    if (file.too_large)
        return "larger than a replay can be";
    switch (file.failure.problem) {
    case tarvo::FileProblem::not_a_file:
        return "not a regular file (a folder, a pipe or a device)";
    case tarvo::FileProblem::broken_link:
        return "a link to nowhere";
    default:
        return file.failure.error != 0 ? std::strerror(file.failure.error) : "cannot be read";
    }
}

// Flushes the standard output; when it cannot be written, says so.
int flushed_output()
{
    errno = 0;
    std::cout.flush();
    if (std::cout)
        return 0;
    const int why = errno;
    std::cerr << "error: cannot write the output" << (why != 0 ? ": " : "")
              << (why != 0 ? std::strerror(why) : "") << '\n';
    return 1;
}

// tarvo2-sim --check FILE: plays a replay silently and says whether it ends
// as its header says (status 0), or why not (status 3); a file that cannot be
// read (also a folder, a pipe or a device: they are never waited for) gives
// status 2. The file's name and bytes are shown with control bytes escaped.
int check(const char* path)
{
    const std::string shown_path = tarvo::shown_excerpt(path, 4096);
    const tarvo::ReplayText file = tarvo::read_replay_file(path);
    if (file.failure || file.too_large) {
        std::cerr << "error: cannot read " << shown_path << ": " << read_failure(file) << '\n';
        return 2;
    }
    tarvo::sim::ReplayPlayer player(file.text);
    while (player.step()) {
    }
    if (!player.ended_as_recorded()) {
        std::cerr << "error: " << shown_path << ": " << player.error() << '\n';
        return 3;
    }
    std::cout << "replay ok: score " << player.final_score() << ", level " << player.header().level << ", "
              << player.movement_ticks() << " moves\n";
    return flushed_output();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        tarvo::sim::Driver::print_usage(std::cout);
        errno = 0;
        std::cout.flush();
        if (!std::cout) {
            const int why = errno;
            std::cerr << "error: cannot write the output" << (why != 0 ? ": " : "")
                      << (why != 0 ? std::strerror(why) : "") << '\n';
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--check")
        return check(argv[2]);
    if (argc > 2) {
        tarvo::sim::Driver::print_usage(std::cerr);
        return 2;
    }
    std::ios::sync_with_stdio(false);
    std::FILE* file = stdin;
    if (argc == 2) {
        file = std::fopen(argv[1], "rb");
        if (file == nullptr) {
            std::cerr << "error: cannot read " << argv[1] << ": " << std::strerror(errno) << '\n';
            return 2;
        }
    }
    tarvo::sim::ScriptFile script_buffer(file);
    std::istream script(&script_buffer);
    tarvo::sim::Driver driver(std::cout);
    const int status = driver.run_script(script, std::cerr);
    if (file != stdin)
        std::fclose(file);
    return status;
}
