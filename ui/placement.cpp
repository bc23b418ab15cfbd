/*
 * Centres one window over another by their frame rectangles: a main window 800 wide at x 100 and a
 * window 300 wide give x 350.
 */
#include "ui/placement.h"

#include <QWidget>

namespace tarvo::ui {

void centre_over_main(const QWidget* main, QWidget* window)
{
    const QRect outer = main->frameGeometry();
    const QRect own = window->frameGeometry();
    window->move(outer.left() + (outer.width() - own.width()) / 2,
                 outer.top() + (outer.height() - own.height()) / 2);
}

} // namespace tarvo::ui
