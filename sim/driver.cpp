/*
 * Runs the game rules without a window, driven by a script of one command a line. script_words
 * splits a line, and execute finds the command in the Command table and runs it against the
 * Driver's one Game. Commands press keys, click menu pictures, fire the two timer handlers, read
 * and write variables and board cells, place a snake, or call single rule routines through the
 * Routine table with checked arguments. Each key, click and tick goes through after(), so an
 * observer learns which handler just ran. run_script reads lines under a length cap and stops at
 * the first error (status 2), at lost output (1), or at the script's end or a quit (0).
 */
#include "sim/driver.h"

#include "game/board.h"
#include "game/clock.h"
#include "game/control.h"
#include "game/levels.h"
#include "game/movement.h"
#include "game/snake.h"
#include "sim/limits.h"
#include "sim/names.h"
#include "store/replay_file.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace tarvo::sim {
namespace {

// The highest cell code a script may write or name; cell_code takes words in 0..last_code only.
constexpr int last_code = code::last;

// A word of the script as an error line quotes it: control bytes escaped, so
// that a file cannot drive the terminal, and a long word cut.
std::string quoted(std::string_view s)
{
    return "'" + shown_excerpt(s, 200) + "'";
}

// Parses the whole word as a signed decimal: from_chars takes a leading '-' but not '+' or blanks,
// and any trailing character fails the end check, so "12x" is not a number even though 12 was
// read. A value beyond 64 bits and one outside min..max get the same out-of-range message naming
// min..max.
std::int64_t number(std::string_view word, std::int64_t min, std::int64_t max, std::string_view what)
{
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw CommandError(std::string(what) + " out of range: " + std::string(word) + " (" +
                           std::to_string(min) + ".." + std::to_string(max) + ")");
    if (ec != std::errc() || ptr != word.data() + word.size())
        throw CommandError("not a number: " + quoted(word));
    if (value < min || value > max)
        throw CommandError(std::string(what) + " out of range: " + std::string(word) + " (" +
                           std::to_string(min) + ".." + std::to_string(max) + ")");
    return value;
}

// A cell given as COL ROW: both must lie in the 29 x 22 grid.
Cell grid_cell(std::string_view col_word, std::string_view row_word)
{
    // Both words are first read over the whole 32-bit range, so that an off-grid value such as 40
    // gets the grid message below rather than a range message naming the 32-bit limits.
    const auto col = number(col_word, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max(), "column");
    const auto row = number(row_word, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max(), "row");
    if (col < 0 || col > last_col || row < 0 || row > last_row)
        throw CommandError("cell outside the 29 x 22 grid: " + std::string(col_word) + " " +
                           std::string(row_word));
    return {static_cast<int>(col), static_cast<int>(row)};
}

int cell_code(std::string_view word)
{
    return static_cast<int>(number(word, 0, last_code, "cell code"));
}

// Read as unsigned, so the whole 64-bit range is a valid seed and a leading '-' makes the word not
// a number.
std::uint64_t seed_number(std::string_view word)
{
    std::uint64_t seed = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), seed);
    if (ec == std::errc::result_out_of_range)
        throw CommandError("seed out of range: " + std::string(word) + " (0..18446744073709551615)");
    if (ec != std::errc() || ptr != word.data() + word.size())
        throw CommandError("not a number: " + quoted(word));
    return seed;
}

const Variable& known_variable(std::string_view name)
{
    const Variable* v = find_variable(name);
    if (v == nullptr)
        throw CommandError("unknown variable " + quoted(name));
    return *v;
}

// The repeat count of tick1 and tick2: 1 when none is given.
std::int64_t tick_count(std::span<const std::string_view> args)
{
    // A count of 0 is allowed and runs no tick; the upper bound is max_ticks.
    return args.empty() ? 1 : number(args[0], 0, max_ticks, "tick count");
}

// A found cell prints as "COL ROW" and no cell as "none", one line either way.
void print_cell(std::ostream& out, const std::optional<Cell>& c)
{
    if (c)
        out << c->col << ' ' << c->row << '\n';
    else
        out << "none\n";
}

// Argument kinds of the routines that `call` runs.
enum class Arg { col, row, code, count, level, byte, integer };

