#include "assets/resource_list.h"

namespace tarvo::assets {

QStringList resourcePaths()
{
    QStringList paths{QStringLiteral(":/sprites/sheet.png"), QStringLiteral(":/sprites/sheet@2x.png")};
    const char* const pictures[] = {"title",
                                    "new_game",
                                    "new_game_pressed",
                                    "training",
                                    "training_pressed",
                                    "options",
                                    "options_pressed",
                                    "top_ten",
                                    "top_ten_pressed",
                                    "help",
                                    "help_pressed",
                                    "exit",
                                    "apple",
                                    "clock",
                                    "score",
                                    "level",
                                    "snake",
                                    "ok_button",
                                    "top_scores",
                                    "game_complete"};
    for (const char* name : pictures) {
        paths << QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name))
              << QStringLiteral(":/pictures/%1@2x.png").arg(QLatin1String(name));
    }
    for (int size : {16, 32, 48, 64, 128, 256})
        paths << QStringLiteral(":/icons/tarvo2-%1.png").arg(size);
    for (int n : {1, 2, 3, 4, 7, 9, 11, 13})
        paths << QStringLiteral(":/sounds/s%1.wav").arg(n);
    return paths;
}

} // namespace tarvo::assets
