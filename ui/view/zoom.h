#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvo::ui {

// How large the program is shown, in per cent of its windows' own size. A
// window shows every 100 % pixel as zoom/100 pixels on screen (times the
// screen's own scale). In a window the zoom goes from 100 to 400 in steps of
// 25; full screen takes any multiple of 5. Both keep the board's 20-pixel
// cells whole pixels.
class Zoom {
public:
    static constexpr int least = 100;
    static constexpr int most = 400;
    static constexpr int step = 25;
    static constexpr int fullScreenStep = 5;

    constexpr Zoom() = default;
    constexpr explicit Zoom(int percent) : percent_(percent) {}

    constexpr int percent() const { return percent_; }
    qreal factor() const { return percent_ / 100.0; }

    // A length, a point, a size or a rectangle of 100 % pixels at this zoom,
    // rounded to the nearest pixel (halves away from zero).
    int operator()(int pixels) const;
    QPoint operator()(QPoint point) const { return {(*this)(point.x()), (*this)(point.y())}; }
    QSize operator()(QSize size) const { return {(*this)(size.width()), (*this)(size.height())}; }
    QRect operator()(const QRect& rect) const { return {(*this)(rect.topLeft()), (*this)(rect.size())}; }
    // A length on screen at this zoom in 100 % pixels, rounded up.
    int unzoomedUp(int pixels) const { return (pixels * least + percent_ - 1) / percent_; }
    // The font with its pixel (or point) size at this zoom.
    QFont operator()(const QFont& font) const;

    // The next 25 % step up or down, within 100..400.
    Zoom larger() const;
    Zoom smaller() const;
    // A stored zoom made a window zoom: within 100..400, down to a 25 % step.
    static Zoom windowed(int percent);

    // With no saved zoom: the largest step at which the window (client
    // size at 100 %, plus its frame) fits in 75 % of the available area's
    // width and height; 100 % when none does.
    static Zoom firstStart(QSize available, QSize client, QSize frame);
    // The largest step at which the window (client size at 100 %, plus its
    // frame) fits the available area; 100 % when none does.
    static Zoom largestFitting(QSize available, QSize client, QSize frame);
    // The largest multiple of 5 % at which the client fits the screen.
    static Zoom fullScreen(QSize screen, QSize client);

    friend constexpr bool operator==(Zoom a, Zoom b) { return a.percent_ == b.percent_; }

private:
    int percent_ = 100;
};

// The zoom every window of the program is shown at. Each window lays itself
// out again when it changes (see ZoomLayout).
class ZoomLevel : public QObject {
    Q_OBJECT
public:
    static ZoomLevel& instance();
    static Zoom current() { return instance().zoom_; }

    void set(Zoom zoom);

signals:
    void changed(tarvo::ui::Zoom zoom);

private:
    ZoomLevel() = default;
    Zoom zoom_;
};

} // namespace tarvo::ui
