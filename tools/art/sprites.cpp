#include "art/sprites.h"

#include "art/paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace tarvo::art {

namespace {

constexpr qreal pi = std::numbers::pi;

// ---------------------------------------------------------------- grass

const QColor grassBase{70, 136, 46};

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
        p.setBrush(Qt::NoBrush);
        p.drawPath(blade);
    }
}

// The grass most of the board lies on, and the ground under the snake and the items.
void grassPlain(QPainter& p, std::uint64_t seed)
{
    Rng rng(seed);
    p.fillRect(QRectF(0, 0, 20, 20), grassBase);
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

void flower(QPainter& p, QPointF c, const QColor& petal, const QColor& heart)
{
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int k = 0; k < 5; ++k) {
        const qreal a = 2 * pi * k / 5.0 - pi / 2;
        p.drawEllipse(c + QPointF(std::cos(a) * 0.9, std::sin(a) * 0.9), 0.75, 0.75);
    }
    p.setBrush(heart);
    p.drawEllipse(c, 0.5, 0.5);
}

void grassFlowers(QPainter& p, std::uint64_t seed)
{
    grassPlain(p, seed);
    Rng rng(seed * 7 + 1);
    const std::array<QPointF, 5> spots{QPointF(4, 4.5), QPointF(14.5, 3.5), QPointF(9.5, 10),
                                       QPointF(3.5, 15.5), QPointF(15.5, 15)};
    for (const QPointF& s : spots) {
        const QPointF c = s + QPointF(rng.range(-1.2, 1.2), rng.range(-1.2, 1.2));
        flower(p, c, QColor(250, 222, 40), QColor(214, 140, 20));
    }
}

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
    p.save();
    p.translate(offset);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 10, 90));
    p.drawPath(shape);
    p.restore();
}

// ---------------------------------------------------------------- fence

enum Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };

const QColor railDark{86, 52, 24};
const QColor railLight{124, 80, 40};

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

void fence(QPainter& p, std::uint64_t seed, Side a, Side b)
{
    grassPlain(p, seed);
    QPainterPath rails;
    rails.addRect(railTowards(a));
    rails.addRect(railTowards(b));
    rails.setFillRule(Qt::WindingFill);
    const QRectF post(5, 5, 10, 10);
    QPainterPath postShape;
    postShape.addRoundedRect(post, 2, 2);
    groundShadow(p, rails.united(postShape), QPointF(1.2, 1.2));

    p.setPen(Qt::NoPen);
    p.setBrush(railDark);
    p.drawPath(rails);
    // A lighter grain line along the middle of each rail.
    for (Side s : {a, b}) {
        const QRectF r = railTowards(s);
        p.setBrush(railLight);
        if (s == Top || s == Bottom)
            p.drawRect(QRectF(r.left() + 1.2, r.top(), 1.0, r.height()));
        else
            p.drawRect(QRectF(r.left(), r.top() + 1.2, r.width(), 1.0));
    }

    QLinearGradient wood(post.topLeft(), post.bottomRight());
    wood.setColorAt(0, QColor(190, 134, 78));
    wood.setColorAt(1, QColor(132, 84, 40));
    p.setBrush(wood);
    p.setPen(QPen(QColor(70, 40, 18), 0.8));
    p.drawRoundedRect(post.adjusted(0.4, 0.4, -0.4, -0.4), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 68, 30), 0.5));
    p.drawEllipse(QPointF(10, 10), 2.8, 2.6);
    p.drawEllipse(QPointF(10, 10), 1.2, 1.1);
}

// ---------------------------------------------------------------- stones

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
    path.moveTo(mid(pts.back(), pts.front()));
    for (std::size_t i = 0; i < pts.size(); ++i)
        path.quadTo(pts[i], mid(pts[i], pts[(i + 1) % pts.size()]));
    path.closeSubpath();
    return path;
}

