/*
 * Describes every picture of the game as a name, a logical size, an opacity flag, a draw callback
 * and the words it carries, built once on the first call to pictures(). The callbacks copy their
 * words and colours and translate the words only when they run. The same list therefore renders
 * English or any other language, depending on the translator installed at render time.
 * renderPicture passes a description to render with the window colour as background. findPicture
 * looks one up by name, and windowIcon draws the apple alone on a 32-unit square scaled to the
 * requested pixels.
 */
#include "art/pictures.h"

#include "art/sprites.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace tarvo::art {

namespace {

constexpr qreal pi = std::numbers::pi;

// ---------------------------------------------------------------- menu buttons

struct PlateLook {
    // Colours of a menu plate: a vertical gradient from top to bottom, the outline, the letters
    // and the letters' offset shadow.
    QColor top;
    QColor bottom;
    QColor rim;
    QColor ink;
    QColor inkShadow;
};

// The blue plate with white letters is the normal look; the yellow plate gives the pressed variant
// of a button.
const PlateLook bluePlate{{70, 116, 232}, {16, 40, 150}, {8, 20, 90}, {255, 255, 255}, {0, 10, 60, 170}};
const PlateLook yellowPlate{{255, 244, 120}, {238, 184, 0}, {150, 100, 0}, {214, 0, 0}, {120, 70, 0, 120}};

// The word of a menu button of `size`.
Word menuWord(const char* text, QSize size)
{
    // The box is inset 3 units at the sides and 2.2 at top and bottom, and the bounds 1.5 all
    // round; for an 81 × 16 button the box is 75 × 11.6.
    return {text, QRectF(3, 2.2, size.width() - 6.0, size.height() - 4.4), 14.0,
            QRectF(1.5, 1.5, size.width() - 3.0, size.height() - 3.0)};
}

DrawFn menuButton(const Word& text, QSize size, const PlateLook& look)
{
    // The word, size and look are copied into the lambda, so the callback stays valid after this
    // function's locals are gone.
    return [text, size, look](QPainter& p) {
        // The plate is inset half a unit so that its 1-unit rim falls on whole pixels at scale 1.
        const QRectF plate(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
        QLinearGradient g(plate.topLeft(), plate.bottomLeft());
        g.setColorAt(0, look.top);
        // The middle colour leans toward the bottom one: for the blue plate, red is 70 + (16 − 70)
        // × 0.55 = 40.3, rounded to 40.
        g.setColorAt(0.5, mix(look.top, look.bottom, 0.55));
        g.setColorAt(1, look.bottom);
        p.setBrush(g);
        p.setPen(QPen(look.rim, 1.0));
        p.drawRoundedRect(plate, 3.5, 3.5);
        // A thin translucent line near the top edge gives the plate a highlight.
        p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
        p.drawLine(QPointF(3.5, 1.6), QPointF(size.width() - 3.5, 1.6));
        // A translation squeezed onto the plate keeps clear of its rounded
        // ends; the game's own words stay as they are.
        Word shown = text;
        // A translation is detected by comparing with the English source text. A word with no
        // translation keeps the full box; a different one loses 2 units each side, from 75 to 71
        // on the 81-unit button.
        if (wordText(text) != QLatin1String(text.text))
            shown.box = text.box.adjusted(2, 0, -2, 0);
        const QPainterPath word = placedWord(shown);
        p.setPen(Qt::NoPen);
        p.setBrush(look.inkShadow);
        // The shadow is drawn first, 0.7 units down and right, so the letters cover it.
        p.drawPath(word.translated(0.7, 0.7));
        p.setBrush(look.ink);
        p.drawPath(word);
    };
}

// ---------------------------------------------------------------- rounded lettering

struct Lettering {
    // Colours of rounded lettering: the fill gradient, the rim colour, and the rim's full stroke
    // width in logical units.
    QColor top;
    QColor bottom;
    QColor rim;
    qreal rimWidth;
};

void roundedWord(QPainter& p, const QPainterPath& word, const Lettering& look, QPointF shadow)
{
    // The stroke is centred on the outline, so the rim reaches rimWidth/2 beyond the ink; uniting
    // it with the word also fills the inside of each letter.
    QPainterPathStroker stroker;
    stroker.setWidth(look.rimWidth);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath outer = stroker.createStroke(word).united(word);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 56, 50, 90));
    // Layers go shadow, then rim, then the gradient on the bare letters, each covering the one
    // before.
    p.drawPath(outer.translated(shadow));
    p.setBrush(look.rim);
    p.drawPath(outer);
    const QRectF box = word.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, look.top);
    g.setColorAt(1, look.bottom);
    p.setBrush(g);
    p.drawPath(word);
    // A soft gloss on the upper half of the letters.
    p.save();
    // The clip covers the top 42% of the word's box plus a 2-unit margin; save and restore drop
    // the clip again for the caller.
    p.setClipRect(QRectF(box.left() - 2, box.top() - 2, box.width() + 4, box.height() * 0.42 + 2));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(word);
    p.restore();
}