// One rule routine a script may call: its name, one kind and usage label per argument, and an
// adapter that takes the arguments already converted to int. The parameter list fixes both the
// exact argument count call demands and the usage text it shows.
struct Routine {
    std::string_view name;
    std::vector<std::pair<Arg, std::string_view>> params;
    void (*run)(Game&, const std::vector<int>&, std::ostream&);
};

using Args = std::vector<int>;

const std::vector<Routine>& routines()
{
    // Built once, on the first call. The casts to uint8 take values argument() has already
    // bounded: byte words to 0..255, code words to 0..last_code. Routines that answer something
    // write one line to the output; the others print nothing.
    static const std::vector<Routine> table = {
        {"lay_field", {}, [](Game& g, const Args&, std::ostream&) { lay_field(g); }},
        {"set_border_style",
         {{Arg::byte, "S"}},
         [](Game& g, const Args& a, std::ostream&) { set_border_style(g, static_cast<std::uint8_t>(a[0])); }},
        {"build_wall_ring",
         {{Arg::code, "CODE"}},
         [](Game& g, const Args& a, std::ostream&) { build_wall_ring(g, static_cast<std::uint8_t>(a[0])); }},
        {"hline",
         {{Arg::col, "C1"}, {Arg::col, "C2"}, {Arg::row, "ROW"}, {Arg::code, "CODE"}},
         [](Game& g, const Args& a, std::ostream&) {
             hline(g, a[0], a[1], a[2], static_cast<std::uint8_t>(a[3]));
         }},
        {"vline",
         {{Arg::row, "R1"}, {Arg::row, "R2"}, {Arg::col, "COL"}, {Arg::code, "CODE"}},
         [](Game& g, const Args& a, std::ostream&) {
             vline(g, a[0], a[1], a[2], static_cast<std::uint8_t>(a[3]));
         }},
        {"is_blocking",
         {{Arg::code, "CODE"}},
         [](Game&, const Args& a, std::ostream& out) {
             out << (is_blocking(static_cast<std::uint8_t>(a[0])) ? 1 : 0) << '\n';
         }},
        {"is_pocket",
         {{Arg::col, "COL"}, {Arg::row, "ROW"}},
         [](Game& g, const Args& a, std::ostream& out) {
             out << (is_pocket(g, a[0], a[1]) ? 1 : 0) << '\n';
         }},
        {"find_free_cell",
         {},
         [](Game& g, const Args&, std::ostream& out) { print_cell(out, find_free_cell(g)); }},
        {"find_open_cell",
         {},
         [](Game& g, const Args&, std::ostream& out) { print_cell(out, find_open_cell(g)); }},
        {"scatter_stones",
         {{Arg::count, "N"}},
         [](Game& g, const Args& a, std::ostream&) { scatter_stones(g, a[0]); }},
        {"scatter_apples",
         {{Arg::count, "N"}},
         [](Game& g, const Args& a, std::ostream&) { scatter_apples(g, a[0]); }},
        {"scatter_apples_anywhere",
         {{Arg::count, "N"}},
         [](Game& g, const Args& a, std::ostream&) { scatter_apples_anywhere(g, a[0]); }},
        {"open_exit", {}, [](Game& g, const Args&, std::ostream&) { open_exit(g); }},
        {"stamp_snake", {}, [](Game& g, const Args&, std::ostream&) { stamp_snake(g); }},
        {"start_level",
         {{Arg::level, "N"}},
         [](Game& g, const Args& a, std::ostream&) { start_level(g, a[0]); }},
        {"build_training_board", {}, [](Game& g, const Args&, std::ostream&) { build_training_board(g); }},
        {"place_start_snake", {}, [](Game& g, const Args&, std::ostream&) { place_start_snake(g); }},
        {"reset_level_counters", {}, [](Game& g, const Args&, std::ostream&) { reset_level_counters(g); }},
        {"reset_mushroom", {}, [](Game& g, const Args&, std::ostream&) { reset_mushroom(g); }},
        {"move_snake", {}, [](Game& g, const Args&, std::ostream&) { move_snake(g); }},
        {"grow_snake", {}, [](Game& g, const Args&, std::ostream&) { grow_snake(g); }},
        {"cut_tail", {{Arg::integer, "N"}}, [](Game& g, const Args& a, std::ostream&) { cut_tail(g, a[0]); }},
        {"shape_body", {}, [](Game& g, const Args&, std::ostream&) { shape_body(g); }},
        {"shape_dead_body", {}, [](Game& g, const Args&, std::ostream&) { shape_dead_body(g); }},
        {"eat_apple", {}, [](Game& g, const Args&, std::ostream&) { eat_apple(g); }},
        {"eat_mushroom", {}, [](Game& g, const Args&, std::ostream&) { eat_mushroom(g); }},
        {"surprise_bonus", {}, [](Game& g, const Args&, std::ostream&) { surprise_bonus(g); }},
        {"complete_level", {}, [](Game& g, const Args&, std::ostream&) { complete_level(g); }},
        {"kill_snake", {}, [](Game& g, const Args&, std::ostream&) { kill_snake(g); }},
        {"spawn_bonus", {}, [](Game& g, const Args&, std::ostream&) { spawn_bonus(g); }},
        {"spawn_mushroom", {}, [](Game& g, const Args&, std::ostream&) { spawn_mushroom(g); }},
        {"remove_mushroom", {}, [](Game& g, const Args&, std::ostream&) { remove_mushroom(g); }},
        {"set_paused",
         {{Arg::byte, "P"}},
         [](Game& g, const Args& a, std::ostream&) { set_paused(g, a[0]); }},
        {"take_final_score",
         {},
         [](Game& g, const Args&, std::ostream& out) { out << take_final_score(g) << '\n'; }},
    };
    return table;
}