void stone(QPainter& p, std::uint64_t seed, const QColor& light, const QColor& base, const QColor& dark,
           bool metallic)
{
    grassPlain(p, seed);
    const QPainterPath shape = blob(QPointF(10, 10.8), 8.6, seed, 7);
    groundShadow(p, shape, QPointF(1.2, 1.4));
    const QRectF box = shape.boundingRect();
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
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(dark.red(), dark.green(), dark.blue(), 110));
        p.drawEllipse(QPointF(rng.range(6, 15), rng.range(8, 16)), 0.6, 0.45);
    }
    p.setBrush(QColor(255, 255, 255, metallic ? 220 : 170));
    p.drawEllipse(QPointF(7.3, 6.8), metallic ? 1.8 : 1.5, metallic ? 0.9 : 1.0);
}

// ---------------------------------------------------------------- snake

struct Frame {
    QPointF p; // point on the centre line
    QPointF d; // unit tangent, pointing towards the head
    QPointF n() const { return {-d.y(), d.x()}; }
};
using Centreline = std::function<Frame(qreal)>;

QPointF sideMid(Side s)
{
    switch (s) {
    case Top:
        return {10, 0};
    case Right:
        return {20, 10};
    case Bottom:
        return {10, 20};
    case Left:
        return {0, 10};
    }
    return {};
}

// The centre line of a band entering at `from` and leaving at `to`: a straight
// line between opposite sides, otherwise a quarter circle of radius 10 about
// the corner both sides share. Either way it meets every side at its middle
// and at a right angle, so pieces join whatever their shape.
Centreline sideToSide(Side from, Side to)
{
    const QPointF a = sideMid(from);
    const QPointF b = sideMid(to);
    if ((from + 2) % 4 == to) {
        const QPointF d = (b - a) / 20.0;
        return [a, b, d](qreal t) { return Frame{a + (b - a) * t, d}; };
    }
    const QPointF c = a + b - QPointF(10, 10);
    const qreal a0 = std::atan2(a.y() - c.y(), a.x() - c.x());
    qreal delta = std::atan2(b.y() - c.y(), b.x() - c.x()) - a0;
    while (delta > pi)
        delta -= 2 * pi;
    while (delta < -pi)
        delta += 2 * pi;
    const qreal sign = delta > 0 ? 1.0 : -1.0;
    return [c, a0, delta, sign](qreal t) {
        const qreal ang = a0 + delta * t;
        return Frame{c + QPointF(std::cos(ang), std::sin(ang)) * 10.0,
                     QPointF(-std::sin(ang), std::cos(ang)) * sign};
    };
}

using Profile = std::function<qreal(qreal)>;
qreal fullWidth(qreal)
{
    return 1.0;
}

// Fills the strip of `width` units about the centre line between t0 and t1,
// its width scaled along the way by `profile`.
void fillBand(QPainter& p, const Centreline& c, qreal t0, qreal t1, const Profile& profile, qreal width,
              const QBrush& brush)
{
    constexpr int steps = 40;
    QPolygonF poly;
    std::vector<QPointF> back;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = t0 + (t1 - t0) * i / steps;
        const Frame f = c(t);
        const qreal h = width * profile(t) / 2.0;
        poly << f.p + f.n() * h;
        back.push_back(f.p - f.n() * h);
    }
    for (auto it = back.rbegin(); it != back.rend(); ++it)
        poly << *it;
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPolygon(poly);
}

// Living snake: a brown band 10 units wide with a darker rim and a light
// middle stripe; chevrons along the middle point towards the head.
const QColor snakeRim{66, 36, 14};
const QColor snakeBody{146, 88, 38};
const QColor snakeLight{184, 124, 62};
const QColor snakeMark{92, 52, 20};
constexpr qreal snakeWidth = 10.0;

void aliveBand(QPainter& p, const Centreline& c, qreal t0, qreal t1, const Profile& profile)
{
    fillBand(p, c, t0, t1, profile, snakeWidth, snakeRim);
    fillBand(p, c, t0, t1, profile, 8.0, snakeBody);
    fillBand(p, c, t0, t1, profile, 3.6, snakeLight);
}

void chevron(QPainter& p, const Centreline& c, qreal tc, qreal span, qreal halfWidth)
{
    const Frame back = c(tc - span);
    const Frame tip = c(tc + span);
    const Frame notch = c(tc - span * 0.2);
    QPolygonF poly;
    poly << back.p + back.n() * halfWidth << tip.p << back.p - back.n() * halfWidth << notch.p;
    p.setPen(Qt::NoPen);
    p.setBrush(snakeMark);
    p.drawPolygon(poly);
}

