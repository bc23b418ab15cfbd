#include "assets/resource_list.h"

#include "assets/asset_names.h"

namespace tarvo::assets {

QStringList resourcePaths()
{
    QStringList suffixes{QString()};
    for (const StoredScale& stored : stored_scales)
        suffixes << QString::fromLatin1(stored.suffix.data(), qsizetype(stored.suffix.size()));
    QStringList paths;
    for (const QString& suffix : suffixes) {
        paths << QStringLiteral(":/sprites/sheet%1.png").arg(suffix);
        for (const std::string_view name : picture_names) {
            const QString picture = QString::fromLatin1(name.data(), qsizetype(name.size()));
            paths << QStringLiteral(":/pictures/%1%2.png").arg(picture, suffix);
        }
    }
    for (const int size : icon_sizes)
        paths << QStringLiteral(":/icons/tarvo2-%1.png").arg(size);
    for (const std::string_view name : sound_names)
        paths << QStringLiteral(":/sounds/%1.wav")
                     .arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
    return paths;
}

} // namespace tarvo::assets
