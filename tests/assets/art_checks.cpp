/*
 * Checks that board pieces on a sprite sheet line up where they touch. Sprites are cut from a
 * sheet of four columns, the outermost pixel line of a side is read, and each pixel is sorted into
 * band or grass by comparing red with green. joinFaults compares each open side with the facing
 * side of every piece that opens the other way, asking for one wide enough run, the same mask and
 * close colours. closedSideFaults asks that a closed side show no band run longer than one pixel.
 * Both return one readable line per fault, drawing an edge as '#' and '.'.
 */
#include "art_checks.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>

namespace tarvo::test {

namespace {

// Sides are numbered clockwise from the top, so adding two modulo four turns a side round: Right
// (1) gives 3, Left, and Left (3) gives 5 % 4 = 1, Right.
Side opposite(Side s)
{
    return static_cast<Side>((s + 2) % 4);
}

const char* sideName(Side s)
{
    // Indexed by the Side values, so the order must follow the enum: top, right, bottom, left.
    static const char* const names[] = {"top", "right", "bottom", "left"};
    return names[s];
}

bool joinsThrough(const Piece& piece, Side s)
{
    return std::find(piece.open.begin(), piece.open.end(), s) != piece.open.end();
}

// Two pixels no eye tells apart: the grey rim of the bones lies within a
// few units of the grass's red-below-green, so rounding alone can move such
// a pixel from one side of `isBand` to the other.
bool lookAlike(QRgb a, QRgb b)
{
    // Each channel on its own may differ by up to 12; one channel beyond that makes the two pixels
    // differ.
    constexpr int tolerance = 12;
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The band covers the same pixels of a shared edge on both sides, but for
// pixels that look alike on both.
bool sameMask(const std::vector<bool>& ma, const std::vector<QRgb>& ea, const std::vector<bool>& mb,
              const std::vector<QRgb>& eb)
{
    // Both masks and edges are taken to have one entry per pixel of equal-sized sprites, which
    // holds for two sprites cut from one sheet by spriteOf.
    for (std::size_t i = 0; i < ma.size(); ++i) {
        // A pixel that is band on one side and grass on the other is forgiven only when its two
        // colours look alike.
        if (ma[i] != mb[i] && !lookAlike(ea[i], eb[i]))
            return false;
    }
    return true;
}

// The longest run of band pixels.
std::ptrdiff_t longestRun(const std::vector<bool>& mask)
{
    std::ptrdiff_t longest = 0;
    std::ptrdiff_t run = 0;
    for (bool band : mask) {
        // A grass pixel resets the run: the mask ##.### gives runs 1, 2, 0, 1, 2, 3 and a longest
        // run of 3.
        run = band ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

QString spanText(const std::vector<bool>& mask)
{
    QString text;
    for (bool b : mask)
        text += b ? QLatin1Char('#') : QLatin1Char('.');
    return text;
}

} // namespace

const std::vector<Piece>& livingSnakePieces()
{
    // Each entry is a sprite index on the sheet and the sides it joins through. Some shapes appear
    // under two codes, such as 29 and 33, both open top and bottom, and each code is checked
    // against every piece that opens the other way.
    static const std::vector<Piece> pieces{
        {21, {Bottom}},        {22, {Left}},          {23, {Top}},          {24, {Right}},
        {25, {Top}},           {26, {Right}},         {27, {Bottom}},       {28, {Left}},
        {29, {Top, Bottom}},   {33, {Top, Bottom}},   {31, {Left, Right}},  {35, {Left, Right}},
        {30, {Right, Bottom}}, {37, {Right, Bottom}}, {32, {Bottom, Left}}, {38, {Bottom, Left}},
        {34, {Top, Left}},     {39, {Top, Left}},     {36, {Top, Right}},   {40, {Top, Right}},
    };
    return pieces;
}

const std::vector<Piece>& deadSnakePieces()
{
    static const std::vector<Piece> pieces{
        {41, {Bottom}},      {42, {Left}},          {43, {Top}},          {44, {Right}},
        {45, {Left, Right}}, {46, {Top, Bottom}},   {47, {Bottom, Left}}, {48, {Top, Left}},
        {49, {Top, Right}},  {50, {Right, Bottom}}, {51, {Top}},          {52, {Right}},
        {53, {Bottom}},      {54, {Left}},
    };
    return pieces;
}

const std::vector<Piece>& fencePieces()
{
    // Every fence piece opens on two sides, so the ring has no ends.
    static const std::vector<Piece> pieces{
        {10, {Top, Bottom}}, {11, {Right, Bottom}}, {12, {Left, Right}}, {13, {Left, Bottom}},
        {14, {Top, Bottom}}, {15, {Left, Top}},     {16, {Left, Right}}, {17, {Right, Top}},
    };
    return pieces;
}

QImage spriteOf(const QImage& sheet, int index)
{
    // Sprites are square, a quarter of the sheet's width: on an 80-pixel sheet each is 20 by 20,
    // and index 22 lies in column 2, row 5, with its corner at (40, 100).
    const int size = sheet.width() / 4;
    return sheet.copy((index % 4) * size, (index / 4) * size, size, size);
}

std::vector<QRgb> edgeOf(const QImage& sprite, Side s)
{
    std::vector<QRgb> line;
    // The width serves for both axes, so the sprite must be square, as spriteOf cuts it.
    const int n = sprite.width();
    for (int i = 0; i < n; ++i) {
        switch (s) {
        case Top:
            line.push_back(sprite.pixel(i, 0));
            break;
        case Bottom:
            line.push_back(sprite.pixel(i, n - 1));
            break;
        case Left:
            line.push_back(sprite.pixel(0, i));
            break;
        case Right:
            line.push_back(sprite.pixel(n - 1, i));
            break;
        }
    }
    return line;
}

bool isBand(QRgb pixel)
{
    // Blue plays no part: brown (120, 90, 60) counts as band, while grass (60, 140, 40) does not.
    return qRed(pixel) >= qGreen(pixel);
}

QStringList joinFaults(const QImage& sheet, const std::vector<Piece>& pieces, int minSpan)
{
    QStringList faults;
    for (const Piece& a : pieces) {
        // Only open sides are checked here; closed ones are left to closedSideFaults.
        for (Side s : a.open) {
            const std::vector<QRgb> ea = edgeOf(spriteOf(sheet, a.code), s);
            std::vector<bool> ma;
            for (QRgb px : ea)
                ma.push_back(isBand(px));
            // One run of band pixels, wide enough.
            const auto first = std::find(ma.begin(), ma.end(), true);
            // first is the first band pixel and last the grass pixel after it, so last - first is
            // the length of the first run. With no band at all both are the end, a length of 0.
            const auto last = std::find(first, ma.end(), false);
            // A band pixel after last splits the band: ..####.. passes as one run of 4, while
            // ..##.##. fails.
            const bool oneRun = std::find(last, ma.end(), true) == ma.end();
            if (last - first < minSpan || !oneRun) {
                faults << QStringLiteral("%1 %2: band %3").arg(a.code).arg(sideName(s), spanText(ma));
                continue;
            }
            // b may be a itself: a straight piece open top and bottom is compared with its own
            // bottom edge, so it must tile with itself.
            for (const Piece& b : pieces) {
                if (!joinsThrough(b, opposite(s)))
                    continue;
                const std::vector<QRgb> eb = edgeOf(spriteOf(sheet, b.code), opposite(s));
                std::vector<bool> mb;
                for (QRgb px : eb)
                    mb.push_back(isBand(px));
                // A pair whose masks differ is reported once and its colours are not compared.
                if (!sameMask(ma, ea, mb, eb)) {
                    faults << QStringLiteral("%1 %2 %3 | %4 %5 %6")
                                  .arg(a.code)
                                  .arg(sideName(s), spanText(ma))
                                  .arg(b.code)
                                  .arg(sideName(opposite(s)), spanText(mb));
                    continue;
                }
                // The largest single-channel difference over the pixels that are band on a's side;
                // grass pixels are not compared. Any value above 48 reports the pair.
                int worst = 0;
                for (std::size_t i = 0; i < ma.size(); ++i) {
                    if (!ma[i])
                        continue;
                    worst = std::max({worst, std::abs(qRed(ea[i]) - qRed(eb[i])),
                                      std::abs(qGreen(ea[i]) - qGreen(eb[i])),
                                      std::abs(qBlue(ea[i]) - qBlue(eb[i]))});
                }
                if (worst > 48)
                    faults << QStringLiteral("%1 %2 and %3 %4: colours differ by %5")
                                  .arg(a.code)
                                  .arg(sideName(s))
                                  .arg(b.code)
                                  .arg(sideName(opposite(s)))
                                  .arg(worst);
            }
        }
    }
    return faults;
}

QStringList closedSideFaults(const QImage& sheet, const std::vector<Piece>& pieces)
{
    QStringList faults;
    for (const Piece& piece : pieces) {
        // Every side that the piece does not list is read.
        for (Side s : {Top, Right, Bottom, Left}) {
            if (joinsThrough(piece, s))
                continue;
            std::vector<bool> mask;
            for (QRgb px : edgeOf(spriteOf(sheet, piece.code), s))
                mask.push_back(isBand(px));
            // A run of one lets a rounded tip touch the side; two band pixels in a row count as
            // the band crossing it.
            if (longestRun(mask) > 1)
                faults << QStringLiteral("%1 %2: %3").arg(piece.code).arg(sideName(s), spanText(mask));
        }
    }
    return faults;
}

} // namespace tarvo::test
