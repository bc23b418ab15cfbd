// The fence of the outer ring: a post with rails towards its neighbours.

#include "art/paint.h"
#include "art/sprite_parts.h"

#include <QLinearGradient>

namespace tarvo::art::detail {

namespace {

const QColor railDark{86, 52, 24};
const QColor railLight{124, 80, 40};

// Returns the rail rectangle from the cell centre out to the middle of side s, 4 units thick and
// centred on the cell's mid line so it meets the neighbour's rail. For example, Right gives x 10
// to 20 and y 8 to 12. A value outside the four sides gives an empty rectangle.
QRectF railTowards(Side s)
{
    switch (s) {
    case Top:
        return {8, 0, 4, 10};
    case Right:
        return {10, 8, 10, 4};
    case Bottom:
        return {8, 10, 4, 10};
    case Left:
        return {0, 8, 10, 4};
    }
    return {};
}

} // namespace

void fence(QPainter& p, std::uint64_t seed, Side a, Side b)
{
    // The grass goes down first with the same seed, so the fence cell's ground matches a plain
    // grass cell.
    grassPlain(p, seed);
    QPainterPath rails;
    rails.addRect(railTowards(a));
    rails.addRect(railTowards(b));
    // Winding fill keeps the overlap of the two rails filled. Top (x 8–12, y 0–10) and Right (x
    // 10–20, y 8–12) share x 10–12, y 8–10, which an odd-even fill would leave as a hole.
    rails.setFillRule(Qt::WindingFill);
    const QRectF post(5, 5, 10, 10);
    QPainterPath postShape;
    postShape.addRoundedRect(post, 2, 2);
    // One united path is shaded, so the translucent shadow is laid once even where the post and
    // rails overlap.
    groundShadow(p, rails.united(postShape), QPointF(1.2, 1.2));

    p.setPen(Qt::NoPen);
    p.setBrush(railDark);
    p.drawPath(rails);
    // A lighter grain line along the middle of each rail.
    for (Side s : {a, b}) {
        const QRectF r = railTowards(s);
        p.setBrush(railLight);
        // Top and Bottom rails are vertical, so their grain is a 1-unit strip at x 9.2. The others
        // get a horizontal strip at y 9.2.
        if (s == Top || s == Bottom)
            p.drawRect(QRectF(r.left() + 1.2, r.top(), 1.0, r.height()));
        else
            p.drawRect(QRectF(r.left(), r.top() + 1.2, r.width(), 1.0));
    }

    // The post is drawn after the rails so it covers their inner ends.
    QLinearGradient wood(post.topLeft(), post.bottomRight());
    wood.setColorAt(0, QColor(190, 134, 78));
    wood.setColorAt(1, QColor(132, 84, 40));
    p.setBrush(wood);
    p.setPen(QPen(QColor(70, 40, 18), 0.8));
    // The 0.4 inset keeps the 0.8 pen inside the 10 × 10 post.
    p.drawRoundedRect(post.adjusted(0.4, 0.4, -0.4, -0.4), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 68, 30), 0.5));
    p.drawEllipse(QPointF(10, 10), 2.8, 2.6);
    p.drawEllipse(QPointF(10, 10), 1.2, 1.1);
}

} // namespace tarvo::art::detail
