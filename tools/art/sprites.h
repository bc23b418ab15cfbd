#pragma once

#include "game/cells.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <array>

namespace tarvo::art {

// The sheet holds the board sprites, one a cell code (tarvo::sprite_count),
// four to a row: sprite i sits at ((i mod 4) * 20, (i div 4) * 20). The sheet
// has 92 places; those after the last sprite are filled with the window
// colour.
constexpr int sheetPlaces = 92;
static_assert(tarvo::sprite_count <= sheetPlaces);
constexpr int spriteUnits = 20;
constexpr int sheetColumns = 4;

// Draws sprite `index` into the 20 x 20 unit square at the painter's origin.
void drawSprite(QPainter& p, int index);

// Draws only the snake of sprite `code` (21..54) with no ground under it, for
// pictures that show the snake on another background.
void drawSnakePiece(QPainter& p, int code);

// The whole sheet at `scale` pixels per unit (80 x 460 at scale 1). Sprites
// stay in whole-pixel places when 20 x scale is a whole number.
QImage spriteSheet(qreal scale);

// One sprite alone at `scale` pixels per unit.
QImage spriteImage(int index, qreal scale);

// Apple styles shared by the sprites, the status-panel apple and the icon.
struct AppleStyle {
    QColor light;
    QColor base;
    QColor dark;
    QColor blush; // a second colour on the lit side; alpha 0 for none
    bool leaf;
    bool leafLeft;
};
// Draws an apple whose round body fills `body`; stem and leaf rise above it.
void drawApple(QPainter& p, const QRectF& body, const AppleStyle& style);
AppleStyle redYellowApple();

// The exit plate spans two cells side by side, 40 x 20 units. Its word, in the
// running language, comes in two parts split where the cells meet (x = 20):
// the first part ends before the seam, the second starts after it.
std::array<QPainterPath, 2> exitPlateWord();
// The yellow plate the word is written on, in the same units.
QRectF exitPlateRect();

} // namespace tarvo::art