// Dead snake: a white spine 6 units wide with ribs.
const QColor boneRim{122, 120, 112};
const QColor boneFace{238, 234, 222};
const QColor boneShade{204, 200, 188};
constexpr qreal spineWidth = 6.0;

void spine(QPainter& p, const Centreline& c, qreal t0, qreal t1, const Profile& profile)
{
    fillBand(p, c, t0, t1, profile, spineWidth, boneRim);
    fillBand(p, c, t0, t1, profile, 4.4, boneFace);
    fillBand(p, c, t0, t1, profile, 1.2, boneShade);
}

void vertebraJoints(QPainter& p, const Centreline& c, const std::vector<qreal>& ts, qreal half)
{
    p.setPen(QPen(boneRim, 0.6, Qt::SolidLine, Qt::FlatCap));
    for (qreal t : ts) {
        const Frame f = c(t);
        p.drawLine(f.p + f.n() * half, f.p - f.n() * half);
    }
}

void ribs(QPainter& p, const Centreline& c, qreal t, qreal reach)
{
    const Frame f = c(t);
    const Frame back = c(t - 0.14);
    for (qreal side : {1.0, -1.0}) {
        QPainterPath rib(f.p + f.n() * side * 2.0);
        rib.quadTo(f.p + f.n() * side * reach * 0.9, back.p + back.n() * side * reach);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(boneRim, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(rib);
        p.setPen(QPen(boneFace, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(rib);
    }
}

void rotateAboutCentre(QPainter& p, int quarterTurns)
{
    p.translate(10, 10);
    p.rotate(90.0 * quarterTurns);
    p.translate(-10, -10);
}

// A head with its snout up and its neck leaving through the bottom side.
void aliveHeadUp(QPainter& p)
{
    const Centreline neck = sideToSide(Bottom, Top);
    aliveBand(p, neck, 0.0, 0.6, fullWidth);

    // A spade-shaped head: a rounded snout, widest behind the eyes.
    QPainterPath head;
    head.moveTo(10, 0.8);
    head.cubicTo(13.4, 0.8, 15.0, 3.0, 16.0, 5.8);
    head.cubicTo(17.2, 8.8, 18.2, 12.0, 15.8, 14.6);
    head.cubicTo(14.2, 16.2, 12.0, 16.6, 10, 16.6);
    head.cubicTo(8.0, 16.6, 5.8, 16.2, 4.2, 14.6);
    head.cubicTo(1.8, 12.0, 2.8, 8.8, 4.0, 5.8);
    head.cubicTo(5.0, 3.0, 6.6, 0.8, 10, 0.8);
    QRadialGradient skin(QPointF(8.5, 6.0), 10.0);
    skin.setColorAt(0.0, snakeLight);
    skin.setColorAt(0.55, snakeBody);
    skin.setColorAt(1.0, snakeBody.darker(125));
    p.setBrush(skin);
    p.setPen(QPen(snakeRim, 1.0));
    p.drawPath(head);

    // The pattern of the back ends in a mark on the crown.
    QPolygonF crown;
    crown << QPointF(6.4, 14.2) << QPointF(10, 9.6) << QPointF(13.6, 14.2) << QPointF(10, 12.4);
    p.setPen(Qt::NoPen);
    p.setBrush(snakeMark);
    p.drawPolygon(crown);

    // Red eyes with slit pupils and a glint.
    for (qreal x : {5.9, 14.1}) {
        p.setPen(QPen(QColor(90, 10, 10), 0.5));
        p.setBrush(QColor(226, 24, 24));
        p.drawEllipse(QPointF(x, 7.4), 1.9, 2.1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 0, 0));
        p.drawEllipse(QPointF(x, 7.4), 0.45, 1.5);
        p.setBrush(QColor(255, 230, 220));
        p.drawEllipse(QPointF(x - 0.7, 6.6), 0.45, 0.45);
    }
    // Black nostrils.
    p.setBrush(QColor(10, 6, 4));
    p.drawEllipse(QPointF(8.7, 2.8), 0.65, 0.55);
    p.drawEllipse(QPointF(11.3, 2.8), 0.65, 0.55);
}

// Tail joining through the top side, tapering to a point near the bottom.
Profile tailTaper(qreal tip, qreal full)
{
    return [tip, full](qreal t) {
        if (t >= full)
            return 1.0;
        const qreal u = std::max<qreal>(0.0, (t - tip) / (full - tip));
        return std::pow(u, 0.75);
    };
}

void aliveTailUp(QPainter& p)
{
    const Centreline c = sideToSide(Bottom, Top);
    const qreal tip = 0.1;
    const Profile taper = tailTaper(tip, 0.7);
    aliveBand(p, c, tip, 1.0, taper);
    chevron(p, c, 0.72, 0.09, 2.3);
    chevron(p, c, 0.42, 0.07, 1.5);
}

void aliveBody(QPainter& p, Side from, Side to)
{
    const Centreline c = sideToSide(from, to);
    aliveBand(p, c, 0.0, 1.0, fullWidth);
    chevron(p, c, 0.25, 0.09, 2.4);
    chevron(p, c, 0.75, 0.09, 2.4);
}

void deadBody(QPainter& p, Side from, Side to)
{
    const Centreline c = sideToSide(from, to);
    spine(p, c, 0.0, 1.0, fullWidth);
    vertebraJoints(p, c, {0.125, 0.375, 0.625, 0.875}, 2.2);
    if ((from + 2) % 4 == to) {
        ribs(p, c, 0.32, 6.2);
        ribs(p, c, 0.78, 6.2);
    } else {
        ribs(p, c, 0.58, 5.4);
    }
}

void deadTailUp(QPainter& p)
{
    const Centreline c = sideToSide(Bottom, Top);
    const qreal tip = 0.12;
    spine(p, c, tip, 1.0, tailTaper(tip, 0.6));
    vertebraJoints(p, c, {0.5, 0.75}, 1.9);
    ribs(p, c, 0.82, 5.6);
}

// A skull sitting on the spine, its crown towards the way the snake went.
void deadHeadUp(QPainter& p)
{
    const Centreline neck = sideToSide(Bottom, Top);
    spine(p, neck, 0.0, 0.5, fullWidth);
    vertebraJoints(p, neck, {0.12, 0.3}, 2.2);

    QPainterPath skull;
    skull.moveTo(10, 1.2);
    skull.cubicTo(15.2, 1.2, 17.6, 4.8, 17.2, 8.6);
    skull.cubicTo(17.0, 10.8, 15.4, 11.6, 14.6, 12.4);
    skull.lineTo(14.2, 15.4);
    skull.cubicTo(12.6, 16.6, 7.4, 16.6, 5.8, 15.4);
    skull.lineTo(5.4, 12.4);
    skull.cubicTo(4.6, 11.6, 3.0, 10.8, 2.8, 8.6);
    skull.cubicTo(2.4, 4.8, 4.8, 1.2, 10, 1.2);
    QRadialGradient bone(QPointF(8.0, 5.0), 11.0);
    bone.setColorAt(0.0, QColor(255, 253, 246));
    bone.setColorAt(0.6, boneFace);
    bone.setColorAt(1.0, boneShade);
    p.setBrush(bone);
    p.setPen(QPen(boneRim.darker(110), 0.9));
    p.drawPath(skull);

    // Eye sockets and nose.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 20, 18));
    p.drawEllipse(QPointF(6.9, 8.4), 2.3, 2.1);
    p.drawEllipse(QPointF(13.1, 8.4), 2.3, 2.1);
    QPolygonF nose;
    nose << QPointF(10, 10.0) << QPointF(11.0, 12.0) << QPointF(9.0, 12.0);
    p.drawPolygon(nose);
    // Teeth.
    p.setPen(QPen(boneRim.darker(120), 0.5));
    for (qreal x : {7.9, 9.3, 10.7, 12.1})
        p.drawLine(QPointF(x, 13.4), QPointF(x, 15.6));
}

struct BodyShape {
    int code;
    Side from; // the side towards the tail
    Side to;   // the side towards the head
};
// Each living body shape has two sprites, one for each way along it.
constexpr std::array<BodyShape, 12> aliveBodies{{
    {29, Bottom, Top},
    {30, Bottom, Right},
    {31, Left, Right},
    {32, Left, Bottom},
    {33, Top, Bottom},
    {34, Top, Left},
    {35, Right, Left},
    {36, Right, Top},
    {37, Right, Bottom},
    {38, Bottom, Left},
    {39, Left, Top},
    {40, Top, Right},
}};
constexpr std::array<BodyShape, 6> deadBodies{{
    {45, Left, Right},
    {46, Top, Bottom},
    {47, Bottom, Left},
    {48, Top, Left},
    {49, Top, Right},
    {50, Right, Bottom},
}};

// ---------------------------------------------------------------- apples, mushrooms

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

void mushroom(QPainter& p, std::uint64_t seed, const QColor& cap, bool spots)
{
    grassPlain(p, seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 10, 100));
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
        Rng rng(seed);
        for (const QPointF& s : {QPointF(6.5, 5.5), QPointF(11.2, 3.6), QPointF(14.6, 7.2), QPointF(9.4, 7.6),
                                 QPointF(4.4, 8.8)})
            p.drawEllipse(s, rng.range(0.8, 1.2), rng.range(0.6, 0.9));
    }
}

