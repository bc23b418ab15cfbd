// The letter squares, the exit plate and the walls.

#include "art/paint.h"
#include "art/sprite_parts.h"
#include "art/sprites.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

namespace tarvo::art::detail {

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
    const QRectF plate = exitPlateRect();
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
    const auto [left, right] = exitPlateWord();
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

} // namespace tarvo::art::detail

namespace tarvo::art {

//: The exit plate on the board: a word in capitals across two cells of 20 x 20
//: pixels, split in two between its letters where the cells meet.
const char* const exit_word = QT_TRANSLATE_NOOP("Pictures", "EXIT");

QRectF exitPlateRect()
{
    return QRectF(1.2, 2.2, 37.6, 13.6);
}

namespace {

// The font's own room between the last letter of `first` and the first of
// `second` when they are set as one word.
qreal spacing(const QString& first, const QString& second)
{
    return textOutline(first + second).boundingRect().width() - textOutline(first).boundingRect().width() -
           textOutline(second).boundingRect().width();
}

} // namespace

std::array<QPainterPath, 2> exitPlateWord()
{
    const QString word = QCoreApplication::translate("Pictures", exit_word);
    // Split between the letters where the two parts are the most alike in
    // width: EX and IT.
    qsizetype split = 1;
    qreal best = -1;
    for (qsizetype i = 1; i < word.size(); ++i) {
        const qreal difference = std::abs(textOutline(word.left(i)).boundingRect().width() -
                                          textOutline(word.mid(i)).boundingRect().width());
        if (best < 0 || difference < best) {
            best = difference;
            split = i;
        }
    }
    const QString first = word.left(split);
    const QString second = word.mid(split);
    // The English plate leaves 1.6 units between EX and IT; other words leave
    // as much more or less as the font spaces the two letters at their split.
    const qreal gap =
        std::max(0.2, 1.6 * spacing(first, second) / spacing(QStringLiteral("EX"), QStringLiteral("IT")));
    // One size and one baseline for both parts, the capitals 8.6 units high
    // unless a part needs less to fit its cell of the plate.
    const QRectF plate = exitPlateRect();
    const qreal room = 20 - gap / 2 - (plate.left() + 1.2);
    qreal k = 8.6 / capHeight();
    for (const QString& part : {first, second}) {
        const qreal width = textOutline(part).boundingRect().width();
        if (width * k > room)
            k = room / width;
    }
    QTransform t;
    t.translate(0, 9.0 + capHeight() * k / 2.0);
    t.scale(k, k);
    const QPainterPath a = t.map(textOutline(first));
    const QPainterPath b = t.map(textOutline(second));
    QPainterPath left = a.translated(20 - gap / 2 - a.boundingRect().right(), 0);
    QPainterPath right = b.translated(20 + gap / 2 - b.boundingRect().left(), 0);
    // Accents or descenders stay on the plate.
    const QRectF inner = plate.adjusted(0.8, 0.8, -0.8, -0.8);
    const QRectF ink = left.boundingRect().united(right.boundingRect());
    qreal lift = 0;
    if (ink.top() < inner.top())
        lift = inner.top() - ink.top();
    else if (ink.bottom() > inner.bottom())
        lift = inner.bottom() - ink.bottom();
    return {left.translated(0, lift), right.translated(0, lift)};
}

} // namespace tarvo::art