// Converts one word by its kind. A level must lie in 1..levels, the count of the game's pack, so
// with a pack of 5 levels "call start_level 6" is refused; integer takes the full 32-bit range
// through the return after the switch.
int argument(Arg kind, std::string_view word, std::string_view name, int levels)
{
    switch (kind) {
    case Arg::col:
        return static_cast<int>(number(word, 0, last_col, std::string(name) + " (a column)"));
    case Arg::row:
        return static_cast<int>(number(word, 0, last_row, std::string(name) + " (a row)"));
    case Arg::code:
        return cell_code(word);
    case Arg::count:
        return static_cast<int>(number(word, 0, max_count, name));
    case Arg::level:
        return static_cast<int>(number(word, 1, levels, "level"));
    case Arg::byte:
        return static_cast<int>(number(word, 0, 255, name));
    case Arg::integer:
        break;
    }
    return static_cast<int>(number(word, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max(), name));
}

struct NamedClick {
    std::string_view name;
    Click click;
};

// The one name table for menu pictures, read both ways: menu_picture goes from a script word to a
// Click, click_name back. A Click missing here cannot be named in a script and has an empty name.
constexpr NamedClick clicks[] = {
    {"new_game", Click::new_game}, {"training", Click::training}, {"options", Click::options},
    {"Image1", Click::Image1},     {"help", Click::help},         {"exit", Click::exit},
};

// Exact, case-sensitive match against the table.
Click menu_picture(std::string_view name)
{
    for (const NamedClick& c : clicks)
        if (c.name == name)
            return c.click;
    throw CommandError("unknown menu picture " + quoted(name));
}

} // namespace

// The hooks are given the same stream the commands print to.
Driver::Driver(std::ostream& out) : out_(out), hooks_(out)
{
    connect_hooks();
}

// Without a stream, everything commands print goes to the null output.
Driver::Driver() : out_(null_output()), hooks_()
{
    connect_hooks();
}

// One static stream serves every Driver made without an output.
std::ostream& Driver::null_output()
{
    // Writing to a stream without a buffer writes nothing.
    static std::ostream nowhere(nullptr);
    return nowhere;
}

// The Driver keeps the shared pointer, so the raw pointer handed to the game stays valid for as
// long as this Driver holds the pack; an empty pointer puts the game back on the built-in levels.
void Driver::use_pack(std::shared_ptr<const LevelPack> pack)
{
    pack_ = std::move(pack);
    game_.pack = pack_ ? pack_.get() : &builtin_pack();
}

// Points the hooks at this Driver's game and timers and the game at the hooks; both constructors
// end here. Seeding with 1 makes a script without a seed command repeatable, and a later seed
// command replaces it.
void Driver::connect_hooks()
{
    hooks_.top_ten_game = &game_;
    hooks_.timers = &timers_;
    game_.hooks = &hooks_;
    game_.rng.seed(1);
}

// Runs after the handler has returned, so the observer sees the game as the handler left it; with
// no observer set it does nothing.
void Driver::after(Handler h)
{
    if (observer_)
        observer_(h);
}

