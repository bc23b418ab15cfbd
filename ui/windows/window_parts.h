#pragma once

#include "ui/sound/sound_event.h"
#include "ui/windows/levels_form.h"
#include "ui/windows/secondary_windows.h"

#include <string>

class QWidget;

namespace tarvo::ui {

class GameSession;
class Preferences;
class SteeringKeys;

// What the program's secondary windows work with: the session's game, table
// and replays, the preferences, the extra keys and the settings file.
SecondaryWindows::Parts programWindowParts(QWidget* main, GameSession& session, Preferences& kept,
                                           SteeringKeys& keys, std::string settings, PlaySound play);

// What the Levels window works with in the program: the session's packs and
// tables, the choice kept in tarvo2.conf, and the level editor.
TLevelsForm::Parts levelsWindowParts(QWidget* main, GameSession& session, Preferences& kept, PlaySound play);

} // namespace tarvo::ui
