/*
 * Reads and writes the text form of level packs. read_level_pack first bounds the size, then
 * PackReader walks the text line by line: the marker line, the header fields, an optional training
 * block, and one or more level blocks. Each block is parsed into parameters, a start snake and an
 * ordered list of layout steps, and any fault throws a PackError that becomes a line and a reason.
 * The writers emit the same keys in one fixed order, and the hashes are FNV-1a over that written
 * text without clear lines, so a hash follows a level's content and not the way its file was laid
 * out. builtin_pack parses the text linked into the program once.
 */
#include "game/level_pack.h"

#include "game/board.h"
#include "game/direction.h"
#include "game/level_ranges.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

extern const char tarvo_builtin_levels_text[];
extern const std::size_t tarvo_builtin_levels_size;

namespace tarvo {

namespace {

constexpr std::string_view first_line = "# tarvo2 levels 1";
// A drawn board is 21 text rows of '|' plus 28 characters. Cell (col, row) lands at index col *
// Board::rows + row, so the stored array is column-major.
constexpr int board_text_rows = 21; // rows 1..21
constexpr int board_text_cols = 28; // columns 1..28
// Caps the total of all "stones" and "apples" steps of one level, summed in read_step, and not
// just each single step.
constexpr int max_scattered_per_level = scattered_range.high;
// Applies to the name, author and id header lines; description gets the larger limit below.
constexpr std::size_t max_name_bytes = 100;
constexpr std::size_t max_description_bytes = 1000;

// The legend of drawn boards, indexed by code; 0 where no layout may put the
// code (the snake, bonus squares, mushrooms, the golden apple).
constexpr std::array<char, code::last + 1> legend = [] {
    std::array<char, code::last + 1> l{};
    for (int c = 0; c <= 9; ++c)
        l[static_cast<std::size_t>(c)] = static_cast<char>('0' + c); // the grass codes
    const std::pair<int, char> named[] = {
        {10, '{'}, {11, '<'}, {12, '^'}, {13, '>'}, {14, '}'}, {15, ')'}, {16, '_'}, {17, '('}, // fence
        {18, 'o'}, {19, 'O'}, {20, '@'},                                                        // stones
        {55, 'a'}, {56, 'b'}, {57, 'c'}, {58, 'd'}, {59, 'e'},                                  // apples
        {65, '['}, {66, ']'},                                                                   // the exit
        {67, '#'}, {68, '%'}, {69, '&'}, {70, '='}, {71, 'X'}, {72, 'G'}, {73, 'H'}, {74, '+'},
        {75, 'R'},            // walls
        {80, 'B'}, {81, 'P'}, // bricks
    };
    // No character appears twice, so legend_code's first match is the only one. '.' is absent
    // because read_board takes '.' as an unchanged cell before consulting the legend.
    for (const auto& [c, ch] : named)
        l[static_cast<std::size_t>(c)] = ch;
    return l;
}();

// The spelling of each goal kind in pack text. read_field looks a name up here, and level_text
// looks a kind up, so each kind must appear once.
constexpr std::pair<GoalKind, std::string_view> goal_names[] = {
    {GoalKind::eat_all_apples, "eat_all_apples"},
    {GoalKind::eat_apples, "eat_apples"},
    {GoalKind::eat_apples_emphatic, "eat_apples_emphatic"},
    {GoalKind::eat_apples_most_emphatic, "eat_apples_most_emphatic"},
    {GoalKind::reach_score, "reach_score"},
    {GoalKind::go_to_exit, "go_to_exit"},
};
// The stored heading is the index here: 0 up, 1 right, 2 down, 3 left.
constexpr std::string_view heading_names[] = {"up", "right", "down", "left"};

// The kinds whose number is the level's apples_goal; finish_level copies apples_goal into
// goal.number for them.
bool names_apples(GoalKind kind)
{
    return kind == GoalKind::eat_apples || kind == GoalKind::eat_apples_emphatic ||
           kind == GoalKind::eat_apples_most_emphatic;
}

// The start snake of the game: column 14, head at row 17, facing up.
std::vector<Cell> standard_snake()
{
    // The first cell is the head, and each next cell is next to the one before, as read_snake
    // demands of snakes read from text.
    return {{14, 17}, {14, 18}, {14, 19}, {14, 20}};
}

// The training board used when a pack has no training block. A training block starts from these
// values and overwrites only the fields it names.
PackLevel standard_training()
{
    PackLevel t;
    t.params.apple_score = 25;
    t.params.move_interval = 800;
    t.params.speed_step = 6;
    t.params.apple_respawn = 1;
    t.params.apples_goal = 10000;
    t.params.rules.bonus_delay = 9;
    t.snake = standard_snake();
    return t;
}

// The border of the drawn board: columns 1 and 28, rows 1 and 21.
bool on_outer_ring(int col, int row)
{
    return col == 1 || col == board_text_cols || row == 1 || row == board_text_rows;
}

// Whether the bytes are UTF-8 without control characters (a tab passes).
bool is_clean_text(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            if ((b < 0x20 && b != '\t') || b == 0x7f)
                return false;
            ++i;
            continue;
        }
        int extra = 0;
        std::uint32_t cp = 0;
        // Lead bytes 0xc0 and 0xc1 can only start overlong forms, and 0xf5 and above exceed
        // U+10FFFF, so they fall to the reject branch.
        if (b >= 0xc2 && b <= 0xdf) {
            extra = 1;
            cp = b & 0x1fu;
        } else if (b >= 0xe0 && b <= 0xef) {
            extra = 2;
            cp = b & 0x0fu;
        } else if (b >= 0xf0 && b <= 0xf4) {
            extra = 3;
            cp = b & 0x07u;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so that index must be inside the string.
        if (i + static_cast<std::size_t>(extra) >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xc0u) != 0x80u)
                return false;
            cp = (cp << 6) | (c & 0x3fu);
        }
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        // least[extra] rejects overlong forms; for example, E0 80 80 decodes to 0, below 0x800.
        // Surrogates and the C1 controls 0x80..0x9f are refused too. "é" (C3 A9) gives (0x03 << 6)
        // | 0x29 = 0xE9 and passes.
        if (cp < least[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff) || (cp >= 0x80 && cp < 0xa0))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// line is the text line at fault, or 0 when the fault belongs to the whole pack.
struct PackError {
    int line;
    std::string reason;
};

// Reads a pack line by line; every fault throws a PackError with its line.
class PackReader {
public:
    explicit PackReader(std::string_view text) : text_(text) {}

