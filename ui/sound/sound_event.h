#pragma once

#include "game/events.h"

#include <functional>

namespace tarvo::ui {

// Plays one sound event (snd_button, snd_menu, ...); the secondary windows get
// it from the main window, which checks sound_on itself.
using PlaySound = std::function<void(int)>;

} // namespace tarvo::ui