// The word of a banner of `size`, inside a margin; its rim of `rimWidth`
// around the letters and the rim's shadow stay inside the picture.
Word bannerWord(const char* text, QSize size, qreal em, qreal margin, qreal rimWidth)
{
    const QRectF box(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
    // The rim spans 0.5 × rimWidth beyond the ink, and banner shifts it 0.4 × rimWidth for the
    // shadow, so an inset of 0.9 × rimWidth keeps both inside. For Top Scores (148 × 30, margin
    // 2.5, rim 2.6) the box is 143 × 25 and the bounds start 2.34 in.
    const qreal rim = rimWidth * 0.9;
    const QRectF bounds = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(rim, rim, -rim, -rim);
    return {text, box, em, bounds};
}

DrawFn banner(const Word& text, const Lettering& look)
{
    return [text, look](QPainter& p) {
        const QPainterPath word = placedWord(text);
        // This shadow offset of 0.4 × rimWidth is the one that bannerWord's bounds allow for.
        roundedWord(p, word, look, QPointF(look.rimWidth * 0.4, look.rimWidth * 0.4));
    };
}

Word panelWord(const char* text)
{
    // Fits the 44 × 19 status pictures: the box leaves 1.5 units at the sides and top and 2 at the
    // bottom, and the bounds leave half a unit all round.
    return {text, QRectF(1.5, 1.5, 41, 15.5), 19, QRectF(0.5, 0.5, 43, 18)};
}

DrawFn panelPicture(const Word& text)
{
    return [text](QPainter& p) {
        const QPainterPath word = placedWord(text);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 160, 220));
        p.drawPath(word.translated(0.8, 0.8));
        // The gradient runs in picture coordinates from y 2 to 17, so its colours do not depend on
        // the size of a word's ink.
        QLinearGradient g(QPointF(0, 2), QPointF(0, 17));
        g.setColorAt(0, QColor(40, 70, 230));
        g.setColorAt(1, QColor(0, 0, 150));
        p.setBrush(g);
        p.setPen(QPen(QColor(0, 0, 110), 0.4));
        p.drawPath(word);
    };
}

// ---------------------------------------------------------------- title

//: The version line of the title picture, 243 x 20 pixels; %1 is the version number.
const Word versionWord{QT_TRANSLATE_NOOP("Pictures", "version %1"), QRectF(40, 110, 243, 20), 21,
                       QRectF(40, 110, 243, 20)};

