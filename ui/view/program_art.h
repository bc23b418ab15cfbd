#pragma once

#include "ui/view/zoom.h"

#include <QPixmap>
#include <QString>
#include <optional>

namespace tarvo::ui {

// The pictures and the sprite sheet at the size they take on screen: a zoom
// times the screen's device pixel ratio. The scales stored in the program
// (1x, 1.25x, 1.5x, 2x, 2.25x) come from the stored drawings; any other scale is drawn by
// the art library the first time it is asked for and kept, so drawing
// happens once per zoom change and never while the game runs.

// A picture stored in the program as PNG (a resource path), kept in Qt's
// pixmap cache like any loaded pixmap; taken from ReadAhead::program() when
// start-up read it there.
QPixmap storedPng(const QString& path);

// The stored picture NAME for `zoom` on a screen of `devicePixelRatio` (a
// resource path in the running language), when that scale is stored.
std::optional<QString> storedPicturePath(const QString& name, Zoom zoom, qreal devicePixelRatio);

// The device pixel ratios the art is drawn for: a screen outside them (a
// mistyped QT_SCALE_FACTOR, say) is drawn for the nearest one, so that no
// setting can make a picture of gigabytes. Below 1, Qt's X11 windows paint
// only part of themselves.
inline constexpr qreal least_art_ratio = 1;
inline constexpr qreal most_art_ratio = 8;
qreal artRatio(qreal devicePixelRatio);

// The picture NAME for windows shown at `zoom` on a screen of
// `devicePixelRatio`: its device-independent size is its 100 % size times
// the zoom. A null pixmap when there is no such picture.
QPixmap programPicture(const QString& name, Zoom zoom, qreal devicePixelRatio);

// Draws the art of the zoom on another thread, when it is not stored in the
// program nor kept from an earlier run, and keeps it in the cache folder
// (ArtCache), so that the next start at that zoom shows it at once.
void keepArtForNextStart(Zoom zoom, qreal devicePixelRatio);
// Stops that drawing after the picture it is on, and waits for it: it needs
// the application's fonts, so it must end before the application does.
void stopKeepingArt();

// Lets the art of every scale but the one asked for last go, once a zoom
// change has drawn the windows anew; the memory goes back to the system.
void releaseArtOfOtherScales();

// The screen pixels of one board cell at that zoom and ratio.
int cellPixels(Zoom zoom, qreal devicePixelRatio);

// The sprite sheet with cells of `cell` pixels (4 sprites a row), device
// pixel ratio 1.
QPixmap programSpriteSheet(int cell);

} // namespace tarvo::ui
