#pragma once

#include "store/data_file.h"
#include "store/top_ten.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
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
//
// A game of a pack of levels other than the built-in one is recorded in
// format 2: the header also names the pack (`# pack: ID`, `# pack_hash: H`)
// and the pack's text follows it, each line after "#| ", so that the replay
// plays anywhere. Games of the built-in levels stay in format 1.
inline constexpr int replay_format = 1;
inline constexpr int replay_format_with_pack = 2;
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
    // Format 2 only: the pack's id and hash (16 hex digits) and its text.
    std::string pack_id = {};
    std::string pack_hash = {};
    std::string pack_text = {};

    int format() const { return pack_id.empty() ? replay_format : replay_format_with_pack; }
};

// The header's comment lines, each ending in a newline. Line breaks and other
// control characters in the texts are written as "?".
std::string format_replay_header(const ReplayHeader& header);

// Why a replay is refused: what kind of fault, on which line, with the
// numbers or the word it is about. The window words it in the player's
// language; describe() gives the English words of tarvo2-sim.
enum class ReplayFault : std::uint8_t {
    none,
    not_a_replay,        // the first line is not "# tarvo2 replay N"
    later_format,        // found: the file's format
    no_score,            // the header has no score line
    header_not_a_number, // word: the header key
    line_too_long,       // line; found: the longest line the reader takes
    no_such_line,        // line; word: a command a recording never writes
    ticks_once,          // line: a tick1 or tick2 with a count
    calls_only_set_paused,
    out_of_place,       // line; word: a seed or set line after the first call
    value_out_of_range, // line; word: the option or variable; found: its value
    another_game,       // line: a second game starts
    after_the_end,      // line: a call after the game ended
    bad_line,           // line; word: what the driver found wrong, in English
    other_score,        // found: the score the game ends with; expected: the header's
    other_level,        // found: the level the game ends on; expected: the header's
    pack_mismatch,      // line; word: how the replay's pack differs from the one it names (or is given)
};

struct ReplayProblem {
    ReplayProblem() = default;
    ReplayProblem(ReplayFault f, std::size_t at_line = 0, std::int64_t found_value = 0,
                  std::int64_t expected_value = 0, std::string about = {})
        : fault(f), line(at_line), found(found_value), expected(expected_value), word(std::move(about))
    {
    }

    ReplayFault fault = ReplayFault::none;
    std::size_t line = 0;
    std::int64_t found = 0;
    std::int64_t expected = 0;
    std::string word;

    explicit operator bool() const { return fault != ReplayFault::none; }
};

// The problem in English, as tarvo2-sim prints it ("line 4: ..."). Bytes of
// the file that are not printable come out as \xNN, and a long word is cut.
std::string describe(const ReplayProblem& problem);

// Text of a replay as it may stand in a message: control bytes (and, unless
// the text is escaped already, backslashes) as \xNN, at most `longest` bytes
// of it followed by "..." when cut.
enum class Backslash { escaped, kept };
std::string shown_excerpt(std::string_view text, std::size_t longest = 60,
                          Backslash backslash = Backslash::escaped);

// What reading a header found: the header, or why the text is not a replay
// this program reads.
struct HeaderReading {
    std::optional<ReplayHeader> header;
    std::string error; // describe(problem)
    ReplayProblem problem;
};
HeaderReading read_replay_header(std::string_view text);

// A replay in its folder.
struct StoredReplay {
    std::filesystem::path path;
    ReplayHeader header;
};

// What a replay's script adds up to: its moves (movement ticks) and the
// milliseconds of play the recording kept between its lines.
struct ReplayTally {
    std::int64_t moves = 0;
    std::int64_t play_ms = 0;

    friend bool operator==(const ReplayTally&, const ReplayTally&) = default;
};
ReplayTally tally_replay(std::string_view text);

// One replay the game saved, as its folder's index keeps it: the file's name
// in the folder, the top-ten row it is the game of (the pack of levels: ""
// or "builtin"; the name as entered, UTF-8; the score) and whether the player
// asked to keep it. Rows written since the index's format 2 also hold what
// the list of games shows: the kind of game, the level reached, the id of
// the pack played ("" for the built-in levels), the moves and the playing
// time; a row of an older index has moves and play_ms of -1 (not known).
struct ReplayIndexRow {
    std::string file;
    std::string pack;
    std::int32_t score = 0;
    std::string name;
    bool keep = false;
    std::string kind = {};
    std::int32_t level = 0;
    std::string pack_id = {};
    std::int64_t moves = -1;
    std::int64_t play_ms = -1;

    bool has_tally() const { return moves >= 0 && play_ms >= 0; }
    // The moment the game began, from the file's name: 2026-12-17 04:18:33.
    std::string date() const;

    friend bool operator==(const ReplayIndexRow&, const ReplayIndexRow&) = default;
};

