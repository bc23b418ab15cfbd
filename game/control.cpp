/*
 * Turns key presses and menu clicks into game commands. FormKeyDown maps each key through
 * key_command, steers with ask_for_turn and calls the menu commands, while key_starts_game repeats
 * its start-a-game decisions without changing anything, so the two must change together. f1_latch
 * and f2_latch carry state from one press to the next: a new-game or training key sets its own
 * latch, and most other keys clear both. take_final_score hands a finished game's score to the top
 * ten.
 */
#include "game/control.h"

#include "game/levels.h"
#include "game/turns.h"

namespace tarvo {

namespace {

constexpr int first_playable_level = 1;
constexpr int new_game_lives = 2;

// The game is paused before the question, so it stands still while the question is open; the
// second button sound plays only when the answer is no.
void ask_to_quit(Game& g)
{
    set_paused(g, 1);
    g.hooks->play_sound(snd_button);
    if (g.hooks->quit_question()) {
        g.hooks->quit();
        return;
    }
    g.hooks->play_sound(snd_button);
}

void select_mode(Game& g, MenuMode mode)
{
    g.hooks->menu_mode(mode);
    g.menu_mode = mode;
}

} // namespace

void FormKeyDown(Game& g, int k, bool alt)
{
    // Any key first clears the pause; the pause key, the menu keys and a repeated new-game or
    // training key set it again.
    set_paused(g, 0);

    switch (key_command(k)) {
    case KeyCommand::pause:
        set_paused(g, 1);
        break;
    case KeyCommand::steer_up:
        ask_for_turn(g, Direction::up);
        break;
    case KeyCommand::steer_right:
        ask_for_turn(g, Direction::right);
        break;
    case KeyCommand::steer_down:
        ask_for_turn(g, Direction::down);
        break;
    case KeyCommand::steer_left:
        ask_for_turn(g, Direction::left);
        break;
    case KeyCommand::new_game:
        // A second new-game key in a row pauses instead of starting yet
        // another game.
        if (g.f1_latch == 1) {
            set_paused(g, 1);
            return;
        }
        // Setting one latch clears the other, so pressing new game and then training starts both
        // games.
        g.f1_latch = 1;
        g.f2_latch = 0;
        new_gameClick(g);
        return;
    case KeyCommand::training:
        if (g.f2_latch == 1) {
            set_paused(g, 1);
            return;
        }
        g.f2_latch = 1;
        g.f1_latch = 0;
        trainingClick(g);
        return;
    case KeyCommand::options:
        show_options(g);
        break;
    case KeyCommand::top_ten:
        // Alt+F4 is the window's own close and passes as a plain key.
        if (k == key::f4 && alt)
            break;
        set_paused(g, 1);
        show_top_ten(g);
        break;
    case KeyCommand::help:
        helpClick(g);
        break;
    case KeyCommand::quit:
        ask_to_quit(g);
        return;
    case KeyCommand::play_again:
        // After a finished training game the key starts another training game; after a game over
        // with no lives left it starts a new game; otherwise it does nothing.
        if (g.training == 1 && g.game_ended == 1) {
            trainingClick(g);
            return;
        }
        if (g.lives == 0 && g.game_ended == 1)
            new_gameClick(g);
        break;
    case KeyCommand::none:
        break;
    }

    // Keys that end with break clear both latches, so a repeated new-game key pauses only when no
    // other key came between the two presses.
    g.f1_latch = 0;
    g.f2_latch = 0;
}

bool key_starts_game(const Game& g, int k)
{
    switch (key_command(k)) {
    case KeyCommand::new_game:
        // These answers must match what FormKeyDown does with the same key and state, or a replay
        // seed is begun for a game that never starts.
        return g.f1_latch == 0;
    case KeyCommand::training:
        return g.f2_latch == 0;
    case KeyCommand::play_again:
        return g.game_ended == 1 && (g.training == 1 || g.lives == 0);
    default:
        return false;
    }
}

void new_gameClick(Game& g)
{
    ensure_settings_loaded(g);
    g.hooks->play_sound(snd_menu);
    g.lives = new_game_lives;
    g.life_stage = 0;
    g.border_style = 0;
    g.hooks->show_lives(g.lives);
    // A damaged settings file must not ask for a level that does not exist.
    std::int32_t first = g.options.first_level;
    // Example: a first_level of 0 becomes 1, and 40 in a pack of 30 levels becomes 30.
    if (first < first_playable_level)
        first = first_playable_level;
    if (first > pack_level_count(g))
        first = pack_level_count(g);
    g.level = first;
    g.reset_score = 1;
    select_mode(g, menu_new_game);
    g.hooks->clear_counters();
    // start_level runs last, after lives, level, mode and counters are set.
    start_level(g, g.level);
}

void trainingClick(Game& g)
{
    g.hooks->play_sound(snd_menu);
    ensure_settings_loaded(g);
    select_mode(g, menu_training);
    build_training_board(g);
}

void optionsClick(Game& g)
{
    show_options(g);
}

void show_options(Game& g)
{
    ensure_settings_loaded(g);
    set_paused(g, 1);
    g.hooks->play_sound(snd_menu);
    g.hooks->show_options();
}

void Image1Click(Game& g)
{
    set_paused(g, 1);
    show_top_ten(g);
}

void helpClick(Game& g)
{
    g.hooks->play_sound(snd_menu);
    ensure_settings_loaded(g);
    set_paused(g, 1);
    g.hooks->help();
}

void exitClick(Game& g)
{
    g.hooks->play_sound(snd_menu);
    g.hooks->quit();
}

void show_top_ten(Game& g)
{
    // Callers stop the timers first; the window asks take_final_score itself.
    g.hooks->play_sound(snd_menu);
    g.hooks->show_top_ten();
}

std::int32_t take_final_score(Game& g)
{
    if (g.training == 1)
        return 0;
    if (g.game_ended == 0)
        return 0;
    // A complete game returns its score before lives and score_unsaved are checked.
    if (g.level == pack_level_count(g) + 1) // the whole game is complete
        return g.score;
    if (g.lives > 0)
        return 0;
    if (g.score_unsaved == 0)
        return 0;
    // Cleared before the return, so a second call for the same game gives 0.
    g.score_unsaved = 0;
    return g.score;
}

} // namespace tarvo
