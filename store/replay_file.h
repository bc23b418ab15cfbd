#pragma once

#include "store/data_file.h"
#include "store/top_ten.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// A replay is a script of tarvo2-sim that plays one game again: comment lines
// that describe the game, then the seed, the options and every call the
// windows made into the game, one a line. This file reads and writes the
// description and keeps the replays in their folder.
//
//   # tarvo2 replay 1
//   # program: 2.0.0
//   # date: 2026-12-17T04:18:33
//   # kind: game
//   # first_level: 1
//   # score: 1280
//   # level: 3
//   # name: ANNA
inline constexpr int replay_format = 1;
inline constexpr std::string_view replay_extension = ".tarvo2-replay";
// Far more than any game makes (a ten-minute game is about 60 KB); a larger
// file is not read.
inline constexpr std::size_t max_replay_bytes = 8 * 1024 * 1024;

struct ReplayHeader {
    std::string program;
    std::string date; // ISO 8601, local time: 2026-12-17T04:18:33
    std::string kind; // "game" or "training"
    std::int32_t first_level = 1;
    std::int32_t score = 0;
    std::int32_t level = 0;
    std::string name; // UTF-8; empty when no name was entered
};

// The header's comment lines, each ending in a newline. Line breaks and other
// control characters in the texts are written as "?".
std::string format_replay_header(const ReplayHeader& header);

// What reading a header found: the header, or why the text is not a replay
// this program reads.
struct HeaderReading {
    std::optional<ReplayHeader> header;
    std::string error;
};
HeaderReading read_replay_header(std::string_view text);

// A replay in its folder.
struct StoredReplay {
    std::filesystem::path path;
    ReplayHeader header;
};

// The folder of the replays: one file a game, named after its date, time and
// score (2026-12-17-041833-1280.tarvo2-replay).
class ReplayFolder {
public:
    explicit ReplayFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    // Writes a replay whole, making the folder when needed; a file of that
    // name already there gets a number added. The file appears only once
    // written in full. `path` is the file written (or the one that failed).
    struct Saved {
        std::filesystem::path path;
        FileFailure failure;
    };
    Saved save(std::string_view text, const ReplayHeader& header) const;

    // The replays whose header can be read, newest first.
    std::vector<StoredReplay> list() const;

    // Removes every replay that is neither one of the `keep_last` newest nor
    // the game of a top-ten entry (see find).
    void prune(std::span<const ScoreEntry> top_ten, std::size_t keep_last = 50) const;

    // The newest replay of the game of a top-ten entry (replay_of_entry).
    std::optional<std::filesystem::path> find(const ScoreEntry& entry) const;
    std::optional<std::filesystem::path> newest() const;

private:
    std::filesystem::path folder_;
};

// A replay file's text, or why it could not be read.
struct ReplayText {
    std::string text;
    FileFailure failure;
    bool too_large = false;
};
ReplayText read_replay_file(const std::filesystem::path& path);

// Whether a top-ten entry (its name as stored, Windows-1252 bytes) is the
// game a header describes: the same name and score, a score above 65535
// matching the file's 65535.
bool replay_of_entry(const ReplayHeader& header, const ScoreEntry& entry);

} // namespace tarvo
