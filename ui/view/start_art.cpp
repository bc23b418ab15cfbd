#include "ui/view/start_art.h"

#include "assets/asset_names.h"
#include "ui/view/look.h"
#include "ui/view/menu_strip.h"
#include "ui/view/program_art.h"
#include "ui/view/read_ahead.h"
#include "ui/view/status_panel.h"

#include <QGuiApplication>
#include <QScreen>
#include <optional>

namespace tarvo::ui {

namespace {

// The window takes the small sizes; desktops take the large ones from the
// installed icon theme.
QStringList windowIconPaths()
{
    constexpr int largestWindowIcon = 64;
    QStringList paths;
    for (const int size : tarvo::assets::icon_sizes) {
        if (size <= largestWindowIcon)
            paths.append(QStringLiteral(":/icons/tarvo2-%1.png").arg(size));
    }
    return paths;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const QString& path : windowIconPaths())
        icon.addPixmap(storedPng(path));
    return icon;
}

void readAheadStartArt(Zoom start)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    // The icon first, then the rest in the order the window asks for them:
    // the thread reads from the end, while the window reads the panel's
    // pictures itself before the thread gets to them.
    QStringList paths = windowIconPaths();
    QStringList names = StatusPanel::pictureNames() + MenuStrip::pictureNames();
    names.append(QStringLiteral("title"));
    for (const QString& name : names) {
        if (const std::optional<QString> path = storedPicturePath(name, start, ratio))
            paths.append(*path);
    }
    ReadAhead::program().start(paths, &prepareFontDatabase);
}

} // namespace tarvo::ui
