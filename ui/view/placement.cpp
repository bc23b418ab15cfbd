#include "ui/view/placement.h"

#include "ui/view/zoom_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarvo::ui {

namespace {

// The window's outer size, frame included. Before a window is first shown
// its frame is not known yet; the main window's frame is the best estimate.
QSize outerSize(const QWidget* main, const QWidget* window)
{
    QSize outer = window->frameGeometry().size();
    if (outer == window->size() && main != nullptr)
        outer += main->frameGeometry().size() - main->geometry().size();
    return outer;
}

} // namespace

void centre_over_main(const QWidget* main, QWidget* window)
{
    const QRect outer = main->frameGeometry();
    const QSize own = outerSize(main, window);
    window->move(outer.left() + (outer.width() - own.width()) / 2,
                 outer.top() + (outer.height() - own.height()) / 2);
}

void centreOnScreen(const QWidget* main, QWidget* window)
{
    const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QSize outer = outerSize(main, window);
    const QRect area = screen->geometry();
    window->move(area.left() + (area.width() - outer.width()) / 2,
                 area.top() + (area.height() - outer.height()) / 2);
}

QPoint besideMain(QWidget* main, QPoint offset)
{
    const ZoomLayout& layout = ZoomLayout::of(main);
    return main->pos() + layout.origin() + layout.zoom()(offset);
}

} // namespace tarvo::ui
