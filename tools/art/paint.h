#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>

namespace tarvo::art {

// The background colour of the main window and of every secondary window.
inline const QColor windowColour{216, 208, 200};

// A small deterministic generator (SplitMix64) for textures and noise. Every
// drawing routine seeds its own, so a picture never depends on what was drawn
// before it.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A number in [0, 1).
    double unit();
    double range(double low, double high) { return low + (high - low) * unit(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

using DrawFn = std::function<void(QPainter&)>;

// Renders `draw` into an image of `logical` size times `scale` (rounded to
// whole pixels; any real scale, not only 1 and 2). The painter is scaled so
// that `draw` always works in logical units; an opaque image is first filled
// with `background`, any other starts fully transparent.
QImage render(QSize logical, qreal scale, bool opaque, const QColor& background, const DrawFn& draw);
QSize scaledSize(QSize logical, qreal scale);

// Encodes an image as PNG bytes.
QByteArray pngBytes(const QImage& image);

// Loads the font every letter of the art is drawn with: the copy stored in
// the program's resources when there is one, else the font file. Returns
// false when neither can be loaded. Needs a QGuiApplication.
bool loadArtFont();
QString artFontFile();

// The outline of `text` in the art font at an em of 100 units, baseline at y = 0.
QPainterPath textOutline(const QString& text);
// Cap height of the art font at an em of 100 units.
qreal capHeight();

// The outline of `text` scaled to an em of at most `em` units and shrunk further
// until it fits `box`; centred horizontally on its ink and vertically on its
// capitals. Accents or descenders that would then leave `bounds` (when given)
// move the word up or down until they are inside.
QPainterPath fittedText(const QString& text, const QRectF& box, qreal em, const QRectF& bounds = {});

// A word drawn into a picture: its English text, translated in the context
// "Pictures" when it is drawn (so the running language's translator decides),
// the box it is fitted into, its largest em, and the part of the picture its
// ink must stay in.
struct Word {
    const char* text;
    QRectF box;
    qreal em;
    QRectF bounds;
};

// The word's text in the running language; %1 stands for the program's version.
QString wordText(const Word& word);
// The word's outline as it is drawn: fittedText of its text in its box.
QPainterPath placedWord(const Word& word);

QColor mix(const QColor& a, const QColor& b, qreal t);

} // namespace tarvo::art