// Each movement tick runs Timer1Timer and each clock tick Timer2Timer, then reports which kind of
// handler ran.
void Driver::movement_tick()
{
    Timer1Timer(game_);
    after(Handler::movement_tick);
}

void Driver::clock_tick()
{
    Timer2Timer(game_);
    after(Handler::clock_tick);
}

// alt says whether the key counts as pressed with Alt held.
void Driver::press(int key_code, bool alt)
{
    FormKeyDown(game_, key_code, alt);
    after(Handler::key);
}

// Splits on spaces, tabs, CR, VT and FF; a '#' anywhere ends the line, even inside a word, so
// "tick1 5#x" gives "tick1" and "5". A line of blanks or only a comment gives no words. For the
// last word end is npos, and substr with npos takes the rest of the line.
std::vector<std::string_view> script_words(std::string_view line)
{
    if (const auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    std::vector<std::string_view> words;
    constexpr std::string_view blanks = " \t\r\v\f";
    std::size_t pos = 0;
    while ((pos = line.find_first_not_of(blanks, pos)) != std::string_view::npos) {
        const auto end = line.find_first_of(blanks, pos);
        words.push_back(line.substr(pos, end == std::string_view::npos ? end : end - pos));
        if (end == std::string_view::npos)
            break;
        pos = end;
    }
    return words;
}

void click_handler(Game& g, Click which)
{
    switch (which) {
    case Click::new_game:
        new_gameClick(g);
        break;
    case Click::training:
        trainingClick(g);
        break;
    case Click::options:
        optionsClick(g);
        break;
    case Click::Image1:
        Image1Click(g);
        break;
    case Click::help:
        helpClick(g);
        break;
    case Click::exit:
        exitClick(g);
        break;
    }
}

// Linear search; an empty view for a Click not in the table.
std::string_view click_name(Click which)
{
    for (const NamedClick& c : clicks)
        if (c.click == which)
            return c.name;
    return {};
}

void Driver::click(Click which)
{
    click_handler(game_, which);
    after(Handler::click);
}

// timers_.run gets the time and a callback for each timer that fires; the callback treats any
// timer other than movement as the clock and returns false to stop the run once the game asks to
// quit.
void Driver::run(std::int64_t ms)
{
    timers_.run(ms, [this](int which) {
        if (which == VirtualTimers::movement)
            movement_tick();
        else
            clock_tick();
        return !quit_requested();
    });
}

// Entries are COL,ROW, head first. Two to max_snake_len entries are accepted, each a grid cell and
// each a neighbour of the one before: distance 1 in columns plus rows, so 5,5 followed by 6,6
// (distance 2) or by 5,5 again (distance 0) is refused.
void Driver::place_snake(Words entries)
{
    if (entries.size() < 2 || entries.size() > static_cast<std::size_t>(max_snake_len))
        throw CommandError("a snake has 2 to " + std::to_string(max_snake_len) + " entries, not " +
                           std::to_string(entries.size()));
    std::vector<Cell> cells;
    for (std::string_view e : entries) {
        const auto comma = e.find(',');
        if (comma == std::string_view::npos)
            throw CommandError("a snake entry is COL,ROW, not " + quoted(e));
        // Only the first comma splits, so "3,4,5" gives the row word "4,5", which number() refuses
        // as not a number.
        cells.push_back(grid_cell(e.substr(0, comma), e.substr(comma + 1)));
    }
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const int d = std::abs(cells[i].col - cells[i - 1].col) + std::abs(cells[i].row - cells[i - 1].row);
        if (d != 1)
            throw CommandError("snake entries " + std::to_string(i) + " and " + std::to_string(i + 1) +
                               " are not neighbours: " + std::string(entries[i - 1]) + " " +
                               std::string(entries[i]));
    }
    const int len = static_cast<int>(cells.size());
    for (int i = 0; i < len; ++i) {
        Segment& s = game_.segments[static_cast<std::size_t>(i)];
        s.col = static_cast<std::uint8_t>(cells[static_cast<std::size_t>(i)].col);
        s.row = static_cast<std::uint8_t>(cells[static_cast<std::size_t>(i)].row);
        // under keeps the board's code from before stamp_snake covers the cell, so it can be given
        // back when the snake leaves.
        s.under = game_.board.at(s.col, s.row);
        // The head's sprite is head_up offset by snake_dir (0 up to 3 left), so it shows the
        // current heading; tail and body get plain sprites before shape_body runs.
        s.sprite = i == 0         ? static_cast<std::uint8_t>(code::head_up + game_.snake_dir)
                   : i == len - 1 ? code::tail_up
                                  : code::body_vertical;
    }
    // snake_len is set first, then the body is shaped, then stamp_snake runs, which snake.h asks
    // for after every change to the segment list.
    game_.snake_len = len;
    shape_body(game_);
    stamp_snake(game_);
}

