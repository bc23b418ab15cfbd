/*
 * Runs the game for the user interface: each key, click, pause and quit answer passes through the
 * recorder into the game, and the two GameTimers drive its movement and clock ticks. Before a key
 * or click that starts a game, prepareGameStart gives the game the chosen pack, that pack's start
 * level and its top-ten table, keeping the player's own start level aside. When the recorder
 * finishes a recording it goes to keepReplay, unless setRecordingSink replaced that. ScoreKeeper
 * and ReplayKeeper are rebuilt by setFiles, and keepForTheEnd saves what is left when the program
 * stops.
 */
#include "ui/session/game_session.h"

#include "game/control.h"
#include "game/hooks.h"
#include "game/shipped_packs.h"
#include "store/level_pack_file.h"
#include "ui/notice/save_failure.h"
#include "ui/session/data_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <ctime>

namespace tarvo::ui {

// The world holds, in order, a millisecond count from the steady clock, the local date and time in
// ISO form, a seed from the system clock's tick count, and the application's version string.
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

// The movement timer starts at 600 ms and the clock timer at 1000 ms; the core changes the first
// through setMovementInterval.
GameSession::GameSession(tarvo::sim::RecorderWorld world, QObject* parent)
    : QObject(parent), recorder_(game_, std::move(world)), timer1_(600,
                                                                   [this] {
                                                                       recorder_.movement_tick();
                                                                       emit movementTick();
                                                                   }),
      timer2_(1000, [this] { recorder_.clock_tick(); })
{
    // Each session plays a different sequence unless a test replaces the world.
    game_.rng.seed(static_cast<std::uint64_t>(std::time(nullptr)));
    // Finished recordings are saved as replays until setRecordingSink replaces this handler.
    recorder_.on_finished = [this](const tarvo::sim::Recording& recording) { keepReplay(recording); };
    // Builds the score and replay keepers for the usual places, so scores() and replays() have an
    // object even before the caller's setFiles.
    setFiles({});
}

GameSession::~GameSession()
{
    // Points the game back at its do-nothing hooks, so it holds no pointer to the hooks object
    // given through setHooks once the session is gone.
    game_.hooks = &tarvo::Game::no_hooks();
}

void GameSession::setHooks(tarvo::Hooks& hooks)
{
    game_.hooks = &hooks;
}

void GameSession::setFiles(const Files& files)
{
    files_ = files;
    scores_ = std::make_unique<ScoreKeeper>(files.scores, files.waitingScores);
    replays_ = std::make_unique<ReplayKeeper>(files.replays, notifier_);
}

void GameSession::gameKey(int code, bool alt)
{
    // Both signals go out before the game sees the key.
    emit inputArrives();
    emit keyDelivered(code);
    // Preparing comes before the recorder passes the key on, so the game that this key starts
    // already has the chosen pack and table.
    if (tarvo::key_starts_game(game_, code))
        prepareGameStart();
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
    if (which == tarvo::sim::Click::new_game || which == tarvo::sim::Click::training)
        prepareGameStart();
    recorder_.click(which);
}

void GameSession::quitAnswered(bool yes)
{
    recorder_.quit_answered(yes);
}

void GameSession::setPaused(int p)
{
    // Only p equal to 1 stops the timers; any other value lets them run, and a timer already
    // running keeps its count.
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
    // The recorder is left on every call, but the waiting scores are put by only on the first.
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
    // The games of every top ten keep their replays, the packs' as well.
    const std::vector<tarvo::ScoreEntry> rows = scores_->table() != nullptr
                                                    ? scores_->everyEntry(packTablesFolder())
                                                    : std::vector<tarvo::ScoreEntry>{};
    // A failed save is told over the notice window and reported through replaySaved with failed
    // set.
    const ReplayKeeper::Kept kept = replays_->keep(recording, rows, noticeWindow_);
    emit replaySaved(QString::fromStdString(kept.path.string()), kept.failed);
}

void GameSession::choosePack(const QString& id, int startLevel)
{
    chosenId_ = id;
    // A start level below 1, such as 0 or -3, becomes 1; the upper bound is applied only when a
    // game starts, against the pack's level count.
    chosenStart_ = std::max(1, startLevel);
    // Read again: the file may have been replaced.
    chosen_.reset();
    // Between games the top ten shows the chosen pack's table at once.
    if (!recorder_.recording() && scores_->table() != nullptr) {
        std::shared_ptr<const tarvo::LevelPack> chosen = loadChosenPack();
        // A chosen pack that cannot be read shows the built-in pack's table.
        scores_->use(topTenPathOf(chosen != nullptr ? *chosen : tarvo::builtin_pack()), noticeWindow_);
    }
}

void GameSession::playOnly(std::shared_ptr<const tarvo::LevelPack> pack, int level)
{
    chosenId_ = QString::fromStdString(pack->id);
    chosenStart_ = std::max(1, level);
    // Setting chosen_ directly means loadChosenPack returns this pack without looking in the packs
    // folder.
    chosen_ = std::move(pack);
}

void GameSession::setRecordingSink(std::function<void(const tarvo::sim::Recording&)> sink)
{
    // Replaces keepReplay, so recordings from now on reach neither the replays folder nor its
    // pruning.
    recorder_.on_finished = [sink = std::move(sink)](const tarvo::sim::Recording& recording) {
        sink(recording);
    };
}

tarvo::PackFolder GameSession::packFolder() const
{
    return tarvo::PackFolder(files_.packs.empty() ? dataFolder() / "levels" : files_.packs);
}

std::filesystem::path GameSession::packTablesFolder() const
{
    // With no folder given, the packs' tables sit in the folder of the game's own table file.
    return files_.packScores.empty() ? std::filesystem::path(scores_->ownPath()).parent_path()
                                     : files_.packScores;
}

std::string GameSession::topTenPathOf(const tarvo::LevelPack& pack) const
{
    // The built-in pack is recognised by its address, not its id.
    if (&pack == &tarvo::builtin_pack())
        return scores_->ownPath();
    const std::filesystem::path folder = packTablesFolder();
    // A pack that has been read has a well-formed id, so it has a file name.
    return tarvo::pack_top_ten_path(folder, pack.id).value_or(scores_->ownPath()).string();
}

void GameSession::prepareGameStart()
{
    // The game left behind is kept first, with its own pack and table.
    recorder_.leave();
    // playing_ keeps the pack alive for as long as game_.pack points into it, even if chosen_ is
    // dropped by a later choosePack.
    playing_ = chosenId_.isEmpty() ? nullptr : loadChosenPack();
    game_.pack = playing_ != nullptr ? playing_.get() : &tarvo::builtin_pack();
    if (playing_ != nullptr)
        applyPackStartLevel();
    else
        restoreOwnFirstLevel();
    if (scores_->table() != nullptr)
        scores_->use(topTenPathOf(*game_.pack), noticeWindow_);
}

// Returns the cached pack, then a shipped pack with the id, then one read from the packs folder,
// and otherwise null.
std::shared_ptr<const tarvo::LevelPack> GameSession::loadChosenPack()
{
    if (chosenId_.isEmpty())
        return nullptr;
    if (chosen_ != nullptr)
        return chosen_;
    // A pack the game carries lives as long as the program.
    for (const tarvo::ShippedPack& shipped : tarvo::shipped_packs())
        if (QString::fromStdString(shipped.pack.id) == chosenId_)
            return chosen_ = std::shared_ptr<const tarvo::LevelPack>(std::shared_ptr<void>(), &shipped.pack);
    std::optional<tarvo::ListedPack> found = packFolder().find(chosenId_.toStdString());
    if (found && found->pack) {
        chosen_ = std::make_shared<const tarvo::LevelPack>(std::move(*found->pack));
        return chosen_;
    }
    // The fallback is told at most once per session, however many games start without the pack.
    if (!fallbackTold_) {
        fallbackTold_ = true;
        tell(QCoreApplication::translate("GameSession", "The chosen pack of levels cannot be read any more. "
                                                        "New games play the game's own levels."));
    }
    return nullptr;
}

void GameSession::applyPackStartLevel()
{
    // Only the first pack game saves the player's level, so a second one in a row does not save
    // the pack's level in its place.
    if (!ownFirstLevel_)
        ownFirstLevel_ = game_.options.first_level;
    // A level beyond the pack's end is clamped to its last level: with 20 levels, 25 becomes 20; a
    // pack reporting 0 levels still gives 1.
    game_.options.first_level = std::clamp(chosenStart_, 1, std::max(1, game_.pack->count()));
}

void GameSession::settingsLoaded()
{
    // The settings file, read by the call that starts a pack's game, has
    // just put the player's own start level back.
    if (!ownFirstLevel_)
        return;
    // Clearing first makes applyPackStartLevel save the level just read from the settings as the
    // player's own, then put the pack's back.
    ownFirstLevel_.reset();
    applyPackStartLevel();
}

void GameSession::restoreOwnFirstLevel()
{
    if (ownFirstLevel_)
        game_.options.first_level = *std::exchange(ownFirstLevel_, std::nullopt);
}

void GameSession::tell(const QString& text)
{
    // The signal goes out even when no notice window is set.
    emit noticeGiven(text);
    if (noticeWindow_ != nullptr)
        showSaveNotice(noticeWindow_, text);
}

} // namespace tarvo::ui
