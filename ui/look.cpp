/*
 * Sets up the windows' shared look: a fixed background colour, Comic Sans MS at a pixel size, and
 * substitutes for fonts missing on the system.
 */
#include "ui/look.h"

#include <QPalette>
#include <QWidget>

namespace tarvo::ui {

QColor window_background() { return QColor(216, 208, 200); }

void install_font_substitutes()
{
    QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "Comic Sans"});
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
}

QFont comic_font(int pixel_height, bool bold)
{
    QFont font("Comic Sans MS");
    font.setPixelSize(pixel_height);
    font.setBold(bold);
    return font;
}

void apply_window_look(QWidget* window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, window_background());
    window->setPalette(palette);
    // Without auto fill, the palette's Window colour is not painted behind the widget.
    window->setAutoFillBackground(true);
}

} // namespace tarvo::ui