// The routine name must match exactly, and the argument count must equal the routine's parameter
// count; a wrong count shows a usage built from the parameter labels. Level arguments are bounded
// by the current pack's level count.
void Driver::call(Words words)
{
    const Routine* routine = nullptr;
    for (const Routine& r : routines())
        if (r.name == words[0])
            routine = &r;
    if (routine == nullptr)
        throw CommandError("unknown routine " + quoted(words[0]));
    const auto given = words.subspan(1);
    if (given.size() != routine->params.size()) {
        std::string usage;
        for (const auto& p : routine->params)
            usage.append(" ").append(p.second);
        throw CommandError("wrong number of arguments for " + quoted(routine->name) + " (usage: call " +
                           std::string(routine->name) + usage + ")");
    }
    Args args;
    for (std::size_t i = 0; i < given.size(); ++i)
        args.push_back(
            argument(routine->params[i].first, given[i], routine->params[i].second, pack_level_count(game_)));
    // is_pocket takes a narrower range than the grid: columns 1..last_col-1 and rows
    // 1..last_row-1.
    if (routine->name == "is_pocket" &&
        (args[0] < 1 || args[0] > last_col - 1 || args[1] < 1 || args[1] > last_row - 1))
        throw CommandError("is_pocket asks about a cell of columns 1..27 and rows 1..20, not " +
                           std::string(given[0]) + " " + std::string(given[1]));
    routine->run(game_, args, out_);
}

void Driver::dump(std::string_view what)
{
    // The board is stored column by column but printed row by row: each output line is one row,
    // columns 0 to last_col separated by single spaces.
    if (what == "board") {
        for (int row = 0; row <= last_row; ++row) {
            for (int col = 0; col <= last_col; ++col)
                out_ << (col == 0 ? "" : " ") << static_cast<int>(game_.board.at(col, row));
            out_ << '\n';
        }
    } else if (what == "snake") {
        out_ << "snake_len=" << game_.snake_len << " snake_dir=" << static_cast<int>(game_.snake_dir) << '\n';
        // Bounded by max_segments as well as snake_len, so a length out of range cannot read past
        // the array.
        for (int i = 0; i < game_.snake_len && i < max_segments; ++i) {
            const Segment& s = game_.segments[static_cast<std::size_t>(i)];
            out_ << static_cast<int>(s.col) << ' ' << static_cast<int>(s.row) << ' '
                 << static_cast<int>(s.sprite) << ' ' << static_cast<int>(s.under) << '\n';
        }
    } else if (what == "vars") {
        for (const Variable& v : variables())
            out_ << v.name << '=' << v.get(game_) << '\n';
    } else if (what == "timers") {
        // names is indexed by the timer number itself.
        const char* names[] = {"Timer1", "Timer2"};
        for (int which : {VirtualTimers::movement, VirtualTimers::clock}) {
            const auto& t = timers_.timer(which);
            out_ << names[which] << " enabled=" << (t.enabled ? 1 : 0) << " interval=" << t.interval << '\n';
        }
    } else {
        throw CommandError("dump takes board, snake, vars or timers, not " + quoted(what));
    }
}

// One command of the script language: its name, how many arguments it takes,
// the arguments as the usage text shows them, and what it does.
struct Driver::Command {
    std::string_view name;
    std::size_t min_args;
    std::size_t max_args;
    std::string_view usage;
    // run gets the words after the command name, already counted against min_args and max_args.
    void (*run)(Driver&, Words args);
};