// ---------------------------------------------------------------- letters, walls

void bevelSquare(QPainter& p, const QColor& face, qreal bevel)
{
    QPolygonF topLeft;
    topLeft << QPointF(0, 0) << QPointF(20, 0) << QPointF(20 - bevel, bevel) << QPointF(bevel, bevel)
            << QPointF(bevel, 20 - bevel) << QPointF(0, 20);
    QPolygonF bottomRight;
    bottomRight << QPointF(20, 20) << QPointF(0, 20) << QPointF(bevel, 20 - bevel)
                << QPointF(20 - bevel, 20 - bevel) << QPointF(20 - bevel, bevel) << QPointF(20, 0);
    p.fillRect(QRectF(0, 0, 20, 20), face);
    p.setPen(Qt::NoPen);
    p.setBrush(face.lighter(150));
    p.drawPolygon(topLeft);
    p.setBrush(face.darker(170));
    p.drawPolygon(bottomRight);
    QLinearGradient sheen(QPointF(0, bevel), QPointF(0, 20 - bevel));
    sheen.setColorAt(0, face.lighter(112));
    sheen.setColorAt(1, face.darker(108));
    p.setBrush(sheen);
    p.drawRect(QRectF(bevel, bevel, 20 - 2 * bevel, 20 - 2 * bevel));
}

