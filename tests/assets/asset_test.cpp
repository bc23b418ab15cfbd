// Checks the generated art as the program receives it: through the resources
// of tarvo_assets, reached here through a static library as in the program.

#include "art_checks.h"
#include "assets/resource_list.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <QtTest>
#include <functional>

using namespace tarvo::test;

using tarvo::assets::storedArtPath;

namespace {

// Loads a picture pixel for pixel: a file named @2x would otherwise come with a
// device pixel ratio of 2 and be painted at half its size.
QImage load(const QString& path)
{
    // A file named @2x would otherwise load with a device pixel ratio of 2; resetting it keeps
    // sizes and pixel reads in whole pixels.
    QImage image(path);
    image.setDevicePixelRatio(1.0);
    return image;
}

bool allOpaque(const QImage& image)
{
    // A format without alpha is opaque by its nature, so only images with an alpha channel are
    // scanned.
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

QByteArray resourceBytes(const QString& path)
{
    QFile f(path);
    // A missing resource yields empty bytes, which the callers treat as absent.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

quint32 le32(const QByteArray& b, int at)
{
    // Reads four bytes at offset `at` as a little-endian number, the byte order of RIFF headers.
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

QString sheetPath(int scale)
{
    // Scale 1 names the plain sheet; any other scale names the @2x one.
    return storedArtPath(QStringLiteral("sprites"), QStringLiteral("sheet"),
                         scale == 1 ? QString() : QStringLiteral("@2x"));
}

// Replaces sprite `index` of `sheet` by what `draw` paints over a copy of it.
QImage tampered(const QImage& sheet, int index, const std::function<void(QPainter&, const QImage&)>& draw)
{
    // The result is a whole sheet in RGB32 in which only sprite `index` is repainted.
    QImage out = sheet.convertToFormat(QImage::Format_RGB32);
    const int size = out.width() / 4;
    QPainter p(&out);
    // Moving the origin to the sprite's corner and clipping to its square lets `draw` paint in
    // sprite coordinates without touching neighbours: index 29 on the 1x sheet sits in column 1,
    // row 7, at (20, 140).
    p.translate((index % 4) * size, (index / 4) * size);
    p.setClipRect(0, 0, size, size);
    // `draw` receives an untouched copy of the sprite, so it can repaint that sprite shifted over
    // itself.
    draw(p, spriteOf(sheet, index));
    return out;
}

} // namespace

class AssetTest : public QObject {
    Q_OBJECT

private slots:
    void everyResourceIsThere_data();
    void everyResourceIsThere();
    void pictures_data();
    void pictures();
    void pressedTwinsMatchTheirButtons_data();
    void pressedTwinsMatchTheirButtons();
    void icons_data();
    void icons();
    void sheetIsOpaqueAndSized_data();
    void sheetIsOpaqueAndSized();
    void onlyTheGrassCopiesAreTwins_data();
    void onlyTheGrassCopiesAreTwins();
    void piecesMeetOnSharedEdges_data();
    void piecesMeetOnSharedEdges();
    void joinCheckCatchesMisdrawnPieces_data();
    void joinCheckCatchesMisdrawnPieces();
    void effects_data();
    void effects();
    void theTwoClicksDiffer();
};

void AssetTest::everyResourceIsThere_data()
{
    QTest::addColumn<QString>("path");
    // One row per listed resource path.
    for (const QString& path : tarvo::assets::resourcePaths())
        QTest::newRow(qPrintable(path)) << path;
}

void AssetTest::everyResourceIsThere()
{
    QFETCH(QString, path);
    const QByteArray bytes = resourceBytes(path);
    // Empty bytes stand for a missing resource as well as an empty file; PNG resources must also
    // decode.
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    if (path.endsWith(QLatin1String(".png")))
        QVERIFY2(!QImage::fromData(bytes, "PNG").isNull(), qPrintable(path));
}

void AssetTest::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("onWindowColour");
    // Sizes at 1x; the @2x picture of each must be exactly twice as large.
    const struct {
        const char* name;
        int w;
        int h;
        bool onWindowColour;
    } rows[] = {
        {"title", 323, 176, true},
        {"new_game", 81, 16, false},
        {"training", 86, 16, false},
        {"options", 60, 16, false},
        {"top_ten", 69, 16, false},
        {"help", 40, 16, false},
        {"exit", 40, 16, false},
        {"new_game_pressed", 81, 16, false},
        {"training_pressed", 86, 16, false},
        {"options_pressed", 60, 16, false},
        {"top_ten_pressed", 69, 16, false},
        {"help_pressed", 40, 16, false},
        {"apple", 44, 40, true},
        {"clock", 34, 34, true},
        {"score", 44, 19, true},
        {"level", 44, 19, true},
        {"snake", 44, 40, true},
        {"top_scores", 148, 30, true},
        {"game_complete", 403, 61, true},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QSize(r.w, r.h) << r.onWindowColour;
}

void AssetTest::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, onWindowColour);
    const QImage one = load(storedArtPath(QStringLiteral("pictures"), name));
    const QImage two = load(storedArtPath(QStringLiteral("pictures"), name, QStringLiteral("@2x")));
    QCOMPARE(one.size(), size);
    QCOMPARE(two.size(), size * 2);
    QVERIFY(!one.hasAlphaChannel() && !two.hasAlphaChannel());
    QVERIFY(allOpaque(one));
    QVERIFY(allOpaque(two));
    if (onWindowColour) {
        // Pictures meant to sit on the window must start with the window colour at their corner.
        QCOMPARE(QColor(one.pixel(0, 0)), QColor(216, 208, 200));
        QCOMPARE(QColor(two.pixel(0, 0)), QColor(216, 208, 200));
    }
}

void AssetTest::pressedTwinsMatchTheirButtons_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"new_game", "training", "options", "top_ten", "help"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void AssetTest::pressedTwinsMatchTheirButtons()
{
    QFETCH(QString, name);
    // Both scales of each button are compared.
    for (const QString& suffix : {QString(), QStringLiteral("@2x")}) {
        const QImage button = load(storedArtPath(QStringLiteral("pictures"), name, suffix));
        const QImage pressed =
            load(storedArtPath(QStringLiteral("pictures"), name + QStringLiteral("_pressed"), suffix));
        QVERIFY(!button.isNull());
        QCOMPARE(pressed.size(), button.size());
        // Both images are compared in one format, so a difference of pixel format alone does not
        // count as a different look.
        QVERIFY2(pressed.convertToFormat(QImage::Format_RGB32) !=
                     button.convertToFormat(QImage::Format_RGB32),
                 "the pressed look must differ from the normal one");
    }
    // The exit button has no pressed twin.
    QVERIFY(!QFile::exists(QStringLiteral(":/pictures/exit_pressed.png")));
}

void AssetTest::icons_data()
{
    QTest::addColumn<int>("pixels");
    for (int n : {16, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void AssetTest::icons()
{
    QFETCH(int, pixels);
    const QImage icon = load(QStringLiteral(":/icons/tarvo2-%1.png").arg(pixels));
    QCOMPARE(icon.size(), QSize(pixels, pixels));
    // The apple fills the middle; the corner stays clear.
    QCOMPARE(qAlpha(icon.pixel(pixels / 2, pixels * 2 / 3)), 255);
    QCOMPARE(qAlpha(icon.pixel(0, pixels - 1)), 0);
    // The OK picture is transparent around its letters too, so it sits on any button face.
    const QImage ok = load(QStringLiteral(":/pictures/ok_button.png"));
    QCOMPARE(ok.size(), QSize(60, 20));
    QCOMPARE(
        load(storedArtPath(QStringLiteral("pictures"), QStringLiteral("ok_button"), QStringLiteral("@2x")))
            .size(),
        QSize(120, 40));
    QCOMPARE(qAlpha(ok.pixel(0, 0)), 0);
}

void AssetTest::sheetIsOpaqueAndSized_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

void AssetTest::sheetIsOpaqueAndSized()
{
    QFETCH(int, scale);
    const QImage sheet = load(sheetPath(scale));
    // At 1x, four columns of 20-pixel sprites and 23 rows: 92 places in all.
    QCOMPARE(sheet.size(), QSize(80, 460) * scale);
    // Every sprite and the unused places are opaque, stored without alpha.
    QVERIFY(!sheet.hasAlphaChannel());
    QVERIFY(allOpaque(sheet));
    if (scale == 2) {
        // Drawn at its own scale, not the small sheet blown up: most 2 x 2
        // blocks of pixels are not one flat colour.
        int flat = 0;
        int blocks = 0;
        // Steps over 2 by 2 blocks: the 160 by 920 sheet has 80 × 460 = 36800 blocks, so fewer
        // than 18400 may be one flat colour.
        for (int y = 0; y + 1 < sheet.height(); y += 2) {
            for (int x = 0; x + 1 < sheet.width(); x += 2, ++blocks) {
                const QRgb c = sheet.pixel(x, y);
                if (sheet.pixel(x + 1, y) == c && sheet.pixel(x, y + 1) == c &&
                    sheet.pixel(x + 1, y + 1) == c)
                    ++flat;
            }
        }
        QVERIFY2(flat < blocks / 2,
                 qPrintable(QStringLiteral("%1 of %2 blocks are flat").arg(flat).arg(blocks)));
    }
}

void AssetTest::onlyTheGrassCopiesAreTwins_data()
{
    // Runs once per scale, as the sheet checks do.
    sheetIsOpaqueAndSized_data();
}

void AssetTest::onlyTheGrassCopiesAreTwins()
{
    QFETCH(int, scale);
    // One pixel format makes QImage equality compare pixels alone.
    const QImage sheet = load(sheetPath(scale)).convertToFormat(QImage::Format_RGB32);
    std::vector<QImage> sprites;
    // Only the first 85 of the sheet's 92 places are compared.
    for (int i = 0; i < 85; ++i)
        sprites.push_back(spriteOf(sheet, i));
    // Sprites 7, 8 and 9 must be exact copies of sprite 1.
    QCOMPARE(sprites[7], sprites[1]);
    QCOMPARE(sprites[8], sprites[1]);
    QCOMPARE(sprites[9], sprites[1]);
    const auto isCopy = [](int i) { return i == 7 || i == 8 || i == 9; };
    for (int i = 0; i < 85; ++i) {
        for (int j = i + 1; j < 85; ++j) {
            // Skips only pairs drawn from sprites 1, 7, 8 and 9, such as (1, 7) or (7, 9); a pair
            // such as (2, 7) must still differ.
            if (isCopy(j) && (i == 1 || isCopy(i)))
                continue;
            QVERIFY2(sprites[static_cast<std::size_t>(i)] != sprites[static_cast<std::size_t>(j)],
                     qPrintable(QStringLiteral("sprites %1 and %2 are the same").arg(i).arg(j)));
        }
    }
}

void AssetTest::piecesMeetOnSharedEdges_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("minSpan");
    for (int scale : {1, 2}) {
        const QString s = QStringLiteral("%1x").arg(scale);
        // Least run of band pixels each set needs on an open side, per scale: at 2x the living
        // snake needs 16.
        QTest::newRow(qPrintable(QStringLiteral("living snake ") + s)) << scale << 0 << 8 * scale;
        QTest::newRow(qPrintable(QStringLiteral("dead snake ") + s)) << scale << 1 << 4 * scale;
        QTest::newRow(qPrintable(QStringLiteral("fence ") + s)) << scale << 2 << 3 * scale;
    }
}

void AssetTest::piecesMeetOnSharedEdges()
{
    QFETCH(int, scale);
    QFETCH(int, set);
    QFETCH(int, minSpan);
    const std::vector<Piece>& pieces = set == 0   ? livingSnakePieces()
                                       : set == 1 ? deadSnakePieces()
                                                  : fencePieces();
    const QImage sheet = load(sheetPath(scale));
    const QStringList joins = joinFaults(sheet, pieces, minSpan);
    QVERIFY2(joins.isEmpty(), qPrintable(joins.join(QLatin1Char('\n'))));
    const QStringList closed = closedSideFaults(sheet, pieces);
    QVERIFY2(closed.isEmpty(), qPrintable(closed.join(QLatin1Char('\n'))));
}

void AssetTest::joinCheckCatchesMisdrawnPieces_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("fault");
    for (int scale : {1, 2}) {
        QTest::newRow(qPrintable(QStringLiteral("band shifted sideways %1x").arg(scale))) << scale << 0;
        QTest::newRow(qPrintable(QStringLiteral("bend on the wrong sides %1x").arg(scale))) << scale << 1;
        QTest::newRow(qPrintable(QStringLiteral("head turned the wrong way %1x").arg(scale))) << scale << 2;
        QTest::newRow(qPrintable(QStringLiteral("band narrowed at one end %1x").arg(scale))) << scale << 3;
    }
}

void AssetTest::joinCheckCatchesMisdrawnPieces()
{
    QFETCH(int, scale);
    QFETCH(int, fault);
    const QImage sheet = load(sheetPath(scale));
    // The untouched sheet must pass first, so every fault found below comes from the repainted
    // sprite.
    QVERIFY(joinFaults(sheet, livingSnakePieces(), 8 * scale).isEmpty());
    // One pixel at 1x covers two at 2x, so shifts and sizes scale with it.
    const int px = scale;
    QImage broken;
    int culprit = 0;
    switch (fault) {
    case 0: // the vertical piece drawn two pixels to the right
        culprit = 29;
        // The sprite is repainted two scale pixels to the right over its own copy, moving its band
        // off the bands of the pieces it meets.
        broken = tampered(sheet, culprit, [px](QPainter& p, const QImage& s) { p.drawImage(2 * px, 0, s); });
        break;
    case 1: // a right-and-bottom bend showing the bottom-and-left picture
        culprit = 30;
        // Piece 30 opens right and bottom; the picture of 32 opens bottom and left, so its right
        // edge no longer carries the band.
        broken = tampered(sheet, culprit,
                          [&sheet](QPainter& p, const QImage&) { p.drawImage(0, 0, spriteOf(sheet, 32)); });
        break;
    case 2: // the head that joins at the left drawn joining at the right
        culprit = 22;
        // Piece 22 opens at the left; the picture of 24 opens at the right.
        broken = tampered(sheet, culprit,
                          [&sheet](QPainter& p, const QImage&) { p.drawImage(0, 0, spriteOf(sheet, 24)); });
        break;
    case 3: // grass over the outer pixel of the band where the straight piece meets the next
        culprit = 31;
        broken = tampered(sheet, culprit, [px](QPainter& p, const QImage& s) {
            // Grass colour taken from the left edge, two scale pixels from the top.
            const QColor grass = s.pixelColor(0, 2 * px);
            // Paints one pixel of the right edge, one scale pixel high from row 5 × px, so the
            // right edge's mask no longer matches the neighbours it meets.
            p.fillRect(QRect(s.width() - 1, 5 * px, 1, px), grass);
        });
        break;
    }
    const QStringList faults = joinFaults(broken, livingSnakePieces(), 8 * scale);
    QVERIFY2(!faults.isEmpty(), "a misdrawn piece went unnoticed");
    // Every fault line must name the culprit's code; filter keeps the lines containing its number.
    QVERIFY2(faults.filter(QString::number(culprit)).size() == faults.size(),
             qPrintable(faults.join(QLatin1Char('\n'))));
}

void AssetTest::effects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<bool>("diesAtOnce");
    QTest::addColumn<bool>("fades");
    // Per sound: channels, sample rate, bytes of sample data, whether it dies at once and whether
    // it fades.
    QTest::newRow("s1 button") << "s1" << 2 << 22050 << 1960 << true << true;
    QTest::newRow("s2 apple") << "s2" << 1 << 22254 << 819 << false << false;
    QTest::newRow("s3 bonus") << "s3" << 1 << 22000 << 5594 << false << false;
    QTest::newRow("s4 crash") << "s4" << 1 << 22000 << 5906 << false << true;
    QTest::newRow("s7 level done") << "s7" << 1 << 22254 << 4487 << false << true;
    QTest::newRow("s9 warning") << "s9" << 1 << 22254 << 830 << false << false;
    QTest::newRow("s11 menu") << "s11" << 2 << 22050 << 1960 << true << true;
    QTest::newRow("s13 mushroom") << "s13" << 1 << 22254 << 8160 << false << true;
}

void AssetTest::effects()
{
    QFETCH(QString, name);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, dataBytes);
    QFETCH(bool, diesAtOnce);
    QFETCH(bool, fades);
    const QByteArray wav = resourceBytes(QStringLiteral(":/sounds/%1.wav").arg(name));
    // RIFF chunks are padded to an even length: 819 data bytes take one pad byte, for a file of 44
    // + 819 + 1 = 864.
    const int pad = dataBytes % 2;
    QCOMPARE(wav.size(), 44 + dataBytes + pad);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size counts every byte after its first eight.
    QCOMPARE(le32(wav, 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(le32(wav, 16), 16u);
    QCOMPARE(le16(wav, 20), quint16(1)); // uncompressed PCM
    QCOMPARE(int(le16(wav, 22)), channels);
    QCOMPARE(int(le32(wav, 24)), rate);
    // With one byte per sample, the byte rate is rate × channels and the block alignment is
    // channels.
    QCOMPARE(int(le32(wav, 28)), rate * channels);
    QCOMPARE(int(le16(wav, 32)), channels);
    // Eight-bit samples are unsigned, with silence at 128.
    QCOMPARE(le16(wav, 34), quint16(8));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    QCOMPARE(int(le32(wav, 40)), dataBytes);
    if (pad)
        QCOMPARE(wav.at(wav.size() - 1), '\0');

    const auto* samples = reinterpret_cast<const unsigned char*>(wav.constData() + 44);
    int loudest = 0;
    for (int i = 0; i < dataBytes; ++i) {
        // The extreme values 0 and 255 count as clipped.
        QVERIFY2(samples[i] > 0 && samples[i] < 255, qPrintable(QStringLiteral("clipped at %1").arg(i)));
        loudest = std::max(loudest, std::abs(samples[i] - 128));
    }
    // The loudest sample must lie at least 40 from silence.
    QVERIFY2(loudest >= 40, "too quiet to hear");
    // Silence at both ends in every channel.
    for (int c = 0; c < channels; ++c) {
        // Channels are interleaved, so the first `channels` bytes are the first frame and the last
        // `channels` bytes the last one.
        QCOMPARE(int(samples[c]), 128);
        QCOMPARE(int(samples[dataBytes - channels + c]), 128);
    }
    // No click at the start or the end: the first and last frames ease in and out.
    for (int i = 0; i < 4 * channels; ++i) {
        QVERIFY2(std::abs(samples[i] - 128) <= 12, qPrintable(QStringLiteral("abrupt start at %1").arg(i)));
        QVERIFY2(std::abs(samples[dataBytes - 1 - i] - 128) <= 12,
                 qPrintable(QStringLiteral("abrupt end at %1").arg(dataBytes - 1 - i)));
    }
    // Mean square distance from silence over the half-open range from `from` to `to`.
    const auto energy = [&](int from, int to) {
        double sum = 0;
        for (int i = from; i < to; ++i)
            sum += (samples[i] - 128.0) * (samples[i] - 128.0);
        return sum / (to - from);
    };
    if (diesAtOnce) {
        // A click: the second half is at rest.
        for (int i = dataBytes / 2; i < dataBytes; ++i)
            QVERIFY2(std::abs(samples[i] - 128) <= 1,
                     qPrintable(QStringLiteral("still sounding at %1").arg(i)));
    }
    if (fades)
        QVERIFY(energy(dataBytes * 3 / 4, dataBytes) < energy(0, dataBytes / 4));
}

void AssetTest::theTwoClicksDiffer()
{
    const QByteArray button = resourceBytes(QStringLiteral(":/sounds/s1.wav"));
    const QByteArray menu = resourceBytes(QStringLiteral(":/sounds/s11.wav"));
    // Same length, so the headers may match; the sample data after the 44 header bytes must
    // differ.
    QCOMPARE(button.size(), menu.size());
    QVERIFY(button.mid(44) != menu.mid(44));
}

QTEST_MAIN(AssetTest)
#include "asset_test.moc"