std::span<const Driver::Command> Driver::commands()
{
    // any marks a command with no upper bound on its argument count.
    constexpr std::size_t any = std::numeric_limits<std::size_t>::max();
    static const Command table[] = {
        {"seed", 1, 1, "N", [](Driver& d, Words a) { d.game_.rng.seed(seed_number(a[0])); }},
        {"option", 2, 2, "NAME VALUE",
         [](Driver& d, Words a) {
             // option accepts only variables marked as options, while set accepts any known
             // variable. In both, the value is bounded by the variable's min and by variable_max,
             // which is given the game.
             const Variable* v = find_variable(a[0]);
             if (v == nullptr || !v->is_option)
                 throw CommandError("unknown option " + quoted(a[0]));
             v->set(d.game_, number(a[1], v->min, variable_max(*v, d.game_), v->name));
         }},
        {"set", 2, 2, "NAME VALUE",
         [](Driver& d, Words a) {
             const Variable& v = known_variable(a[0]);
             v.set(d.game_, number(a[1], v.min, variable_max(v, d.game_), v.name));
         }},
        {"get", 1, 1, "NAME",
         [](Driver& d, Words a) {
             const Variable& v = known_variable(a[0]);
             d.out_ << v.name << '=' << v.get(d.game_) << '\n';
         }},
        {"put", 3, 3, "COL ROW CODE",
         [](Driver& d, Words a) {
             const Cell c = grid_cell(a[0], a[1]);
             d.game_.board.at(c.col, c.row) = static_cast<std::uint8_t>(cell_code(a[2]));
         }},
        {"cell", 2, 2, "COL ROW",
         [](Driver& d, Words a) {
             const Cell c = grid_cell(a[0], a[1]);
             d.out_ << static_cast<int>(d.game_.board.at(c.col, c.row)) << '\n';
         }},
        // The snake's own rule gives the count of entries a clearer message.
        {"snake", 0, any, "C,R C,R ...", [](Driver& d, Words a) { d.place_snake(a); }},
        {"call", 1, any, "ROUTINE ARG...", [](Driver& d, Words a) { d.call(a); }},
        {"key", 1, 2, "KEY [alt]",
         [](Driver& d, Words a) {
             // An empty answer from key_code means the word names no key.
             const auto code = key_code(a[0]);
             if (!code)
                 throw CommandError("unknown key " + quoted(a[0]));
             // A second word is accepted only as "alt", and then the key is pressed with Alt held.
             if (a.size() == 2 && a[1] != "alt")
                 throw CommandError("a key is held with 'alt' only, not " + quoted(a[1]));
             d.press(*code, a.size() == 2);
         }},
        {"click", 1, 1, "NAME", [](Driver& d, Words a) { d.click(menu_picture(a[0])); }},
        {"tick1", 0, 1, "[N]",
         [](Driver& d, Words a) {
             // A repeated tick stops as soon as the game asks to quit, so no tick runs after the
             // quit.
             const auto n = tick_count(a);
             for (std::int64_t i = 0; i < n && !d.quit_requested(); ++i)
                 d.movement_tick();
         }},
        {"tick2", 0, 1, "[N]",
         [](Driver& d, Words a) {
             const auto n = tick_count(a);
             for (std::int64_t i = 0; i < n && !d.quit_requested(); ++i)
                 d.clock_tick();
         }},
        {"run", 1, 1, "MS", [](Driver& d, Words a) { d.run(number(a[0], 0, max_run_ms, "time")); }},
        {"answer", 2, 2, "quit yes|no",
         [](Driver& d, Words a) {
             if (a[0] != "quit")
                 throw CommandError("only the quit question takes an answer, not " + quoted(a[0]));
             if (a[1] != "yes" && a[1] != "no")
                 throw CommandError("the quit question is answered yes or no, not " + quoted(a[1]));
             // Sets the answer the hooks give when the game asks whether to quit.
             d.hooks_.quit_answer = a[1] == "yes";
         }},
        {"hooks", 1, 1, "on|off",
         [](Driver& d, Words a) {
             if (a[0] != "on" && a[0] != "off")
                 throw CommandError("hooks are on or off, not " + quoted(a[0]));
             d.hooks_.printing = a[0] == "on";
         }},
        {"dump", 1, 1, "board|snake|vars|timers", [](Driver& d, Words a) { d.dump(a[0]); }},
    };
    return table;
}

