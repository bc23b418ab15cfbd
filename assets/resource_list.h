#pragma once

#include <QStringList>

namespace tarvo::assets {

// Every resource path the generated art is stored under: the sprite sheet
// and each picture at 1x and at every stored scale, the window icons and
// the sound effects.
QStringList resourcePaths();

// The resource path of a stored picture or sprite sheet: `folder` is
// "pictures" or "sprites", `name` the file's name without ".png", `suffix`
// its scale's (none at 1x, "@2x"). Each scale's art is a folder of its own
// (":/pictures@2x/title.png" holds the generated pictures/title@2x.png):
// rcc stores a folder's files together, so that the art a window reads at
// one scale lies together in the program.
QString storedArtPath(const QString& folder, const QString& name, const QString& suffix = {});

} // namespace tarvo::assets
