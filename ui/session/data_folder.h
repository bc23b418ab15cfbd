#pragma once

#include <filesystem>

namespace tarvo::ui {

// $XDG_DATA_HOME/tarvo2: the usual place of the replays and of the scores
// that wait for a busy table.
std::filesystem::path dataFolder();

} // namespace tarvo::ui
