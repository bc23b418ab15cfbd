#include "ui/session/game_session.h"

#include "game/hooks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <chrono>
#include <ctime>

namespace tarvo::ui {

namespace {

std::vector<tarvo::ScoreEntry> rowsOf(const tarvo::ScoreTable* table)
{
    std::vector<tarvo::ScoreEntry> rows;
    if (table == nullptr)
        return rows;
    for (int k = 1; k <= tarvo::score_entries; ++k)
        rows.push_back({table->score(k), table->entry_name(k)});
    return rows;
}

} // namespace

tarvo::sim::RecorderWorld GameSession::clockWorld()
{
    return {[] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            },
            [] { return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString(); },
            [] {
                return static_cast<std::uint64_t>(
                    std::chrono::system_clock::now().time_since_epoch().count());
            },
            QCoreApplication::applicationVersion().isEmpty()
                ? std::string("1.0.0")
                : QCoreApplication::applicationVersion().toStdString()};
}

GameSession::GameSession(tarvo::sim::RecorderWorld world, QObject* parent)
    : QObject(parent), recorder_(game_, std::move(world)), timer1_(600,
                                                                   [this] {
                                                                       recorder_.movement_tick();
                                                                       emit movementTick();
                                                                   }),
      timer2_(1000, [this] { recorder_.clock_tick(); })
{
    game_.rng.seed(static_cast<std::uint64_t>(std::time(nullptr)));
    recorder_.on_finished = [this](const tarvo::sim::Recording& recording) { keepReplay(recording); };
    setFiles({});
}

GameSession::~GameSession()
{
    game_.hooks = &tarvo::Game::no_hooks();
}

void GameSession::setHooks(tarvo::Hooks& hooks)
{
    game_.hooks = &hooks;
}

void GameSession::setFiles(const Files& files)
{
    scores_ = std::make_unique<ScoreKeeper>(files.scores, files.waitingScores);
    replays_ = std::make_unique<ReplayKeeper>(files.replays, notifier_);
}

void GameSession::gameKey(int code, bool alt)
{
    emit inputArrives();
    emit keyDelivered(code);
    recorder_.key(code, alt);
}

void GameSession::pauseGame()
{
    if (gameRunning())
        recorder_.pause();
}

void GameSession::click(tarvo::sim::Click which)
{
    emit inputArrives();
    recorder_.click(which);
}

void GameSession::quitAnswered(bool yes)
{
    recorder_.quit_answered(yes);
}

void GameSession::setPaused(int p)
{
    timer1_.setEnabled(p != 1);
    timer2_.setEnabled(p != 1);
}

void GameSession::setMovementInterval(int ms)
{
    timer1_.setInterval(ms);
}

QString GameSession::keepForTheEnd()
{
    // A game still going is kept as it stands.
    recorder_.leave();
    if (ending_)
        return {};
    ending_ = true;
    return scores_->keepWaiting();
}

void GameSession::setSpeedUpForTest(int divisor)
{
    timer1_.setSpeedUp(divisor);
    timer2_.setSpeedUp(divisor);
}

void GameSession::keepReplay(const tarvo::sim::Recording& recording)
{
    const ReplayKeeper::Kept kept = replays_->keep(recording, rowsOf(scores_->table()), noticeWindow_);
    emit replaySaved(QString::fromStdString(kept.path.string()), kept.failed);
}

} // namespace tarvo::ui
