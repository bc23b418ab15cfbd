#pragma once

#include "sim/replay_player.h"
#include "ui/sound/sound_event.h"
#include "ui/view/zoom.h"

#include <QDialog>
#include <QElapsedTimer>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QSlider;
class QTimer;

namespace tarvo::ui {

class PlaySurface;
class SurfaceHooks;

// Shows a replay as the game looked: the board, the status panel and the
// sounds, paced by the times the recording kept. The keys are the window's
// own (the watching rows of ui/input/bindings.h) and never reach a game;
// the speeds are 1/2x, 1x, 2x, 4x and 8x, and a step is one movement tick.
// Every line of the replay is played at any speed; a pause of the player
// longer than three seconds is shortened to three. The window shows at once
// and checks the replay in slices of the event loop (a long one shows how
// far the check has come); a replay that cannot be read, or that does not
// play as it says, shows why instead. Playing, too, runs in slices: Esc
// leaves at any moment. A bar at the right of the caption shows the move
// reached out of all moves and jumps to any move; Left steps back one move as Right steps
// on. A jump back plays the replay again from its start, without sound and
// in slices, so that the board is exactly the one playing forward reaches.
class WatchWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int speeds = 5;
    WatchWindow(QWidget* main, std::string text, PlaySound playSound);
    ~WatchWindow() override;

    const sim::ReplayPlayer& player() const { return *player_; }
    // Empty while the replay plays; else what the window tells the player.
    const QString& problem() const { return problem_; }
    bool paused() const { return paused_; }
    int speedIndex() const { return speed_; } // 0: 1/2x .. 4: 8x
    bool finished() const { return !checking() && player_->at_end(); }
    // Whether the replay is still being checked before it plays.
    bool checking() const { return checker_ != nullptr; }

    // The most lines played (or checked) in one slice of the event loop.
    static constexpr int slice_steps = 500;

    // Shows why the replay cannot be played, instead of playing it.
    void showProblem(const QString& why);
    // The player's words for why a replay is refused.
    static QString reasonText(const tarvo::ReplayProblem& problem);

    void togglePause();
    void faster();
    void slower();
    void stepMove();
    void stepBack();
    void nextLevel();
    // Jumps to the moment just after the given move (0: the start; the
    // last: the end of the replay).
    void seekTo(std::int64_t move);

    // All the moves of the replay, known once it is checked.
    std::int64_t moves() const { return totalMoves_; }
    // Whether a jump is still being played.
    bool seeking() const { return seeking_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void relayout(Zoom zoom);
    // Checks the next slice of the replay; once the check is done, plays.
    void checkSlice();
    // N's skip: the next slice of lines without sound.
    void skipSlice();
    void showCheckProgress();
    // Plays every line that is due by now, then waits for the next.
    void advance();
    // Moves the replay's time on by the real time since the last look.
    void bankTime();
    void schedule();
    void playStep(bool withSound);
    // A jump's next slice of lines, without sound.
    void seekSlice();
    // A new player at the start of the replay, shown on the same surface.
    void restartPlayer();
    // The player's game drawn on the surface, its sounds played.
    void showPlayer();
    void placeSeekBar();
    void showSeekBar();
    void refreshCaption();
    double speedFactor() const;

    std::string replayText_;
    std::unique_ptr<sim::ReplayPlayer> player_;
    std::unique_ptr<sim::ReplayPlayer> checker_; // while the check runs
    QTimer* checkTimer_ = nullptr;
    // N: the level and kind being skipped, while the skip runs.
    bool skipping_ = false;
    int skipLevel_ = 0;
    int skipTraining_ = 0;
    PlaySound playSound_;
    std::unique_ptr<PlaySurface> surface_;
    std::unique_ptr<SurfaceHooks> hooks_;
    QLabel* caption_ = nullptr;
    QLabel* keysLine_ = nullptr;
    QLabel* message_ = nullptr;
    QSlider* seekBar_ = nullptr;
    std::int64_t totalMoves_ = 0;
    bool seeking_ = false;
    std::int64_t seekTarget_ = 0;
    QTimer* timer_ = nullptr;
    QElapsedTimer clock_;
    QString problem_;
    bool paused_ = false;
    int speed_ = 1;
    double replayMs_ = 0; // how far the replay's own time has come
    double dueMs_ = 0;    // when the next line is due, in the replay's time
};

// Opens the window over `main` for a replay file and returns when it closes.
// The path is the file's own bytes (a name that is not UTF-8 opens too).
void watchReplayFile(QWidget* main, const std::filesystem::path& path, const PlaySound& playSound);

} // namespace tarvo::ui
