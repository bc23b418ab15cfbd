#pragma once

#include "game/keys.h"
#include "game/state.h"

#include <cstdint>

namespace tarvo {

// The key handler: every key press of the main window, with Alt's state.
void FormKeyDown(Game& g, int key, bool alt);
// Whether FormKeyDown with this key starts a new game or training game (the
// menu clicks new_gameClick and trainingClick always do). The windows ask it
// before the key, to begin the new game's replay with a seed of its own.
bool key_starts_game(const Game& g, int key);

// The menu commands (menu pictures and their keys).
void new_gameClick(Game& g);
void trainingClick(Game& g);
void optionsClick(Game& g);
void Image1Click(Game& g);
void helpClick(Game& g);
void exitClick(Game& g);
void show_options(Game& g);
void show_top_ten(Game& g);

// The score a finished game may enter in the top ten (0: none); offered once.
std::int32_t take_final_score(Game& g);

} // namespace tarvo
