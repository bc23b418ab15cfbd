#pragma once

#include "game/state.h"
#include "sim/recorder.h"
#include "store/top_ten.h"
#include "ui/hooks/qt_hooks.h"
#include "ui/input/input.h"
#include "ui/main/game_timer.h"
#include "ui/main/menu_strip.h"
#include "ui/sound/sound.h"
#include "ui/view/view.h"

#include <QIcon>
#include <QSize>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

namespace tarvo::ui {

class BoardView;
class Preferences;
class StatusPanel;
class TAboutBox;
class Toptions_form;
class Ttextform;
class Ttextform2;
class Ttop_ten;

// The program's apple icon for its windows, 16 to 64 pixels (launchers take
// the larger sizes from the installed icon theme).
QIcon programIcon();

// The files the secondary windows keep. Empty settings: the usual place.
struct GameFiles {
    std::string settings;
    std::string scores = "Tarvo.ten";
    // Where the replays of the games are kept; empty: the usual place.
    std::string replays;
    // Where scores that still wait for a busy table at the end are kept for
    // the next start; empty: the usual place.
    std::string waitingScores;
};

// The main window: the menu strip, the board and the status panel. It owns
// the game and delivers its two timers' ticks, the menu clicks and every
// key to the game's handlers; the core's calls come back through its hooks
// (QtHooks). How it is shown is the View's, what keys mean the Input's, and
// tarvo2.conf the Preferences'.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // screenSize: the primary screen's size in pixels; empty reads it.
    // start: the zoom the window is built at; restoredZoom() for the one
    // restoreView() will show.
    explicit TForm1(QSize screenSize = {}, Zoom start = Zoom(Zoom::least));
    // The zoom restoreView() will show on the primary screen, from the
    // preferences beside the default settings file.
    static Zoom restoredZoom();
    // Starts preparing, on another thread while the window is built, what
    // its first paint needs: the system's font database, the stored
    // pictures of the title screen at `start` and the program's icon.
    static void readAhead(Zoom start);
    ~TForm1() override;

    enum class Creation { now, onFirstUse };
    // The files the game keeps, and the windows created after this one, in
    // this order: textform, AboutBox, textform2, top_ten, options_form. They
    // are children of this window. onFirstUse puts their making off until
    // the first key or click: the title screen needs none of them, so the
    // program starts and idles without their memory.
    void createSecondaryWindows(const GameFiles& files = {}, Creation when = Creation::now);
    // Takes the zoom and full screen from the preferences; before the window
    // is first shown.
    void restoreView();

    tarvo::Game& game() { return game_; }
    // Every call into the game goes through it; it records each game.
    tarvo::sim::Recorder& recorder() { return recorder_; }
    // The folder the replays are kept in.
    std::filesystem::path replayFolder() const;
    // Shows a replay file (F8, --replay); returns when its window closes.
    void watchReplay(const std::filesystem::path& path);
    // The top-ten table, read once the window has been painted (or at the
    // first key or click, or at once with Creation::now); null before.
    tarvo::ScoreTable* scores() const { return scores_.get(); }
    // A signal asks the program to end: what quitting keeps is kept (the game
    // in progress, a score that waits for its file) without the question and
    // without a window; a score that waits is told on standard error. The
    // caller then ends the event loops.
    void endBySignal();
    View& view() { return *view_; }
    Input& input() { return input_; }
    // tarvo2.conf beside the settings file of createSecondaryWindows, opened
    // on first use.
    Preferences& preferences();
    MenuStrip& menu() { return *menu_; }
    bool narrowLayout() const { return narrow_; }
    GameTimer& timer1() { return timer1_; }
    GameTimer& timer2() { return timer2_; }
    BoardView* boardView() const { return board_; }
    StatusPanel& panel() { return *panel_; }
    SoundPlayer& sound() { return sound_; }
    Ttextform* textform() const { return textform_; }
    TAboutBox* aboutBox() const { return aboutBox_; }
    Ttextform2* textform2() const { return textform2_; }
    Ttop_ten* topTen() const { return topTen_; }
    Toptions_form* optionsForm() const { return optionsForm_; }

    // Plays an effect unless the sound is off.
    void playSound(int event);
    // The board takes the title picture's place (the first level start).
    void attachBoard();

    // Tests run the game faster: every timer interval is divided by divisor.
    void setSpeedUpForTest(int divisor);

public slots:
    // Another program took the focus: a running game pauses as P does.
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    // After every movement tick has been handled.
    void movementTick();
    // A key code has gone to the game's key handler.
    void keyDelivered(int code);
    // The window has been painted for the first time.
    void firstPainted();
    // A game's replay has been written (or could not be: failed).
    void replaySaved(const QString& path, bool failed);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window's own keys (zoom, full screen), in whichever window of the
    // program has the focus: they never reach the game.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureSecondaryWindows();
    // Reads the top-ten file and enters the scores an earlier run left
    // waiting for it; once.
    void loadScores();
    // $XDG_DATA_HOME/tarvo2: the usual place of the replays and of the
    // scores that wait.
    static std::filesystem::path dataFolder();
    std::filesystem::path waitingScoresFile() const;
    // At the end: a score that still waits for its file is kept for the
    // next start. Returns what the player is to be told, empty when nothing
    // waits.
    QString keepWaitingScores();
    // At the end, by the quit or a signal: the game in progress and, once,
    // the scores that wait. Returns what the player is to be told.
    QString keepForTheEnd();
    // The name entered in the top ten goes into the replay just saved.
    void nameReplay(const QString& shownName);
    void menuClicked(MenuStrip::Button which);
    // The client size at 100 %.
    QSize client() const;
    static QSize clientSize(bool narrow);
    // Each picture at the new zoom; the art of other zooms let go after.
    void relayout(Zoom zoom);
    void deliverKey(int code, bool alt);
    void keepReplay(tarvo::sim::Recording recording);
    // F8: the replay of the top ten's chosen row while the top ten shows,
    // else the last game's.
    void showReplays();

    tarvo::Game game_;
    tarvo::sim::Recorder recorder_;
    QtHooks hooks_;
    bool replayFailureTold_ = false;
    std::filesystem::path lastReplay_; // the replay saved last in this run
    std::unique_ptr<tarvo::ScoreTable> scores_;
    bool quitting_ = false;
    Input input_;
    bool narrow_ = false;
    GameTimer timer1_;
    GameTimer timer2_;
    SoundPlayer sound_;
    MenuStrip* menu_ = nullptr;
    BoardView* board_ = nullptr;
    std::unique_ptr<StatusPanel> panel_;
    View* view_ = nullptr;
    std::unique_ptr<Preferences> preferences_;
    GameFiles files_;
    bool windowsWanted_ = false;
    bool painted_ = false;

    // The secondary windows, children of this one.
    Ttextform* textform_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    Ttextform2* textform2_ = nullptr;
    Ttop_ten* topTen_ = nullptr;
    Toptions_form* optionsForm_ = nullptr;
};

} // namespace tarvo::ui
