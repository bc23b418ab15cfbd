// The snake: living and dead heads, bodies and tails.

#include "art/paint.h"
#include "art/sprite_parts.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace tarvo::art::detail {

namespace {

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

} // namespace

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

} // namespace tarvo::art::detail