void drawTitle(QPainter& p)
{
    // "Tarvo2" in one colour per letter.
    const QString name = QStringLiteral("Tarvo2");
    // One top and bottom gradient pair for each character of the six-character name; the loop
    // below indexes this array by character position.
    const std::array<std::pair<QColor, QColor>, 6> colours{{
        {{255, 110, 90}, {200, 0, 16}},
        {{255, 196, 80}, {226, 104, 0}},
        {{250, 240, 90}, {206, 160, 0}},
        {{130, 230, 100}, {20, 140, 30}},
        {{110, 170, 255}, {10, 60, 200}},
        {{220, 130, 255}, {120, 20, 170}},
    }};
    const QPainterPath whole = textOutline(name);
    const QRectF box(14, 4, 295, 100);
    const QRectF ink = whole.boundingRect();
    // Unlike fittedText, the scale fits the whole ink: first against the width and 1.02 cap
    // heights, then against the real ink height so that descenders still fit. The ink is then
    // centred both ways.
    qreal k = std::min(box.width() / ink.width(), box.height() / (capHeight() * 1.02));
    k = std::min(k, box.height() / ink.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(k, k);
    t.translate(-ink.center().x(), -ink.center().y());

    QPainterPathStroker stroker;
    // The outline is stroked before the transform, so the width is divided by k to come out 7
    // logical units wide after scaling; with k = 0.7 that is 10 outline units.
    stroker.setWidth(7.0 / k);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath outer = t.map(stroker.createStroke(whole).united(whole));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 104, 96, 110));
    // A translucent copy 4 units down and right forms the shadow; the dark rim shape sits over it,
    // and the letters are drawn on top.
    p.drawPath(outer.translated(4, 4));
    p.setBrush(QColor(40, 24, 60));
    p.drawPath(outer);

    for (int i = 0; i < name.size(); ++i) {
        // Both prefixes are laid out from the same origin, so the earlier letters coincide and
        // subtract away; for i = 0 the shorter prefix is empty.
        const QPainterPath prefix = textOutline(name.left(i));
        const QPainterPath upTo = textOutline(name.left(i + 1));
        // The glyph alone: what the longer prefix adds to the shorter one.
        const QPainterPath glyph = t.map(upTo.subtracted(prefix));
        const QRectF g = glyph.boundingRect();
        QLinearGradient fill(g.topLeft(), g.bottomLeft());
        fill.setColorAt(0, colours[static_cast<std::size_t>(i)].first);
        fill.setColorAt(1, colours[static_cast<std::size_t>(i)].second);
        p.setBrush(fill);
        p.drawPath(glyph);
        p.save();
        // The gloss clip covers the top 38% of each glyph's own box.
        p.setClipRect(QRectF(g.left() - 1, g.top() - 1, g.width() + 2, g.height() * 0.38 + 1));
        p.setBrush(QColor(255, 255, 255, 80));
        p.drawPath(glyph);
        p.restore();
    }

    // The version line is fitted by fittedText within its box and bounds, unlike the name above
    // it.
    const QPainterPath version = placedWord(versionWord);
    p.setBrush(QColor(255, 255, 255, 150));
    // A light copy offset 0.8 units sits behind the dark red text.
    p.drawPath(version.translated(0.8, 0.8));
    p.setBrush(QColor(128, 0, 0));
    p.drawPath(version);

    // A snake winding its way to an apple: (column, row, piece) from the tail.
    const std::array<std::array<int, 3>, 14> snake{{
        {0, 1, 26},
        {1, 1, 39},
        {1, 0, 30},
        {2, 0, 31},
        {3, 0, 32},
        {3, 1, 40},
        {4, 1, 31},
        {5, 1, 39},
        {5, 0, 30},
        {6, 0, 31},
        {7, 0, 32},
        {7, 1, 40},
        {8, 1, 31},
        {9, 1, 22},
    }};
    // Each entry is a 20-unit cell from the origin (52, 136). The tail sits at (52, 156) and the
    // last piece at (232, 156), so the apple at x 258 lies just past that cell.
    for (const auto& [col, row, piece] : snake) {
        p.save();
        // Each piece is drawn in its own translated frame, which is restored afterwards so the
        // offsets do not add up.
        p.translate(52 + col * 20, 136 + row * 20);
        drawSnakePiece(p, piece);
        p.restore();
    }
    drawApple(p, QRectF(258, 159, 14, 14), redYellowApple());
}

// ---------------------------------------------------------------- panel pictures

