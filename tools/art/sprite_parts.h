#pragma once

// What the sprite files share, private to the art generator: the ground every
// sprite stands on and the shapes drawSprite puts together. Every routine
// draws into the 20 x 20 unit square at the painter's origin.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tarvo::art::detail {

constexpr qreal pi = std::numbers::pi;

// The sides of a square, clockwise from the top.
enum Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };

// Grass (sprite_grass.cpp).
void grassPlain(QPainter& p, std::uint64_t seed);
void grassFine(QPainter& p, std::uint64_t seed);
void grassSoft(QPainter& p, std::uint64_t seed);
void grassFlowers(QPainter& p, std::uint64_t seed);
void grassSpecks(QPainter& p, std::uint64_t seed, const std::vector<QColor>& colours);
// The shadow `shape` casts on the grass, moved by `offset`.
void groundShadow(QPainter& p, const QPainterPath& shape, QPointF offset);

// A fence post with rails towards sides `a` and `b` (sprite_fence.cpp).
void fence(QPainter& p, std::uint64_t seed, Side a, Side b);

// A stone on grass (sprite_stones.cpp).
void stone(QPainter& p, std::uint64_t seed, const QColor& light, const QColor& base, const QColor& dark,
           bool metallic);

// The snake of sprite `code` (21..54) with no ground under it (sprite_snake.cpp).
void drawSnake(QPainter& p, int code);

// A mushroom on grass (sprite_apples_mushrooms.cpp).
void mushroom(QPainter& p, std::uint64_t seed, const QColor& cap, bool spots);

// Letters and walls (sprite_letters_walls.cpp).
enum class Marks { None, Chips, Cracks, Stains };
void bevelSquare(QPainter& p, const QColor& face, qreal bevel);
void letterSquare(QPainter& p, const QString& letter, const QColor& face, const QColor& ink);
// The exit plate spans two cells; `half` 0 draws the left one, 1 the right.
void exitPlate(QPainter& p, int half, std::uint64_t seed);
void bricks(QPainter& p, const QColor& brick, const QColor& mortar, std::uint64_t seed, Marks marks);
void roundedBlock(QPainter& p, const QColor& ground, const QColor& light, const QColor& dark);
void flatBlock(QPainter& p, const QColor& face, std::uint64_t seed);

} // namespace tarvo::art::detail