    // Parsing runs in a fixed order: marker line, header, then blocks. A training block may appear
    // at most once and only before any level; without one, the standard training stays. The hash
    // is taken from the rewritten text after parsing succeeds.
    LevelPack read()
    {
        LevelPack pack;
        pack.training = standard_training();
        if (!next_line() || line_ != first_line)
            fail_at(1, "the first line must be \"" + std::string(first_line) + "\"");
        read_header(pack);
        bool training_seen = false;
        while (next_content_line()) {
            if (line_ == "training") {
                if (training_seen)
                    fail("a second training block");
                if (!pack.levels.empty())
                    fail("the training block comes before the levels");
                training_seen = true;
                read_level(pack.training, true);
            } else if (line_ == "level") {
                // Checked on the "level" line itself, so the fault points at the block that is one
                // too many.
                if (pack.count() >= pack_max_levels)
                    fail("more than " + std::to_string(pack_max_levels) + " levels");
                PackLevel level;
                read_level(level, false);
                pack.levels.push_back(std::move(level));
            } else {
                fail("expected \"level\" or \"training\"");
            }
        }
        if (pack.levels.empty())
            fail_at(0, "the pack has no level");
        pack.hash = pack_hash(pack);
        return pack;
    }

private:
    // fail reports the current line, while fail_at is for faults that belong elsewhere, such as a
    // block's first line or a missing board row.
    [[noreturn]] void fail(std::string reason) const { throw PackError{number_, std::move(reason)}; }
    [[noreturn]] static void fail_at(int line, std::string reason)
    {
        throw PackError{line, std::move(reason)};
    }