void letterSquare(QPainter& p, const QString& letter, const QColor& face, const QColor& ink)
{
    bevelSquare(p, face, 2.2);
    const QPainterPath glyph = fittedText(letter, QRectF(3.5, 3.5, 13, 13), 17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(glyph.translated(0.8, 0.8));
    p.setBrush(ink);
    p.setPen(QPen(ink.darker(150), 0.35));
    p.drawPath(glyph);
}

// The exit plate spans two cells; `half` 0 draws the left one, 1 the right.
void exitPlate(QPainter& p, int half, std::uint64_t seed)
{
    grassPlain(p, seed);
    p.save();
    p.translate(-20.0 * half, 0);
    // Two posts hold the plate up.
    p.setPen(QPen(QColor(70, 40, 18), 0.6));
    p.setBrush(QColor(140, 92, 46));
    p.drawRect(QRectF(6, 14, 2.4, 5.5));
    p.drawRect(QRectF(31.6, 14, 2.4, 5.5));
    const QRectF plate(1.2, 2.2, 37.6, 13.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 10, 90));
    p.drawRoundedRect(plate.translated(1.0, 1.2), 2.5, 2.5);
    QLinearGradient yellow(plate.topLeft(), plate.bottomLeft());
    yellow.setColorAt(0, QColor(255, 240, 110));
    yellow.setColorAt(1, QColor(236, 190, 20));
    p.setBrush(yellow);
    p.setPen(QPen(QColor(150, 100, 0), 0.9));
    p.drawRoundedRect(plate, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 250, 200), 0.5));
    p.drawRoundedRect(plate.adjusted(1.0, 1.0, -1.0, -1.0), 1.8, 1.8);
    // EX on the left cell and IT on the right, one size and one baseline, with
    // the seam between X and I so the two halves read as one word.
    const qreal k = 8.6 / capHeight();
    QTransform t;
    t.translate(0, 9.0 + capHeight() * k / 2.0);
    t.scale(k, k);
    const QPainterPath ex = t.map(textOutline(QStringLiteral("EX")));
    const QPainterPath it = t.map(textOutline(QStringLiteral("IT")));
    const qreal gap = 1.6;
    const QPainterPath left = ex.translated(20 - gap / 2 - ex.boundingRect().right(), 0);
    const QPainterPath right = it.translated(20 + gap / 2 - it.boundingRect().left(), 0);
    for (const QPainterPath& part : {left, right}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 60, 0, 90));
        p.drawPath(part.translated(0.6, 0.6));
        p.setBrush(QColor(214, 16, 16));
        p.setPen(QPen(QColor(130, 0, 0), 0.35));
        p.drawPath(part);
    }
    p.restore();
}

