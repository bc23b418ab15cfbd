#pragma once

#include <QStringList>

namespace tarvo::assets {

// Every resource path the generated art is stored under: the two sprite
// sheets, each picture at 1x and @2x, the window icons and the sound effects.
QStringList resourcePaths();

} // namespace tarvo::assets