    // The next line without its line end; false at the end of the text.
    bool next_line()
    {
        // A text ending in '\n' yields no empty last line, because pos_ then equals the size.
        if (pos_ >= text_.size())
            return false;
        const std::size_t end = text_.find('\n', pos_);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        line_ = text_.substr(pos_, stop - pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        // number_ counts every line, blank lines and comments included, so reported numbers match
        // the text.
        ++number_;
        // Accepts CRLF line ends. The length limit below is measured after the \r is gone.
        if (!line_.empty() && line_.back() == '\r')
            line_.remove_suffix(1);
        if (line_.size() > pack_max_line_bytes)
            fail("longer than " + std::to_string(pack_max_line_bytes) + " bytes");
        if (!is_clean_text(line_))
            fail("not UTF-8 text, or a control character");
        return true;
    }

    // The next line that is neither blank nor a comment.
    bool next_content_line()
    {
        while (next_line()) {
            // A comment needs '#' in the first column, and a line of only blanks and tabs counts
            // as blank.
            if (!line_.empty() && line_[0] != '#' && line_.find_first_not_of(" \t") != std::string_view::npos)
                return true;
        }
        return false;
    }

    // Splits "key: value" (or a bare "key"); the value loses one leading blank.
    void split(std::string_view& key, std::string_view& value) const
    {
        // Splits at the first colon, so a value may itself hold colons: "name: a: b" gives key
        // "name" and value "a: b". The key is not trimmed, so "name :x" has the key "name ".
        const std::size_t colon = line_.find(':');
        if (colon == std::string_view::npos) {
            key = line_;
            value = {};
            return;
        }
        key = line_.substr(0, colon);
        value = line_.substr(colon + 1);
        if (!value.empty() && value[0] == ' ')
            value.remove_prefix(1);
    }

    void read_header(LevelPack& pack)
    {
        // Entries match the order of fields below; index 2 is description and index 3 is id.
        bool seen[4] = {};
        while (true) {
            const std::size_t before = pos_;
            const int number_before = number_;
            if (!next_content_line())
                break;
            if (line_ == "level" || line_ == "training") {
                // Restoring both position and count lets read()'s next_content_line see the block
                // line again, with its right number.
                pos_ = before; // the block is read by the caller
                number_ = number_before;
                break;
            }
            std::string_view key;
            std::string_view value;
            split(key, value);
            const std::pair<std::string_view, std::string*> fields[] = {{"name", &pack.name},
                                                                        {"author", &pack.author},
                                                                        {"description", &pack.description},
                                                                        {"id", &pack.id}};
            bool known = false;
            for (std::size_t i = 0; i < 4; ++i) {
                if (key != fields[i].first)
                    continue;
                if (seen[i])
                    fail("a second \"" + std::string(key) + "\"");
                seen[i] = true;
                known = true;
                const std::size_t limit = i == 2 ? max_description_bytes : max_name_bytes;
                if (value.size() > limit)
                    fail(std::string(key) + " longer than " + std::to_string(limit) + " bytes");
                *fields[i].second = std::string(value);
            }
            if (!known)
                fail("unknown header line");
        }
        // name and id are required, while author and description may be left out.
        if (pack.name.empty())
            fail_at(number_, "the pack has no name");
        if (!seen[3])
            fail_at(number_, "the pack has no id");
        if (!is_pack_id(pack.id))
            fail("the id is not 32 lower-case hex digits");
    }

    std::int64_t number_in(std::string_view word, std::int64_t low, std::int64_t high,
                           std::string_view what) const
    {
        std::int64_t v = 0;
        // from_chars takes a leading '-' but no '+' or blanks. The whole word must be consumed, so
        // "12x" fails, and a value past int64 is reported as not a number.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
        if (word.empty() || error != std::errc() || end != word.data() + word.size())
            fail(std::string(what) + " is not a number");
        if (v < low || v > high)
            fail(std::string(what) + " out of range " + std::to_string(low) + ".." + std::to_string(high));
        return v;
    }

    // "C,R C,R ..." within the play area.
    std::vector<Cell> cells_in(std::string_view value, std::size_t most, std::string_view what) const
    {
        std::vector<Cell> cells;
        std::size_t i = 0;
        while (i < value.size()) {
            if (value[i] == ' ') {
                ++i;
                continue;
            }
            // Words are split on single blanks, and runs of blanks are skipped. Only the first
            // comma splits a cell, so in "1,2,3" the row word "2,3" is not a number.
            const std::size_t end = std::min(value.find(' ', i), value.size());
            const std::string_view word = value.substr(i, end - i);
            i = end;
            const std::size_t comma = word.find(',');
            if (comma == std::string_view::npos)
                fail(std::string(what) + ": a cell is written COL,ROW");
            // The count is checked before the cell is parsed, so one cell too many fails even if
            // it is well formed.
            if (cells.size() >= most)
                fail(std::string(what) + ": more than " + std::to_string(most) + " cells");
            const Cell c{static_cast<int>(number_in(word.substr(0, comma), start_column_range.low,
                                                    start_column_range.high, "a column")),
                         static_cast<int>(number_in(word.substr(comma + 1), start_row_range.low,
                                                    start_row_range.high, "a row"))};
            cells.push_back(c);
        }
        return cells;
    }

    void read_snake(PackLevel& level, std::string_view value) const
    {
        std::vector<Cell> cells = cells_in(value, start_snake_max_cells, "snake");
        if (cells.size() < 2)
            fail("snake: at least 2 cells");
        // Each cell must lie at distance 1 from the one before, and no cell may repeat. For
        // example, (14,17) then (14,18) differ by one row.
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const int d =
                std::abs(cells[i].col - cells[i - 1].col) + std::abs(cells[i].row - cells[i - 1].row);
            if (d != 1)
                fail("snake: each cell must be next to the one before");
            for (std::size_t k = 0; k < i; ++k)
                if (cells[k] == cells[i])
                    fail("snake: a cell twice");
        }
        level.snake = std::move(cells);
    }