// The index's text and back; nothing when the text is damaged or larger
// than an index can be. The format is described beside the reader.
inline constexpr std::string_view replay_index_file = "index.tarvo2-replays";
inline constexpr std::size_t max_replay_index_bytes = 1024 * 1024;
inline constexpr std::size_t max_replay_index_rows = 10000;
// The index's row of a replay's header and text.
ReplayIndexRow index_row_of(std::string file, const ReplayHeader& header, std::string_view text);
// A row of an older index with its details taken from the replay's text
// (its header and its tally); the row as it was when the text is no replay.
ReplayIndexRow detailed_row(ReplayIndexRow row, std::string_view text);
// Whether a text is a date as the game writes it: 2026-12-17T04:18:33.
bool is_replay_date(std::string_view text);
std::string format_replay_index(std::span<const ReplayIndexRow> rows);
std::optional<std::vector<ReplayIndexRow>> parse_replay_index(std::string_view text);

// Whether a name is one the game gives a replay it saves:
// YYYY-MM-DD-HHMMSS-SCORE.tarvo2-replay, or with -N before the extension.
bool is_own_replay_name(std::string_view file_name);

// A top-ten name without the dots the table pads it with ("JÄRVI ......"
// is "JÄRVI"), nor trailing blanks.
std::string unpadded_name(std::string_view name);

// The folder of the replays: one file a game, named after its date, time and
// score (2026-12-17-041833-1280.tarvo2-replay), and the index of the files
// the game saved there, in the order saved. Only files the index names are
// ever replaced or removed, and never a symbolic link.
class ReplayFolder {
public:
    explicit ReplayFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    // Writes a replay whole, making the folder when needed, and adds it to
    // the index; a file of that name already there gets a number added (an
    // existing file is never replaced). The file appears only once written
    // in full. `path` is the file written (or the one that failed).
    struct Saved {
        std::filesystem::path path;
        FileFailure failure;
    };
    Saved save(std::string_view text, const ReplayHeader& header, bool keep = false) const;

    // A replay from elsewhere, already checked by the caller: saved under a
    // fresh name of the game's own (its header's date, or `today` when that
    // is not a date), added to the index and kept.
    Saved import_replay(std::string_view text, const ReplayHeader& header, std::string_view today) const;

    // Removes a replay the index names, and its row; nothing else.
    FileFailure remove(const std::filesystem::path& saved) const;

    // Writes a copy of a replay the index names to `to`, byte for byte.
    FileFailure export_copy(const std::filesystem::path& saved, const std::filesystem::path& to) const;

    // The rows of `detailed` whose tally was counted since (an older index
    // knew none) go into the index.
    FileFailure set_tallies(std::span<const ReplayIndexRow> detailed) const;

    // Writes a saved replay anew with `name` (UTF-8, without the table's
    // padding) in its header and links it to that name in the index. Only a
    // file the index names is rewritten.
    FileFailure set_name(const std::filesystem::path& saved, std::string_view utf8_name) const;

    // Marks a saved replay to be kept by prune whatever comes after it.
    FileFailure set_keep(const std::filesystem::path& saved, bool keep) const;

    // The replays whose header can be read, newest first.
    std::vector<StoredReplay> list() const;

    // Removes the replays of the index that are none of: the one saved last,
    // the `keep_last` saved last, those marked to keep, the games of the
    // top-ten entries. Nothing the index does not name is touched.
    void prune(std::span<const ScoreEntry> top_ten, std::size_t keep_last = 50) const;

    // The replay the index links to a top-ten entry, the latest saved.
    std::optional<std::filesystem::path> find(const ScoreEntry& entry) const;
    // The replay saved last that is still there.
    std::optional<std::filesystem::path> newest() const;

    // The index as it stands: the file's rows when it can be trusted, else
    // the game's own replays of the folder in name order (older versions of
    // the game kept no index).
    std::vector<ReplayIndexRow> index() const;

    // Called with the final name just before a save claims it (tests put
    // another copy's file there).
    std::function<void(const std::filesystem::path&)> before_claim;
    // Called while a save holds the index, between reading and writing it
    // (tests look at the lock from another process there).
    std::function<void()> while_index_held;

private:
    FileFailure write_index(std::span<const ReplayIndexRow> rows) const;
    void remove_stale_parts() const;

    std::filesystem::path folder_;
};

// A replay file's text, or why it could not be read.
using ReplayText = FileText;
ReplayText read_replay_file(const std::filesystem::path& path);

// Whether a top-ten entry (its name as stored, Windows-1252 bytes, with or
// without the table's padding) is the game a header describes: the same name
// and score, a score above 65535 matching the file's 65535.
bool replay_of_entry(const ReplayHeader& header, const ScoreEntry& entry);

} // namespace tarvo