enum class Marks { None, Chips, Cracks, Stains };

void bricks(QPainter& p, const QColor& brick, const QColor& mortar, std::uint64_t seed, Marks marks)
{
    p.fillRect(QRectF(0, 0, 20, 20), mortar);
    Rng rng(seed);
    for (int row = 0; row < 4; ++row) {
        const qreal y = row * 5.0;
        const qreal offset = (row % 2) * 5.0;
        for (int col = -1; col < 2; ++col) {
            const QRectF r(col * 10.0 + offset + 0.5, y + 0.5, 9.0, 4.0);
            const QColor c = brick.lighter(static_cast<int>(rng.range(88, 114)));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRect(r);
            p.setBrush(c.lighter(125));
            p.drawRect(QRectF(r.left(), r.top(), r.width(), 0.7));
            p.setBrush(c.darker(135));
            p.drawRect(QRectF(r.left(), r.bottom() - 0.7, r.width(), 0.7));
        }
    }
    // A little grain in the mortar.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        p.setBrush(rng.below(2) ? mortar.darker(115) : mortar.lighter(110));
        p.drawEllipse(QPointF(rng.range(0, 20), rng.range(0, 20)), 0.25, 0.25);
    }
    const QColor dark = brick.darker(200);
    switch (marks) {
    case Marks::None:
        break;
    case Marks::Chips:
        p.setBrush(dark);
        for (const QPointF& c : {QPointF(4.2, 2.4), QPointF(13.6, 8.0), QPointF(7.0, 17.2)})
            p.drawEllipse(c, 0.8, 0.6);
        break;
    case Marks::Cracks: {
        p.setPen(QPen(dark, 0.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath crack(QPointF(12.5, 5.8));
        crack.lineTo(13.8, 7.2);
        crack.lineTo(13.2, 8.4);
        crack.lineTo(14.6, 9.3);
        p.drawPath(crack);
        QPainterPath crack2(QPointF(3.0, 15.8));
        crack2.lineTo(4.4, 17.0);
        crack2.lineTo(5.6, 16.6);
        p.drawPath(crack2);
        break;
    }
    case Marks::Stains:
        p.setBrush(QColor(40, 20, 10, 90));
        p.drawEllipse(QPointF(6.0, 7.5), 2.0, 1.2);
        p.drawEllipse(QPointF(15.0, 13.0), 1.5, 1.0);
        p.setBrush(QColor(90, 120, 40, 120));
        p.drawEllipse(QPointF(10.5, 2.6), 1.4, 0.8);
        break;
    }
}

void roundedBlock(QPainter& p, const QColor& ground, const QColor& light, const QColor& dark)
{
    p.fillRect(QRectF(0, 0, 20, 20), ground);
    QLinearGradient g(QPointF(2, 2), QPointF(18, 18));
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.setPen(QPen(ground.lighter(160), 0.6));
    p.drawRoundedRect(QRectF(0.9, 0.9, 18.2, 18.2), 4.2, 4.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(7, 6), 4.0, 2.4);
}

void flatBlock(QPainter& p, const QColor& face, std::uint64_t seed)
{
    p.fillRect(QRectF(0, 0, 20, 20), face);
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(rng.below(2) ? face.darker(112) : face.lighter(108));
        p.drawEllipse(QPointF(rng.range(0, 20), rng.range(0, 20)), 0.4, 0.4);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(face.darker(150), 1.0));
    p.drawRect(QRectF(0.5, 0.5, 19, 19));
}

