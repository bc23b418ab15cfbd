#include "art/catalogue.h"

#include "art/pictures.h"
#include "art/sounds.h"
#include "art/sprites.h"
#include "translations/languages.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tarvo::art {

namespace {

// The pictures that carry words, and the sprite sheet with the exit plate,
// drawn in the running language into `folder` ("" for English).
void addWordedArt(std::vector<GeneratedFile>& files, const QString& folder, bool allPictures)
{
    files.push_back({QStringLiteral("sprites/%1sheet.png").arg(folder), pngBytes(spriteSheet(1))});
    files.push_back({QStringLiteral("sprites/%1sheet@2x.png").arg(folder), pngBytes(spriteSheet(2))});
    for (const Picture& picture : pictures()) {
        if (!allPictures && picture.words.empty())
            continue;
        files.push_back({QStringLiteral("pictures/%1%2.png").arg(folder, picture.name),
                         pngBytes(renderPicture(picture, 1))});
        files.push_back({QStringLiteral("pictures/%1%2@2x.png").arg(folder, picture.name),
                         pngBytes(renderPicture(picture, 2))});
    }
}

} // namespace

std::vector<GeneratedFile> generateAll()
{
    std::vector<GeneratedFile> files;
    addWordedArt(files, QString(), true);
    for (const QString& language : tarvo::i18n::availableLanguages()) {
        QTranslator translator;
        if (!tarvo::i18n::loadLanguage(translator, language))
            continue;
        QCoreApplication::installTranslator(&translator);
        addWordedArt(files, language + QLatin1Char('/'), false);
        QCoreApplication::removeTranslator(&translator);
    }
    for (int size : iconSizes)
        files.push_back({QStringLiteral("icons/tarvo2-%1.png").arg(size), pngBytes(windowIcon(size))});
    for (const Effect& effect : effects())
        files.push_back({QStringLiteral("sounds/%1.wav").arg(effect.name),
                         waveFile(effect.channels, effect.sampleRate, synthesise(effect))});
    return files;
}

} // namespace tarvo::art
