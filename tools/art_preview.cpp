// Writes two pictures for looking the art over: a contact sheet of every sprite
// and picture, and a few snakes on grass, alive and dead, showing every piece.

#include "art/paint.h"
#include "art/pictures.h"
#include "art/sprites.h"
#include "assets/asset_names.h"

#include <QDir>
#include <QGuiApplication>
#include <QPoint>
#include <array>
#include <cstdio>
#include <set>
#include <vector>

namespace {

using namespace tarvo::art;

// Fills the outline of the text, scaled by em / 100 and moved down from box.top() by the scaled
// cap height; with em 20 the outline is drawn at a fifth of its size. Only the box's top-left
// corner is used.
void label(QPainter& p, const QString& text, const QRectF& box, const QColor& colour, qreal em)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QPainterPath path = textOutline(text);
    const qreal k = em / 100.0;
    QTransform t;
    t.translate(box.left(), box.top() + capHeight() * k);
    t.scale(k, k);
    p.drawPath(t.map(path));
}

QImage contactSheet()
{
    const QImage sheet1 = spriteSheet(1);
    const QImage sheet2 = spriteSheet(2);
    constexpr int perRow = 6;
    // Each cell holds a 36-unit number column, then the 1x and 2x previews of 80 each with 6
    // between them, and a few spare units.
    constexpr int cellW = 80 + 6 + 80 + 40;
    constexpr int cellH = 96;
    const int spriteRows = (tarvo::sprite_count + perRow - 1) / perRow;
    int height = 20 + spriteRows * cellH + 20;
    const int width = perRow * cellW + 20;

    // Lay out the pictures below the sprites: 1x then 2x, row by row.
    struct Placed {
        QImage one;
        QImage two;
        QString name;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = 10;
    // Pictures start right under the sprite rows and are packed left to right. A new row starts
    // when the next pair would pass the right margin.
    int y = height;
    int rowHeight = 0;
    const auto place = [&](QImage one, QImage two, const QString& name) {
        // A pair's width is both images plus 10 between them and 20 after. Its height is the 2x
        // image's height plus 30: 18 for the label and 12 below.
        const int w = one.width() + two.width() + 30;
        const int h = two.height() + 30;
        if (x + w > width - 10) {
            x = 10;
            y += rowHeight;
            rowHeight = 0;
        }
        placed.push_back({std::move(one), std::move(two), name, QPoint(x, y)});
        x += w;
        rowHeight = std::max(rowHeight, h);
    };
    for (const Picture& picture : pictures())
        place(renderPicture(picture, 1), renderPicture(picture, 2), picture.name);
    for (int size : tarvo::assets::icon_sizes)
        if (size <= 64)
            place(windowIcon(size), windowIcon(size * 2), QStringLiteral("icon %1").arg(size));
    place(windowIcon(128), windowIcon(256), QStringLiteral("icon 128 / 256"));
    height = y + rowHeight + 10;

    QImage out(width, height, QImage::Format_RGB32);
    out.fill(QColor(96, 96, 104));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < tarvo::sprite_count; ++i) {
        const int cx = 10 + (i % perRow) * cellW;
        const int cy = 20 + (i / perRow) * cellH;
        // Sprites are cut from the sheets at their places, in cells of 20 pixels at 1x and 40 at
        // 2x. Both are enlarged to 80 × 80 with Qt's default nearest-pixel scaling, so their
        // pixels can be compared side by side.
        const QRect src1((i % 4) * 20, (i / 4) * 20, 20, 20);
        const QRect src2((i % 4) * 40, (i / 4) * 40, 40, 40);
        p.drawImage(QRect(cx + 36, cy, 80, 80), sheet1.copy(src1).scaled(80, 80));
        p.drawImage(QRect(cx + 36 + 86, cy, 80, 80), sheet2.copy(src2).scaled(80, 80));
        label(p, QString::number(i), QRectF(cx, cy + 30, 34, 20), Qt::white, 20);
    }
    for (const Placed& pl : placed) {
        label(p, pl.name, QRectF(pl.at.x(), pl.at.y(), 300, 14), Qt::white, 13);
        // The magenta fill behind each picture makes its transparent parts stand out against the
        // grey background.
        p.fillRect(QRect(pl.at + QPoint(0, 18), pl.one.size()), QColor(255, 0, 255));
        p.drawImage(pl.at + QPoint(0, 18), pl.one);
        const QPoint at2 = pl.at + QPoint(pl.one.width() + 10, 18);
        p.fillRect(QRect(at2, pl.two.size()), QColor(255, 0, 255));
        p.drawImage(at2, pl.two);
    }
    return out;
}

// Picks each piece's sprite the way the game does: by where the neighbours
// towards the head and towards the tail lie (0 above, 1 right, 2 below, 3 left).
int towards(QPoint from, QPoint to)
{
    // Neighbouring snake cells differ in exactly one coordinate, so only one of these tests
    // applies; the order of the tests matters only for cells that are not neighbours.
    if (to.y() < from.y())
        return 0;
    if (to.x() > from.x())
        return 1;
    if (to.y() > from.y())
        return 2;
    return 3;
}

// Rows are the direction towards the head and columns the direction towards the tail; the diagonal
// goes unused. The alive table is not symmetric, so a bend's sprite depends on which way the snake
// moves. The dead table is symmetric, so a dead bend's sprite does not.
constexpr std::array<std::array<int, 4>, 4> aliveTable{{
    {0, 36, 29, 39},
    {40, 0, 30, 31},
    {33, 37, 0, 32},
    {34, 35, 38, 0},
}};
constexpr std::array<std::array<int, 4>, 4> deadTable{{
    {0, 49, 46, 48},
    {49, 0, 50, 45},
    {46, 50, 0, 47},
    {48, 45, 47, 0},
}};