    void read_board(LevelStep& step)
    {
        // Every cell starts unchanged; only the 21 by 28 drawn cells can be set.
        step.cells.assign(Board::columns * Board::rows, unchanged_cell);
        for (int row = 1; row <= board_text_rows; ++row) {
            // Board rows come from next_line, not next_content_line, so a blank or '#' line inside
            // a board is read as a faulty row.
            if (!next_line())
                fail_at(number_ + 1,
                        "the drawn board ends early: " + std::to_string(board_text_rows) + " rows of |");
            if (line_.size() != board_text_cols + 1 || line_[0] != '|')
                fail("a row of the drawn board is | and " + std::to_string(board_text_cols) + " characters");
            for (int col = 1; col <= board_text_cols; ++col) {
                const char ch = line_[static_cast<std::size_t>(col)];
                if (ch == '.')
                    continue;
                const std::optional<std::uint8_t> code = legend_code(ch);
                if (!code)
                    fail(std::string("'") + ch + "' is not in the legend");
                // The outer ring may only hold blocking codes; '.' skips this check because it
                // leaves a cell unchanged.
                if (on_outer_ring(col, row) && !is_blocking(*code))
                    fail("the outer ring holds only fences, stones, walls and bricks");
                step.cells[static_cast<std::size_t>(col * Board::rows + row)] = *code;
            }
        }
    }

    void read_clear(PackLevel& level, std::string_view value)
    {
        // One clear per level. The hash must be 16 lower-case hex digits, the form hash_text
        // writes.
        if (!level.clear_hash.empty())
            fail("a second clear");
        if (value.size() != 16 || value.find_first_not_of("0123456789abcdef") != std::string_view::npos)
            fail("clear: the level's hash is 16 lower-case hex digits");
        level.clear_hash = std::string(value);
        while (true) {
            const std::size_t before = pos_;
            const int number_before = number_;
            if (!next_line())
                return;
            // Clear lines run while lines start with '>'. The first other line is given back by
            // restoring pos_ and number_, so the block loop reads it next.
            if (line_.empty() || line_[0] != '>') {
                pos_ = before;
                number_ = number_before;
                return;
            }
            if (level.clear_lines.size() >= pack_max_clear_lines)
                fail("a clear of more than " + std::to_string(pack_max_clear_lines) + " lines");
            // Drops the '>' and one blank, mirroring level_text, which writes "> " before a line
            // and a bare ">" for an empty one.
            std::string_view l = line_.substr(1);
            if (!l.empty() && l[0] == ' ')
                l.remove_prefix(1);
            level.clear_lines.emplace_back(l);
        }
    }

    void add_step(PackLevel& level, LevelStep step)
    {
        if (static_cast<int>(level.steps.size()) >= level_max_steps)
            fail("more than " + std::to_string(level_max_steps) + " steps");
        level.steps.push_back(std::move(step));
    }

    struct Seen {
        // The views point into text_, so they stay valid while the parsed text lives.
        std::vector<std::string_view> keys;
        bool has(std::string_view k) const { return std::find(keys.begin(), keys.end(), k) != keys.end(); }
    };

