#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace tarvo::ui {

// The colours of the game's words, one name each.
namespace colour {
inline const QColor black{0, 0, 0};
inline const QColor maroon{128, 0, 0};
inline const QColor navy{0, 0, 128};
inline const QColor blue160{0, 0, 160};
inline const QColor blue195{0, 0, 195};
inline const QColor orange{222, 96, 0};
inline const QColor red{255, 0, 0};
inline const QColor darkRed{196, 0, 0};
inline const QColor violet{64, 0, 128};
inline const QColor purple{128, 0, 128};
} // namespace colour

// The shared look of every window: background RGB (216, 208, 200) and bold
// "Comic Sans MS" labels (Comic Neue where that font is missing).
QColor windowBackground();
// A bold "Comic Sans MS" font whose characters are pixelHeight pixels high.
QFont comicFont(int pixelHeight, bool bold = true);
// Registers Comic Neue as the stand-in for "Comic Sans MS"; call once at start.
void installFontSubstitutes();
// Reads the system's font configuration and list of fonts, the work of the
// program's first text (several milliseconds), on the calling thread.
void prepareFontDatabase();
// Gives a window the shared background colour.
void applyWindowLook(QWidget* window);

} // namespace tarvo::ui
