/*
 * Runs one level of a pack being edited in a modal dialog with its own game session, play surface
 * and hooks. The constructor wires the session to the surface, lets sounds through only while the
 * game's sound option is on, and starts the pack at the level. start then begins the game as F1
 * would. Each movement tick checks whether the game's level number has passed the tested one; once
 * it has, the recorder is left and the dialog accepts. Escape pauses and rejects. testPlayLevel
 * runs the window modally and returns the recording, which stays empty unless the level was
 * completed.
 */
#include "ui/editor/test_play.h"

#include "game/keys.h"
#include "ui/input/key_map.h"
#include "ui/session/game_session.h"
#include "ui/surface/play_surface.h"
#include "ui/surface/surface_hooks.h"
#include "ui/view/look.h"
#include "ui/view/window_sizes.h"
#include "ui/view/zoom_layout.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace tarvo::ui {

TestPlayWindow::TestPlayWindow(QWidget* parent, const LevelPack& pack, int level, PlaySound playSound)
    : QDialog(parent), pack_(std::make_shared<const LevelPack>(pack)), level_(level),
      session_(std::make_unique<GameSession>())
{
    setObjectName(QStringLiteral("TestPlay"));
    //: %1 is the level's number in its pack.
    setWindowTitle(QCoreApplication::translate("LevelEditor", "Test play: level %1").arg(level));
    applyWindowLook(this);
    ZoomLayout::of(this).fixSize(mainClientSize(false));
    surface_ =
        std::make_unique<PlaySurface>(this, false, devicePixelRatioF(), SurfacePlaces{{20, 20}, {20, 20}});
    surface_->setZoom(ZoomLayout::of(this).zoom(), devicePixelRatioF(), session_->game());
    hooks_ = std::make_unique<SurfaceHooks>(
        *surface_, session_->game(),
        [this, play = std::move(playSound)](int event) {
            if (play && session_->game().options.sound_on != 0)
                play(event);
        },
        &session_->timerHooks());
    session_->setHooks(*hooks_);
    // The text is kept only when the game's level number is already past level_, so any recording
    // delivered earlier, such as on leaving with Escape, leaves completed_ empty.
    session_->setRecordingSink([this](const tarvo::sim::Recording& recording) {
        if (session_->game().level > level_)
            completed_ = recording.text;
    });
    session_->playOnly(pack_, level_);
    connect(session_.get(), &GameSession::movementTick, this, &TestPlayWindow::afterMove);
}

TestPlayWindow::~TestPlayWindow() = default;

void TestPlayWindow::start()
{
    session_->gameKey(tarvo::key::f1, false);
}

void TestPlayWindow::afterMove()
{
    // done_ makes completion run once, since further movement ticks can arrive before the queued
    // accept closes the dialog.
    if (done_ || session_->game().level <= level_)
        return;
    // The level is completed: the recording ends here and goes back.
    done_ = true;
    session_->recorder().leave();
    // A zero-delay single shot accepts after this tick's handling has returned, not in the middle
    // of it.
    QTimer::singleShot(0, this, &QDialog::accept);
}

void TestPlayWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    const int code = gameKeyCode(*event);
    // Only the keys that steer and pause: no new game, no window.
    switch (tarvo::key_command(code)) {
    case tarvo::KeyCommand::pause:
    case tarvo::KeyCommand::steer_up:
    case tarvo::KeyCommand::steer_right:
    case tarvo::KeyCommand::steer_down:
    case tarvo::KeyCommand::steer_left:
        session_->gameKey(code, false);
        return;
    default:
        break;
    }
    // Any other key, pressed once and not auto-repeated, while the game is not running and dead is
    // 0, is sent as P so that it resumes play.
    if (!session_->gameRunning() && session_->game().dead == 0 && !event->isAutoRepeat())
        session_->gameKey(tarvo::key::letter_p, false);
}

void TestPlayWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Releases are accepted here, so they go no further.
    event->accept();
}

void TestPlayWindow::reject()
{
    // The game is paused and the recorder left before the dialog closes.
    session_->pauseGame();
    session_->recorder().leave();
    QDialog::reject();
}

std::string testPlayLevel(QWidget* parent, const LevelPack& pack, int level, const PlaySound& playSound)
{
    TestPlayWindow window(parent, pack, level, playSound);
    window.start();
    window.exec();
    return window.completed();
}

} // namespace tarvo::ui
