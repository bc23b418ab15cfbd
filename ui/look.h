#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace tarvo::ui {

// The shared look of every window: background RGB (216, 208, 200) and bold
// "Comic Sans MS" labels (Comic Neue where that font is missing).
QColor window_background();
// A bold "Comic Sans MS" font whose characters are pixel_height pixels high.
QFont comic_font(int pixel_height, bool bold = true);
// Registers Comic Neue as the stand-in for "Comic Sans MS"; call once at start.
void install_font_substitutes();
// Gives a window the shared background colour.
void apply_window_look(QWidget* window);

} // namespace tarvo::ui
