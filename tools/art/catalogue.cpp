/*
 * Gathers every generated art file into one ordered list of paths and bytes. generateAll first
 * checks that the pictures and effects the generator can draw match the names the build lists. It
 * then draws the English art and repeats the worded art once for each loadable language, with that
 * language's translator installed. Last it adds the window icons and the synthesised sounds. Words
 * are translated while they are drawn, so the translator installed during each addWordedArt call
 * decides the language of that call's files.
 */
#include "art/catalogue.h"

#include "art/pictures.h"
#include "art/sounds.h"
#include "art/sprites.h"
#include "assets/asset_names.h"
#include "translations/languages.h"

#include <QCoreApplication>
#include <QTranslator>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarvo::art {

namespace {

// A string_view need not end in a null, so the text is copied by its length rather than read up to
// a terminator.
QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The pictures that carry words, and the sprite sheet with the exit plate,
// drawn in the running language into `folder` ("" for English).
void addWordedArt(std::vector<GeneratedFile>& files, const QString& folder, bool allPictures)
{
    // Scale 1 comes first and has no suffix; each stored scale adds one more pass, so every sheet
    // and picture is written once per scale.
    std::vector<std::pair<qreal, QString>> scales{{1.0, QString()}};
    for (const assets::StoredScale& stored : assets::stored_scales)
        scales.emplace_back(stored.scale, nameOf(stored.suffix));
    for (const auto& [scale, suffix] : scales) {
        // With folder "de/" at scale 1, the sheet goes to sprites/de/sheet.png; the sheet is
        // written in every folder.
        files.push_back(
            {QStringLiteral("sprites/%1sheet%2.png").arg(folder, suffix), pngBytes(spriteSheet(scale))});
        for (const Picture& picture : pictures()) {
            // In a language folder only pictures with words are redrawn, so pictures without words
            // exist only in the English set.
            if (!allPictures && picture.words.empty())
                continue;
            files.push_back({QStringLiteral("pictures/%1%2%3.png").arg(folder, picture.name, suffix),
                             pngBytes(renderPicture(picture, scale))});
        }
    }
}

// The item of `items` called `name`; the build stores exactly the listed
// names, so the generator draws exactly those and refuses any other.
template <class Item> const Item& listed(const std::vector<Item>& items, std::string_view name)
{
    for (const Item& item : items) {
        if (item.name == nameOf(name))
            return item;
    }
    // The lookup compares each item's name with the Latin-1 form of the listed name, and fails
    // loudly rather than skipping.
    throw std::runtime_error("the generator draws nothing called " + std::string(name) +
                             " listed in assets/names.cmake");
}

template <class Item, std::size_t N>
void requireAllListed(const std::vector<Item>& items, const std::string_view (&names)[N])
{
    // The counts must agree first; then each listed name must be found, and a missing one throws
    // from listed.
    if (items.size() != N)
        throw std::runtime_error("the generator's " + std::to_string(items.size()) +
                                 " items differ from the " + std::to_string(N) +
                                 " listed in assets/names.cmake");
    for (const std::string_view name : names)
        listed(items, name);
}

} // namespace

std::vector<GeneratedFile> generateAll()
{
    // Both checks run before any drawing, so a mismatch throws before any file is produced.
    requireAllListed(pictures(), assets::picture_names);
    requireAllListed(effects(), assets::sound_names);

    std::vector<GeneratedFile> files;
    addWordedArt(files, QString(), true);
    for (const QString& language : tarvo::i18n::availableLanguages()) {
        QTranslator translator;
        // A language whose translation fails to load is skipped and gets no folder.
        if (!tarvo::i18n::loadLanguage(translator, language))
            continue;
        // The translator lives on the stack, so it is removed before the next iteration destroys
        // it; while it is installed, QCoreApplication::translate in wordText uses it.
        QCoreApplication::installTranslator(&translator);
        addWordedArt(files, language + QLatin1Char('/'), false);
        QCoreApplication::removeTranslator(&translator);
    }
    for (const int size : assets::icon_sizes)
        files.push_back({QStringLiteral("icons/tarvo2-%1.png").arg(size), pngBytes(windowIcon(size))});
    // Sounds follow the order of the build's name list, not the order of effects().
    for (const std::string_view name : assets::sound_names) {
        const Effect& effect = listed(effects(), name);
        files.push_back({QStringLiteral("sounds/%1.wav").arg(effect.name),
                         waveFile(effect.channels, effect.sampleRate, synthesise(effect))});
    }
    return files;
}

} // namespace tarvo::art