// ---------------------------------------------------------------- dispatch

void drawSnake(QPainter& p, int code)
{
    if (code >= 21 && code <= 24) {
        rotateAboutCentre(p, code - 21);
        aliveHeadUp(p);
    } else if (code >= 25 && code <= 28) {
        rotateAboutCentre(p, code - 25);
        aliveTailUp(p);
    } else if (code >= 29 && code <= 40) {
        for (const BodyShape& b : aliveBodies)
            if (b.code == code)
                aliveBody(p, b.from, b.to);
    } else if (code >= 41 && code <= 44) {
        rotateAboutCentre(p, code - 41);
        deadHeadUp(p);
    } else if (code >= 45 && code <= 50) {
        for (const BodyShape& b : deadBodies)
            if (b.code == code)
                deadBody(p, b.from, b.to);
    } else if (code >= 51 && code <= 54) {
        rotateAboutCentre(p, code - 51);
        deadTailUp(p);
    }
}

// Seeds for the ground of each sprite: 1, 7, 8 and 9 share one so they are
// the same picture; every other sprite has its own.
std::uint64_t groundSeed(int index)
{
    if (index == 7 || index == 8 || index == 9)
        index = 1;
    return 0x7A12'0000ULL + static_cast<std::uint64_t>(index) * 7919ULL;
}

} // namespace

AppleStyle redYellowApple()
{
    return {QColor(255, 120, 90), QColor(216, 20, 24), QColor(120, 0, 10), QColor(255, 214, 40), true, false};
}