// The usage list is made from the command table, so every command appears with its own usage text.
void Driver::print_usage(std::ostream& out)
{
    out << "usage: tarvo2-sim [SCRIPT]\n"
           "       tarvo2-sim --check REPLAY\n"
           "       tarvo2-sim --levels PACK [SCRIPT]\n"
           "       tarvo2-sim --levels PACK --check REPLAY\n"
           "       tarvo2-sim --check-pack PACK\n"
           "Reads one command a line from SCRIPT or standard input:\n";
    for (const Command& c : commands())
        out << "  " << c.name << (c.usage.empty() ? "" : " ") << c.usage << '\n';
}

// Blank and comment-only lines do nothing. The first word picks the command and the rest are its
// arguments; a count outside min_args..max_args shows that command's usage, and a name found in no
// entry is an unknown command.
void Driver::execute(std::string_view line)
{
    const auto words = script_words(line);
    if (words.empty())
        return;
    const Words args = Words(words).subspan(1);
    for (const Command& c : commands()) {
        if (c.name != words[0])
            continue;
        if (args.size() < c.min_args || args.size() > c.max_args)
            throw CommandError(std::string("wrong number of arguments for ")
                                   .append(quoted(c.name))
                                   .append(" (usage: ")
                                   .append(c.name)
                                   .append(" ")
                                   .append(c.usage)
                                   .append(")"));
        c.run(*this, args);
        return;
    }
    throw CommandError("unknown command " + quoted(words[0]));
}

namespace {

// What reading one line of a script found.
enum class LineRead { line, end, too_long };

// Reads the next line of `in` into `text`, without its line end. A line longer
// than max_line_bytes is not kept: the driver reports it and stops. A read
// error of the stream's buffer comes out as the exception it throws.
LineRead read_line(std::streambuf& in, std::string& text)
{
    // Reads byte by byte from the stream buffer, so the istream's state flags play no part. A '\r'
    // before the newline stays in the text, where script_words treats it as a blank. At end of
    // input an unfinished last line is still returned; only an empty one ends the script.
    text.clear();
    for (;;) {
        const int c = in.sbumpc();
        if (c == std::char_traits<char>::eof())
            return text.empty() ? LineRead::end : LineRead::line;
        if (c == '\n')
            return LineRead::line;
        // The check comes before storing, so a line of exactly max_line_bytes is kept and any
        // further byte other than the newline makes it too long: with a cap of 4, "abcd" passes
        // and "abcde" stops at 'e'.
        if (text.size() == max_line_bytes)
            return LineRead::too_long;
        text.push_back(static_cast<char>(c));
    }
}

} // namespace

// Returns true while the output still takes writes after a flush; otherwise reports the loss on
// err and returns false.
bool Driver::flush_output(std::ostream& err)
{
    // The system's reason is known when this flush is what failed; a write
    // may also have failed earlier, while a line was being printed.
    int why = 0;
    if (out_) {
        // Cleared so that a nonzero errno afterwards can only have been set by this flush.
        errno = 0;
        out_.flush();
        if (out_) {
            return true;
        }
        why = errno;
    }
    // Printed once per Driver, however many later lines fail as well.
    if (!output_lost_told_) {
        output_lost_told_ = true;
        err << "error: cannot write the output";
        if (why != 0) {
            err << ": " << std::strerror(why);
        }
        err << '\n';
    }
    return false;
}

// Line numbers count from 1 for error messages. Each error path flushes the output first, so what
// earlier lines printed is written before the error. Status 2 means a read or command error, 1
// lost output, and 0 the end of the script or a quit.
int Driver::run_script(std::istream& in, std::ostream& err)
{
    std::string text;
    int line_no = 0;
    for (;;) {
        ++line_no;
        LineRead read = LineRead::end;
        try {
            read = read_line(*in.rdbuf(), text);
        } catch (const std::exception& e) {
            flush_output(err);
            err << "error: line " << line_no << ": cannot read the script: " << e.what() << '\n';
            return 2;
        }
        if (read == LineRead::end)
            return 0;
        if (read == LineRead::too_long) {
            flush_output(err);
            err << "error: line " << line_no << ": longer than " << max_line_bytes << " bytes\n";
            return 2;
        }
        try {
            execute(text);
        } catch (const CommandError& e) {
            flush_output(err);
            err << "error: line " << line_no << ": " << e.what() << '\n';
            return 2;
        }
        // The output is flushed after every line; quit is checked only after that, so the quitting
        // line's output is still written.
        if (!flush_output(err))
            return 1;
        if (quit_requested())
            return 0;
    }
}

} // namespace tarvo::sim
