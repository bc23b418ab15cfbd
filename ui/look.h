#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace tarvo::ui {

// The shared look of every window: background RGB (216, 208, 200) and bold
// "Comic Sans MS" labels (Comic Neue where that font is missing).
QColor windowBackground();
// A bold "Comic Sans MS" font whose characters are pixelHeight pixels high.
QFont comicFont(int pixelHeight, bool bold = true);
// Registers Comic Neue as the stand-in for "Comic Sans MS"; call once at start.
void installFontSubstitutes();
// Gives a window the shared background colour.
void applyWindowLook(QWidget* window);

} // namespace tarvo::ui
