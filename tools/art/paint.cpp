/*
 * Holds the shared drawing tools of the art generator: a seeded random generator, rendering of a
 * draw callback into an image at any scale, PNG encoding, and text fitting. loadArtFont loads the
 * art font once and keeps its family name in a file-local string. Every outline is built at a
 * 100-pixel em and then scaled, so text fitting works in those units. Words are translated only
 * when wordText runs, so the translator installed at that moment decides their language.
 */
#include "art/paint.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tarvo::art {

std::uint64_t Rng::next()
{
    // Each call advances the state by a fixed step and then scrambles a copy, so a given seed
    // always yields the same sequence.
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::unit()
{
    // Keeps the top 53 bits, which a double holds exactly; the largest result is (2^53 − 1)/2^53,
    // so 1 is never reached.
    return static_cast<double>(next() >> 11) / static_cast<double>(1ULL << 53);
}

QSize scaledSize(QSize logical, qreal scale)
{
    // Each side is rounded on its own: 81 × 16 at scale 1.5 becomes 122 × 24.
    return {qRound(logical.width() * scale), qRound(logical.height() * scale)};
}

QImage render(QSize logical, qreal scale, bool opaque, const QColor& background, const DrawFn& draw)
{
    QImage image(scaledSize(logical, scale),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? background : QColor(Qt::transparent));
    {
        // The painter lives in its own block, so it ends before the image is converted or
        // returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.scale(scale, scale);
        draw(painter);
    }
    if (!opaque)
        return image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

namespace {

QString& fontFamily()
{
    // Stays empty until loadArtFont succeeds; artFont asks for whatever family it holds.
    static QString family;
    return family;
}

QFont artFont()
{
    QFont font(fontFamily());
    // A 100-pixel em makes outline units the em-of-100 units that fittedText and capHeight use. No
    // hinting and no font merging keep outlines alike at any size and take every glyph from the
    // art font.
    font.setPixelSize(100);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QString artFontFile()
{
    return QStringLiteral(TARVO_ART_FONT_FILE);
}

bool loadArtFont()
{
    // Once a family is stored, later calls do nothing and report success.
    if (!fontFamily().isEmpty())
        return true;
    const QString stored = QStringLiteral(":/fonts/ComicNeue-Bold.otf");
    // The resource copy is used when it exists; if it is absent or fails to register, the font
    // file named at build time is tried.
    int id = QFile::exists(stored) ? QFontDatabase::addApplicationFont(stored) : -1;
    if (id < 0)
        id = QFontDatabase::addApplicationFont(artFontFile());
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    fontFamily() = families.first();
    return true;
}

QPainterPath textOutline(const QString& text)
{
    QPainterPath path;
    path.addText(QPointF(0, 0), artFont(), text);
    return path;
}

qreal capHeight()
{
    return QFontMetricsF(artFont()).capHeight();
}

QPainterPath fittedText(const QString& text, const QRectF& box, qreal em, const QRectF& bounds)
{
    const QPainterPath path = textOutline(text);
    const QRectF ink = path.boundingRect();
    // k starts at em/100 and only shrinks. With em 14 and ink 600 units wide in a 75-unit box, 600
    // × 0.14 = 84 is too wide, so k becomes 75/600 = 0.125.
    qreal k = em / 100.0;
    if (ink.width() * k > box.width())
        k = box.width() / ink.width();
    if (ink.height() * k > box.height())
        k = box.height() / ink.height();
    QTransform t;
    // Read from the last step: the ink is centred horizontally on zero and the baseline drops by
    // half the cap height, so the capitals centre on zero; then the outline is scaled and moved to
    // the box centre.
    t.translate(box.center().x(), box.center().y());
    t.scale(k, k);
    t.translate(-ink.center().x(), capHeight() / 2.0);
    QPainterPath placed = t.map(path);
    // Shifts are only vertical. Ink above the bounds' top moves down, and the bottom is checked
    // only when the top is already inside.
    if (bounds.isValid()) {
        const QRectF inked = placed.boundingRect();
        if (inked.top() < bounds.top())
            placed.translate(0, bounds.top() - inked.top());
        else if (inked.bottom() > bounds.bottom())
            placed.translate(0, bounds.bottom() - inked.bottom());
    }
    return placed;
}

QString wordText(const Word& word)
{
    QString text = QCoreApplication::translate("Pictures", word.text);
    // Only a text containing %1 gets the version; a text without it passes through unchanged.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(QStringLiteral(TARVO_VERSION_TEXT));
    return text;
}

QPainterPath placedWord(const Word& word)
{
    return fittedText(wordText(word), word.box, word.em, word.bounds);
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // Each channel, alpha included, moves linearly from a to b and is rounded; t = 0 gives a and t
    // = 1 gives b.
    const auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

} // namespace tarvo::art
