// The apples (also drawn for the panel and the icon) and the mushrooms.

#include "art/paint.h"
#include "art/sprite_parts.h"
#include "art/sprites.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

namespace tarvo::art {

namespace {

// Built in unit coordinates of b and mirror-symmetric about x = 0.5. Two top lobes meet at a dip
// at (0.5, 0.14), the sides reach x = 0.02 and 0.98 at y = 0.4, and a shallow notch sits between
// 0.42 and 0.58 at the bottom. Every control point lies in [0, 1], so the curves stay inside b.
QPainterPath appleOutline(const QRectF& b)
{
    const auto at = [&b](qreal x, qreal y) {
        return QPointF(b.left() + x * b.width(), b.top() + y * b.height());
    };
    QPainterPath path(at(0.5, 0.14));
    path.cubicTo(at(0.36, 0.0), at(0.0, 0.0), at(0.02, 0.4));
    path.cubicTo(at(0.04, 0.78), at(0.26, 1.0), at(0.42, 0.98));
    path.cubicTo(at(0.47, 0.96), at(0.53, 0.96), at(0.58, 0.98));
    path.cubicTo(at(0.74, 1.0), at(0.96, 0.78), at(0.98, 0.4));
    path.cubicTo(at(1.0, 0.0), at(0.64, 0.0), at(0.5, 0.14));
    path.closeSubpath();
    return path;
}

} // namespace

AppleStyle redYellowApple()
{
    return {QColor(255, 120, 90), QColor(216, 20, 24), QColor(120, 0, 10), QColor(255, 214, 40), true, false};
}

// Paints the stem, body, blush, highlight and leaf in that order, so the body covers the stem's
// lower end and the leaf lies on top. The stem and leaf reach above body (negative y), so the
// caller must leave room above the rectangle.
void drawApple(QPainter& p, const QRectF& body, const AppleStyle& style)
{
    const qreal w = body.width();
    const auto at = [&body](qreal x, qreal y) {
        return QPointF(body.left() + x * body.width(), body.top() + y * body.height());
    };
    const QPainterPath outline = appleOutline(body);

    // Stem.
    QPainterPath stem(at(0.5, 0.2));
    // The stem rises from inside the body at y = 0.2 to 0.1 of the height above the top, leaning
    // right.
    stem.quadTo(at(0.5, 0.02), at(0.58, -0.1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(96, 58, 24), w * 0.075, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);

    // The light centre sits up and left; a radius of 0.75 width reaches the far edge in the dark
    // colour.
    QRadialGradient g(at(0.34, 0.34), w * 0.75);
    g.setColorAt(0.0, style.light);
    g.setColorAt(0.45, style.base);
    g.setColorAt(1.0, style.dark);
    p.setBrush(g);
    // The width floor of 0.5 keeps small apples outlined: at w = 8, 0.04*w would be only 0.32.
    p.setPen(QPen(style.dark.darker(140), std::max<qreal>(0.5, w * 0.04)));
    p.drawPath(outline);
    // A fully transparent blush skips the whole layer.
    if (style.blush.alpha() > 0) {
        QRadialGradient b(at(0.7, 0.38), w * 0.42);
        QColor solid = style.blush;
        solid.setAlpha(230);
        QColor clear = style.blush;
        clear.setAlpha(0);
        b.setColorAt(0.0, solid);
        b.setColorAt(0.55, QColor(style.blush.red(), style.blush.green(), style.blush.blue(), 150));
        b.setColorAt(1.0, clear);
        // save and restore keep the clip and the NoPen setting scoped to the blush layer.
        p.save();
        p.setClipPath(outline, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawPath(outline);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(at(0.3, 0.32), w * 0.09, w * 0.13);

    if (style.leaf) {
        // dir flips every horizontal offset, so leafLeft mirrors the leaf.
        const qreal dir = style.leafLeft ? -1.0 : 1.0;
        const QPointF base = at(0.55, -0.02);
        const QPointF tip = base + QPointF(dir * w * 0.42, -w * 0.12);
        QPainterPath leaf(base);
        leaf.quadTo(base + QPointF(dir * w * 0.18, -w * 0.28), tip);
        leaf.quadTo(base + QPointF(dir * w * 0.26, w * 0.08), base);
        QLinearGradient lg(base, tip);
        lg.setColorAt(0, QColor(40, 130, 30));
        lg.setColorAt(1, QColor(110, 200, 60));
        p.setBrush(lg);
        p.setPen(QPen(QColor(20, 80, 16), std::max<qreal>(0.4, w * 0.03)));
        p.drawPath(leaf);
        p.setPen(QPen(QColor(20, 90, 16), std::max<qreal>(0.3, w * 0.02)));
        // The midrib runs 80% of the way from the base to the tip.
        p.drawLine(base, base + (tip - base) * 0.8);
    }
}

namespace detail {

// Drawn in fixed coordinates spanning about x 2–18 and y 1.6–18.2, so the painter must already be
// scaled to the tile. The order is background, shadow, stem, cap, then spots, so each part covers
// the one before.
void mushroom(QPainter& p, std::uint64_t seed, const QColor& cap, bool spots)
{
    grassPlain(p, seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 10, 100));
    // A translucent ellipse under the stem foot makes the shadow.
    p.drawEllipse(QPointF(11, 17.6), 5.5, 1.6);

    QPainterPath stem;
    stem.moveTo(7.8, 10);
    stem.cubicTo(7.4, 13, 6.8, 16, 7.2, 17.2);
    stem.cubicTo(8.8, 18.2, 11.2, 18.2, 12.8, 17.2);
    stem.cubicTo(13.2, 16, 12.6, 13, 12.2, 10);
    stem.closeSubpath();
    QLinearGradient cream(QPointF(7, 0), QPointF(13, 0));
    cream.setColorAt(0, QColor(250, 240, 214));
    cream.setColorAt(1, QColor(214, 196, 158));
    p.setBrush(cream);
    p.setPen(QPen(QColor(140, 118, 84), 0.6));
    p.drawPath(stem);

    QPainterPath dome;
    dome.moveTo(2.2, 10.8);
    dome.cubicTo(2.0, 4.0, 6.0, 1.6, 10, 1.6);
    dome.cubicTo(14.0, 1.6, 18.0, 4.0, 17.8, 10.8);
    // The underside arches up (controls at y = 9.4), so the cap overlaps the stem top at y = 10.
    dome.cubicTo(14.0, 9.4, 6.0, 9.4, 2.2, 10.8);
    dome.closeSubpath();
    QRadialGradient g(QPointF(7.5, 4.5), 10);
    g.setColorAt(0, cap.lighter(150));
    g.setColorAt(0.5, cap);
    g.setColorAt(1, cap.darker(150));
    p.setBrush(g);
    p.setPen(QPen(cap.darker(220), 0.7));
    p.drawPath(dome);
    if (spots) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 240));
        // Spot positions are fixed; only their radii come from rng.
        Rng rng(seed);
        for (const QPointF& s : {QPointF(6.5, 5.5), QPointF(11.2, 3.6), QPointF(14.6, 7.2), QPointF(9.4, 7.6),
                                 QPointF(4.4, 8.8)})
            p.drawEllipse(s, rng.range(0.8, 1.2), rng.range(0.6, 0.9));
    }
}

} // namespace detail

} // namespace tarvo::art
