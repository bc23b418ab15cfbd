#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace tarvo::art {

// One file the generator writes: its path below the output folder and its bytes.
struct GeneratedFile {
    QString path;
    QByteArray bytes;
};

// Every picture, sprite sheet, icon and sound effect of the game, in a fixed
// order: the English art, then for each translation the sprite sheets and the
// pictures with words drawn in that language, in a folder named after it
// ("pictures/de/new_game.png"). Needs a QGuiApplication and the art font
// (loadArtFont). Throws std::runtime_error when the pictures or effects the
// generator can draw are not exactly the ones assets/names.cmake lists.
std::vector<GeneratedFile> generateAll();

} // namespace tarvo::art
