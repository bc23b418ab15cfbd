#pragma once

#include <QImage>
#include <QStringList>
#include <vector>

namespace tarvo::test {

enum Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };

// A board piece that joins its neighbours through some of its sides.
struct Piece {
    int code;
    std::vector<Side> open;
};

// The pieces of the living snake, of the dead snake and of the fence ring,
// with the sides each one joins through.
const std::vector<Piece>& livingSnakePieces();
const std::vector<Piece>& deadSnakePieces();
const std::vector<Piece>& fencePieces();

// Sprite `index` cut out of a sheet of four columns, at the sheet's own scale.
QImage spriteOf(const QImage& sheet, int index);

// The outermost line of pixels of `sprite` along side `s`, left to right or
// top to bottom.
std::vector<QRgb> edgeOf(const QImage& sprite, Side s);

// A pixel of a band (snake, bones or fence rail) rather than of the grass
// around it: grass is green above all, a band is brown, white or grey.
bool isBand(QRgb pixel);

// Every way in which two pieces that can touch fail to meet: for each open
// side facing an open side of another piece, the band must cover the same
// pixels of the shared edge on both sides (a pixel may count on one side
// only where both sides show the same colour to the eye), at least `minSpan`
// of them in one run, in colours close to each other. Empty when all pieces
// meet.
QStringList joinFaults(const QImage& sheet, const std::vector<Piece>& pieces, int minSpan);

// Pieces whose band runs across a side they do not join through: two band
// pixels or more in a row on it. A single pixel is a rounded point, such as
// the tip of the living head's snout, which reaches its front side at some
// scales as it nearly does at 1x.
QStringList closedSideFaults(const QImage& sheet, const std::vector<Piece>& pieces);

} // namespace tarvo::test
