#pragma once

#include "game/level_pack.h"
#include "game/state.h"
#include "sim/line_hooks.h"
#include "sim/virtual_timers.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::sim {

// A script line that cannot be understood; what() says why.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The event handlers of the main window that the driver delivers.
enum class Handler { movement_tick, clock_tick, key, click };

// The menu pictures of the main window.
enum class Click { new_game, training, options, Image1, help, exit };

// The words of a script line, its comment left out, as the driver reads
// them (a replay's lines are judged by the same words).
std::vector<std::string_view> script_words(std::string_view line);

// The click handler of a menu picture, on any game.
void click_handler(Game& g, Click which);
// The name a script gives a menu picture (click NAME).
std::string_view click_name(Click which);

// tarvo2-sim without its input: one game state in the state the program has
// right after start-up, the printing hooks and the two timers in simulated
// time. Commands come either as script lines (execute, run_script) or through
// the typed calls below, which the script commands use as well.
class Driver {
public:
    explicit Driver(std::ostream& out);
    // A driver whose hooks keep their lines in hooks().calls, printing
    // nothing.
    Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The game plays this pack from now on (the built-in pack until then);
    // the driver keeps it alive.
    void use_pack(std::shared_ptr<const LevelPack> pack);

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    VirtualTimers& timers() { return timers_; }
    LineHooks& hooks() { return hooks_; }

    // Called after every handler the driver delivers: a movement or clock
    // tick (from tick1, tick2 or a timer firing in run), a key or a click.
    void set_observer(std::function<void(Handler)> observer) { observer_ = std::move(observer); }

    // True once the program has ended (the quit hook ran).
    bool quit_requested() const { return hooks_.quit_called(); }

    void movement_tick();
    void clock_tick();
    void press(int key_code, bool alt);
    void click(Click which);
    // Lets simulated time pass, firing the running timers.
    void run(std::int64_t ms);

    // Runs one script line; throws CommandError when it cannot be understood.
    void execute(std::string_view line);

    // Runs a whole script: every line in turn until the end, an error
    // ("error: line N: WHY" on `err`, result 2) or the end of the program
    // (result 0). A line that cannot be read (an exception from the stream's
    // buffer, a line longer than max_line_bytes) is an error as well. The
    // output goes out after each line; when it cannot be written (a full
    // disk, a closed output) the script stops there with "error: cannot
    // write the output: WHY" and result 1.
    int run_script(std::istream& in, std::ostream& err);

    // The program's usage: how it is started and every command with its
    // arguments, one a line.
    static void print_usage(std::ostream& out);

private:
    // Pushes the output out; when it cannot be written, says so on `err`
    // (once) and returns false.
    bool flush_output(std::ostream& err);
    // A command's words after its name.
    using Words = std::span<const std::string_view>;
    struct Command;
    static std::span<const Command> commands();

    void connect_hooks();
    static std::ostream& null_output();
    void after(Handler h);
    void place_snake(Words entries);
    void call(Words words);
    void dump(std::string_view what);

    std::shared_ptr<const LevelPack> pack_;
    Game game_;
    VirtualTimers timers_;
    std::ostream& out_;
    bool output_lost_told_ = false;
    LineHooks hooks_;
    std::function<void(Handler)> observer_;
};

} // namespace tarvo::sim