void drawClock(QPainter& p)
{
    // Everything is laid out around the centre of the 34 × 34 picture; the red rim has radius 16.2
    // and the face 12.2.
    const QPointF c(17, 17);
    QRadialGradient rim(QPointF(13, 11), 20);
    rim.setColorAt(0, QColor(255, 110, 90));
    rim.setColorAt(0.6, QColor(214, 14, 14));
    rim.setColorAt(1, QColor(120, 0, 0));
    p.setBrush(rim);
    p.setPen(QPen(QColor(90, 0, 0), 0.8));
    p.drawEllipse(c, 16.2, 16.2);
    QRadialGradient face(QPointF(14, 13), 14);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(226, 226, 232));
    p.setBrush(face);
    p.setPen(QPen(QColor(120, 0, 0), 0.6));
    p.drawEllipse(c, 12.2, 12.2);
    for (int h = 0; h < 12; ++h) {
        // Angles start at 12 o'clock and run clockwise: sin gives x, and −cos gives y because y
        // grows downward.
        const qreal a = 2 * pi * h / 12.0;
        const QPointF at = c + QPointF(std::sin(a), -std::cos(a)) * 9.6;
        // Every third dot, at 12, 3, 6 and 9, is larger.
        const qreal r = h % 3 == 0 ? 1.5 : 1.0;
        p.setPen(QPen(QColor(170, 120, 0), 0.4));
        p.setBrush(QColor(250, 206, 20));
        p.drawEllipse(at, r, r);
    }
    const auto hand = [&](qreal turns, qreal length, qreal width, const QColor& colour) {
        const qreal a = 2 * pi * turns;
        QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(c, c + QPointF(std::sin(a), -std::cos(a)) * length);
    };
    // The hour hand stands at 10 hours plus the 10 minutes' share of a 720-minute turn, and the
    // minute hand at 10 of 60, so the clock reads ten past ten.
    hand(10.0 / 12.0 + 10.0 / 720.0, 5.8, 1.8, QColor(20, 20, 30));
    hand(10.0 / 60.0, 8.4, 1.2, QColor(20, 20, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(c, 1.3, 1.3);
}

void drawCoiledSnake(QPainter& p)
{
    // A spiral from the tail at the centre out to the neck, then the head.
    const QPointF centre(17, 24);
    // The spiral makes 1.375 turns, starting 3 units left of the centre. Its radius grows linearly
    // from 3 at the tail to 14.5 at the neck, and the y axis is squashed to 0.82.
    const qreal thetaEnd = 2.75 * pi;
    const auto radius = [&](qreal th) { return 3.0 + 11.5 * th / thetaEnd; };
    const auto point = [&](qreal th) {
        return centre + QPointF(std::cos(th + pi) * radius(th), std::sin(th + pi) * radius(th) * 0.82);
    };
    // The width grows from 1 at the tail to 7.2 at the neck; the 0.6 power makes it widen fastest
    // near the tail.
    const auto width = [&](qreal th) { return 1.0 + 6.2 * std::pow(th / thetaEnd, 0.6); };
    constexpr int steps = 160;
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    std::vector<QPointF> mid;
    // There are 161 samples. At each, the direction to a point 0.01 radians further on gives a
    // unit tangent, and its perpendicular offsets the two edges by half the width.
    for (int i = 0; i <= steps; ++i) {
        const qreal th = thetaEnd * i / steps;
        const QPointF a = point(th);
        const QPointF b = point(th + 0.01);
        QPointF d = b - a;
        d /= std::hypot(d.x(), d.y());
        const QPointF n(-d.y(), d.x());
        left.push_back(a + n * width(th) / 2);
        right.push_back(a - n * width(th) / 2);
        mid.push_back(a);
    }
    // Draw the coil from the outside in, so the inner turns lie on top.
    QPolygonF band;
    // The left edge forward and the right edge backward form one closed outline of the whole band.
    for (const QPointF& q : left)
        band << q;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        band << *it;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 72, 60, 70));
    p.drawPolygon(band.translated(1.2, 1.4));
    QLinearGradient skin(QPointF(6, 6), QPointF(34, 36));
    skin.setColorAt(0, QColor(190, 128, 64));
    skin.setColorAt(1, QColor(120, 70, 28));
    p.setBrush(skin);
    p.setPen(QPen(QColor(66, 36, 14), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(band);
    // Chevrons along the back.
    p.setPen(QPen(QColor(92, 52, 20), 0.7, Qt::SolidLine, Qt::RoundCap));
    // One chevron every 9 samples, from sample 14 to 149 (16 in all), keeps clear of both ends.
    // Each chevron joins two strokes, starting 32% of the width out on each side of one sample, at
    // a point two samples on.
    for (int i = 14; i < steps - 4; i += 9) {
        const QPointF a = mid[static_cast<std::size_t>(i)];
        const QPointF b = mid[static_cast<std::size_t>(i + 2)];
        QPointF d = b - a;
        d /= std::hypot(d.x(), d.y());
        const QPointF n(-d.y(), d.x());
        const qreal w = width(thetaEnd * i / steps) * 0.32;
        p.drawLine(a + n * w, b);
        p.drawLine(a - n * w, b);
    }
    // The head rises from the end of the coil.
    const QPointF neck = mid.back();
    // The head sits 6 units right of and 5 up from the last spine point; the throat path bridges
    // the end of the band to the head.
    const QPointF headCentre(neck.x() + 6.0, neck.y() - 5.0);
    p.setPen(QPen(QColor(66, 36, 14), 0.9));
    p.setBrush(QColor(150, 92, 40));
    QPainterPath throat;
    throat.moveTo(neck + QPointF(0, -3.4));
    throat.quadTo(neck + QPointF(4, -5), headCentre + QPointF(-2, -3));
    throat.lineTo(headCentre + QPointF(-1, 3));
    throat.quadTo(neck + QPointF(3, 2), neck + QPointF(0, 3.4));
    throat.closeSubpath();
    p.drawPath(throat);
    p.save();
    p.translate(headCentre);
    // Rotating by −18 degrees tilts the head's axis up toward the right; the eye, snout dot and
    // tongue below are placed in this rotated frame.
    p.rotate(-18);
    QRadialGradient head(QPointF(-1.5, -1.5), 7);
    head.setColorAt(0, QColor(196, 136, 72));
    head.setColorAt(1, QColor(128, 74, 30));
    p.setBrush(head);
    p.drawEllipse(QPointF(0, 0), 6.4, 4.4);
    p.setPen(QPen(QColor(90, 10, 10), 0.4));
    p.setBrush(QColor(230, 20, 20));
    p.drawEllipse(QPointF(1.6, -1.4), 1.6, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(1.8, -1.4), 0.45, 1.0);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(1.2, -2.0), 0.35, 0.35);
    p.setBrush(QColor(10, 6, 4));
    p.drawEllipse(QPointF(5.0, -0.6), 0.5, 0.4);
    // Forked tongue.
    p.setPen(QPen(QColor(220, 20, 40), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.2, 0.8), QPointF(8.4, 1.2));
    p.drawLine(QPointF(8.4, 1.2), QPointF(9.4, 0.4));
    p.drawLine(QPointF(8.4, 1.2), QPointF(9.4, 2.0));
    p.restore();
}

