/*
 * Reads and writes replay files and keeps the folder that holds them. A replay is a magic line
 * with a format number, then "# key: value" header lines (and, in the pack format, "#|" lines
 * carrying a pack's text), then the script; format_replay_header writes what read_replay_header
 * reads. ReplayFolder saves each replay under a name made from its date and score, and keeps a
 * tab-separated index of them in save order, changed under IndexLock and made anew from the folder
 * whenever it cannot be trusted. Matching a replay to a top-ten entry goes by score and by the
 * name as the table would spell it.
 */
#include "store/replay_file.h"

#include "store/code_page.h"
#include "store/utf8.h"
#include "store/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <limits>
#include <system_error>
#include <thread>

#if defined(TARVO_POSIX_FILES)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tarvo {

namespace {

namespace fs = std::filesystem;

// The start of a replay's first line; the format number follows it.
constexpr std::string_view magic = "# tarvo2 replay ";

// Control bytes and DEL become '?', so no value can end a header line early or start a new one.
std::string printable(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return out;
}

// Strips blanks and tabs at both ends and a carriage return at the end, so a header saved with
// CRLF line ends reads the same.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The whole text must be one decimal number that fits in 32 bits (a leading '-' allowed); blanks,
// trailing bytes, overflow or an empty text give nothing.
std::optional<std::int32_t> number(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The next line of `text` from `at`, without its newline; `at` moves past it.
std::optional<std::string_view> next_line(std::string_view text, std::size_t& at)
{
    if (at >= text.size())
        return std::nullopt;
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

bool set_field(ReplayHeader& header, std::string_view key, std::string_view value)
{
    // A number key whose value is not a number gives false, which the reader reports as
    // header_not_a_number; any other key, known or not, gives true.
    if (key == "program")
        header.program = value;
    else if (key == "date")
        header.date = value;
    else if (key == "kind")
        header.kind = value;
    else if (key == "name")
        header.name = value;
    else if (key == "pack")
        header.pack_id = value;
    else if (key == "pack_hash")
        header.pack_hash = value;
    else if (key == "first_level" || key == "score" || key == "level") {
        const std::optional<std::int32_t> n = number(value);
        if (!n)
            return false;
        (key == "first_level" ? header.first_level : key == "score" ? header.score : header.level) = *n;
    }
    return true; // keys of later versions are passed over
}

// "2026-12-17T04:18:33" becomes "2026-12-17-041833"; anything but digits
// and dashes is left out, so a header never makes a path.
std::string file_stem(const ReplayHeader& header)
{
    // An empty or dateless header gives the stem "replay", as in "replay-1280"; a negative score
    // is written as 0.
    std::string stem;
    for (const char c : header.date) {
        if (c == 'T')
            stem += '-';
        else if ((c >= '0' && c <= '9') || c == '-')
            stem += c;
    }
    if (stem.empty())
        stem = "replay";
    stem += '-';
    stem += std::to_string(std::max(header.score, 0));
    return stem;
}

// The stem with the extension; the second and later files of one stem get
// "-2", "-3" before it.
std::string file_name(const std::string& stem, int n)
{
    // For stem "2026-12-17-041833-1280" and n = 3 this gives "2026-12-17-041833-1280-3" with the
    // extension after it.
    std::string name = stem;
    if (n > 1) {
        name += '-';
        name += std::to_string(n);
    }
    name.append(replay_extension);
    return name;
}

// The first bytes of a file, enough for any header the game writes: listing
// the folder reads no script.
constexpr std::size_t header_bytes = 4096;

// Reads up to header_bytes from the start; a shorter file gives what it has, and a longer header
// is seen only as far as these bytes go.
std::optional<std::string> read_start(const fs::path& path)
{
    DataFile file;
    if (file.open_existing(path))
        return std::nullopt;
    std::string start(header_bytes, '\0');
    const std::optional<std::size_t> got =
        file.read_at(0, {reinterpret_cast<std::uint8_t*>(start.data()), start.size()});
    if (!got)
        return std::nullopt;
    start.resize(*got);
    return start;
}

} // namespace

// Lines in a fixed order; name only when set, and pack, hash and pack text only when a pack id is
// set. Each pack line gets "#| ", or "#|" alone when empty, so the reader's stripping of one blank
// gives back the line.
std::string format_replay_header(const ReplayHeader& header)
{
    std::string out = std::string(magic) + std::to_string(header.format()) + '\n';
    const auto line = [&out](std::string_view key, std::string_view value) {
        out.append("# ").append(key).append(": ").append(printable(value)).append("\n");
    };
    line("program", header.program);
    line("date", header.date);
    line("kind", header.kind);
    line("first_level", std::to_string(header.first_level));
    line("score", std::to_string(header.score));
    line("level", std::to_string(header.level));
    if (!header.name.empty())
        line("name", header.name);
    if (!header.pack_id.empty()) {
        line("pack", header.pack_id);
        line("pack_hash", header.pack_hash);
        std::size_t at = 0;
        while (const std::optional<std::string_view> pack_line = next_line(header.pack_text, at))
            out.append(pack_line->empty() ? "#|" : "#| ").append(printable(*pack_line)).append("\n");
    }
    return out;
}

namespace {

// Keeps the problem and its description together, with no header.
HeaderReading refused(ReplayProblem problem)
{
    HeaderReading reading;
    reading.error = describe(problem);
    reading.problem = std::move(problem);
    return reading;
}

} // namespace

// The first line, trimmed, must begin with the magic and end in a number naming one of the two
// formats the game plays; then header lines are read until the first line of another kind.
HeaderReading read_replay_header(std::string_view text)
{
    std::size_t at = 0;
    const std::optional<std::string_view> first = next_line(text, at);
    if (!first || trimmed(*first).substr(0, magic.size()) != magic)
        return refused({ReplayFault::not_a_replay});
    const std::optional<std::int32_t> format = number(trimmed(*first).substr(magic.size()));
    if (!format)
        return refused({ReplayFault::not_a_replay});
    if (*format != replay_format && *format != replay_format_with_pack)
        return refused({ReplayFault::later_format, 0, *format, replay_format_with_pack});

    ReplayHeader header;
    bool has_score = false;
    // In the pack format "#|" lines are pack text; in the other they end the header like any line
    // not starting with "# ".
    while (const std::optional<std::string_view> line = next_line(text, at)) {
        if (*format == replay_format_with_pack && line->substr(0, 2) == "#|") {
            std::string_view pack_line = line->substr(2);
            if (!pack_line.empty() && pack_line[0] == ' ')
                pack_line.remove_prefix(1);
            // Each pack line gets a newline, so the text ends with one even if the written pack
            // did not.
            header.pack_text.append(pack_line).append("\n");
            continue;
        }
        if (line->substr(0, 2) != "# ")
            break;
        const std::string_view entry = line->substr(2);
        const std::size_t colon = entry.find(':');
        // A "# " line without a colon is a comment and passes.
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(entry.substr(0, colon));
        const std::string_view value = trimmed(entry.substr(colon + 1));
        if (!set_field(header, key, value))
            return refused({ReplayFault::header_not_a_number, 0, 0, 0, std::string(key)});
        has_score = has_score || key == "score";
    }
    // A score is required, as linking a replay to the table and naming its file both rest on it.
    if (!has_score)
        return refused({ReplayFault::no_score});
    if (*format == replay_format_with_pack && (header.pack_id.empty() || header.pack_hash.empty()))
        return refused(
            {ReplayFault::bad_line, 1, 0, 0, "a replay of format 2 names its pack and its pack's hash"});
    if (*format == replay_format && !header.pack_id.empty())
        header.pack_id.clear(); // a key format 1 does not know
    return {std::move(header), {}, {}};
}

// At most `longest` bytes are shown; control bytes, DEL and, when escaped, backslashes become \x
// and two hex digits, so a tab shows as \x09, and "..." marks a cut text.
std::string shown_excerpt(std::string_view text, std::size_t longest, Backslash backslash)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < longest; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F || (byte == '\\' && backslash == Backslash::escaped)) {
            out.append("\\x").append(1, hex[byte >> 4]).append(1, hex[byte & 0xF]);
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (text.size() > longest)
        out += "...";
    return out;
}

std::string describe(const ReplayProblem& p)
{
    const std::string at = "line " + std::to_string(p.line) + ": ";
    // The driver's own words (bad_line) have their quoted bytes escaped already.
    const bool drivers_words = p.fault == ReplayFault::bad_line || p.fault == ReplayFault::pack_mismatch;
    // The driver's words are cut at 160 bytes with backslashes kept; any other word is cut at 60
    // with the default handling.
    const std::string word =
        drivers_words ? shown_excerpt(p.word, 160, Backslash::kept) : shown_excerpt(p.word, 60);
    // Faults of the header or of the game's end carry no line number; the others start with "line
    // N: ".
    switch (p.fault) {
    case ReplayFault::none:
        return {};
    case ReplayFault::not_a_replay:
        return "This file is not a Tarvo2 replay.";
    case ReplayFault::later_format:
        return "This replay is of format " + std::to_string(p.found) +
               "; this version of Tarvo2 plays format " + std::to_string(p.expected) + ".";
    case ReplayFault::no_score:
        return "The replay does not say its score.";
    case ReplayFault::header_not_a_number:
        return "The replay's " + word + " is not a number.";
    case ReplayFault::line_too_long:
        return at + "longer than " + std::to_string(p.found) + " bytes";
    case ReplayFault::no_such_line:
        return at + "a replay has no " + word + " lines";
    case ReplayFault::ticks_once:
        return at + "a replay ticks once a line";
    case ReplayFault::calls_only_set_paused:
        return at + "a replay calls only set_paused";
    case ReplayFault::out_of_place:
        return at + "a replay has its " + word + " lines before the first call";
    case ReplayFault::value_out_of_range:
        return at + "a recording never sets " + word + " to " + std::to_string(p.found);
    case ReplayFault::another_game:
        return at + "a replay holds one game; this line starts another";
    case ReplayFault::after_the_end:
        return at + "the game has ended before this line";
    case ReplayFault::bad_line:
    case ReplayFault::pack_mismatch:
        return at + word;
    case ReplayFault::other_score:
        return "the game ends with the score " + std::to_string(p.found) + ", the replay says " +
               std::to_string(p.expected);
    case ReplayFault::other_level:
        return "the game ends on level " + std::to_string(p.found) + ", the replay says " +
               std::to_string(p.expected);
    }
    // For a value outside the enumeration.
    return {};
}

namespace {

// The table's bytes as the table shows them, in UTF-8, so they compare with a replay's UTF-8 name.
std::string utf8_of_entry_name(const std::string& bytes)
{
    return utf8_of(shown_name(bytes));
}

// A name of a replay as its table spells it, read back as the table shows
// it: a name typed with letters the code page lacks (ŁUKASZ) is the entry of
// its nearest spelling (LUKASZ).
std::string spelled_as_in_table(std::string_view utf8_name)
{
    // When utf32_of gives nothing, the name is compared as given.
    const std::optional<std::u32string> name = utf32_of(utf8_name);
    return name ? utf8_of_entry_name(nearest_spelling(*name)) : std::string(utf8_name);
}

bool same_score(std::int32_t replay_score, std::int32_t entry_score)
{
    // A table entry at largest_stored_score also matches any replay score above it.
    return replay_score == entry_score ||
           (entry_score == largest_stored_score && replay_score > largest_stored_score);
}

bool links_to(std::int32_t score, std::string_view name, const ScoreEntry& entry)
{
    // An entry with score 0 or below never matches, so an empty slot links to no replay; names are
    // compared with the table's padding taken off.
    return entry.score > 0 && same_score(score, entry.score) &&
           unpadded_name(spelled_as_in_table(name)) == unpadded_name(utf8_of_entry_name(entry.name));
}

} // namespace

// "ANNA ......" gives "ANNA", and "..." alone gives an empty name; dots not after a blank are part
// of the name, so "A.B." stays as it is.
std::string unpadded_name(std::string_view name)
{
    std::size_t end = name.size();
    while (end > 0 && name[end - 1] == ' ')
        --end;
    std::size_t dots = end;
    while (dots > 0 && name[dots - 1] == '.')
        --dots;
    // The table's padding: a blank, then dots to the end.
    if (dots < end && (dots == 0 || name[dots - 1] == ' '))
        end = dots;
    while (end > 0 && name[end - 1] == ' ')
        --end;
    return std::string(name.substr(0, end));
}

bool replay_of_entry(const ReplayHeader& header, const ScoreEntry& entry)
{
    return links_to(header.score, header.name, entry);
}

namespace {

// The replays' index: a text file of the game's own in the replays folder,
// index.tarvo2-replays, written whole (a new file renamed over the old):
//
//   # tarvo2 replay index 2
//   2026-12-17-041833-1280.tarvo2-replay<TAB>0<TAB><TAB>1280<TAB>ANNA<TAB>game<TAB>3<TAB><TAB>412<TAB>98000
//
// then one line a replay the game saved, in the order saved: the file's name
// in the folder (the game's own pattern), the keep mark (0 or 1), the pack of
// levels of its top-ten row ("" or "builtin"), the score and the name
// entered (UTF-8, may be empty); then the kind of game, the level reached,
// the id of the pack played ("" for the built-in levels), the moves and the
// milliseconds of play (both empty when not known). An index of format 1
// has only the first five fields a line and is read as well. A file larger
// than max_replay_index_bytes, with more than max_replay_index_rows rows, or
// with any line that is not of this form, is not trusted: the index is made
// anew from the folder.
constexpr std::string_view index_magic_1 = "# tarvo2 replay index 1";
constexpr std::string_view index_magic = "# tarvo2 replay index 2";
// Fields a line in index format 1 and format 2.
constexpr std::size_t fields_1 = 5;
constexpr std::size_t fields_2 = 10;
// The longest text field index_text writes and printable_field accepts.
constexpr std::size_t longest_index_text = 256;

bool printable_field(std::string_view text)
{
    return text.size() <= longest_index_text && std::none_of(text.begin(), text.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

// Splits at tabs; a trailing tab gives an empty last field. It stops once there are more than
// fields_2 fields, so an overlong line gives too many fields and is refused, without being split
// to its end.
std::vector<std::string_view> fields_of(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
        if (tab == std::string_view::npos || fields.size() > fields_2)
            return fields;
        at = tab + 1;
    }
}

// A count of the index: digits, or empty for one not known (-1).
std::optional<std::int64_t> count_field(std::string_view text)
{
    // A negative number such as "-5" parses but is refused, as are blanks and other bytes.
    if (text.empty())
        return -1;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Every check must pass or the line is not trusted, which makes parse_replay_index refuse the
// whole index. Field 1 is the keep mark, 3 the score, 6 the level, 8 the moves and 9 the
// milliseconds.
std::optional<ReplayIndexRow> index_row(std::string_view line, std::size_t field_count)
{
    const std::vector<std::string_view> f = fields_of(line);
    if (f.size() != field_count || !is_own_replay_name(f[0]) || (f[1] != "0" && f[1] != "1") ||
        !printable_field(f[2]) || !printable_field(f[4]))
        return std::nullopt;
    const std::optional<std::int32_t> score = number(f[3]);
    if (!score || *score < 0)
        return std::nullopt;
    ReplayIndexRow row{std::string(f[0]), std::string(f[2]), *score, std::string(f[4]), f[1] == "1"};
    // A format 1 row carries only the first five fields.
    if (field_count == fields_1)
        return row;
    const std::optional<std::int32_t> level = number(f[6]);
    const std::optional<std::int64_t> moves = count_field(f[8]);
    const std::optional<std::int64_t> play_ms = count_field(f[9]);
    if (!printable_field(f[5]) || !level || *level < 0 || !printable_field(f[7]) || !moves || !play_ms)
        return std::nullopt;
    row.kind = f[5];
    row.level = *level;
    row.pack_id = f[7];
    row.moves = *moves;
    row.play_ms = *play_ms;
    return row;
}

// Control bytes become '?' and the text is cut to longest_index_text bytes, so what is written
// passes printable_field when read back.
std::string index_text(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return out.substr(0, longest_index_text);
}

// Exactly `count` bytes, each of them an ASCII digit.
bool digits(std::string_view text, std::size_t count)
{
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What lies at a path, never following a link.
fs::file_type kind_at(const fs::path& path)
{
    // An error gives a type other than regular, so a path that cannot be looked at counts as no
    // file of the game's.
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

bool regular_file_at(const fs::path& path)
{
    return kind_at(path) == fs::file_type::regular;
}

// The game's temporary files: .tarvo2-XXXXXXXXXXXXXXXX.part (16 hex digits).
constexpr std::string_view part_prefix = ".tarvo2-";
constexpr std::string_view part_suffix = ".part";

// Exactly 16 lowercase hex digits between prefix and suffix: ".tarvo2-" plus 16 digits plus
// ".part", 29 bytes in all.
bool is_own_part_name(std::string_view name)
{
    if (name.size() != part_prefix.size() + 16 + part_suffix.size() ||
        name.substr(0, part_prefix.size()) != part_prefix ||
        name.substr(name.size() - part_suffix.size()) != part_suffix)
        return false;
    const std::string_view hex = name.substr(part_prefix.size(), 16);
    return std::all_of(hex.begin(), hex.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Writes `text` into a new temporary file of the folder, made exclusively
// (never an existing file, never through a link). `part` is its path.
FileFailure write_part(const fs::path& folder, std::string_view text, fs::path& part)
{
    return write_new_file(folder, part_prefix, part_suffix, text, part);
}

// The header lines' end: where the script of a replay begins.
std::size_t script_start(std::string_view text)
{
    // Passes the format line, then every line starting with "# " or "#|"; the script starts at the
    // first other line, or at the end when there is none. set_name keeps the bytes from here on
    // while it rewrites the header.
    std::size_t at = 0;
    next_line(text, at); // the format line
    for (;;) {
        const std::size_t line_start = at;
        const std::optional<std::string_view> line = next_line(text, at);
        if (!line || (line->substr(0, 2) != "# " && line->substr(0, 2) != "#|"))
            return std::min(line_start, text.size());
    }
}

// The highest number tried for a second, third... file of one stem.
constexpr int last_file_number = 9999;

// Two copies of the game may change the index at the same moment: each
// reading, change and writing of it holds an advisory lock on the folder
// itself (no file of the lock's own to be planted or left behind). Another
// program that keeps the lock is waited for a second at most; then the index
// is changed without it, as it would be on a system without such locks.
class IndexLock {
public:
    // When the folder cannot be opened no lock is held and the index is changed without one.
    explicit IndexLock(const fs::path& folder)
    {
#if defined(TARVO_POSIX_FILES)
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd_ < 0)
            return;
        // Up to 100 tries with 10 ms between, about a second; it stops at once when the lock is
        // got or the error is anything but EWOULDBLOCK.
        for (int tries = 0; tries < 100 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
             ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
#else
        (void)folder;
#endif
    }
    IndexLock(const IndexLock&) = delete;
    IndexLock& operator=(const IndexLock&) = delete;
    // Closing the descriptor lets go of the flock.
    ~IndexLock()
    {
#if defined(TARVO_POSIX_FILES)
        if (fd_ >= 0)
            ::close(fd_); // also lets go of the lock
#endif
    }

private:
    // -1: no lock held.
    int fd_ = -1;
};

} // namespace

// "2026-12-17-041833-1280-2" plus the extension passes; a number "-02" or of more than four digits
// does not, which matches the 9999 names save tries.
bool is_own_replay_name(std::string_view name)
{
    if (name.size() <= replay_extension.size() ||
        name.substr(name.size() - replay_extension.size()) != replay_extension)
        return false;
    name.remove_suffix(replay_extension.size());
    // YYYY-MM-DD-HHMMSS-SCORE[-N]
    if (name.size() < 19 || !digits(name.substr(0, 4), 4) || name[4] != '-' ||
        !digits(name.substr(5, 2), 2) || name[7] != '-' || !digits(name.substr(8, 2), 2) || name[10] != '-' ||
        !digits(name.substr(11, 6), 6) || name[17] != '-')
        return false;
    const std::string_view rest = name.substr(18);
    const std::size_t dash = rest.find('-');
    const std::string_view score = rest.substr(0, dash);
    // Up to ten digits.
    if (score.empty() || score.size() > 10 || !digits(score, score.size()))
        return false;
    if (dash == std::string_view::npos)
        return true;
    const std::string_view n = rest.substr(dash + 1);
    return !n.empty() && n.size() <= 4 && digits(n, n.size()) && n[0] != '0';
}

// Always writes format 2. Scores and levels below 0 are written as 0, and moves or milliseconds of
// -1 as empty fields, which count_field reads back as -1.
std::string format_replay_index(std::span<const ReplayIndexRow> rows)
{
    const auto count = [](std::int64_t n) { return n < 0 ? std::string() : std::to_string(n); };
    std::string out = std::string(index_magic) + '\n';
    for (const ReplayIndexRow& row : rows) {
        out.append(row.file).append(row.keep ? "\t1\t" : "\t0\t").append(index_text(row.pack)).append("\t");
        out.append(std::to_string(std::max(row.score, 0)))
            .append("\t")
            .append(index_text(row.name))
            .append("\t")
            .append(index_text(row.kind))
            .append("\t")
            .append(std::to_string(std::max(row.level, 0)))
            .append("\t")
            .append(index_text(row.pack_id))
            .append("\t")
            .append(count(row.moves))
            .append("\t")
            .append(count(row.play_ms))
            .append("\n");
    }
    return out;
}

// A text over max_replay_index_bytes, a first line with neither magic, a bad line, more than
// max_replay_index_rows rows or a file named twice all give nothing, and the caller makes the
// index anew. An index of only its magic line is a valid empty one.
std::optional<std::vector<ReplayIndexRow>> parse_replay_index(std::string_view text)
{
    if (text.size() > max_replay_index_bytes)
        return std::nullopt;
    std::size_t at = 0;
    const std::optional<std::string_view> first = next_line(text, at);
    if (!first || (*first != index_magic && *first != index_magic_1))
        return std::nullopt;
    const std::size_t field_count = *first == index_magic ? fields_2 : fields_1;
    std::vector<ReplayIndexRow> rows;
    while (const std::optional<std::string_view> line = next_line(text, at)) {
        std::optional<ReplayIndexRow> row = index_row(*line, field_count);
        if (!row || rows.size() == max_replay_index_rows)
            return std::nullopt;
        const bool twice = std::any_of(rows.begin(), rows.end(),
                                       [&row](const ReplayIndexRow& r) { return r.file == row->file; });
        if (twice)
            return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

// Only lines with a command count: a line holding nothing but a comment, as every header line
// does, adds no moves and no milliseconds.
ReplayTally tally_replay(std::string_view text)
{
    ReplayTally tally;
    std::size_t at = 0;
    while (const std::optional<std::string_view> line = next_line(text, at)) {
        const std::size_t hash = line->find('#');
        const std::string_view command = trimmed(line->substr(0, std::min(hash, line->size())));
        if (command.empty())
            continue;
        // A move is a "tick1" command, alone or followed by a blank or tab.
        if (command == "tick1" || command.substr(0, 6) == "tick1 " || command.substr(0, 6) == "tick1\t")
            ++tally.moves;
        if (hash == std::string_view::npos)
            continue;
        // A call's line tells the milliseconds since the one before: "# +MS".
        const std::string_view comment = line->substr(hash);
        const std::size_t plus = comment.find('+');
        if (plus == std::string_view::npos)
            continue;
        std::int64_t ms = 0;
        const char* start = comment.data() + plus + 1;
        // A number that does not parse leaves ms at 0 and adds nothing; "tick1 # +120" adds one
        // move and 120 ms.
        std::from_chars(start, comment.data() + comment.size(), ms);
        // A sum that would overflow stays as it is.
        if (ms > 0 && tally.play_ms <= std::numeric_limits<std::int64_t>::max() - ms)
            tally.play_ms += ms;
    }
    return tally;
}

// A new row has no top-ten pack and no keep mark; score and level below 0 become 0, and moves and
// milliseconds come from tallying the whole text.
ReplayIndexRow index_row_of(std::string file, const ReplayHeader& header, std::string_view text)
{
    const ReplayTally tally = tally_replay(text);
    ReplayIndexRow row{std::move(file), "", std::max(header.score, 0), index_text(header.name), false};
    row.kind = index_text(header.kind);
    row.level = std::max(header.level, 0);
    row.pack_id = index_text(header.pack_id);
    row.moves = tally.moves;
    row.play_ms = tally.play_ms;
    return row;
}

// Takes kind, level, pack id and tallies from the replay's text but keeps the row's pack, score,
// name and keep mark; a header that does not read leaves the row as it was.
ReplayIndexRow detailed_row(ReplayIndexRow row, std::string_view text)
{
    const HeaderReading reading = read_replay_header(text);
    if (!reading.header)
        return row;
    ReplayIndexRow detailed = index_row_of(row.file, *reading.header, text);
    detailed.pack = std::move(row.pack);
    detailed.score = row.score;
    detailed.name = std::move(row.name);
    detailed.keep = row.keep;
    return detailed;
}

// "2026-12-17-041833-1280.tarvo2-replay" gives "2026-12-17 04:18:33"; a name of fewer than 17
// bytes gives nothing.
std::string ReplayIndexRow::date() const
{
    // YYYY-MM-DD-HHMMSS...
    if (file.size() < 17)
        return {};
    return file.substr(0, 10) + ' ' + file.substr(11, 2) + ':' + file.substr(13, 2) + ':' +
           file.substr(15, 2);
}

// Only this exact form passes; import_replay puts today's date in place of any other.
bool is_replay_date(std::string_view text)
{
    // 2026-12-17T04:18:33
    return text.size() == 19 && digits(text.substr(0, 4), 4) && text[4] == '-' &&
           digits(text.substr(5, 2), 2) && text[7] == '-' && digits(text.substr(8, 2), 2) &&
           text[10] == 'T' && digits(text.substr(11, 2), 2) && text[13] == ':' &&
           digits(text.substr(14, 2), 2) && text[16] == ':' && digits(text.substr(17, 2), 2);
}

std::vector<ReplayIndexRow> ReplayFolder::index() const
{
    const fs::path path = folder_ / replay_index_file;
    // A link or a non-regular file at the index's name is never read.
    if (regular_file_at(path)) {
        const ReplayText file = read_replay_file(path);
        if (!file.failure && !file.too_large)
            if (std::optional<std::vector<ReplayIndexRow>> rows = parse_replay_index(file.text))
                return std::move(*rows);
    }
    // No index (or none to trust): the game's own replays, in name order,
    // which is the order they were saved in.
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the scan with the names found so far.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // At most max_replay_index_rows names are taken.
        if (is_own_replay_name(name) && regular_file_at(it->path()) && names.size() < max_replay_index_rows)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<ReplayIndexRow> rows;
    for (const std::string& name : names) {
        // Rows made anew have no keep mark and no top-ten pack; a file whose header does not read
        // keeps score 0 and an empty name.
        ReplayIndexRow row{name, "", 0, "", false};
        if (const std::optional<std::string> start = read_start(folder_ / name))
            if (const HeaderReading reading = read_replay_header(*start); reading.header) {
                row.score = std::max(reading.header->score, 0);
                row.name = index_text(reading.header->name);
                row.kind = index_text(reading.header->kind);
                row.level = std::max(reading.header->level, 0);
                row.pack_id = index_text(reading.header->pack_id);
            }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The text goes to a new temporary file that is then moved over the index, so a reader sees the
// old index or the new one.
FileFailure ReplayFolder::write_index(std::span<const ReplayIndexRow> rows) const
{
    fs::path part;
    if (FileFailure failure = write_part(folder_, format_replay_index(rows), part))
        return failure;
    return move_over(part, folder_ / replay_index_file);
}

// Only the game's own temporary files that are regular files and older than a day are removed; a
// part another copy is writing now is younger and is left.
void ReplayFolder::remove_stale_parts() const
{
    const auto day_ago = fs::file_time_type::clock::now() - std::chrono::hours(24);
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (!is_own_part_name(path.filename().string()) || !regular_file_at(path))
            continue;
        std::error_code ignored;
        if (fs::last_write_time(path, ignored) < day_ago && !ignored)
            fs::remove(path, ignored);
    }
}

// Writes the text to a temporary file, claims a free name for it, then adds its row to the index
// under the lock.
ReplayFolder::Saved ReplayFolder::save(std::string_view text, const ReplayHeader& header, bool keep) const
{
    std::error_code error;
    fs::create_directories(folder_, error);
    remove_stale_parts();
    const std::string stem = file_stem(header);
    fs::path part;
    if (FileFailure failure = write_part(folder_, text, part))
        return {folder_ / file_name(stem, 1), failure};

    // The final name is claimed with a hard link, which never replaces a
    // file: another copy of the game saving the same name at the same
    // moment makes this one try the next number.
    fs::path path;
    // Stays the result when all 9999 names are taken.
    FileFailure failure{FileProblem::other, EEXIST};
    for (int n = 1; n <= last_file_number; ++n) {
        path = folder_ / file_name(stem, n);
        // A hook run before each name is tried.
        if (before_claim)
            before_claim(path);
        fs::create_hard_link(part, path, error);
        if (!error) {
            failure = {};
            break;
        }
        if (error == std::errc::file_exists)
            continue;
        // A file system without hard links: a rename, only onto a free name.
        if (kind_at(path) != fs::file_type::not_found)
            continue;
        fs::rename(part, path, error);
        failure = error ? FileFailure{FileProblem::other, error.value()} : FileFailure{};
        break;
    }
    std::error_code ignored;
    // After a hard link the part is a second name of the saved file and goes; after a rename it is
    // gone already and the error is ignored.
    fs::remove(part, ignored);
    if (failure)
        return {path, failure};

    // An index made anew from the folder already names the file.
    const IndexLock held(folder_);
    std::vector<ReplayIndexRow> rows = index();
    if (while_index_held)
        while_index_held();
    const std::string file = path.filename().string();
    // A row of this name is dropped first, so the new one is never listed twice.
    std::erase_if(rows, [&file](const ReplayIndexRow& r) { return r.file == file; });
    rows.push_back(index_row_of(file, header, text));
    rows.back().keep = keep;
    // At most one row is added, so dropping the oldest brings the index back to its limit.
    if (rows.size() > max_replay_index_rows)
        rows.erase(rows.begin());
    // The replay is in place whatever comes of writing the index; its result is not passed on.
    write_index(rows);
    return {path, {}};
}

namespace {

// The index's row of a saved file (the end when the index has none).
std::vector<ReplayIndexRow>::iterator row_of(std::vector<ReplayIndexRow>& rows, const fs::path& saved)
{
    // Matches by file name only, so any folder in `saved` reaches the row of the same name here.
    const std::string file = saved.filename().string();
    return std::find_if(rows.begin(), rows.end(),
                        [&file](const ReplayIndexRow& r) { return r.file == file; });
}

} // namespace

FileFailure ReplayFolder::set_name(const fs::path& saved, std::string_view utf8_name) const
{
    const IndexLock held(folder_);
    std::vector<ReplayIndexRow> rows = index();
    const auto row = row_of(rows, saved);
    const fs::path path = folder_ / saved.filename();
    if (row == rows.end() || !regular_file_at(path))
        return {FileProblem::missing, ENOENT};
    const ReplayText old = read_replay_file(path);
    if (old.failure || old.too_large)
        return old.failure ? old.failure : FileFailure{FileProblem::other, EFBIG};
    HeaderReading reading = read_replay_header(old.text);
    if (!reading.header)
        return {FileProblem::other, EINVAL};
    reading.header->name = std::string(utf8_name);
    // New header lines, then the old bytes from where the script starts, so the script itself is
    // kept byte for byte.
    const std::string text = format_replay_header(*reading.header) + old.text.substr(script_start(old.text));
    fs::path part;
    if (FileFailure failure = write_part(folder_, text, part))
        return failure;
    if (FileFailure failure = move_over(part, path))
        return failure;
    // The index follows only once the file has been replaced, and it keeps the name as index_text
    // makes it.
    row->name = index_text(utf8_name);
    return write_index(rows);
}

FileFailure ReplayFolder::set_keep(const fs::path& saved, bool keep) const
{
    // Changes the index only; the replay file is not touched.
    const IndexLock held(folder_);
    std::vector<ReplayIndexRow> rows = index();
    const auto row = row_of(rows, saved);
    if (row == rows.end())
        return {FileProblem::missing, ENOENT};
    row->keep = keep;
    return write_index(rows);
}

ReplayFolder::Saved ReplayFolder::import_replay(std::string_view text, const ReplayHeader& header,
                                                std::string_view today) const
{
    // The file's name is the game's own, whatever the header says.
    ReplayHeader named = header;
    // For example a header dated "2026-12-17T04:18:33" keeps its date, while a missing or
    // malformed one takes `today`.
    named.date = is_replay_date(header.date) ? header.date : std::string(today);
    // A `today` not in the date form can still give a name the folder would not list; the import
    // is refused with EINVAL and the folder as its path.
    if (!is_own_replay_name(file_name(file_stem(named), 1)))
        return {folder_, {FileProblem::other, EINVAL}};
    // An imported replay is marked to keep, so prune never removes it.
    return save(text, named, true);
}

FileFailure ReplayFolder::remove(const fs::path& saved) const
{
    const IndexLock held(folder_);
    std::vector<ReplayIndexRow> rows = index();
    const auto row = row_of(rows, saved);
    if (row == rows.end())
        return {FileProblem::missing, ENOENT};
    // A link is never removed nor followed; it leaves the index.
    const fs::path path = folder_ / row->file;
    std::error_code error;
    // A failed removal counts only while the file is still there, so a file another copy has just
    // removed leaves the index too.
    if (regular_file_at(path) && !fs::remove(path, error) && regular_file_at(path))
        return {FileProblem::other, error ? error.value() : EIO};
    rows.erase(row);
    return write_index(rows);
}

FileFailure ReplayFolder::export_copy(const fs::path& saved, const fs::path& to) const
{
    // Reads the index without the lock, as nothing is written to it.
    std::vector<ReplayIndexRow> rows = index();
    const auto row = row_of(rows, saved);
    const fs::path path = row == rows.end() ? fs::path() : folder_ / row->file;
    if (row == rows.end() || !regular_file_at(path))
        return {FileProblem::missing, ENOENT};
    const ReplayText file = read_replay_file(path);
    // A copy is taken only within max_replay_bytes; a larger file gives EFBIG.
    if (file.failure || file.too_large)
        return file.failure ? file.failure : FileFailure{FileProblem::other, EFBIG};
    return replace_whole_file(to, file.text);
}

FileFailure ReplayFolder::set_tallies(std::span<const ReplayIndexRow> detailed) const
{
    const IndexLock held(folder_);
    std::vector<ReplayIndexRow> rows = index();
    bool changed = false;
    // Only rows without a tally are filled, from a detailed row of the same file that has one.
    for (ReplayIndexRow& row : rows) {
        if (row.has_tally())
            continue;
        const auto found = std::find_if(detailed.begin(), detailed.end(), [&row](const ReplayIndexRow& d) {
            return d.file == row.file && d.has_tally();
        });
        if (found == detailed.end())
            continue;
        row.kind = found->kind;
        row.level = found->level;
        row.pack_id = found->pack_id;
        row.moves = found->moves;
        row.play_ms = found->play_ms;
        changed = true;
    }
    // The index is written only when a row changed.
    return changed ? write_index(rows) : FileFailure{};
}

std::vector<StoredReplay> ReplayFolder::list() const
{
    struct Listed {
        StoredReplay replay;
        fs::file_time_type written;
    };
    std::vector<Listed> listed;
    std::error_code error;
    // Any file with the extension is listed when its header reads, whether or not its name is the
    // game's own.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (path.extension() != replay_extension || !regular_file_at(path))
            continue;
        const std::optional<std::string> start = read_start(path);
        if (!start)
            continue;
        if (HeaderReading reading = read_replay_header(*start); reading.header)
            listed.push_back({{path, std::move(*reading.header)}, it->last_write_time(error)});
    }
    // Newest first: by the moment the game began, then by when the file was
    // written (two games of the same second).
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        // The date field in ISO form sorts as text in the order of time.
        if (a.replay.header.date != b.replay.header.date)
            return a.replay.header.date > b.replay.header.date;
        return a.written > b.written;
    });
    std::vector<StoredReplay> replays;
    for (Listed& entry : listed)
        replays.push_back(std::move(entry.replay));
    return replays;
}

void ReplayFolder::prune(std::span<const ScoreEntry> top_ten, std::size_t keep_last) const
{
    // Removes every replay that is not among the last keep_last saved (at least one), not marked
    // to keep and not linked to a top-ten entry.
    const IndexLock held(folder_);
    const std::vector<ReplayIndexRow> rows = index();
    std::vector<ReplayIndexRow> kept;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReplayIndexRow& row = rows[i];
        // With 30 rows and keep_last 20, rows 10 to 29 are recent.
        const bool recent = rows.size() - i <= std::max<std::size_t>(keep_last, 1);
        const bool in_table = std::any_of(top_ten.begin(), top_ten.end(), [&row](const ScoreEntry& e) {
            return links_to(row.score, row.name, e);
        });
        const fs::path path = folder_ / row.file;
        if (recent || row.keep || in_table) {
            kept.push_back(row);
            continue;
        }
        // A link is never removed nor followed; it leaves the index.
        std::error_code ignored;
        if (regular_file_at(path) && !fs::remove(path, ignored) && regular_file_at(path))
            kept.push_back(row); // could not be removed: tried again next time
    }
    // Also writes when there is no index file, so an index just made anew from the folder is kept.
    if (kept != rows || !regular_file_at(folder_ / replay_index_file))
        write_index(kept);
}

std::optional<fs::path> ReplayFolder::find(const ScoreEntry& entry) const
{
    const std::vector<ReplayIndexRow> rows = index();
    // Newest saved first, so of two replays of one score and name the later is found.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (links_to(row->score, row->name, entry) && regular_file_at(folder_ / row->file))
            return folder_ / row->file;
    return std::nullopt;
}

std::optional<fs::path> ReplayFolder::newest() const
{
    const std::vector<ReplayIndexRow> rows = index();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (regular_file_at(folder_ / row->file))
            return folder_ / row->file;
    return std::nullopt;
}

ReplayText read_replay_file(const fs::path& path)
{
    // At most max_replay_bytes are read; a larger file is reported as too large.
    return read_bounded_file(path, max_replay_bytes);
}

} // namespace tarvo
