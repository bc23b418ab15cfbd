#include "art/catalogue.h"

#include "art/pictures.h"
#include "art/sounds.h"
#include "art/sprites.h"

namespace tarvo::art {

std::vector<GeneratedFile> generateAll()
{
    std::vector<GeneratedFile> files;
    files.push_back({QStringLiteral("sprites/sheet.png"), pngBytes(spriteSheet(1))});
    files.push_back({QStringLiteral("sprites/sheet@2x.png"), pngBytes(spriteSheet(2))});
    for (const Picture& picture : pictures()) {
        files.push_back(
            {QStringLiteral("pictures/%1.png").arg(picture.name), pngBytes(renderPicture(picture, 1))});
        files.push_back(
            {QStringLiteral("pictures/%1@2x.png").arg(picture.name), pngBytes(renderPicture(picture, 2))});
    }
    for (int size : iconSizes)
        files.push_back({QStringLiteral("icons/tarvo2-%1.png").arg(size), pngBytes(windowIcon(size))});
    for (const Effect& effect : effects())
        files.push_back({QStringLiteral("sounds/%1.wav").arg(effect.name),
                         waveFile(effect.channels, effect.sampleRate, synthesise(effect))});
    return files;
}

} // namespace tarvo::art
