/*
 * Paints the board sprites into 20 × 20 unit squares with QPainter and assembles them into a whole
 * sheet or a single image. drawSprite picks a painting routine by cell code and gives grass-based
 * sprites a seed from groundSeed, so the same code always yields the same ground. spriteSheet and
 * spriteImage hand drawSprite to render, which sizes the image by the scale. Each drawing step
 * saves and restores the painter, so translations, clips and brushes set for one sprite do not
 * reach the next.
 */
#include "art/sprites.h"

#include "art/paint.h"
#include "art/sprite_parts.h"
#include "game/cells.h"

namespace tarvo::art {

using namespace detail;

namespace {

// Seeds for the ground of each sprite: 1, 7, 8 and 9 share one so they are
// the same picture; every other sprite has its own.
std::uint64_t groundSeed(int index)
{
    // Example: index 8 becomes 1, so its seed is the base plus 7919, the same as index 1's, and
    // its grass matches sprite 1 exactly.
    if (index == 7 || index == 8 || index == 9)
        index = 1;
    return 0x7A12'0000ULL + static_cast<std::uint64_t>(index) * 7919ULL;
}

} // namespace

void drawSnakePiece(QPainter& p, int code)
{
    // Saving and restoring around drawSnake keeps any pen, brush or transform it sets from
    // reaching the caller's later drawing.
    p.save();
    drawSnake(p, code);
    p.restore();
}

void drawSprite(QPainter& p, int index)
{
    const std::uint64_t seed = groundSeed(index);
    p.save();
    // IntersectClip narrows any clip the caller already has. spriteSheet translates before each
    // call, so this 0..20 square is the sprite's own cell and nothing drawn can spill into a
    // neighbour.
    p.setClipRect(QRectF(0, 0, 20, 20), Qt::IntersectClip);
    switch (index) {
    case 0:
        grassFine(p, seed);
        break;
    case 1:
    case 7:
    case 8:
    case 9:
        grassPlain(p, seed);
        break;
    case 2:
        grassFlowers(p, seed);
        break;
    case 3:
        grassSpecks(p, seed, {{250, 220, 40}, {220, 30, 30}});
        break;
    case 4:
        grassSpecks(p, seed, {{220, 30, 30}, {250, 220, 40}, {170, 240, 120}});
        break;
    case 5:
        grassSpecks(p, seed, {{220, 30, 30}, {60, 90, 240}, {250, 220, 40}});
        break;
    case 6:
        grassSoft(p, seed);
        break;
    // Fence pieces differ only in the pair of sides passed to fence. Both vertical straights share
    // Top and Bottom, both horizontal ones share Left and Right, and each corner names its own two
    // sides.
    case code::fence_left:
    case code::fence_right:
        fence(p, seed, Top, Bottom);
        break;
    case code::fence_top_left:
        fence(p, seed, Right, Bottom);
        break;
    case code::fence_top:
    case code::fence_bottom:
        fence(p, seed, Left, Right);
        break;
    case code::fence_top_right:
        fence(p, seed, Left, Bottom);
        break;
    case code::fence_bottom_right:
        fence(p, seed, Left, Top);
        break;
    case code::fence_bottom_left:
        fence(p, seed, Right, Top);
        break;
    case code::stone_white:
        stone(p, seed, QColor(255, 255, 255), QColor(222, 222, 216), QColor(150, 150, 144), false);
        break;
    case code::stone_grey:
        stone(p, seed, QColor(236, 242, 250), QColor(148, 154, 166), QColor(70, 74, 86), true);
        break;
    case code::stone_red:
        stone(p, seed, QColor(178, 100, 88), QColor(122, 42, 36), QColor(58, 18, 14), false);
        break;
    case 55: // the five apple pictures
    case 56:
    case 57:
    case 58:
    case 59:
    // Apples stand on plain grass. Starting from a red style, 55 alone has no leaf, 57 and 59 put
    // the leaf on the left, 57 darkens the base, 58 and 59 add an orange blush, and the golden
    // apple replaces the whole style.
    case code::golden_apple: {
        grassPlain(p, seed);
        const bool golden = index == code::golden_apple;
        const bool orange = index == 58 || index == 59;
        AppleStyle style{QColor(255, 120, 100), QColor(210, 18, 22), QColor(110, 0, 8),
                         QColor(0, 0, 0, 0),    index != 55,         index == 57 || index == 59};
        if (orange)
            style.blush = QColor(255, 150, 20);
        if (index == 57)
            style.base = QColor(190, 10, 20);
        if (golden)
            style = {QColor(255, 250, 190),
                     QColor(246, 200, 30),
                     QColor(150, 96, 0),
                     QColor(0, 0, 0, 0),
                     true,
                     false};
        p.setPen(Qt::NoPen);
        // The translucent dark ellipse is drawn before the apple, so the apple's body paints over
        // the part where they overlap.
        p.setBrush(QColor(20, 60, 10, 90));
        p.drawEllipse(QPointF(11, 17.4), 6.5, 1.8);
        // Sprite 59 gets a 13-unit body shifted by 0.6 units, instead of the 14-unit body the
        // others use.
        drawApple(p, index == 59 ? QRectF(3.6, 5.2, 13, 13) : QRectF(3, 4.6, 14, 14), style);
        break;
    }
    case code::bonus_b:
        letterSquare(p, QStringLiteral("B"), QColor(24, 44, 156), Qt::white);
        break;
    case code::bonus_s:
        letterSquare(p, QStringLiteral("S"), QColor(70, 214, 226), QColor(118, 30, 168));
        break;
    case code::bonus_n:
        letterSquare(p, QStringLiteral("N"), QColor(200, 150, 36), Qt::white);
        break;
    case code::bonus_d:
        letterSquare(p, QStringLiteral("D"), QColor(190, 16, 48), Qt::white);
        break;
    case code::bonus_a:
        letterSquare(p, QStringLiteral("A"), QColor(156, 232, 144), QColor(226, 0, 0));
        break;
    case code::exit_left:
    case code::exit_right:
        // exit_left passes 0, and exit_right passes its distance from exit_left; this tells
        // exitPlate which part of the two-cell plate to paint.
        exitPlate(p, index - code::exit_left, seed);
        break;
    case code::wall_red_brick:
        // The four red walls share their colours and differ only in their code and in the marks
        // drawn over the bricks.
        bricks(p, QColor(178, 52, 36), QColor(168, 164, 156), code::wall_red_brick, Marks::None);
        break;
    case code::wall_red_brick_chipped:
        bricks(p, QColor(178, 52, 36), QColor(168, 164, 156), code::wall_red_brick_chipped, Marks::Chips);
        break;
    case code::wall_red_brick_cracked:
        bricks(p, QColor(178, 52, 36), QColor(168, 164, 156), code::wall_red_brick_cracked, Marks::Cracks);
        break;
    case code::wall_red_brick_stained:
        bricks(p, QColor(178, 52, 36), QColor(168, 164, 156), code::wall_red_brick_stained, Marks::Stains);
        break;
    case code::wall_dark_block:
        roundedBlock(p, QColor(12, 12, 14), QColor(76, 76, 82), QColor(22, 22, 26));
        break;
    case code::wall_grey_block:
        flatBlock(p, QColor(128, 128, 128), code::wall_grey_block);
        break;
    case code::wall_grey_bevel:
        bevelSquare(p, QColor(140, 140, 140), 3.0);
        break;
    case code::wall_light_bevel:
        bevelSquare(p, QColor(200, 200, 200), 3.0);
        break;
    case code::wall_dark_red_block:
        bevelSquare(p, QColor(104, 18, 28), 1.6);
        break;
    case code::bonus_question:
        letterSquare(p, QStringLiteral("?"), QColor(128, 44, 190), Qt::white);
        break;
    case code::bonus_l:
        letterSquare(p, QStringLiteral("L"), QColor(96, 104, 186), Qt::white);
        break;
    case code::bonus_t:
        letterSquare(p, QStringLiteral("T"), QColor(18, 98, 108), QColor(255, 232, 40));
        break;
    case code::brick_blue:
        bricks(p, QColor(34, 48, 136), QColor(160, 160, 160), code::brick_blue, Marks::None);
        break;
    case code::brick_purple:
        bricks(p, QColor(110, 36, 124), QColor(160, 160, 160), code::brick_purple, Marks::None);
        break;
    case 82:
        mushroom(p, seed, QColor(150, 88, 42), false);
        break;
    case 83:
        mushroom(p, seed, QColor(52, 92, 214), false);
        break;
    case 84:
        mushroom(p, seed, QColor(214, 28, 28), true);
        break;
    default:
        // Codes from head_up to dead_tail_last are snake pieces drawn over plain grass. Any other
        // code, such as the unused places up to sheetPlaces, is filled with the window colour.
        if (index >= code::head_up && index <= code::dead_tail_last) {
            grassPlain(p, seed);
            drawSnake(p, index);
        } else {
            p.fillRect(QRectF(0, 0, 20, 20), windowColour);
        }
        break;
    }
    p.restore();
}

QImage spriteSheet(qreal scale)
{
    // Example: 4 columns of 20 units by 92 / 4 = 23 rows of 20 units gives an 80 × 460 logical
    // sheet.
    const QSize logical(sheetColumns * spriteUnits, sheetPlaces / sheetColumns * spriteUnits);
    return render(logical, scale, true, windowColour, [](QPainter& p) {
        for (int i = 0; i < sheetPlaces; ++i) {
            p.save();
            // Place i sits in column i % 4 and row i / 4, so sprite 22 goes to (40, 100). The save
            // and restore stop the translations from adding up across places.
            p.translate((i % sheetColumns) * spriteUnits, (i / sheetColumns) * spriteUnits);
            drawSprite(p, i);
            p.restore();
        }
    });
}

QImage spriteImage(int index, qreal scale)
{
    return render(QSize(spriteUnits, spriteUnits), scale, true, windowColour,
                  [index](QPainter& p) { drawSprite(p, index); });
}

} // namespace tarvo::art