void drawApple(QPainter& p, const QRectF& body, const AppleStyle& style)
{
    const qreal w = body.width();
    const auto at = [&body](qreal x, qreal y) {
        return QPointF(body.left() + x * body.width(), body.top() + y * body.height());
    };
    const QPainterPath outline = appleOutline(body);

    // Stem.
    QPainterPath stem(at(0.5, 0.2));
    stem.quadTo(at(0.5, 0.02), at(0.58, -0.1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(96, 58, 24), w * 0.075, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);

    QRadialGradient g(at(0.34, 0.34), w * 0.75);
    g.setColorAt(0.0, style.light);
    g.setColorAt(0.45, style.base);
    g.setColorAt(1.0, style.dark);
    p.setBrush(g);
    p.setPen(QPen(style.dark.darker(140), std::max<qreal>(0.5, w * 0.04)));
    p.drawPath(outline);
    if (style.blush.alpha() > 0) {
        QRadialGradient b(at(0.7, 0.38), w * 0.42);
        QColor solid = style.blush;
        solid.setAlpha(230);
        QColor clear = style.blush;
        clear.setAlpha(0);
        b.setColorAt(0.0, solid);
        b.setColorAt(0.55, QColor(style.blush.red(), style.blush.green(), style.blush.blue(), 150));
        b.setColorAt(1.0, clear);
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
        p.drawLine(base, base + (tip - base) * 0.8);
    }
}

void drawSnakePiece(QPainter& p, int code)
{
    p.save();
    drawSnake(p, code);
    p.restore();
}

void drawSprite(QPainter& p, int index)
{
    const std::uint64_t seed = groundSeed(index);
    p.save();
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
    case 10:
    case 14:
        fence(p, seed, Top, Bottom);
        break;
    case 11:
        fence(p, seed, Right, Bottom);
        break;
    case 12:
    case 16:
        fence(p, seed, Left, Right);
        break;
    case 13:
        fence(p, seed, Left, Bottom);
        break;
    case 15:
        fence(p, seed, Left, Top);
        break;
    case 17:
        fence(p, seed, Right, Top);
        break;
    case 18:
        stone(p, seed, QColor(255, 255, 255), QColor(222, 222, 216), QColor(150, 150, 144), false);
        break;
    case 19:
        stone(p, seed, QColor(236, 242, 250), QColor(148, 154, 166), QColor(70, 74, 86), true);
        break;
    case 20:
        stone(p, seed, QColor(178, 100, 88), QColor(122, 42, 36), QColor(58, 18, 14), false);
        break;
    case 55:
    case 56:
    case 57:
    case 58:
    case 59:
    case 78: {
        grassPlain(p, seed);
        const bool golden = index == 78;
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
        p.setBrush(QColor(20, 60, 10, 90));
        p.drawEllipse(QPointF(11, 17.4), 6.5, 1.8);
        drawApple(p, index == 59 ? QRectF(3.6, 5.2, 13, 13) : QRectF(3, 4.6, 14, 14), style);
        break;
    }
    case 60:
        letterSquare(p, QStringLiteral("B"), QColor(24, 44, 156), Qt::white);
        break;
    case 61:
        letterSquare(p, QStringLiteral("S"), QColor(70, 214, 226), QColor(118, 30, 168));
        break;
    case 62:
        letterSquare(p, QStringLiteral("N"), QColor(200, 150, 36), Qt::white);
        break;
    case 63:
        letterSquare(p, QStringLiteral("D"), QColor(190, 16, 48), Qt::white);
        break;
    case 64:
        letterSquare(p, QStringLiteral("A"), QColor(156, 232, 144), QColor(226, 0, 0));
        break;
    case 65:
    case 66:
        exitPlate(p, index - 65, seed);
        break;
    case 67:
        bricks(p, QColor(178, 52, 36), QColor(168, 164, 156), 67, Marks::None);
        break;
    case 68:
        bricks(p, QColor(178, 52, 36), QColor(168, 164, 156), 68, Marks::Chips);
        break;
    case 69:
        bricks(p, QColor(178, 52, 36), QColor(168, 164, 156), 69, Marks::Cracks);
        break;
    case 70:
        bricks(p, QColor(178, 52, 36), QColor(168, 164, 156), 70, Marks::Stains);
        break;
    case 71:
        roundedBlock(p, QColor(12, 12, 14), QColor(76, 76, 82), QColor(22, 22, 26));
        break;
    case 72:
        flatBlock(p, QColor(128, 128, 128), 72);
        break;
    case 73:
        bevelSquare(p, QColor(140, 140, 140), 3.0);
        break;
    case 74:
        bevelSquare(p, QColor(200, 200, 200), 3.0);
        break;
    case 75:
        bevelSquare(p, QColor(104, 18, 28), 1.6);
        break;
    case 76:
        letterSquare(p, QStringLiteral("?"), QColor(128, 44, 190), Qt::white);
        break;
    case 77:
        letterSquare(p, QStringLiteral("L"), QColor(96, 104, 186), Qt::white);
        break;
    case 79:
        letterSquare(p, QStringLiteral("T"), QColor(18, 98, 108), QColor(255, 232, 40));
        break;
    case 80:
        bricks(p, QColor(34, 48, 136), QColor(160, 160, 160), 80, Marks::None);
        break;
    case 81:
        bricks(p, QColor(110, 36, 124), QColor(160, 160, 160), 81, Marks::None);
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
        if (index >= 21 && index <= 54) {
            grassPlain(p, seed);
            drawSnake(p, index);
        } else {
            p.fillRect(QRectF(0, 0, 20, 20), windowColour);
        }
        break;
    }
    p.restore();
}

QImage spriteSheet(int scale)
{
    const QSize logical(sheetColumns * spriteUnits, sheetPlaces / sheetColumns * spriteUnits);
    return render(logical, scale, true, windowColour, [](QPainter& p) {
        for (int i = 0; i < sheetPlaces; ++i) {
            p.save();
            p.translate((i % sheetColumns) * spriteUnits, (i / sheetColumns) * spriteUnits);
            drawSprite(p, i);
            p.restore();
        }
    });
}

QImage spriteImage(int index, int scale)
{
    return render(QSize(spriteUnits, spriteUnits), scale, true, windowColour,
                  [index](QPainter& p) { drawSprite(p, index); });
}

} // namespace tarvo::art