//: The OK button's picture: the word between angle marks, 28 x 16 pixels.
const Word okWord{QT_TRANSLATE_NOOP("Pictures", "OK"), QRectF(16, 2, 28, 16), 19, QRectF(14, 0.5, 32, 19)};

void drawOkPicture(QPainter& p)
{
    const QColor blue(0, 40, 200);
    // The word is fitted into x 16 to 44 around the centre at 30, which leaves room for the marks.
    // The picture is not opaque, so everything around it stays transparent.
    const QPainterPath word = placedWord(okWord);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 80, 70));
    p.drawPath(word.translated(0.7, 0.7));
    p.setBrush(blue);
    p.drawPath(word);
    // Two angle marks either side, pointing in at the word.
    const qreal mid = 10.0;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int side : {-1, 1}) {
        for (int k = 0; k < 2; ++k) {
            // Tips fall at 13 and 9 on the left and at 47 and 51 on the right. Each mark's arms
            // reach 3.5 units outward from its tip, so every mark points in at the word.
            const qreal tip = 30 + side * (17.0 + 4.0 * k);
            QPainterPath mark(QPointF(tip + side * 3.5, mid - 4.5));
            mark.lineTo(tip, mid);
            mark.lineTo(tip + side * 3.5, mid + 4.5);
            p.drawPath(mark);
        }
    }
}

void drawIconApple(QPainter& p)
{
    // Laid out on a 32-unit square.
    drawApple(p, QRectF(3, 6.5, 26, 24), redYellowApple());
}