// A snake as its cells from the tail to the head, built from straight runs.
std::vector<QPoint> snakeCells(QPoint tail, const std::vector<std::pair<int, int>>& runs)
{
    // Runs are (direction, count) pairs in the same 0..3 code that towards uses. Each step adds
    // one cell, so a snake has 1 plus the sum of the counts cells.
    std::vector<QPoint> cells{tail};
    const std::array<QPoint, 4> step{QPoint(0, -1), QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0)};
    for (const auto& [dir, count] : runs)
        for (int i = 0; i < count; ++i)
            cells.push_back(cells.back() + step[static_cast<std::size_t>(dir)]);
    return cells;
}

std::vector<std::pair<QPoint, int>> pieces(const std::vector<QPoint>& cells, bool dead)
{
    std::vector<std::pair<QPoint, int>> out;
    // Needs at least two cells, since cells[1] and cells[n - 2] are read. Example: the alive
    // straight-down snake (1,6)..(1,9) gives a tail of 25 + 2 = 27, middles of aliveTable[2][0] =
    // 33 and a head of 21 + 2 = 23.
    const std::size_t n = cells.size();
    // Tail: by where its neighbour lies.
    const int tailDir = towards(cells[0], cells[1]);
    out.emplace_back(cells[0], (dead ? 51 : 25) + tailDir);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const int head = towards(cells[i], cells[i + 1]);
        const int tail = towards(cells[i], cells[i - 1]);
        const auto& table = dead ? deadTable : aliveTable;
        out.emplace_back(cells[i], table[static_cast<std::size_t>(head)][static_cast<std::size_t>(tail)]);
    }
    const int moving = towards(cells[n - 2], cells[n - 1]);
    out.emplace_back(cells[n - 1], (dead ? 41 : 21) + moving);
    return out;
}

QImage snakePreview(std::set<int>& seen)
{
    const std::vector<std::vector<QPoint>> snakes{
        // Clockwise, head to the right.
        snakeCells(QPoint(1, 1), {{1, 5}, {2, 3}, {3, 4}, {0, 2}, {1, 2}}),
        // Counter-clockwise, head to the left.
        snakeCells(QPoint(13, 1), {{3, 4}, {2, 3}, {1, 4}, {0, 2}, {3, 2}}),
        // Straight down and straight up.
        snakeCells(QPoint(1, 6), {{2, 3}}),
        snakeCells(QPoint(3, 9), {{0, 3}}),
        // A zigzag.
        snakeCells(QPoint(5, 9), {{1, 1}, {0, 1}, {1, 1}, {2, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}}),
    };
    constexpr int cols = 15;
    constexpr int rows = 11;
    const QImage sheet1 = spriteSheet(1);
    const QImage sheet2 = spriteSheet(2);
    const int boardW = cols * 40;
    const int boardH = rows * 40;
    QImage out(boardW * 2 + 30, boardH * 2 + 30, QImage::Format_RGB32);
    out.fill(QColor(96, 96, 104));
    QPainter p(&out);
    // Variants 0 and 2 are alive, 1 and 3 dead. The top row (0, 1) copies 40-pixel cells straight
    // from the 2x sheet, and the bottom row enlarges 20-pixel cells of the 1x sheet. Alive boards
    // sit on the left, dead ones on the right.
    for (int variant = 0; variant < 4; ++variant) {
        const bool dead = variant % 2 == 1;
        const bool crisp = variant < 2;
        const QPoint origin(10 + (variant % 2) * (boardW + 10), 10 + (variant / 2) * (boardH + 10));
        // Every cell starts as code 1, plain grass. Snake cells must fall inside the 15 × 11
        // board, since their index is r * 15 + c.
        std::vector<int> board(static_cast<std::size_t>(cols * rows), 1);
        for (const auto& snake : snakes)
            for (const auto& [cell, code] : pieces(snake, dead)) {
                board[static_cast<std::size_t>(cell.y() * cols + cell.x())] = code;
                seen.insert(code);
            }
        // A few other things on the grass, for scale.
        board[static_cast<std::size_t>(9 * cols + 12)] = 55;
        board[static_cast<std::size_t>(8 * cols + 13)] = 60;
        board[static_cast<std::size_t>(6 * cols + 12)] = 82;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int code = board[static_cast<std::size_t>(r * cols + c)];
                const QRect target(origin + QPoint(c * 40, r * 40), QSize(40, 40));
                if (crisp)
                    p.drawImage(target, sheet2, QRect((code % 4) * 40, (code / 4) * 40, 40, 40));
                else
                    p.drawImage(target, sheet1.copy((code % 4) * 20, (code / 4) * 20, 20, 20).scaled(40, 40));
            }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen drawing lets the tool run without a display, while a platform already chosen in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tarvo-art-preview OUTPUT_FOLDER\n");
        return 2;
    }
    if (!loadArtFont()) {
        std::fprintf(stderr, "tarvo-art-preview: cannot load the font %s\n", qPrintable(artFontFile()));
        return 1;
    }
    const QDir out(args.at(1));
    QDir().mkpath(out.path());
    std::set<int> seen;
    // Because of the &&, a failed contact sheet skips the snake preview; seen then stays empty, so
    // every piece from 21 to 54 is reported.
    const bool ok = contactSheet().save(out.filePath(QStringLiteral("contact_sheet.png"))) &&
                    snakePreview(seen).save(out.filePath(QStringLiteral("snake_preview.png")));
    // Pieces the preview leaves out only produce a warning; the exit status depends on the two
    // saves alone.
    for (int code = 21; code <= 54; ++code)
        if (!seen.contains(code))
            std::fprintf(stderr, "tarvo-art-preview: the snake preview does not show piece %d\n", code);
    return ok ? 0 : 1;
}
