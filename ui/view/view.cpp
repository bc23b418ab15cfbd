#include "ui/view/view.h"

#include "ui/prefs/preferences.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/save_failure.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarvo::ui {

namespace {

// A window frame as desktops commonly draw it, for choosing the zoom before
// the window has one.
constexpr QSize usual_frame(8, 34);

// Keeps a window of `size` at `topLeft` inside the area where it fits, and
// at the area's top left where it does not.
QPoint keptInside(QPoint topLeft, QSize size, const QRect& area)
{
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace

View::View(QWidget* window, QSize client, QSize screenSize, Zoom start)
    : QObject(window), window_(window), client_(client), screenSize_(screenSize)
{
    // The program's zoom is the main window's.
    showAt(start);
}

Zoom View::restoredZoom(const Preferences& preferences, const QScreen& screen, QSize client)
{
    if (preferences.fullScreen())
        return Zoom::fullScreen(screen.geometry().size(), client);
    return restoredWindowZoom(preferences, screen.availableGeometry().size(), client, usual_frame);
}

Zoom View::restoredWindowZoom(const Preferences& preferences, QSize available, QSize client, QSize frame)
{
    if (const std::optional<int> kept = preferences.zoom())
        return Zoom::windowed(std::min(*kept, Zoom::largestFitting(available, client, frame).percent()));
    return Zoom::firstStart(available, client, usual_frame);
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

QSize View::frame() const
{
    // Before the window is first shown it has no frame yet.
    return window_->isVisible() ? window_->frameGeometry().size() - window_->size() : usual_frame;
}

Zoom View::largestWindowZoom() const
{
    return Zoom::largestFitting(availableArea().size(), client_, frame());
}

void View::showAt(Zoom zoom)
{
    ZoomLayout& layout = ZoomLayout::of(window_);
    if (fullScreen_) {
        const QSize shown = zoom(client_);
        layout.setOrigin(
            QPoint((window_->width() - shown.width()) / 2, (window_->height() - shown.height()) / 2));
    } else {
        layout.setOrigin(QPoint());
        const QRect before = window_->geometry();
        window_->setFixedSize(zoom(client_));
        if (zoom != ZoomLevel::current() && window_->isVisible()) {
            // The window grows or shrinks about its middle and stays on its screen.
            const QPoint middle = before.center();
            const QPoint topLeft(middle.x() - window_->width() / 2, middle.y() - window_->height() / 2);
            const QRect area = availableArea();
            const QPoint frameOffset = window_->geometry().topLeft() - window_->frameGeometry().topLeft();
            const QSize frame = window_->frameGeometry().size() - window_->size();
            window_->move(keptInside(topLeft - frameOffset, window_->size() + frame, area));
        }
    }
    if (zoom == ZoomLevel::current())
        layout.apply(zoom); // a new origin at the same zoom
    else
        ZoomLevel::instance().set(zoom);
}

void View::setWindowZoom(Zoom zoom)
{
    windowZoom_ = Zoom::windowed(zoom.percent());
    keepZoom();
    if (fullScreen_)
        setFullScreen(false);
    else
        showAt(windowZoom_);
}

void View::setFullScreen(bool on)
{
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    keepFullScreen();
    if (on) {
        enterFullScreen();
    } else {
        window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
        showAt(windowZoom_);
        window_->move(windowedPos_);
    }
}

void View::apply(WindowCommand command)
{
    switch (command) {
    case WindowCommand::full_screen:
        setFullScreen(!fullScreen_);
        break;
    case WindowCommand::zoom_in:
        // Larger than the screen only in full screen.
        if (fullScreen_)
            setWindowZoom(windowZoom_);
        else if (const Zoom larger = windowZoom_.larger(); larger.percent() <= largestWindowZoom().percent())
            setWindowZoom(larger);
        break;
    case WindowCommand::zoom_out:
        setWindowZoom(fullScreen_ ? windowZoom_ : windowZoom_.smaller());
        break;
    case WindowCommand::zoom_reset:
        setWindowZoom(Zoom(Zoom::least));
        break;
    case WindowCommand::replays: // the main window's
    case WindowCommand::none:
        break;
    }
}

void View::restore(Preferences& preferences)
{
    preferences_ = &preferences;
    windowZoom_ = restoredWindowZoom(preferences, availableArea().size(), client_, frame());
    if (windowZoom_.percent() != Zoom::least) {
        const QSize size = windowZoom_(QSize(640, 480));
        window_->move(std::max(0, (screenSize_.width() - size.width()) / 2),
                      std::max(0, (screenSize_.height() - size.height()) / 2));
    }
    showAt(windowZoom_);
    if (preferences.fullScreen()) {
        fullScreen_ = true;
        enterFullScreen();
    }
}

void View::enterFullScreen()
{
    windowedPos_ = window_->pos();
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nothing else gives the window the screen.
    if (const QScreen* shownOn = window_->screen())
        window_->setGeometry(shownOn->geometry());
    window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
    showAt(Zoom::fullScreen(window_->size(), client_));
}

void View::windowResized()
{
    if (fullScreen_)
        showAt(Zoom::fullScreen(window_->size(), client_));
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
        showSaveNotice(window_, preferencesNotSavedText(failed, preferences_->path().toStdString()));
}

} // namespace tarvo::ui
