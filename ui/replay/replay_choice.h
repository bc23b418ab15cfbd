#pragma once

#include "ui/sound/sound_event.h"

#include <filesystem>

class QWidget;

namespace tarvo::ui {

class GameInput;
class ReplayKeeper;
class Ttop_ten;

// F8: the replay of the top ten's chosen row while the top ten shows, else
// the last game's; or a notice that there is none. Never over another
// window, one replay at a time.
void showChosenReplay(QWidget& main, const ReplayKeeper& replays, const Ttop_ten* topTen, GameInput& game,
                      const PlaySound& playSound);

// Shows a replay file over the active window; a game in play waits. Returns
// when the replay's window closes.
void showReplay(QWidget& main, const std::filesystem::path& path, GameInput& game,
                const PlaySound& playSound);

} // namespace tarvo::ui
