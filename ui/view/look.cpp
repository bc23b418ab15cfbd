/*
 * Gives every window the same background colour, maps the game's font names to other installed
 * faces, and builds the pixel-sized Comic Sans MS font.
 */
#include "ui/view/look.h"

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace tarvo::ui {

QColor windowBackground()
{
    return QColor(216, 208, 200);
}

void installFontSubstitutes()
{
    // When "Comic Sans MS" is missing, Qt tries these faces in the order listed.
    QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "Comic Sans"});
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
}

// The family list is fetched only for the loading it forces; the result is thrown away.
void prepareFontDatabase()
{
    (void)QFontDatabase::families();
}

QFont comicFont(int pixelHeight, bool bold)
{
    QFont font("Comic Sans MS");
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void applyWindowLook(QWidget* window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, windowBackground());
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

} // namespace tarvo::ui