    // One block from its first line ("level" or "training") to its "end".
    void read_level(PackLevel& level, bool training)
    {
        // Kept so that a block without "end" is reported at its first line rather than at the end
        // of the text.
        const int start_line = number_;
        // A level starts from the standard snake unless it has a snake field; training keeps the
        // snake it already holds.
        if (!training)
            level.snake = standard_snake();
        Seen seen;
        int scattered = 0;
        while (true) {
            if (!next_content_line())
                fail_at(start_line, "the block has no \"end\"");
            if (line_ == "end")
                break;
            std::string_view key;
            std::string_view value;
            split(key, value);
            const bool is_step = key == "draw" || key == "stones" || key == "apples" || key == "ring" ||
                                 key == "length" || key == "stamp";
            // Training accepts only apple_score, move_interval, speed_step, bonus_delay, snake and
            // heading. Step keys and these listed keys fail here, and any other key fails in
            // read_field.
            if (training &&
                (is_step || key == "name" || key == "clear" || key == "apple_respawn" ||
                 key == "apples_goal" || key == "goal" || key == "goal_shown" || key == "time_limit" ||
                 key == "target_above_score" || key == "no_timed_items" || key == "exit_in_layout" ||
                 key == "exit_in_box" || key == "refuses_n" || key == "refuses_t"))
                fail(std::string(1, '"').append(key).append("\" is not a field of the training board"));
            // Steps and clears may repeat and are kept in order; every other field may appear
            // once.
            if (is_step) {
                read_step(level, key, value, scattered);
                continue;
            }
            if (key == "clear") {
                read_clear(level, value);
                continue;
            }
            if (seen.has(key))
                fail("a second \"" + std::string(key) + "\"");
            read_field(level, key, value);
            // Recorded only after read_field succeeds, so an unknown key has already failed.
            seen.keys.push_back(key);
        }
        if (!training) {
            // A level must name these eight fields; the optional ones keep the values a PackLevel
            // starts with.
            for (const std::string_view needed :
                 {"apple_score", "move_interval", "speed_step", "apple_respawn", "apples_goal", "goal",
                  "goal_shown", "time_limit"})
                if (!seen.has(needed))
                    fail("the level has no \"" + std::string(needed) + "\"");
        }
        finish_level(level, training);
    }

    void read_step(PackLevel& level, std::string_view key, std::string_view value, int& scattered)
    {
        LevelStep step;
        if (key == "draw" || key == "stamp") {
            // "draw" and "stamp" must stand alone, so "draw:" or "stamp: 1" fails. Only draw reads
            // a board after it.
            if (line_ != key)
                fail(std::string(1, '"').append(key).append("\" stands alone on its line"));
            step.kind = key == "draw" ? StepKind::draw : StepKind::stamp;
            if (step.kind == StepKind::draw)
                read_board(step);
        } else if (key == "stones" || key == "apples") {
            step.kind = key == "stones" ? StepKind::stones : StepKind::apples;
            // Each count is bounded alone, and the running total across all stones and apples
            // steps is bounded again.
            step.number = static_cast<int>(number_in(value, 0, max_scattered_per_level, key));
            scattered += step.number;
            if (scattered > max_scattered_per_level)
                fail("the level scatters more than " + std::to_string(max_scattered_per_level) +
                     " stones and apples");
        } else if (key == "ring") {
            step.kind = StepKind::ring;
            step.number = static_cast<int>(number_in(value, ring_range.low, ring_range.high, "ring"));
        } else {
            step.kind = StepKind::length;
            // The upper bound here is the most a snake can have; finish_level also checks the
            // length against the level's actual snake.
            step.number =
                static_cast<int>(number_in(value, snake_length_range.low, start_snake_max_cells, "length"));
        }
        add_step(level, std::move(step));
    }

    void read_flag(bool& flag, std::string_view value, std::string_view key) const
    {
        // Only 0 or 1 passes number_in, so any other value fails.
        flag = number_in(value, 0, 1, key) == 1;
    }

