/*
 * Does the zoom arithmetic in whole numbers: lengths and fonts scaled to the nearest pixel, window
 * zooms stepped and clamped to 25 % steps, and the zoom that fits a screen chosen from the largest
 * step down. ZoomLevel holds the one zoom the whole program shares and signals only real changes
 * to it.
 */
#include "ui/view/zoom.h"

#include <algorithm>
#include <cmath>

namespace tarvo::ui {

int Zoom::operator()(int pixels) const
{
    // Whole numbers only: an exact product needs no floating point.
    const long long hundredths = static_cast<long long>(pixels) * percent_;
    // Halves round away from zero: 10 px at 125 % is 1250 hundredths, (1250 + 50) / 100 = 13; -10
    // px gives -13; 13 px gives 1625, which rounds to 16.
    const long long whole = (std::llabs(hundredths) + 50) / 100;
    return static_cast<int>(hundredths < 0 ? -whole : whole);
}

QFont Zoom::operator()(const QFont& font) const
{
    QFont scaled = font;
    // A font sized in pixels goes through the integer rounding above, and one sized in points is
    // multiplied by the factor; a font with neither size set is returned unchanged.
    if (font.pixelSize() > 0)
        scaled.setPixelSize((*this)(font.pixelSize()));
    else if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor());
    return scaled;
}

Zoom Zoom::larger() const
{
    return windowed(percent_ + step);
}

Zoom Zoom::smaller() const
{
    // From a zoom between steps, the step below it.
    const int below = percent_ % step == 0 ? percent_ - step : percent_ - percent_ % step;
    return windowed(below);
}

Zoom Zoom::windowed(int percent)
{
    const int clamped = std::clamp(percent, least, most);
    // Steps count from 100, not from 0: 130 becomes 125, 450 becomes 400, and 60 becomes 100.
    return Zoom(clamped - (clamped - least) % step);
}

Zoom Zoom::firstStart(QSize available, QSize client, QSize frame)
{
    // Tries from the largest step down, so the first zoom that fits is the largest; 100 % is never
    // tested and is returned by the fallback whether it fits or not.
    for (int percent = most; percent > least; percent -= step) {
        const Zoom zoom(percent);
        const QSize outer = zoom(client) + frame;
        // 4 * outer <= 3 * available: 75 %, without rounding.
        if (4 * outer.width() <= 3 * available.width() && 4 * outer.height() <= 3 * available.height())
            return zoom;
    }
    return Zoom(least);
}

Zoom Zoom::largestFitting(QSize available, QSize client, QSize frame)
{
    for (int percent = most; percent > least; percent -= step) {
        const Zoom zoom(percent);
        const QSize outer = zoom(client) + frame;
        if (outer.width() <= available.width() && outer.height() <= available.height())
            return zoom;
    }
    return Zoom(least);
}

Zoom Zoom::fullScreen(QSize screen, QSize client)
{
    if (client.isEmpty())
        return Zoom(least);
    // The factor in hundredths, rounded down: 100 * screen / client.
    const int across = 100 * screen.width() / client.width();
    const int down = 100 * screen.height() / client.height();
    const int fits = std::min(across, down);
    return Zoom(std::max(fullScreenStep, fits - fits % fullScreenStep));
}

ZoomLevel& ZoomLevel::instance()
{
    // Made on first use and shared by every caller for the rest of the run.
    static ZoomLevel level;
    return level;
}

void ZoomLevel::set(Zoom zoom)
{
    // An unchanged zoom emits nothing, so windows lay themselves out again only on a real change.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    emit changed(zoom);
}

} // namespace tarvo::ui
