#pragma once

#include <QStringList>

namespace tarvo::assets {

// Every resource path the generated art is stored under: the sprite sheet
// and each picture at 1x and at every stored scale, the window icons and
// the sound effects.
QStringList resourcePaths();

} // namespace tarvo::assets