    void read_field(PackLevel& level, std::string_view key, std::string_view value)
    {
        LevelParams& p = level.params;
        LevelRules& r = p.rules;
        if (key == "name") {
            if (value.empty() || value.size() > max_level_name_bytes)
                fail("a level name is 1.." + std::to_string(max_level_name_bytes) + " bytes");
            level.name = std::string(value);
        } else if (key == "apple_score") {
            p.apple_score = static_cast<std::int32_t>(
                number_in(value, apple_score_range.low, apple_score_range.high, key));
        } else if (key == "move_interval") {
            p.move_interval = static_cast<std::int32_t>(
                number_in(value, move_interval_range.low, move_interval_range.high, key));
        } else if (key == "speed_step") {
            p.speed_step =
                static_cast<std::int32_t>(number_in(value, speed_step_range.low, speed_step_range.high, key));
        } else if (key == "apple_respawn") {
            p.apple_respawn = static_cast<std::uint8_t>(number_in(value, 0, 1, key));
        } else if (key == "apples_goal") {
            p.apples_goal = static_cast<std::int32_t>(
                number_in(value, apples_goal_range.low, apples_goal_range.high, key));
        } else if (key == "goal") {
            const auto* found = std::find_if(std::begin(goal_names), std::end(goal_names),
                                             [&](const auto& g) { return g.second == value; });
            if (found == std::end(goal_names))
                fail("unknown goal");
            p.goal.kind = found->first;
        } else if (key == "goal_shown") {
            p.goal_shown =
                value == "blank"
                    ? blank_goal
                    : static_cast<int>(number_in(value, goal_shown_range.low, goal_shown_range.high, key));
        } else if (key == "time_limit") {
            // "none" is stored as -1, and level_text writes "none" for any negative limit.
            p.limit = value == "none" ? -1
                                      : static_cast<std::int32_t>(number_in(value, time_limit_range.low,
                                                                            time_limit_range.high, key));
        } else if (key == "bonus_delay") {
            r.bonus_delay = static_cast<std::int8_t>(
                number_in(value, bonus_delay_range.low, bonus_delay_range.high, key));
        } else if (key == "target_above_score") {
            r.target_above_score = static_cast<std::int32_t>(
                number_in(value, target_above_score_range.low, target_above_score_range.high, key));
        } else if (key == "no_timed_items") {
            read_flag(r.no_timed_items, value, key);
        } else if (key == "exit_in_layout") {
            read_flag(r.exit_in_layout, value, key);
        } else if (key == "refuses_n") {
            read_flag(r.refuses_n, value, key);
        } else if (key == "refuses_t") {
            read_flag(r.refuses_t, value, key);
        } else if (key == "exit_in_box") {
            read_box_exit(p, value);
        } else if (key == "snake") {
            read_snake(level, value);
        } else if (key == "heading") {
            const auto* found = std::find(std::begin(heading_names), std::end(heading_names), value);
            if (found == std::end(heading_names))
                fail("a heading is up, right, down or left");
            // The stored heading is the index in heading_names.
            level.heading = static_cast<std::uint8_t>(found - std::begin(heading_names));
        } else {
            // The key is cut to 40 bytes, so a long line stays out of the message.
            fail("unknown line \"" + std::string(key.substr(0, 40)) + "\"");
        }
    }

    void read_box_exit(LevelParams& p, std::string_view value) const
    {
        // The first cell is the exit's left half, and the rest are doors, up to box_exit_max_doors
        // of them.
        const std::vector<Cell> cells = cells_in(value, 1 + box_exit_max_doors, "exit_in_box");
        if (cells.empty())
            fail("exit_in_box: the exit's left half, then the doors");
        // A left half in column 26 puts the right half in 27, the last column inside the ring in
        // column 28.
        if (cells[0].col > 26)
            fail("exit_in_box: the exit's right half must lie in the play area");
        // The field itself sets the rule. level_text writes exit_in_box only when the rule is set,
        // so writing and reading back keep them together.
        p.rules.exit_in_box = true;
        p.box_exit.exit_col = cells[0].col;
        p.box_exit.exit_row = cells[0].row;
        p.box_exit.doors = static_cast<int>(cells.size()) - 1;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            p.box_exit.door_col[i - 1] = cells[i].col;
            p.box_exit.door_row[i - 1] = cells[i].row;
        }
    }

    void finish_level(PackLevel& level, bool training)
    {
        LevelParams& p = level.params;
        // Every snake has at least two cells: the standard snakes have four, and read_snake
        // requires two.
        const Cell head = level.snake[0];
        const Cell neck = level.snake[1];
        const Direction d = heading(level.heading);
        const int dc = d == Direction::right ? 1 : d == Direction::left ? -1 : 0;
        const int dr = d == Direction::down ? 1 : d == Direction::up ? -1 : 0;
        // With head (14,17) and neck (14,18), heading down gives dr = 1, and 17 + 1 = 18 hits the
        // neck, so the level fails.
        if (head.col + dc == neck.col && head.row + dr == neck.row)
            fail_at(number_, "the snake's heading points into its own body");
        // Checked here and not in read_step, because the snake field may come after the length
        // step.
        for (const LevelStep& s : level.steps)
            if (s.kind == StepKind::length && s.number > static_cast<int>(level.snake.size()))
                fail_at(number_, "length: longer than the start snake");
        if (training)
            return;
        // goal.number is never read from text: for apple goals it is taken from apples_goal.
        if (names_apples(p.goal.kind))
            p.goal.number = p.apples_goal;
        // A reach_score goal needs a nonzero target_above_score.
        if (p.goal.kind == GoalKind::reach_score && p.rules.target_above_score == 0)
            fail_at(number_, "a reach_score goal needs target_above_score");
    }

