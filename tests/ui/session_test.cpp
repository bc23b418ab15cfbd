#include "game/keys.h"
#include "game/level_pack.h"
#include "game/shipped_packs.h"
#include "sim/driver.h"
#include "store/ranking.h"
#include "test_main.h"
#include "ui/session/game_session.h"
#include "ui/session/score_keeper.h"
#include "ui/surface/play_surface.h"
#include "ui/surface/surface_hooks.h"
#include "ui/view/status_panel.h"
#include "ui/view/zoom_layout.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

using tarvo::ui::GameSession;
using tarvo::ui::PlaySurface;
using tarvo::ui::SurfaceHooks;

namespace {

// Fixed clocks and seed: the same game every run.
tarvo::sim::RecorderWorld fixedWorld()
{
    return {[] { return std::int64_t{1000}; }, [] { return std::string("2026-12-17T12:00:00"); },
            [] { return std::uint64_t{4242}; }, "test"};
}

// A game on a session and a play surface of its own, with no main window and
// no secondary window: what the level editor's test play is made of.
struct BareGame {
    explicit BareGame(const QString& replays) : surface(&host, false, 1.0, {{20, 20}, {20, 20}})
    {
        GameSession::Files files;
        files.scores = (replays + QStringLiteral("/Tarvo.ten")).toStdString();
        files.replays = replays.toStdString();
        session.setFiles(files);
        session.setHooks(hooks);
        host.resize(660, 460);
    }

