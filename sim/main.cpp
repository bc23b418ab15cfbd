// tarvo2-sim: plays the game core from a script, with no window, timer,
// sound or file. See docs/sim.md.
#include "game/level_pack.h"
#include "sim/clears.h"
#include "sim/driver.h"
#include "sim/replay_player.h"
#include "sim/script_file.h"
#include "store/level_pack_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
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
int check(const char* path, std::shared_ptr<const tarvo::LevelPack> pack)
{
    const std::string shown_path = tarvo::shown_excerpt(path, 4096);
    const tarvo::ReplayText file = tarvo::read_replay_file(path);
    if (file.failure || file.too_large) {
        std::cerr << "error: cannot read " << shown_path << ": " << read_failure(file) << '\n';
        return 2;
    }
    tarvo::sim::ReplayPlayer player(file.text, std::move(pack));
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

// The pack of --levels FILE, or a null pack and the status to end with (2:
// a file that cannot be read, or that is not a pack: its line and reason).
std::shared_ptr<const tarvo::LevelPack> load_pack(const char* path, int& status)
{
    const std::string shown_path = tarvo::shown_excerpt(path, 4096);
    const tarvo::PackFileText file = tarvo::read_pack_file(path);
    if (file.failure || file.too_large) {
        std::cerr << "error: cannot read " << shown_path << ": "
                  << (file.too_large ? "larger than a pack of levels can be"
                                     : read_failure(tarvo::ReplayText{{}, file.failure, false}))
                  << '\n';
        status = 2;
        return nullptr;
    }
    tarvo::PackReading reading = tarvo::read_level_pack(file.text);
    if (!reading.pack) {
        std::cerr << "error: " << shown_path << ": line " << reading.line << ": "
                  << tarvo::shown_excerpt(reading.reason, 4096) << '\n';
        status = 2;
        return nullptr;
    }
    return std::make_shared<const tarvo::LevelPack>(std::move(*reading.pack));
}

// tarvo2-sim --check-pack FILE: plays every level's clear against its level
// and prints a line for each level; status 0 only when every level has a
// clear that completes it, 1 when one has not, 2 for a file that is not a
// pack.
int check_pack(const char* path)
{
    int status = 0;
    const std::shared_ptr<const tarvo::LevelPack> pack = load_pack(path, status);
    if (!pack)
        return status;
    for (int level = 1; level <= pack->count(); ++level) {
        const tarvo::sim::ClearVerdict verdict = tarvo::sim::check_clear(pack, level);
        std::cout << "level " << level << ": " << tarvo::shown_excerpt(describe(verdict), 4096) << '\n';
        if (verdict.state != tarvo::sim::ClearState::cleared)
            status = 1;
    }
    const int written = flushed_output();
    return written != 0 ? written : status;
}

// Whether a file given as SCRIPT is a regular file that begins as a replay
// of format 2 (a game of another pack of levels).
bool starts_as_pack_replay(const char* path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string start(18, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start == "# tarvo2 replay 2\n" || start == "# tarvo2 replay 2\r";
}

// tarvo2-sim REPLAY for a replay that holds its pack: the script runs on
// that pack (refused with status 2 when it differs from --levels).
int play_pack_replay(const char* path, const std::shared_ptr<const tarvo::LevelPack>& given)
{
    const std::string shown_path = tarvo::shown_excerpt(path, 4096);
    const tarvo::ReplayText file = tarvo::read_replay_file(path);
    if (file.failure || file.too_large) {
        std::cerr << "error: cannot read " << shown_path << ": " << read_failure(file) << '\n';
        return 2;
    }
    const tarvo::HeaderReading reading = tarvo::read_replay_header(file.text);
    tarvo::sim::ReplayPack found;
    if (reading.header)
        found = tarvo::sim::pack_of_replay(file.text, *reading.header, given);
    else
        found.problem = reading.problem;
    if (found.problem) {
        std::cerr << "error: " << shown_path << ": " << tarvo::describe(found.problem) << '\n';
        return 2;
    }
    std::istringstream script(file.text);
    tarvo::sim::Driver driver(std::cout);
    driver.use_pack(found.pack);
    return driver.run_script(script, std::cerr);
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
    if (argc == 3 && std::string_view(argv[1]) == "--check-pack")
        return check_pack(argv[2]);
    // --levels PACK comes first; the rest is as without it.
    std::shared_ptr<const tarvo::LevelPack> pack;
    int first = 1;
    if (argc >= 3 && std::string_view(argv[1]) == "--levels") {
        int status = 0;
        pack = load_pack(argv[2], status);
        if (!pack)
            return status;
        first = 3;
    }
    const int rest = argc - first;
    if (rest == 2 && std::string_view(argv[first]) == "--check")
        return check(argv[first + 1], pack);
    if (rest > 1 || (rest == 1 && std::string_view(argv[first]).starts_with("--"))) {
        tarvo::sim::Driver::print_usage(std::cerr);
        return 2;
    }
    std::ios::sync_with_stdio(false);
    if (rest == 1 && starts_as_pack_replay(argv[first]))
        return play_pack_replay(argv[first], pack);
    std::FILE* file = stdin;
    if (rest == 1) {
        file = std::fopen(argv[first], "rb");
        if (file == nullptr) {
            std::cerr << "error: cannot read " << argv[first] << ": " << std::strerror(errno) << '\n';
            return 2;
        }
    }
    tarvo::sim::ScriptFile script_buffer(file);
    std::istream script(&script_buffer);
    tarvo::sim::Driver driver(std::cout);
    driver.use_pack(pack);
    const int status = driver.run_script(script, std::cerr);
    if (file != stdin)
        std::fclose(file);
    return status;
}