    // A view only: the text must outlive the reader, because line_ and the Seen keys point into
    // it.
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
    std::string_view line_;
};

// Writes the form cells_in reads: "C,R" cells separated by one blank.
void write_cells(std::string& out, const std::vector<Cell>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ' ';
        out.append(std::to_string(cells[i].col)).append(",").append(std::to_string(cells[i].row));
    }
}

void write_field(std::string& out, std::string_view key, const std::string& value)
{
    out += key;
    // An empty value writes "key:" with no trailing blank, which split reads back as an empty
    // value.
    out += value.empty() ? ":" : ": ";
    out += value;
    out += '\n';
}

void write_number(std::string& out, std::string_view key, std::int64_t n)
{
    write_field(out, key, std::to_string(n));
}

void write_snake(std::string& out, const PackLevel& level)
{
    out += "snake: ";
    write_cells(out, level.snake);
    out += "\nheading: ";
    // The mask keeps the index within the four names.
    out += heading_names[level.heading & 3];
    out += '\n';
}

void write_step(std::string& out, const LevelStep& s)
{
    switch (s.kind) {
    case StepKind::draw:
        out += "draw\n";
        for (int row = 1; row <= board_text_rows; ++row) {
            out += '|';
            for (int col = 1; col <= board_text_cols; ++col) {
                const std::uint8_t c = s.cells[static_cast<std::size_t>(col * Board::rows + row)];
                // An unchanged cell writes '.', and every other code writes its legend character.
                out += c == unchanged_cell ? '.' : legend_char(c);
            }
            out += '\n';
        }
        return;
    case StepKind::stones:
        return write_number(out, "stones", s.number);
    case StepKind::apples:
        return write_number(out, "apples", s.number);
    case StepKind::ring:
        return write_number(out, "ring", s.number);
    case StepKind::length:
        return write_number(out, "length", s.number);
    case StepKind::stamp:
        out += "stamp\n";
        return;
    }
}

// Writes the six fields a training block accepts, always, even for the standard training.
std::string training_text(const PackLevel& t)
{
    std::string out = "training\n";
    write_number(out, "apple_score", t.params.apple_score);
    write_number(out, "move_interval", t.params.move_interval);
    write_number(out, "speed_step", t.params.speed_step);
    write_number(out, "bonus_delay", t.params.rules.bonus_delay);
    write_snake(out, t);
    out += "end\n";
    return out;
}

} // namespace

char legend_char(std::uint8_t code)
{
    // Codes past code::last give '\0', like codes with no legend character.
    return code <= code::last ? legend[code] : '\0';
}

