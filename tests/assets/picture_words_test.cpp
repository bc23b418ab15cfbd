// The words drawn into the pictures, in every language: each stays inside
// its box and so inside its picture, at a size that still reads; and the
// resources hold every picture with words in every language, at its size.

#include "art/paint.h"
#include "art/pictures.h"
#include "art/sprites.h"
#include "assets/asset_names.h"
#include "assets/resource_list.h"
#include "translations/languages.h"

#include <QImage>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <utility>
#include <vector>

using namespace tarvo::art;
using tarvo::assets::storedArtPath;

namespace {

// A fitted word may be drawn smaller than its em, but not below this part of
// it: smaller letters no longer read at 1x.
constexpr qreal smallest_share = 0.55;

// Loads a stored image as plain pixels: the device pixel ratio is reset to 1 and the format made
// RGB32. Every comparison below converts the freshly drawn side to RGB32 too, so both sides share
// one pixel layout. A path with no image gives a null image, which fails the size and equality
// checks that follow.
QImage load(const QString& path)
{
    QImage image(path);
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test row that needs a language calls install(), which puts one translator in front of
// QCoreApplication::translate. cleanup() removes it again after the row, so the next row starts in
// English. An empty language string stands for English throughout and installs nothing.
class PictureWordsTest : public QObject {
    Q_OBJECT

private slots:
    // Every text outline measured below is drawn in the art font, so it must load before any test
    // runs.
    void initTestCase() { QVERIFY(loadArtFont()); }

    // QtTest calls this after every row of every test function, so a language never leaks into the
    // next row; install() calls it first as well, so a second install within one row replaces the
    // translator rather than stacking two.
    void cleanup()
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }

    void wordsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("word");
        // The empty string heads the list as English, so every word is checked untranslated as
        // well as in each language.
        const QStringList languages = QStringList{QString()} + tarvo::i18n::availableLanguages();
        for (const QString& language : languages) {
            for (std::size_t p = 0; p < pictures().size(); ++p) {
                for (std::size_t w = 0; w < pictures()[p].words.size(); ++w) {
                    const QString row =
                        QStringLiteral("%1 %2 %3")
                            .arg(language.isEmpty() ? QStringLiteral("en") : language, pictures()[p].name)
                            .arg(w);
                    QTest::newRow(qPrintable(row)) << language << int(p) << int(w);
                }
            }
        }
    }

