#include "game/keys.h"
#include "sim/driver.h"
#include "ui/session/game_session.h"
#include "ui/surface/play_surface.h"
#include "ui/surface/surface_hooks.h"
#include "ui/view/status_panel.h"
#include "ui/view/zoom_layout.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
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

QTEST_MAIN(SessionTest)
#include "session_test.moc"