std::optional<std::uint8_t> legend_code(char c)
{
    // '\0' is refused first, because the table's empty entries hold '\0' and would otherwise
    // match.
    if (c == '\0')
        return std::nullopt;
    for (std::size_t i = 0; i < legend.size(); ++i)
        if (legend[i] == c)
            return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

PackReading read_level_pack(std::string_view text)
{
    PackReading reading;
    // The size is checked before any parsing. On this fault, line keeps its default.
    if (text.size() > pack_max_bytes) {
        reading.reason = "larger than " + std::to_string(pack_max_bytes) + " bytes";
        return reading;
    }
    // Only PackError is caught here; any other exception reaches the caller.
    try {
        reading.pack = PackReader(text).read();
    } catch (const PackError& e) {
        reading.line = e.line;
        reading.reason = e.reason;
    }
    return reading;
}

// Fields are written in one fixed order, with name left out when empty and exit_in_box written
// only when set. Levels with equal content therefore write equal text, which level_hash relies on.
std::string level_text(const PackLevel& level, bool with_clears)
{
    const LevelParams& p = level.params;
    const LevelRules& r = p.rules;
    std::string out = "level\n";
    if (!level.name.empty())
        write_field(out, "name", level.name);
    write_number(out, "apple_score", p.apple_score);
    write_number(out, "move_interval", p.move_interval);
    write_number(out, "speed_step", p.speed_step);
    write_number(out, "apple_respawn", p.apple_respawn);
    write_number(out, "apples_goal", p.apples_goal);
    // Writes one goal line, since each kind appears once in goal_names.
    for (const auto& [kind, name] : goal_names)
        if (kind == p.goal.kind)
            write_field(out, "goal", std::string(name));
    write_field(out, "goal_shown", p.goal_shown == blank_goal ? "blank" : std::to_string(p.goal_shown));
    write_field(out, "time_limit", p.limit < 0 ? "none" : std::to_string(p.limit));
    write_number(out, "bonus_delay", r.bonus_delay);
    write_number(out, "target_above_score", r.target_above_score);
    write_number(out, "no_timed_items", r.no_timed_items ? 1 : 0);
    write_number(out, "exit_in_layout", r.exit_in_layout ? 1 : 0);
    if (r.exit_in_box) {
        std::vector<Cell> cells{{p.box_exit.exit_col, p.box_exit.exit_row}};
        for (int i = 0; i < p.box_exit.doors; ++i)
            cells.push_back({p.box_exit.door_col[static_cast<std::size_t>(i)],
                             p.box_exit.door_row[static_cast<std::size_t>(i)]});
        out += "exit_in_box: ";
        write_cells(out, cells);
        out += '\n';
    }
    write_number(out, "refuses_n", r.refuses_n ? 1 : 0);
    write_number(out, "refuses_t", r.refuses_t ? 1 : 0);
    write_snake(out, level);
    for (const LevelStep& s : level.steps)
        write_step(out, s);
    // Clears are optional, and the hashes leave them out.
    if (with_clears && !level.clear_hash.empty()) {
        write_field(out, "clear", level.clear_hash);
        for (const std::string& l : level.clear_lines)
            out += (l.empty() ? ">" : "> ") + l + '\n';
    }
    out += "end\n";
    return out;
}

std::string pack_text(const LevelPack& pack, bool with_clears)
{
    // The blank lines between blocks are skipped by next_content_line when the text is read back.
    std::string out(first_line);
    out += '\n';
    write_field(out, "name", pack.name);
    write_field(out, "author", pack.author);
    write_field(out, "description", pack.description);
    write_field(out, "id", pack.id);
    out += '\n';
    out += training_text(pack.training);
    for (const PackLevel& level : pack.levels) {
        out += '\n';
        out += level_text(level, with_clears);
    }
    return out;
}

std::uint64_t fnv1a64(std::string_view bytes)
{
    // FNV-1a 64-bit with its standard offset basis and prime; each byte is xored in before the
    // multiply.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

std::uint64_t level_hash(const PackLevel& level)
{
    // Without clears, so adding or changing a level's clear lines leaves its hash unchanged.
    return fnv1a64(level_text(level, false));
}

std::uint64_t pack_hash(const LevelPack& pack)
{
    // Covers the header, the training block and every level in order, but no clear lines.
    return fnv1a64(pack_text(pack, false));
}

std::string hash_text(std::uint64_t hash)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string s(16, '0');
    // The most significant nibble comes first and zeros fill the front: 0x1f gives
    // "000000000000001f".
    for (int i = 15; i >= 0; --i) {
        s[static_cast<std::size_t>(i)] = digits[hash & 0xf];
        hash >>= 4;
    }
    return s;
}

bool is_pack_id(std::string_view id)
{
    // 32 lower-case hex digits, the form make_pack_id builds from two hash_text outputs.
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string make_pack_id(std::uint64_t high, std::uint64_t low)
{
    return hash_text(high) + hash_text(low);
}

std::string_view builtin_pack_text()
{
    return {tarvo_builtin_levels_text, tarvo_builtin_levels_size};
}

const LevelPack& builtin_pack()
{
    // The text is part of the program and its tests read it: a fault in it
    // is a fault of the build, not of a player's file.
    static const LevelPack pack = [] {
        PackReading r = read_level_pack(builtin_pack_text());
        if (!r.pack)
            std::abort();
        // Moves the pack out of the optional into the static.
        return std::move(*r.pack);
    }();
    return pack;
}

} // namespace tarvo
