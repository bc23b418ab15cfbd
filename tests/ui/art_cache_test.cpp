/*
 * Checks that art kept by ArtCache for a scale and language comes back unchanged in a later
 * ArtCache over the same folder, and that any other file is refused. Each test keeps pictures
 * through one instance and reads them through a fresh one, so whatever is found has come from the
 * file on disk. Damaged files are made by keeping good pictures and then rewriting the file's
 * bytes, with one change per data row. The tests also cover version folders, an unwritable folder,
 * and the program's own keeping into a temporary cache home.
 */
#include "art/pictures.h"
#include "art/sprites.h"
#include "test_main.h"
#include "ui/view/art_cache.h"
#include "ui/view/program_art.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <functional>

using tarvo::ui::ArtCache;

namespace {

// Makes an image of one colour except its top-left pixel, so a copy that comes back flipped,
// shifted or simply refilled with the colour does not compare equal.
QImage filled(QSize size, QImage::Format format, QRgb colour)
{
    QImage image(size, format);
    image.fill(colour);
    image.setPixel(0, 0, qRgba(1, 2, 3, 255));
    return image;
}

ArtCache::Pictures somePictures()
{
    return {{QStringLiteral("title"), filled(QSize(57, 31), QImage::Format_ARGB32_Premultiplied, 0x80402010)},
            {QStringLiteral("#sheet"), filled(QSize(140, 805), QImage::Format_RGB32, 0xff336699)},
            {QStringLiteral("ok_button"), filled(QSize(3, 2), QImage::Format_ARGB32, 0x7f00ff00)},
            // Kept in a format of its own: stored as premultiplied pixels.
            {QStringLiteral("apple"), filled(QSize(9, 9), QImage::Format_RGB888, 0xffcc8844)}};
}

// The bytes of a file changed by `change`.
void rewrite(const QString& path, const std::function<void(QByteArray&)>& change)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    change(bytes);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Art drawn at a scale the program does not store is kept for the next start:
// found again pixel for pixel, never from a damaged, foreign or older file.
class ArtCacheTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // Set before any test runs, so the program's cache folder lands inside home_, which is
        // where theProgramKeepsItsDrawnArt reads it back.
        qputenv("XDG_CACHE_HOME", home_.path().toLocal8Bit());
    }

    void keptPicturesComeBackPixelForPixel()
    {
        QTemporaryDir folder;
        const ArtCache::Pictures pictures = somePictures();
        // The keeping instance is a temporary that is gone before reading starts, so later can
        // only find the pictures in the folder.
        QVERIFY(ArtCache(folder.path(), "v1").keep(1.75, QString(), pictures));
        ArtCache later(folder.path(), "v1");
        QVERIFY(later.has(1.75, QString()));
        for (const auto& [name, image] : pictures) {
            const QImage found = later.find(1.75, QString(), name);
            // Pictures come back in their own format except RGB888, which is expected as
            // premultiplied ARGB32; comparing the format first reports a mismatch as a format
            // mismatch rather than as different pixels.
            const QImage expected = image.format() == QImage::Format_RGB888
                                        ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                        : image;
            QCOMPARE(found.format(), expected.format());
            QCOMPARE(found, expected);
        }
        QVERIFY(later.find(1.75, QString(), QStringLiteral("snake")).isNull());
        // Other scales and languages have files of their own.
        QVERIFY(!later.has(1.75, QStringLiteral("de")));
        QVERIFY(!later.has(3.5, QString()));
    }

    void damagedOrForeignFilesAreNotRead_data()
    {
        using Change = std::function<void(QByteArray&)>;
        // Each row changes the kept file in one way; most rows swap a single header field for text
        // of the same length, so every other byte stays where it was.
        QTest::addColumn<Change>("change");
        auto replace = [](const char* from, const char* to) {
            return Change([from, to](QByteArray& bytes) { bytes.replace(from, to); });
        };
        QTest::newRow("empty") << Change([](QByteArray& bytes) { bytes.clear(); });
        QTest::newRow("cut short") << Change([](QByteArray& bytes) { bytes.chop(100); });
        QTest::newRow("head only") << Change(
            [](QByteArray& bytes) { bytes.truncate(bytes.indexOf("end\n") + 4); });
        QTest::newRow("another format") << replace("tarvo2-art 1", "tarvo2-art 2");
        QTest::newRow("another version") << replace("version v1", "version v0");
        QTest::newRow("another scale") << replace("scale 1.75", "scale 1.5");
        // A file kept for an empty language carries "language en", so this row makes the file
        // claim a language other than the one asked for.
        QTest::newRow("another language") << replace("language en", "language de");
        QTest::newRow("a picture too many") << replace("pictures 4", "pictures 5");
        QTest::newRow("no end") << replace("\nend\n", "\nenD\n");
        QTest::newRow("huge width") << replace("title 57 31", "title 99999 31");
        QTest::newRow("negative height") << replace("title 57 31", "title 57 -31");
        QTest::newRow("unknown pixel format") << replace("title 57 31 6", "title 57 31 3");
        QTest::newRow("offset beyond the end") << Change([](QByteArray& bytes) {
            const qsizetype at = bytes.indexOf("#sheet");
            const qsizetype end = bytes.indexOf('\n', at);
            bytes.replace(at, end - at, "#sheet 140 805 4 999999936");
        });
        // "../../etc" has as many characters as "ok_button", so the file keeps its length and only
        // the name itself is different.
        QTest::newRow("a path for a name") << replace("ok_button", "../../etc");
        QTest::newRow("not a file of ours")
            << Change([](QByteArray& bytes) { bytes = QByteArray(4096, '\x89') + bytes; });
    }

    void damagedOrForeignFilesAreNotRead()
    {
        QFETCH(std::function<void(QByteArray&)>, change);
        QTemporaryDir folder;
        const ArtCache cache(folder.path(), "v1");
        QVERIFY(cache.keep(1.75, QString(), somePictures()));
        rewrite(cache.filePath(1.75, QString()), change);
        ArtCache later(folder.path(), "v1");
        // A fresh instance must refuse the whole file: no picture is found, not even one the
        // change did not touch.
        QVERIFY(!later.has(1.75, QString()));
        for (const auto& [name, image] : somePictures())
            QVERIFY(later.find(1.75, QString(), name).isNull());
    }

    // A new build keeps its art in a folder of its own and removes what
    // older builds kept.
    void aNewVersionReplacesTheOld()
    {
        QTemporaryDir folder;
        QVERIFY(ArtCache(folder.path(), "old").keep(1.75, QString(), somePictures()));
        ArtCache newer(folder.path(), "new");
        QVERIFY(!newer.has(1.75, QString()));
        QVERIFY(newer.keep(2.5, QStringLiteral("fi"), somePictures()));
        // Only art-new is left: the folder of the "old" build is removed, and keeping for a second
        // scale and language adds a file, not a folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"art-new"});
    }

    void unwritableFolderIsToldAndHarmless()
    {
        QTemporaryDir folder;
        QFile blocker(folder.filePath(QStringLiteral("cache")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        const ArtCache cache(blocker.fileName(), "v1");
        QVERIFY(!cache.keep(1.75, QString(), somePictures()));
    }

    // The program keeps a zoom it does not store, drawn by the art library,
    // in the user's cache folder; stored zooms need nothing kept.
    void theProgramKeepsItsDrawnArt()
    {
        // Zoom 175 is drawn at scale 1.75 and kept; zoom 150 is a scale the program stores, so
        // this second call keeps nothing.
        tarvo::ui::keepArtForNextStart(tarvo::ui::Zoom(175), 1);
        tarvo::ui::keepArtForNextStart(tarvo::ui::Zoom(150), 1);
        // Keeping runs in the global thread pool, so the test waits for it before looking at the
        // folder.
        QThreadPool::globalInstance()->waitForDone();
        ArtCache kept(home_.filePath(QStringLiteral("tarvo2")), ArtCache::program().version());
        QVERIFY(kept.has(1.75, QString()));
        QVERIFY(!kept.has(1.5, QString()));
        for (const tarvo::art::Picture& picture : tarvo::art::pictures())
            QCOMPARE(kept.find(1.75, QString(), picture.name), tarvo::art::renderPicture(picture, 1.75));
        QCOMPARE(kept.find(1.75, QString(), QStringLiteral("#sheet")), tarvo::art::spriteSheet(1.75));
        // A later run takes its pictures from there.
        const QPixmap title = tarvo::ui::programPicture(QStringLiteral("title"), tarvo::ui::Zoom(175), 1);
        // Both sides are converted to premultiplied ARGB32 because the pixmap may come back in a
        // different format than the rendered image.
        QCOMPARE(title.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 tarvo::art::renderPicture(*tarvo::art::findPicture(QStringLiteral("title")), 1.75)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

private:
    QTemporaryDir home_;
};

TARVO_TEST_MAIN(ArtCacheTest)
#include "art_cache_test.moc"