    void wordsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, picture);
        QFETCH(int, word);
        install(language);
        const Picture& shown = pictures()[std::size_t(picture)];
        const Word& w = shown.words[std::size_t(word)];
        const QString text = wordText(w);
        // QTranslator::translate returns an empty string when it has no entry, so this catches a
        // word that would silently fall back to English.
        if (!language.isEmpty())
            QVERIFY2(!translator_->translate("Pictures", w.text).isEmpty(), w.text);

        // The bounding rectangle of the placed outline is the ink the word actually leaves, after
        // any fitting to its box.
        const QRectF ink = placedWord(w).boundingRect();
        // A hundredth of a pixel of slack absorbs floating-point error at the edges.
        constexpr qreal rounding = 0.01;
        // The box bounds the word only across; the next check holds the ink inside the word's
        // wider bounds in both directions.
        QVERIFY2(ink.left() >= w.box.left() - rounding && ink.right() <= w.box.right() + rounding,
                 qPrintable(QStringLiteral("\"%1\" is wider than its box").arg(text)));
        QVERIFY2(w.bounds.adjusted(-rounding, -rounding, rounding, rounding).contains(ink),
                 qPrintable(QStringLiteral("\"%1\" leaves its place").arg(text)));
        // The bounds in turn must sit inside the picture at 1x, so fitted ink can never spill off
        // the picture.
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(shown.size)).contains(w.bounds));

        // The unfitted outline counts as 100, so the ratio is the em the word is drawn at: ink 18
        // px high against an outline 72 px high gives 25, which passes against an em of 40 because
        // 25 >= 0.55 x 40 = 22.
        const qreal drawnEm = 100.0 * ink.height() / textOutline(text).boundingRect().height();
        QVERIFY2(
            drawnEm >= smallest_share * w.em,
            qPrintable(QStringLiteral("\"%1\" drawn at %2 of its em %3").arg(text).arg(drawnEm).arg(w.em)));
    }

    void exitPlateWordFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString& language : tarvo::i18n::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // The exit plate's word: each part on its own cell of the plate, both on
    // the plate, the letters no smaller than the English ones by much.
    void exitPlateWordFits()
    {
        QFETCH(QString, language);
        // The size a word is drawn at: its parts' widths to its own width.
        const auto drawnScale = [](const QString& text) {
            // exitPlateWord() draws whatever word the installed translator gives, so the text
            // passed in must be that same word for the ratio to mean anything.
            const auto [left, right] = exitPlateWord();
            return (left.boundingRect().width() + right.boundingRect().width()) /
                   textOutline(text).boundingRect().width();
        };
        // This is measured before install(), while no translator is in place, so exitPlateWord()
        // draws the English word here; after install() it draws the local one.
        const qreal englishScale = drawnScale(QStringLiteral("EXIT"));
        install(language);
        const QString word = QCoreApplication::translate("Pictures", "EXIT");
        if (!language.isEmpty())
            QVERIFY(!translator_->translate("Pictures", "EXIT").isEmpty());
        const auto [left, right] = exitPlateWord();
        const QRectF plate = exitPlateRect();
        // The plate spans two cells that meet at x = 20, so the left part must end at or before it
        // and the right part start at or after it.
        QVERIFY2(left.boundingRect().right() <= 20 && right.boundingRect().left() >= 20,
                 qPrintable(word + QStringLiteral(" does not part where the cells meet")));
        QVERIFY2(plate.contains(left.boundingRect()) && plate.contains(right.boundingRect()),
                 qPrintable(word + QStringLiteral(" leaves the plate")));
        // Compared with the English ratio, not an em: with English at 0.5, a local ratio of 0.3
        // passes, since 0.3 >= 0.55 x 0.5 = 0.275.
        const qreal scale = drawnScale(word);
        QVERIFY2(
            scale >= smallest_share * englishScale,
            qPrintable(
                QStringLiteral("%1 drawn at %2 of the English size").arg(word).arg(scale / englishScale)));
    }

    // Only translated languages and only pictures with words get a row; English is the reference
    // each row compares against.
    void storedInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("picture");
        for (const QString& language : tarvo::i18n::availableLanguages()) {
            for (std::size_t p = 0; p < pictures().size(); ++p) {
                if (!pictures()[p].words.empty())
                    QTest::newRow(qPrintable(language + QLatin1Char(' ') + pictures()[p].name))
                        << language << int(p);
            }
        }
    }

    // Each picture with words is there in each language, at its size; where
    // the language's words differ from the English ones, so does the picture.
    void storedInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, picture);
        const Picture& shown = pictures()[std::size_t(picture)];
        // The English words are read before install(), while no translator is installed; the local
        // ones are read after it.
        QStringList englishWords;
        for (const Word& w : shown.words)
            englishWords << wordText(w);
        install(language);
        QStringList localWords;
        for (const Word& w : shown.words)
            localWords << wordText(w);
        const bool wordsDiffer = localWords != englishWords;
        // Scale 1 has no suffix and scale 2 has "@2x"; stored sizes must be the picture's size
        // times that scale.
        for (int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
            const QImage english = load(storedArtPath(QStringLiteral("pictures"), shown.name, suffix));
            const QImage local = load(
                storedArtPath(QStringLiteral("pictures"), language + QLatin1Char('/') + shown.name, suffix));
            QCOMPARE(local.size(), shown.size * scale);
            // Only where the words differ must the pixels differ; a language whose words match
            // English may hold an identical picture.
            if (wordsDiffer)
                QVERIFY(local != english);
        }
    }

    void sheetsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : tarvo::i18n::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Each language's sheet is stored at 1x and @2x, each as large as the English sheet at the
    // same scale.
    void sheetsInEveryLanguage()
    {
        QFETCH(QString, language);
        for (const QString& suffix : {QString(), QStringLiteral("@2x")}) {
            const QImage english =
                load(storedArtPath(QStringLiteral("sprites"), QStringLiteral("sheet"), suffix));
            const QImage local =
                load(storedArtPath(QStringLiteral("sprites"), language + QStringLiteral("/sheet"), suffix));
            QCOMPARE(local.size(), english.size());
        }
    }

    void storedArtIsTheLibrarys_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = QStringList{QString()} + tarvo::i18n::availableLanguages();
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language.isEmpty() ? QStringLiteral("en") : language)) << language;
    }

    // The program loads the art stored at 1x and at each stored scale, and
    // draws it at any other scale: both ways give the same pixels, so a
    // zoom looks the same whether its art was stored or drawn.
    void storedArtIsTheLibrarys()
    {
        QFETCH(QString, language);
        install(language);
        const QString folder = language.isEmpty() ? QString() : language + QLatin1Char('/');
        // 1x is stored with no suffix and is always checked; every entry of stored_scales adds its
        // own scale and suffix.
        std::vector<std::pair<qreal, QString>> scales{{1.0, QString()}};
        for (const tarvo::assets::StoredScale& stored : tarvo::assets::stored_scales)
            scales.emplace_back(stored.scale,
                                QString::fromLatin1(stored.suffix.data(), qsizetype(stored.suffix.size())));
        for (const auto& [scale, suffix] : scales) {
            const QString sheet =
                storedArtPath(QStringLiteral("sprites"), folder + QStringLiteral("sheet"), suffix);
            QVERIFY2(load(sheet) == spriteSheet(scale).convertToFormat(QImage::Format_RGB32),
                     qPrintable(sheet));
            for (const Picture& picture : pictures()) {
                // A translated folder holds only the pictures that have words, so wordless ones
                // are compared in English alone.
                if (!language.isEmpty() && picture.words.empty())
                    continue;
                const QString path = storedArtPath(QStringLiteral("pictures"), folder + picture.name, suffix);
                QVERIFY2(load(path) == renderPicture(picture, scale).convertToFormat(QImage::Format_RGB32),
                         qPrintable(path));
            }
        }
    }

private:
    // Removes any earlier translator first, then installs the one for the language; English leaves
    // none installed, so translate() returns the source text.
    void install(const QString& language)
    {
        cleanup();
        if (language.isEmpty())
            return;
        translator_ = std::make_unique<QTranslator>();
        QVERIFY(tarvo::i18n::loadLanguage(*translator_, language));
        QCoreApplication::installTranslator(translator_.get());
    }

    // Owns the installed translator; it is null while English is shown.
    std::unique_ptr<QTranslator> translator_;
};

QTEST_MAIN(PictureWordsTest)
#include "picture_words_test.moc"
