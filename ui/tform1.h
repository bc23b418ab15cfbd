#pragma once

#include "game/hooks.h"
#include "game/state.h"
#include "ui/game_timer.h"
#include "ui/sound.h"
#include "ui/zoom.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <string>

namespace tarvo::ui {

class BoardView;
class Picture;
class Preferences;
class StatusPanel;
class TAboutBox;
class Toptions_form;
class Ttextform;
class Ttextform2;
class Ttop_ten;
class TickLog;

// The program's apple icon for its windows, 16 to 64 pixels (launchers take
// the larger sizes from the installed icon theme).
QIcon programIcon();

// The files the secondary windows keep. Empty settings: the usual place.
struct GameFiles {
    std::string settings;
    std::string scores = "Tarvo.ten";
};

// The main window: the menu strip, the board and the status panel. It owns
// the game, delivers its two timers' ticks and every key to the game's
// handlers, and carries out what the game asks of the windows.
class TForm1 : public QWidget, private tarvo::Hooks {
    Q_OBJECT
public:
    // screenSize: the primary screen's size in pixels; empty reads it.
    explicit TForm1(QSize screenSize = {});
    ~TForm1() override;

    enum class Creation { now, afterFirstPaint };
    // The windows created after this one, in this order: textform, AboutBox,
    // textform2, top_ten, options_form. They are children of this window.
    // afterFirstPaint puts their making off until this window has been
    // painted, or until the first key or click if that comes earlier.
    void createSecondaryWindows(const GameFiles& files = {}, Creation when = Creation::now);

    tarvo::Game& game() { return game_; }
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

    // Tests run the game faster: every timer interval is divided by divisor.
    void setSpeedUpForTest(int divisor);

    // The zoom the window shows now (in full screen, the full-screen one).
    Zoom zoom() const;
    // The zoom of the window when not in full screen.
    Zoom windowZoom() const { return windowZoom_; }
    // Shows the window at another zoom (100..400 in 25 % steps), keeping its
    // middle where it was; from full screen it returns to the window.
    void setWindowZoom(Zoom zoom);
    // Full screen: the largest factor that fits, centred on a plain
    // surround; off returns to the window at its zoom.
    void setFullScreenView(bool on);
    bool fullScreenView() const { return fullScreen_; }
    // The largest window zoom whose window fits the available area of the
    // screen it is on: the zoom keys go no further.
    Zoom largestWindowZoom() const;
    // Takes the zoom and full screen from the preferences (a first start
    // picks the zoom from the screen) and keeps every later change there. A
    // stored zoom too large for the screen is shown at the largest that
    // fits, and stays stored for a larger screen. Before the window is
    // first shown.
    void restoreView(Preferences& preferences);

public slots:
    // Another program took the focus: a running game pauses as P does.
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    // After every movement tick has been handled.
    void movementTick();
    // The window has been painted for the first time.
    void firstPainted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The zoom and full-screen keys, in whichever window of the program has
    // the focus: they never reach the game.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hooks of the game.
    void redraw_board() override;
    void attach_board_picture() override;
    void show_lives(int lives) override;
    void show_level(int level) override;
    void show_goal(int goal) override;
    void set_time_limit(int limit) override;
    void clear_counters() override;
    void apples_counter(int apples) override;
    void time_counter(int ticks) override;
    void score_counter(int score) override;
    void play_sound(int event) override;
    void show_level_intro(int level, LevelGoal goal) override;
    void show_message(int cause) override;
    void game_complete() override;
    void show_top_ten() override;
    void show_options() override;
    void help() override;
    bool quit_question() override;
    void quit() override;
    void load_settings() override;
    void menu_mode(int mode) override;
    void set_paused(int p) override;
    void timer1_interval(int ms) override;

    void ensureSecondaryWindows();
    // The core's key code of a key event, the player's extra keys included.
    int gameKeyCodeWithExtras(const QKeyEvent& event) const;
    // The tick-timing benchmark's record of a direction key.
    void logKey(int code);
    Picture* addMenuPicture(const char* control, QPoint at);
    // The client size at 100 %.
    QSize client() const;
    // Lays the window out at a zoom: its size (in a window), its controls,
    // its pictures and the board.
    void showAt(Zoom zoom);
    // Takes the whole screen and shows the game at the largest zoom that fits.
    void enterFullScreen();
    void relayout(Zoom zoom);
    // Each menu picture and hidden twin at the current scale, pressed or not
    // as the game has them.
    void refreshMenuPictures();
    bool viewKey(const QKeyEvent& event);
    // Stores a view preference; the first failure to save one is told.
    void keepPreference(const QString& key, const QVariant& value);
    void deliverKey(int code, bool alt);
    // The two pressed looks: an exchange with the twin's picture, and a
    // pressed picture held while a window is open.
    void exchange(Picture* button, QPixmap& twin);
    template <typename Show> void whilePressed(Picture* button, const QPixmap& twin, Show show);

    tarvo::Game game_;
    bool narrow_ = false;
    qreal ratio_ = 1;
    GameTimer timer1_;
    GameTimer timer2_;
    SoundPlayer sound_;
    BoardView* board_ = nullptr;
    std::unique_ptr<StatusPanel> panel_;

    Picture* newGame_ = nullptr;
    Picture* training_ = nullptr;
    Picture* options_ = nullptr;
    Picture* image1_ = nullptr;
    Picture* help_ = nullptr;
    Picture* exit_ = nullptr;
    // The hidden twins holding the pressed pictures, and the exchange buffer.
    QPixmap newGameTwin_;
    QPixmap trainingTwin_;
    QPixmap optionsTwin_;
    QPixmap image11_;
    QPixmap helpTwin_;
    QPixmap bufer_;
    GameFiles files_;
    bool windowsWanted_ = false;
    int pressedMode_ = tarvo::menu_none;
    bool painted_ = false;
    std::unique_ptr<TickLog> tickLog_; // only for the tick-timing benchmark
    // The menu picture held pressed while its window is open.
    Picture* held_ = nullptr;
    // Zoom changes so far: a held picture restored after one is redrawn.
    int relayouts_ = 0;

    QSize screenSize_;
    Zoom windowZoom_;
    bool fullScreen_ = false;
    QPoint windowedPos_;
    Preferences* preferences_ = nullptr;
    // Ctrl or Shift pressed and not yet given to the game: it goes with the
    // next key, or at its release, unless it turns out to belong to a zoom
    // key (Ctrl+Plus takes Shift on many keyboards).
    int heldModifier_ = 0;
    bool modifiersUsedByView_ = false;

    // The secondary windows, children of this one.

    Ttextform* textform_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    Ttextform2* textform2_ = nullptr;
    Ttop_ten* topTen_ = nullptr;
    Toptions_form* optionsForm_ = nullptr;
};

} // namespace tarvo::ui
