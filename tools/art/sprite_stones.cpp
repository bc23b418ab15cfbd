// The three stones.

#include "art/paint.h"
#include "art/sprite_parts.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <vector>

namespace tarvo::art::detail {

namespace {

// Places points irregular points around c, jittering each angle by up to 0.25 rad and each radius
// to 72–108%, with y squashed to 0.8. The outline runs through the midpoints of neighbouring
// points, using each point as a quadratic control. This gives a smooth closed shape with no
// corners.
QPainterPath blob(QPointF c, qreal radius, std::uint64_t seed, int points)
{
    Rng rng(seed);
    std::vector<QPointF> pts;
    for (int i = 0; i < points; ++i) {
        const qreal a = 2 * pi * i / points + rng.range(-0.25, 0.25);
        const qreal r = radius * rng.range(0.72, 1.08);
        pts.emplace_back(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r * 0.8);
    }
    QPainterPath path;
    const auto mid = [](QPointF u, QPointF v) { return (u + v) / 2.0; };
    // Starting at the midpoint of the last and first points lets the final curve close the loop
    // exactly.
    path.moveTo(mid(pts.back(), pts.front()));
    for (std::size_t i = 0; i < pts.size(); ++i)
        path.quadTo(pts[i], mid(pts[i], pts[(i + 1) % pts.size()]));
    path.closeSubpath();
    return path;
}

} // namespace

void stone(QPainter& p, std::uint64_t seed, const QColor& light, const QColor& base, const QColor& dark,
           bool metallic)
{
    grassPlain(p, seed);
    const QPainterPath shape = blob(QPointF(10, 10.8), 8.6, seed, 7);
    groundShadow(p, shape, QPointF(1.2, 1.4));
    const QRectF box = shape.boundingRect();
    // The metallic fill is a diagonal gradient with a darker band at 0.5 between two base stops,
    // giving a streaked sheen. The other stones use a radial fill lit from 35% across and 30% down
    // the box.
    if (metallic) {
        QLinearGradient g(box.topLeft(), box.bottomRight());
        g.setColorAt(0.0, light);
        g.setColorAt(0.35, base);
        g.setColorAt(0.5, light.darker(115));
        g.setColorAt(0.7, base);
        g.setColorAt(1.0, dark);
        p.setBrush(g);
    } else {
        QRadialGradient g(box.topLeft() + QPointF(box.width() * 0.35, box.height() * 0.3), box.width() * 0.8);
        g.setColorAt(0.0, light);
        g.setColorAt(0.5, base);
        g.setColorAt(1.0, dark);
        p.setBrush(g);
    }
    p.setPen(QPen(dark.darker(140), 0.7));
    p.drawPath(shape);
    // Facets: a lit upper face and a shaded lower one, and a crack.
    p.save();
    // The facet polygons use fixed cell coordinates, so clipping to the shape keeps them on the
    // stone. The restore lifts the clip before the crack and pits.
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    QPolygonF lit;
    lit << QPointF(1, 3) << QPointF(15, 1) << QPointF(11.5, 9.5) << QPointF(2, 12.5);
    p.setBrush(QColor(255, 255, 255, metallic ? 70 : 55));
    p.drawPolygon(lit);
    QPolygonF shaded;
    shaded << QPointF(8, 20) << QPointF(19, 10) << QPointF(20, 20);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPolygon(shaded);
    p.restore();
    if (!metallic) {
        QPainterPath crack(QPointF(12.5, 5.0));
        crack.lineTo(11.2, 8.2);
        crack.lineTo(13.2, 11.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(dark.darker(130), 0.5));
        p.drawPath(crack);
    }
    // Pits and a highlight.
    Rng rng(seed ^ 0xABCDEFULL);
    p.setPen(Qt::NoPen);
    // The pits use a second rng seeded differently from the shape's. They are placed in the lower
    // middle of the cell, x 6–15 and y 8–16.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(dark.red(), dark.green(), dark.blue(), 110));
        p.drawEllipse(QPointF(rng.range(6, 15), rng.range(8, 16)), 0.6, 0.45);
    }
    p.setBrush(QColor(255, 255, 255, metallic ? 220 : 170));
    // The highlight sits upper left, on the same side as the light in both gradients.
    p.drawEllipse(QPointF(7.3, 6.8), metallic ? 1.8 : 1.5, metallic ? 0.9 : 1.0);
}

} // namespace tarvo::art::detail
