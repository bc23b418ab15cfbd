#include "assets/resource_list.h"

#include "assets/asset_names.h"

namespace tarvo::assets {

QStringList resourcePaths()
{
    QStringList paths{QStringLiteral(":/sprites/sheet.png"), QStringLiteral(":/sprites/sheet@2x.png")};
    for (const std::string_view name : picture_names) {
        const QString picture = QString::fromLatin1(name.data(), qsizetype(name.size()));
        paths << QStringLiteral(":/pictures/%1.png").arg(picture)
              << QStringLiteral(":/pictures/%1@2x.png").arg(picture);
    }
    for (const int size : icon_sizes)
        paths << QStringLiteral(":/icons/tarvo2-%1.png").arg(size);
    for (const std::string_view name : sound_names)
        paths << QStringLiteral(":/sounds/%1.wav")
                     .arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
    return paths;
}

} // namespace tarvo::assets
