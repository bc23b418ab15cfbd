#pragma once

#include "store/data_file.h"
#include "ui/input/bindings.h"
#include "ui/view/zoom.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace tarvo::ui {

class Preferences;

// How the game is shown: the one owner of the zoom, full screen and the
// screen's pixel ratio. Every window is laid out at the zoom it sets on
// ZoomLevel; the main window's size and place follow it here. In a window
// the zoom goes in 25 % steps up to the largest whose window fits the
// screen; full screen takes the largest multiple of 5 % that fits, centred.
class View : public QObject {
    Q_OBJECT
public:
    // window: the main window, whose client area is `client` at 100 %.
    // screenSize: the primary screen's size: the window is centred on it
    // before it has a screen of its own. start: the zoom the window is built
    // at.
    View(QWidget* window, QSize client, QSize screenSize, Zoom start = Zoom(Zoom::least));

    // The zoom restore() will show the window at on `screen`, told before
    // the window is built, so that its pictures are made once, at that zoom.
    static Zoom restoredZoom(const Preferences& preferences, const QScreen& screen, QSize client);
    // The same for the main window on the primary screen.
    static Zoom restoredZoom(const Preferences& preferences);

    // The zoom shown now (in full screen, the full-screen one).
    Zoom zoom() const;
    // The zoom of the window when not in full screen.
    Zoom windowZoom() const { return windowZoom_; }
    bool fullScreen() const { return fullScreen_; }
    // The pixel ratio of the main window's screen.
    qreal devicePixelRatio() const;
    // The largest window zoom whose window fits the available area of its
    // screen: the zoom keys go no further.
    Zoom largestWindowZoom() const;

    // Shows the window at another zoom (100..400 in 25 % steps), keeping its
    // middle where it was. In full screen the game stays as it is shown, and
    // the window comes back at this zoom when full screen ends.
    void setWindowZoom(Zoom zoom);
    // Full screen: the largest factor that fits, centred on a plain
    // surround; off returns to the window at its zoom, where it was before,
    // or about the same middle at another zoom, wholly on the screen.
    void setFullScreen(bool on);
    // Carries out one of the window's keys.
    void apply(WindowCommand command);

    // Takes the zoom and full screen from the preferences (a first start
    // picks the zoom from the screen) and keeps every later change there. A
    // kept zoom too large for the screen is shown at the largest that fits,
    // and stays kept for a larger screen. Before the window is first shown.
    void restore(Preferences& preferences);

    // The main window's size changed (in full screen, the window manager's
    // doing): the zoom follows it.
    void windowResized();

signals:
    // A zoom or full screen could not be kept in the preferences: the
    // failure the player is to be told of, once.
    void preferencesNotSaved(const tarvo::FileFailure& failure);

private:
    // The window zoom kept in the preferences, or a first start's.
    static Zoom restoredWindowZoom(const Preferences& preferences, QSize available, QSize client,
                                   QSize frame);
    // The free area of the main window's screen (without panels and docks).
    QRect availableArea() const;
    // The window's frame, or a usual one before it has its own; in full
    // screen, the frame it had as a window.
    QMargins frame() const;
    // Lays the window's content out at the zoom: centred in full screen, at
    // the top left in a window.
    void layOut(Zoom zoom);
    // Resizes the window for a new window zoom about its middle, on its
    // screen.
    void resizeWindow(Zoom zoom);
    // Where the window goes when full screen ends, without its frame.
    QRect windowedGeometry() const;
    void enterFullScreen();
    void leaveFullScreen();
    void keepZoom();
    void keepFullScreen();
    void tellFailedSave();

    QWidget* window_;
    QSize client_;
    QSize screenSize_;
    Zoom windowZoom_;
    bool fullScreen_ = false;
    // The window's place and size, without its frame, and its frame, as they
    // were when full screen began.
    QRect windowed_;
    QMargins windowedFrame_;
    Preferences* preferences_ = nullptr;
};

} // namespace tarvo::ui
