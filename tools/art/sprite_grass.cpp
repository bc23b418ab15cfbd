// The grass sprites, the ground under everything else, and the shadow things cast on it.

#include "art/paint.h"
#include "art/sprite_parts.h"

#include <array>
#include <cmath>
#include <vector>

namespace tarvo::art::detail {

namespace {

const QColor grassBase{70, 136, 46};

// Scatters count ellipses whose centres may lie up to half a unit outside the 20-unit square. The
// stretch widens one axis and narrows the other by the same factor, keeping r × stretch × r /
// stretch = r². Colours is indexed by a draw below its size, so it needs at least one entry. All
// draws come from the caller's rng, so changing count shifts every later draw.
void speckle(QPainter& p, Rng& rng, int count, qreal rMin, qreal rMax, const std::vector<QColor>& colours)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(-0.5, 20.5), rng.range(-0.5, 20.5));
        const qreal r = rng.range(rMin, rMax);
        const qreal stretch = rng.range(0.7, 1.3);
        p.setBrush(colours[static_cast<std::size_t>(rng.below(static_cast<int>(colours.size())))]);
        p.drawEllipse(c, r * stretch, r / stretch);
    }
}

// Each blade is a quadratic curve whose control point sits at 60% of its height with a fifth of
// its lean. The blade rises nearly straight, then bends to the full lean at its tip.
void blades(QPainter& p, Rng& rng, int count, const std::vector<QColor>& colours)
{
    for (int i = 0; i < count; ++i) {
        const QPointF foot(rng.range(0.5, 19.5), rng.range(1.5, 20.5));
        const qreal lean = rng.range(-1.2, 1.2);
        const qreal height = rng.range(1.8, 3.2);
        QPen pen(colours[static_cast<std::size_t>(rng.below(static_cast<int>(colours.size())))], 0.55);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        QPainterPath blade(foot);
        blade.quadTo(foot + QPointF(lean * 0.2, -height * 0.6), foot + QPointF(lean, -height));
        // With no brush, the open curve is only stroked, not filled as a shape.
        p.setBrush(Qt::NoBrush);
        p.drawPath(blade);
    }
}

void flower(QPainter& p, QPointF c, const QColor& petal, const QColor& heart)
{
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int k = 0; k < 5; ++k) {
        // Starting at −π/2 puts the first petal straight up in Qt's downward y. The five petals
        // lie 72° apart at radius 0.9 around the heart.
        const qreal a = 2 * pi * k / 5.0 - pi / 2;
        p.drawEllipse(c + QPointF(std::cos(a) * 0.9, std::sin(a) * 0.9), 0.75, 0.75);
    }
    p.setBrush(heart);
    p.drawEllipse(c, 0.5, 0.5);
}

} // namespace

// The grass most of the board lies on, and the ground under the snake and the items.
void grassPlain(QPainter& p, std::uint64_t seed)
{
    // The rng is seeded from seed alone, so the same seed repeats the same grass. The fence and
    // stone cells rely on this for their ground.
    Rng rng(seed);
    p.fillRect(QRectF(0, 0, 20, 20), grassBase);
    // The layers share one rng: large speckles, then small ones, then blades. Each layer's draws
    // depend on how many the earlier layers used.
    speckle(p, rng, 26, 0.8, 1.6, {{62, 124, 40}, {78, 148, 52}, {66, 130, 44}, {84, 152, 56}});
    speckle(p, rng, 30, 0.35, 0.7, {{56, 112, 36}, {92, 160, 60}});
    blades(p, rng, 10, {{96, 166, 62}, {54, 110, 34}});
}

// Finely mottled: many small dots in close greens.
void grassFine(QPainter& p, std::uint64_t seed)
{
    Rng rng(seed);
    p.fillRect(QRectF(0, 0, 20, 20), QColor(72, 138, 48));
    speckle(p, rng, 150, 0.3, 0.6,
            {{60, 122, 40}, {84, 152, 56}, {66, 128, 42}, {90, 158, 60}, {56, 116, 36}});
}

// A quieter texture with long soft patches.
void grassSoft(QPainter& p, std::uint64_t seed)
{
    Rng rng(seed);
    p.fillRect(QRectF(0, 0, 20, 20), QColor(74, 140, 48));
    speckle(p, rng, 12, 1.5, 2.6, {{70, 134, 46}, {78, 146, 52}});
    speckle(p, rng, 14, 0.3, 0.5, {{62, 124, 40}, {88, 156, 58}});
    blades(p, rng, 5, {{92, 160, 60}});
}

void grassFlowers(QPainter& p, std::uint64_t seed)
{
    grassPlain(p, seed);
    // A seed derived from seed gives the flower jitter a different sequence from the grass drawn
    // beneath it. The jitter moves each flower up to 1.2 units from its fixed spot.
    Rng rng(seed * 7 + 1);
    const std::array<QPointF, 5> spots{QPointF(4, 4.5), QPointF(14.5, 3.5), QPointF(9.5, 10),
                                       QPointF(3.5, 15.5), QPointF(15.5, 15)};
    for (const QPointF& s : spots) {
        const QPointF c = s + QPointF(rng.range(-1.2, 1.2), rng.range(-1.2, 1.2));
        flower(p, c, QColor(250, 222, 40), QColor(214, 140, 20));
    }
}

// Draws 11 dots on plain grass, cycling through colours by index. With three colours, dots 0, 3, 6
// and 9 take the first. Each dot has a darker copy 0.25 units down-right as a shadow.
void grassSpecks(QPainter& p, std::uint64_t seed, const std::vector<QColor>& colours)
{
    grassPlain(p, seed);
    Rng rng(seed * 13 + 5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 11; ++i) {
        const QPointF c(rng.range(1.5, 18.5), rng.range(1.5, 18.5));
        const QColor& colour = colours[static_cast<std::size_t>(i) % colours.size()];
        p.setBrush(colour.darker(160));
        p.drawEllipse(c + QPointF(0.25, 0.25), 0.75, 0.75);
        p.setBrush(colour);
        p.drawEllipse(c, 0.7, 0.7);
    }
}

void groundShadow(QPainter& p, const QPainterPath& shape, QPointF offset)
{
    // save and restore keep the translate, pen and brush from leaking into the caller's later
    // drawing.
    p.save();
    p.translate(offset);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 10, 90));
    p.drawPath(shape);
    p.restore();
}

} // namespace tarvo::art::detail