std::vector<Picture> makePictures()
{
    std::vector<Picture> list;
    // List order is the order in which generateAll writes the files; the title carries the version
    // word, so it is redrawn in each language folder.
    list.push_back({QStringLiteral("title"), QSize(323, 176), true, drawTitle, {versionWord}});
    struct Button {
        const char* name;
        const char* text;
        int width;
        bool pressed;
    };
    // The menu strip's words: each button is 16 pixels high and keeps its
    // width in every language.
    const std::array<Button, 6> buttons{{
        //: Menu button, 81 x 16 pixels.
        {"new_game", QT_TRANSLATE_NOOP("Pictures", "New GAME"), 81, true},
        //: Menu button, 86 x 16 pixels.
        {"training", QT_TRANSLATE_NOOP("Pictures", "TRAINING"), 86, true},
        //: Menu button, 60 x 16 pixels.
        {"options", QT_TRANSLATE_NOOP("Pictures", "Options"), 60, true},
        //: Menu button, 69 x 16 pixels.
        {"top_ten", QT_TRANSLATE_NOOP("Pictures", "Top Ten"), 69, true},
        //: Menu button, 40 x 16 pixels.
        {"help", QT_TRANSLATE_NOOP("Pictures", "HELP"), 40, true},
        //: Menu button, 40 x 16 pixels.
        {"exit", QT_TRANSLATE_NOOP("Pictures", "Exit"), 40, false},
    }};
    // Each button gives a blue picture under its own name and, when pressed is set, a yellow one
    // with _pressed appended; Exit has no pressed picture.
    for (const Button& b : buttons) {
        const QSize size(b.width, 16);
        const Word word = menuWord(b.text, size);
        // Both pictures of a button share one Word, so their lettering is fitted alike.
        list.push_back({QString::fromLatin1(b.name), size, true, menuButton(word, size, bluePlate), {word}});
        if (b.pressed)
            list.push_back({QString::fromLatin1(b.name) + QStringLiteral("_pressed"),
                            size,
                            true,
                            menuButton(word, size, yellowPlate),
                            {word}});
    }
    // Apple, clock and snake carry no words, so only the English set contains them.
    list.push_back({QStringLiteral("apple"),
                    QSize(44, 40),
                    true,
                    [](QPainter& p) { drawApple(p, QRectF(6, 9, 32, 29), redYellowApple()); },
                    {}});
    list.push_back({QStringLiteral("clock"), QSize(34, 34), true, drawClock, {}});
    //: Status panel picture, 44 x 19 pixels.
    const Word score = panelWord(QT_TRANSLATE_NOOP("Pictures", "Score"));
    list.push_back({QStringLiteral("score"), QSize(44, 19), true, panelPicture(score), {score}});
    //: Status panel picture, 44 x 19 pixels.
    const Word level = panelWord(QT_TRANSLATE_NOOP("Pictures", "Level"));
    list.push_back({QStringLiteral("level"), QSize(44, 19), true, panelPicture(level), {level}});
    list.push_back({QStringLiteral("snake"), QSize(44, 40), true, drawCoiledSnake, {}});
    // The OK picture is the only one in this list drawn on transparency; every other one is opaque
    // over the window colour.
    list.push_back({QStringLiteral("ok_button"), QSize(60, 20), false, drawOkPicture, {okWord}});
    // The rim width also goes to bannerWord, so the bounds allow for the rim that is actually
    // drawn.
    const Lettering blueLetters{QColor(120, 170, 255), QColor(10, 40, 190), QColor(0, 16, 90), 2.6};
    //: Banner of the top-ten window, 148 x 30 pixels.
    const Word topScores = bannerWord(QT_TRANSLATE_NOOP("Pictures", "Top Scores"), QSize(148, 30), 26, 2.5,
                                      blueLetters.rimWidth);
    list.push_back(
        {QStringLiteral("top_scores"), QSize(148, 30), true, banner(topScores, blueLetters), {topScores}});
    const Lettering purpleLetters{QColor(232, 150, 255), QColor(110, 10, 160), QColor(50, 0, 80), 4.0};
    //: Banner of the game-complete window, 403 x 61 pixels.
    const Word complete = bannerWord(QT_TRANSLATE_NOOP("Pictures", "Game Complete !"), QSize(403, 61), 50,
                                     4.0, purpleLetters.rimWidth);
    list.push_back(
        {QStringLiteral("game_complete"), QSize(403, 61), true, banner(complete, purpleLetters), {complete}});
    return list;
}

} // namespace

const std::vector<Picture>& pictures()
{
    // Built on the first call and kept for the rest of the run, so the pointers that findPicture
    // returns stay valid.
    static const std::vector<Picture> list = makePictures();
    return list;
}

QImage renderPicture(const Picture& picture, qreal scale)
{
    // When the picture is opaque, its background is the window colour.
    return render(picture.size, scale, picture.opaque, windowColour, picture.draw);
}

const Picture* findPicture(const QString& name)
{
    // A linear search by exact name; an unknown name gives nullptr.
    for (const Picture& picture : pictures()) {
        if (picture.name == name)
            return &picture;
    }
    return nullptr;
}

QImage windowIcon(int pixels)
{
    // Works like render, but on a fixed 32-unit layout scaled to the requested size (48 pixels
    // gives a scale of 1.5). It is painted premultiplied and returned with straight alpha.
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(pixels / 32.0, pixels / 32.0);
        drawIconApple(p);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace tarvo::art
