#pragma once

#include "art/paint.h"

#include <QSize>
#include <QString>
#include <vector>

namespace tarvo::art {

// One picture of the windows: its resource name, its size in logical pixels,
// whether it is opaque on the window colour, how to draw it, and the words it
// draws (a picture with words is drawn once per language).
struct Picture {
    QString name;
    QSize size;
    bool opaque;
    DrawFn draw;
    std::vector<Word> words;
};

// Every picture of the main window and the secondary windows.
const std::vector<Picture>& pictures();

// The window icon drawn at `pixels` x `pixels`, transparent around the apple.
QImage windowIcon(int pixels);

QImage renderPicture(const Picture& picture, qreal scale);
// The picture of that name; null when there is none.
const Picture* findPicture(const QString& name);

} // namespace tarvo::art
