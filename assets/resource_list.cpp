/*
 * Builds the list of every Qt resource path that holds the stored art, window icons and sounds.
 * resourcePaths walks the 1x suffix and then each stored scale's suffix, adding the sprite sheet
 * and every picture for each one through storedArtPath.
 */
#include "assets/resource_list.h"

#include "assets/asset_names.h"

namespace tarvo::assets {

QStringList resourcePaths()
{
    // The empty suffix comes first, so the 1x art leads the list.
    QStringList suffixes{QString()};
    for (const StoredScale& stored : stored_scales)
        suffixes << QString::fromLatin1(stored.suffix.data(), qsizetype(stored.suffix.size()));
    QStringList paths;
    for (const QString& suffix : suffixes) {
        paths << storedArtPath(QStringLiteral("sprites"), QStringLiteral("sheet"), suffix);
        for (const std::string_view name : picture_names) {
            const QString picture = QString::fromLatin1(name.data(), qsizetype(name.size()));
            paths << storedArtPath(QStringLiteral("pictures"), picture, suffix);
        }
    }
    // Icons and sounds have no scale variants, so they are added once, outside the suffix loop.
    for (const int size : icon_sizes)
        paths << QStringLiteral(":/icons/tarvo2-%1.png").arg(size);
    for (const std::string_view name : sound_names)
        paths << QStringLiteral(":/sounds/%1.wav")
                     .arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
    return paths;
}

QString storedArtPath(const QString& folder, const QString& name, const QString& suffix)
{
    // The suffix joins the folder, not the file: ("sprites", "sheet", "") gives
    // ":/sprites/sheet.png".
    return QStringLiteral(":/%1%2/%3.png").arg(folder, suffix, name);
}

} // namespace tarvo::assets
