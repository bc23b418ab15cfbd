#pragma once

#include "game/level_pack.h"
#include "ui/sound/sound_event.h"

#include <QDialog>
#include <memory>
#include <string>

namespace tarvo::ui {

class GameSession;
class PlaySurface;
class SurfaceHooks;

// Tries one level of a pack being drawn: a game of its own, on a play surface
// of its own, from the game's starting lives and score 0, with the game's
// rules; P pauses and Esc leaves. A test play reaches no top ten and keeps no
// replay: its recording goes back to the editor, once the level is completed.
class TestPlayWindow : public QDialog {
    Q_OBJECT
public:
    TestPlayWindow(QWidget* parent, const LevelPack& pack, int level, PlaySound playSound);
    ~TestPlayWindow() override;

    // The recording of the game up to the level's completion; empty until then.
    const std::string& completed() const { return completed_; }
    GameSession& session() { return *session_; }

    // Starts the game at the level, as F1 would.
    void start();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void afterMove();

    std::shared_ptr<const LevelPack> pack_;
    int level_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<PlaySurface> surface_;
    std::unique_ptr<SurfaceHooks> hooks_;
    std::string completed_;
    bool done_ = false;
};

// Shows the window until the level is completed or the player leaves; the
// recording of a completed level, or empty.
std::string testPlayLevel(QWidget* parent, const LevelPack& pack, int level, const PlaySound& playSound);

} // namespace tarvo::ui
