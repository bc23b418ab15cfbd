#pragma once

#include "ui/input/input.h"
#include "ui/session/game_session.h"
#include "ui/session/window_hooks.h"
#include "ui/sound/sound.h"
#include "ui/surface/play_surface.h"
#include "ui/surface/surface_hooks.h"
#include "ui/view/menu_strip.h"
#include "ui/view/view.h"
#include "ui/windows/secondary_windows.h"

#include <QSize>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

namespace tarvo::ui {

class Preferences;

// The files the game keeps. Empty settings: the usual place.
struct GameFiles {
    std::string settings;
    std::string scores = "Tarvo.ten";
    // Where the replays of the games are kept; empty: the usual place.
    std::string replays;
    // Where scores that still wait for a busy table at the end are kept for
    // the next start; empty: the usual place.
    std::string waitingScores;
    // The player's packs of levels; empty: the usual place.
    std::string packs;
};

// The main window: the menu strip and a play surface, laid out and wired to
// a game session. Keys and clicks go to the session (what a key means is the
// Input's), the core's calls come back through the surface's hooks and the
// window hooks; how the window is shown is the View's.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // screenSize: the primary screen's size in pixels; empty reads it.
    // start: the zoom the window is built at (View::restoredZoom). preferences:
    // tarvo2.conf as read at start; none: read beside the settings file of
    // createSecondaryWindows, on first use.
    explicit TForm1(QSize screenSize = {}, Zoom start = Zoom(Zoom::least),
                    Preferences* preferences = nullptr);
    ~TForm1() override;

    enum class Creation { now, onFirstUse };
    // The files the game keeps, and the secondary windows. onFirstUse puts
    // their making off until the first key or click: the title screen needs
    // none of them, so the program starts and idles without their memory.
    void createSecondaryWindows(const GameFiles& files = {}, Creation when = Creation::now);
    // Takes the zoom and full screen from the preferences; before the window
    // is first shown.
    void restoreView();
    // Shows a replay file (F8, a file given to the program); returns when
    // its window closes.
    void watchReplay(const std::filesystem::path& path);
    // The Levels window (F9): a game under way pauses first. With a file
    // (one given to the program) it offers to add the pack in it.
    void showLevels(const std::filesystem::path& offered = {});
    // A signal asks the program to end: what quitting keeps is kept (the game
    // in progress, a score that waits for its file) without the question and
    // without a window. Returns what the player is to be told (on standard
    // error: no window shows). The caller then ends the event loops.
    QString endBySignal();
    // Plays a sound effect, when the options have sound on.
    void playSound(int event);

    // The parts the window is made of, for the program's start and for tests.
    GameSession& session() { return session_; }
    View& view() { return *view_; }
    PlaySurface& surface() { return *surface_; }
    const SecondaryWindows& windows() const { return windows_; }
    Input& input() { return input_; }
    Preferences& preferences();

signals:
    // The window has been painted for the first time.
    void firstPainted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window's own keys (zoom, full screen, replays, levels), in whichever
    // window of the program has the focus: they never reach the game.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureSecondaryWindows();
    // Each picture at the new zoom; the art of other zooms let go after.
    void relayout(Zoom zoom);

    GameSession session_;
    Input input_;
    SoundPlayer sound_;
    bool narrow_ = false;
    View* view_ = nullptr;
    MenuStrip* menu_ = nullptr;
    std::unique_ptr<PlaySurface> surface_;
    SecondaryWindows windows_;
    std::unique_ptr<WindowHooks> windowHooks_;
    std::unique_ptr<SurfaceHooks> surfaceHooks_;
    std::unique_ptr<Preferences> ownPreferences_;
    Preferences* preferences_ = nullptr;
    GameFiles files_;
    bool windowsWanted_ = false;
    bool painted_ = false;
};

} // namespace tarvo::ui
