#include "ui/view/view.h"

#include "ui/prefs/preferences.h"
#include "ui/view/window_sizes.h"
#include "ui/view/zoom_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarvo::ui {

namespace {

// A window frame as desktops commonly draw it, for choosing the zoom and the
// place before the window has one: 8 x 34 pixels in all.
constexpr QMargins usual_frame(4, 30, 4, 4);

QSize sizeOf(QMargins frame)
{
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// The frame the window manager draws around a shown window.
QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Keeps a window of `size` at `topLeft` inside the area where it fits, and
// at the area's top left where it does not.
QPoint keptInside(QPoint topLeft, QSize size, const QRect& area)
{
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

// A window of `size` about the middle of `before`, moved as little as takes
// it and its frame wholly into `area` (or to the area's top left when it is
// larger).
QRect aboutTheMiddle(const QRect& before, QSize size, QMargins frame, const QRect& area)
{
    const QPoint middle = before.center();
    const QRect inner(QPoint(middle.x() - size.width() / 2, middle.y() - size.height() / 2), size);
    const QRect outer = inner.marginsAdded(frame);
    return inner.translated(keptInside(outer.topLeft(), outer.size(), area) - outer.topLeft());
}

} // namespace

View::View(QWidget* window, QSize client, QSize screenSize, Zoom start)
    : QObject(window), window_(window), client_(client), screenSize_(screenSize), windowedFrame_(usual_frame)
{
    // Centred on the screen; at its top left on a screen as small as the
    // narrow layout's.
    if (narrowScreen(screenSize))
        window->move(0, 0);
    else
        window->move((screenSize.width() - centred_window_size.width()) / 2,
                     (screenSize.height() - centred_window_size.height()) / 2);
    // The program's zoom is the main window's.
    resizeWindow(start);
    layOut(start);
}

Zoom View::restoredZoom(const Preferences& preferences)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return Zoom(Zoom::least);
    return restoredZoom(preferences, *screen, mainClientSize(narrowScreen(screen->size())));
}

Zoom View::restoredZoom(const Preferences& preferences, const QScreen& screen, QSize client)
{
    if (preferences.fullScreen())
        return Zoom::fullScreen(screen.geometry().size(), client);
    return restoredWindowZoom(preferences, screen.availableGeometry().size(), client, sizeOf(usual_frame));
}

Zoom View::restoredWindowZoom(const Preferences& preferences, QSize available, QSize client, QSize frame)
{
    if (const std::optional<int> kept = preferences.zoom())
        return Zoom::windowed(std::min(*kept, Zoom::largestFitting(available, client, frame).percent()));
    return Zoom::firstStart(available, client, sizeOf(usual_frame));
}

Zoom View::zoom() const
{
    return ZoomLevel::current();
}

qreal View::devicePixelRatio() const
{
    return window_->devicePixelRatio();
}

QRect View::availableArea() const
{
    const QScreen* shownOn = window_->screen();
    return shownOn != nullptr ? shownOn->availableGeometry() : QRect(QPoint(), screenSize_);
}

QMargins View::frame() const
{
    if (fullScreen_)
        return windowedFrame_;
    // Before the window is first shown it has no frame yet.
    return window_->isVisible() ? frameOf(*window_) : usual_frame;
}

Zoom View::largestWindowZoom() const
{
    return Zoom::largestFitting(availableArea().size(), client_, sizeOf(frame()));
}

void View::layOut(Zoom zoom)
{
    ZoomLayout& layout = ZoomLayout::of(window_);
    if (fullScreen_) {
        const QSize shown = zoom(client_);
        layout.setOrigin(
            QPoint((window_->width() - shown.width()) / 2, (window_->height() - shown.height()) / 2));
    } else {
        layout.setOrigin(QPoint());
    }
    if (zoom == ZoomLevel::current())
        layout.apply(zoom); // a new origin at the same zoom
    else
        ZoomLevel::instance().set(zoom);
}

void View::resizeWindow(Zoom zoom)
{
    const QRect before = window_->geometry();
    window_->setFixedSize(zoom(client_));
    if (zoom != ZoomLevel::current() && window_->isVisible()) {
        // The window grows or shrinks about its middle and stays on its screen.
        window_->setGeometry(aboutTheMiddle(before, window_->size(), frame(), availableArea()));
    }
}

QRect View::windowedGeometry() const
{
    const QSize size = windowZoom_(client_);
    if (size == windowed_.size())
        return windowed_;
    return aboutTheMiddle(windowed_, size, windowedFrame_, availableArea());
}

void View::setWindowZoom(Zoom zoom)
{
    windowZoom_ = Zoom::windowed(zoom.percent());
    keepZoom();
    // In full screen the window takes it when full screen ends.
    if (fullScreen_)
        return;
    resizeWindow(windowZoom_);
    layOut(windowZoom_);
}

void View::setFullScreen(bool on)
{
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    keepFullScreen();
    if (on)
        enterFullScreen();
    else
        leaveFullScreen();
}

void View::apply(WindowCommand command)
{
    switch (command) {
    case WindowCommand::full_screen:
        setFullScreen(!fullScreen_);
        break;
    case WindowCommand::zoom_in:
        if (const Zoom larger = windowZoom_.larger(); larger.percent() <= largestWindowZoom().percent())
            setWindowZoom(larger);
        break;
    case WindowCommand::zoom_out:
        setWindowZoom(windowZoom_.smaller());
        break;
    case WindowCommand::zoom_reset:
        setWindowZoom(Zoom(Zoom::least));
        break;
    case WindowCommand::replays: // the main window's
    case WindowCommand::levels:
    case WindowCommand::your_games:
    case WindowCommand::none:
        break;
    }
}

void View::restore(Preferences& preferences)
{
    preferences_ = &preferences;
    windowZoom_ = restoredWindowZoom(preferences, availableArea().size(), client_, sizeOf(frame()));
    if (windowZoom_.percent() != Zoom::least) {
        const QSize size = windowZoom_(centred_window_size);
        window_->move(std::max(0, (screenSize_.width() - size.width()) / 2),
                      std::max(0, (screenSize_.height() - size.height()) / 2));
    }
    resizeWindow(windowZoom_);
    layOut(windowZoom_);
    if (preferences.fullScreen()) {
        fullScreen_ = true;
        enterFullScreen();
    }
}

void View::enterFullScreen()
{
    if (window_->isVisible()) {
        windowed_ = window_->geometry();
        windowedFrame_ = frameOf(*window_);
    } else {
        // Never shown yet: its place is where its frame is to go.
        windowedFrame_ = usual_frame;
        const QRect placed = window_->geometry().translated(usual_frame.left(), usual_frame.top());
        windowed_ = aboutTheMiddle(placed, placed.size(), usual_frame, availableArea());
    }
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nothing else gives the window the screen.
    if (const QScreen* shownOn = window_->screen())
        window_->setGeometry(shownOn->geometry());
    window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
    layOut(Zoom::fullScreen(window_->size(), client_));
}

void View::leaveFullScreen()
{
    const QRect windowed = windowedGeometry();
    window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
    window_->setFixedSize(windowed.size());
    layOut(windowZoom_);
    // Its place without the frame, which the window manager may not have
    // given back yet.
    window_->setGeometry(windowed);
}

void View::windowResized()
{
    if (fullScreen_)
        layOut(Zoom::fullScreen(window_->size(), client_));
}

void View::keepZoom()
{
    if (preferences_ == nullptr)
        return;
    preferences_->setZoom(windowZoom_.percent());
    tellFailedSave();
}

void View::keepFullScreen()
{
    if (preferences_ == nullptr)
        return;
    preferences_->setFullScreen(fullScreen_);
    tellFailedSave();
}

void View::tellFailedSave()
{
    if (const tarvo::FileFailure failed = preferences_->failureToTell())
        emit preferencesNotSaved(failed);
}

} // namespace tarvo::ui