    QWidget host;
    GameSession session{fixedWorld()};
    PlaySurface surface;
    std::vector<int> sounds;
    SurfaceHooks hooks{surface, session.game(), [this](int event) { sounds.push_back(event); },
                       &session.timerHooks()};
};

const std::string pack_id = "0123456789abcdef0123456789abcdef";

// A pack of three of the game's levels, kept in `folder` as a player's pack.
void keepPack(const std::filesystem::path& folder)
{
    tarvo::LevelPack pack = tarvo::builtin_pack();
    pack.id = pack_id;
    pack.name = "Three";
    pack.levels.resize(3);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (pack_id + ".tarvo2-levels"), std::ios::binary) << tarvo::pack_text(pack, false);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    // A training game starts, shows its board and counters, runs on the
    // session's timers, steers, and is kept as a replay when it is left.
    void aGameRunsWithoutTheMainWindow()
    {
        QTemporaryDir replays;
        BareGame bare(replays.path());
        GameSession& session = bare.session;
        session.click(tarvo::sim::Click::training);
        QVERIFY(bare.surface.board().attached());
        QCOMPARE(bare.surface.panel().label("level_label")->text(), QStringLiteral("Tr"));
        QVERIFY(!session.gameRunning()); // waits for a key

        QSignalSpy delivered(&session, &GameSession::keyDelivered);
        session.gameKey(tarvo::key::up, false);
        QCOMPARE(delivered.count(), 1);
        QVERIFY(session.gameRunning());
        QVERIFY(session.timer2().isEnabled());

        const auto before = session.game().head();
        session.recorder().movement_tick();
        QVERIFY(session.game().head().row != before.row || session.game().head().col != before.col);

        session.pauseGame();
        QVERIFY(!session.gameRunning());

        QSignalSpy saved(&session, &GameSession::replaySaved);
        QVERIFY(session.keepForTheEnd().isEmpty()); // no score waits
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(1).toBool(), false);
        QVERIFY(QFile::exists(saved.at(0).at(0).toString()));
        QCOMPARE(session.replays().last().string(), saved.at(0).at(0).toString().toStdString());
    }

    // A new game plays the chosen pack from its start level (clamped to the
    // pack), keeps it in its replay and enters its scores in the pack's own
    // top ten; the player's own start level comes back for the options and
    // for a game of the built-in levels.
    void aNewGamePlaysTheChosenPack()
    {
        QTemporaryDir dir;
        BareGame bare(dir.path());
        GameSession& session = bare.session;
        GameSession::Files files;
        files.scores = (dir.path() + QStringLiteral("/Tarvo.ten")).toStdString();
        files.replays = dir.path().toStdString();
        files.packs = std::filesystem::path(dir.path().toStdString()) / "levels";
        session.setFiles(files);
        keepPack(files.packs);
        session.scores().load(nullptr);
        const QByteArray ownTable = bytesOf(QString::fromStdString(files.scores));
        QCOMPARE(ownTable.size(), 150);
        session.game().options.first_level = 5;

        session.choosePack(QString::fromStdString(pack_id), 9);
        const QString packTable = dir.path() + QStringLiteral("/top-ten-") + QString::fromStdString(pack_id) +
                                  QStringLiteral(".ten");
        QCOMPARE(QString::fromStdString(session.scores().table()->path().string()), packTable);
        session.gameKey(tarvo::key::f1, false);
        QCOMPARE(session.game().pack->id, pack_id);
        QCOMPARE(session.game().level, 3);
        QCOMPARE(session.game().options.first_level, 3);

        session.game().score = 120;
        QCOMPARE(tarvo::offer_score(*session.scores().table(), 120), 1);
        QCOMPARE(tarvo::commit_name(*session.scores().table(), 1, "ANNA").rank, 1);
        QSignalSpy saved(&session, &GameSession::replaySaved);
        session.restoreOwnFirstLevel();
        QCOMPARE(session.game().options.first_level, 5);
        session.click(tarvo::sim::Click::new_game); // the pack's game is left, and kept
        QCOMPARE(saved.count(), 1);
        const QByteArray replay = bytesOf(saved.at(0).at(0).toString());
        QVERIFY(replay.contains("# pack: " + QByteArray::fromStdString(pack_id)));
        QVERIFY(replay.contains("# first_level: 3"));
        QCOMPARE(session.game().level, 3);

        session.choosePack(QString(), 1);
        session.gameKey(tarvo::key::f1, false); // pauses: F1 twice in a row
        session.gameKey(tarvo::key::up, false);
        session.gameKey(tarvo::key::f1, false);
        QVERIFY(session.game().pack == &tarvo::builtin_pack());
        QCOMPARE(session.game().level, 5);
        QCOMPARE(session.scores().table()->path().string(), files.scores);
        QCOMPARE(bytesOf(QString::fromStdString(files.scores)), ownTable);
        QCOMPARE(bytesOf(packTable).size(), 150);
        QVERIFY(bytesOf(packTable).contains("ANNA"));
    }

    // Replays are pruned against every top ten: the tables read this run and
    // the packs' tables not read yet; other files are not taken for tables.
    void everyTopTenKeepsItsGamesReplays()
    {
        QTemporaryDir dir;
        const std::filesystem::path root = dir.path().toStdString();
        const auto addScore = [](const std::filesystem::path& path, int score, const char* name) {
            tarvo::ScoreTable table(path);
            table.open_scores();
            table.read_scores();
            table.close_scores();
            QCOMPARE(tarvo::commit_name(table, tarvo::offer_score(table, score), name).rank, 1);
        };
        addScore(root / ("top-ten-" + pack_id + ".ten"), 300, "PACKED");
        addScore(root / "top-ten-0123.ten", 400, "NOTATABLE");
        addScore(root / "Tarvo.ten", 200, "OWN");
        tarvo::ui::ScoreKeeper keeper((root / "Tarvo.ten").string(), root / "waiting");
        keeper.load(nullptr);
        QStringList names;
        for (const tarvo::ScoreEntry& entry : keeper.everyEntry(root))
            if (entry.score > 0)
                names << QString::fromStdString(entry.name).section(QLatin1Char(' '), 0, 0);
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("OWN"), QStringLiteral("PACKED")}));
    }

    // A score that waits for a pack's busy table is kept under that table's
    // name: the next start enters it there and never in Tarvo.ten.
    void aPacksWaitingScoreWaitsForItsOwnTable()
    {
        QTemporaryDir dir;
        const std::filesystem::path root = dir.path().toStdString();
        const std::string own = (root / "Tarvo.ten").string();
        const std::string packed = (root / ("top-ten-" + pack_id + ".ten")).string();
        {
            tarvo::ui::ScoreKeeper keeper(own, root / "waiting");
            keeper.load(nullptr);
            keeper.use(packed, nullptr);
            const int holder = ::open(packed.c_str(), O_RDWR);
            QVERIFY(holder >= 0);
            QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
            tarvo::ScoreTable& table = *keeper.table();
            QVERIFY(tarvo::commit_name(table, tarvo::offer_score(table, 777), "WAITER").waiting);
            QVERIFY(!keeper.keepWaiting().isEmpty());
            ::close(holder);
        }
        const QByteArray ownBefore = bytesOf(QString::fromStdString(own));
        tarvo::ui::ScoreKeeper next(own, root / "waiting");
        next.load(nullptr);
        QCOMPARE(next.table()->score(1), 0);
        next.use(packed, nullptr);
        QCOMPARE(next.table()->score(1), 777);
        QCOMPARE(bytesOf(QString::fromStdString(own)), ownBefore);
    }

    // A pack the game carries is played without a file, into a top ten of
    // its own.
    void aShippedPackIsPlayedFromTheProgram()
    {
        QTemporaryDir dir;
        BareGame bare(dir.path());
        GameSession& session = bare.session;
        session.scores().load(nullptr);
        const tarvo::LevelPack& shipped = tarvo::shipped_packs().at(0).pack;
        session.choosePack(QString::fromStdString(shipped.id), 2);
        session.click(tarvo::sim::Click::new_game);
        QVERIFY(session.game().pack == &shipped);
        QCOMPARE(session.game().level, 2);
        QVERIFY(session.scores().table()->path().filename().string().find(shipped.id) != std::string::npos);
    }

    // A chosen pack whose file has gone: games play the built-in levels and
    // the player is told once.
    void aPackThatHasGoneGivesWayToTheBuiltInLevels()
    {
        QTemporaryDir dir;
        BareGame bare(dir.path());
        GameSession& session = bare.session;
        QSignalSpy told(&session, &GameSession::noticeGiven);
        session.choosePack(QString::fromStdString(pack_id), 2);
        session.click(tarvo::sim::Click::new_game);
        QVERIFY(session.game().pack == &tarvo::builtin_pack());
        QCOMPARE(session.game().level, 1);
        session.click(tarvo::sim::Click::new_game);
        QCOMPARE(told.count(), 1);
    }

    // Muted, the surface plays no effect; the calls for windows go nowhere
    // without hooks for them.
    void aMutedSurfacePlaysNothing()
    {
        QTemporaryDir replays;
        BareGame bare(replays.path());
        bare.hooks.play_sound(1);
        bare.hooks.setMuted(true);
        bare.hooks.play_sound(2);
        QCOMPARE(bare.sounds, std::vector<int>{1});
        QVERIFY(!bare.hooks.quit_question());
    }
};

TARVO_TEST_MAIN(SessionTest)
#include "session_test.moc"
