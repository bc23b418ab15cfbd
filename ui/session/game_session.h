#pragma once

#include "game/hooks.h"
#include "game/level_pack.h"
#include "game/state.h"
#include "sim/recorder.h"
#include "store/pack_folder.h"
#include "ui/input/game_input.h"
#include "ui/notice/save_notifier.h"
#include "ui/session/game_timer.h"
#include "ui/session/replay_keeper.h"
#include "ui/session/score_keeper.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace tarvo::ui {

// What makes a game run: the game itself, its two timers, the recorder that
// every call into the game goes through, the top-ten table and the replays.
// It is the one way into the game: the keyboard's and the pads' keys, the
// menu's clicks, the pauses and the quit answer all come here. What the game
// shows goes out through the hooks it is given (setHooks): a play surface,
// and the windows where there are any.
class GameSession : public QObject, public GameInput {
    Q_OBJECT
public:
    // The files the session keeps; empty paths: the usual places.
    struct Files {
        std::string scores = "Tarvo.ten";
        std::filesystem::path replays;
        std::filesystem::path waitingScores;
        // The player's packs of levels; empty: "levels" in the data folder.
        std::filesystem::path packs;
        // Where the packs' own top tens are kept; empty: beside `scores`.
        std::filesystem::path packScores;
    };

    // world: the recorder's clocks and the seeds of new games.
    explicit GameSession(tarvo::sim::RecorderWorld world = clockWorld(), QObject* parent = nullptr);
    ~GameSession() override;

    // The system's clocks, and a seed from the time of day.
    static tarvo::sim::RecorderWorld clockWorld();

    tarvo::Game& game() { return game_; }
    const tarvo::Game& game() const { return game_; }
    tarvo::sim::Recorder& recorder() { return recorder_; }
    GameTimer& timer1() { return timer1_; }
    GameTimer& timer2() { return timer2_; }
    SaveNotifier& notifier() { return notifier_; }
    ScoreKeeper& scores() { return *scores_; }
    ReplayKeeper& replays() { return *replays_; }

    // The core's calls go to `hooks` from now on.
    void setHooks(tarvo::Hooks& hooks);
    // The files, before the first game.
    void setFiles(const Files& files);
    // The pack of levels the next new game plays, by id (empty: the built-in
    // pack), and the level it starts at. A game under way keeps its pack; a
    // pack that cannot be read when a game starts gives way to the built-in
    // one, and the player is told once.
    void choosePack(const QString& id, int startLevel);
    const QString& chosenPackId() const { return chosenId_; }
    int chosenStartLevel() const { return chosenStart_; }
    tarvo::PackFolder packFolder() const;
    // The top-ten file of a pack: the game's own for the built-in pack.
    std::string topTenPathOf(const tarvo::LevelPack& pack) const;
    // The settings file has just been read into the game's options.
    void settingsLoaded();
    // The game's options hold the player's own start level again (a pack's
    // start level lives there only for the game that plays it): before the
    // options window shows them.
    void restoreOwnFirstLevel();

    // Every new game of this session plays `pack` from `level`, and what it
    // records goes to the sink instead of the replays folder: a level being
    // drawn, tried in the level editor, reaches no top ten and no replay.
    void playOnly(std::shared_ptr<const tarvo::LevelPack> pack, int level);
    void setRecordingSink(std::function<void(const tarvo::sim::Recording&)> sink);

    // The window failures are told over; none: told nowhere.
    void setNoticeWindow(QWidget* window) { noticeWindow_ = window; }

    void gameKey(int code, bool alt) override;
    bool gameRunning() const override { return timer1_.isEnabled(); }
    void pauseGame() override;
    void click(tarvo::sim::Click which);
    void quitAnswered(bool yes);

    // The core's timer calls.
    void setPaused(int p);
    void setMovementInterval(int ms);
    // Hooks that run the session's timers and do nothing else: what a game
    // shown without windows needs besides its play surface (SurfaceHooks).
    tarvo::Hooks& timerHooks() { return timerHooks_; }

    // At the end, by the quit or a signal: the game in progress and, once,
    // the scores that wait. Returns what the player is to be told.
    QString keepForTheEnd();

    // Tests run the game faster: every timer interval is divided by divisor.
    void setSpeedUpForTest(int divisor);

signals:
    // Before a key or click of the player reaches the game.
    void inputArrives();
    // After every movement tick has been handled.
    void movementTick();
    // A key code has gone to the game's key handler.
    void keyDelivered(int code);
    // The player has been told something over the notice window.
    void noticeGiven(const QString& text);
    // A game's replay has been written (or could not be: failed).
    void replaySaved(const QString& path, bool failed);

private:
    class TimerHooks : public tarvo::Hooks {
    public:
        explicit TimerHooks(GameSession& session) : session_(session) {}
        void set_paused(int p) override { session_.setPaused(p); }
        void timer1_interval(int ms) override { session_.setMovementInterval(ms); }

    private:
        GameSession& session_;
    };

    void keepReplay(const tarvo::sim::Recording& recording);
    // Where the packs' own top tens are.
    std::filesystem::path packTablesFolder() const;
    // Before a key or click that starts a game: the game gets the chosen
    // pack, its start level and its top ten.
    void prepareGameStart();
    std::shared_ptr<const tarvo::LevelPack> loadChosenPack();
    void applyPackStartLevel();
    void tell(const QString& text);

    tarvo::Game game_;
    tarvo::sim::Recorder recorder_;
    GameTimer timer1_;
    GameTimer timer2_;
    SaveNotifier notifier_;
    std::unique_ptr<ScoreKeeper> scores_;
    std::unique_ptr<ReplayKeeper> replays_;
    TimerHooks timerHooks_{*this};
    QWidget* noticeWindow_ = nullptr;
    bool ending_ = false;
    Files files_;
    QString chosenId_;
    int chosenStart_ = 1;
    // The chosen pack once read, and the pack the game plays, kept alive
    // while the game points to it.
    std::shared_ptr<const tarvo::LevelPack> chosen_;
    std::shared_ptr<const tarvo::LevelPack> playing_;
    // The player's own start level while a pack's is in the options.
    std::optional<std::int32_t> ownFirstLevel_;
    bool fallbackTold_ = false;
};

} // namespace tarvo::ui
