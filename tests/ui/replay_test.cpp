#include "modal_closer.h"
#include "sim/names.h"
#include "sim/replay_player.h"
#include "store/replay_file.h"
#include "ui/main/tform1.h"
#include "ui/replay/watch_window.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

using tarvo::Game;
using tarvo::ui::TForm1;
using tarvo::ui::WatchWindow;

namespace {

int countLines(const std::string& text, const std::string& command)
{
    int n = 0;
    for (std::size_t at = 0; (at = text.find('\n' + command, at)) != std::string::npos; ++at)
        ++n;
    return n;
}

// A replay made by hand: the header says how the script ends, as the
// driver plays it.
std::string replayOf(const std::string& script)
{
    tarvo::sim::ReplayPlayer probe("# tarvo2 replay 1\n# score: 0\n" + script);
    while (probe.step()) {
    }
    tarvo::ReplayHeader header;
    header.kind = "game";
    header.score = probe.final_score();
    header.level = std::min(probe.game().level, 16);
    return tarvo::format_replay_header(header) + script;
}

// A game of a few dozen movement ticks, 5 ms apart, that goes on to level 2
// by a set line half way.
std::string shortGame()
{
    std::string script = "seed 5\nclick new_game\nkey Up # +5\n";
    for (int i = 0; i < 20; ++i)
        script += i % 2 == 0 ? "tick1 # +5\n" : "tick2 # +5\n";
    script += "set level 2 # +5\n";
    for (int i = 0; i < 20; ++i)
        script += "tick1 # +5\n";
    return replayOf(script);
}

} // namespace

// Games recorded by the real window and its timers, played again by the
// driver; the window that shows a replay.
class ReplayTest : public WindowTest {
    Q_OBJECT
private slots:
    void init()
    {
        WindowTest::init();
        QVERIFY(files.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void aGameOfTheWindowPlaysAgainInTheDriver()
    {
        ModalCloser closer;
        auto form = makeForm();
        form->setSpeedUpForTest(10);
        Game& g = form->game();
        std::optional<Game> atTheEnd;
        QString saved;
        connect(form.get(), &TForm1::replaySaved, form.get(), [&](const QString& path, bool failed) {
            QVERIFY(!failed);
            saved = path;
            atTheEnd = g;
        });

        // A game lost by keys: each life runs into whatever is ahead, with a
        // turn or two on the way.
        QTest::keyClick(form.get(), Qt::Key_F1);
        for (int life = 0; life < 3 && g.game_ended == 0; ++life) {
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr && !form->timer1().isEnabled());
            const int lives = g.lives;
            QTest::keyClick(form.get(), Qt::Key_Space);
            QTest::keyClick(form.get(), life % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
            QTRY_VERIFY_WITH_TIMEOUT(g.lives < lives || g.game_ended == 1, 60000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(atTheEnd.has_value(), 60000);

        const tarvo::ReplayText file = tarvo::read_replay_file(saved.toStdString());
        QVERIFY(!file.failure);
        QVERIFY(file.text.size() < 100 * 1024);
        QCOMPARE(QString::fromStdString(tarvo::sim::check_replay(file.text)), QString());
        tarvo::sim::ReplayPlayer player(file.text);
        while (player.step()) {
        }
        for (const tarvo::sim::Variable& v : tarvo::sim::variables())
            QVERIFY2(v.get(player.game()) == v.get(*atTheEnd), std::string(v.name).c_str());
        QVERIFY(player.game().board.cells == atTheEnd->board.cells);
        QCOMPARE(player.header().kind, std::string("game"));
        QVERIFY(player.movement_ticks() > 0);
    }

    void aGameLeftByQuittingIsKeptAsItStands()
    {
        auto form = makeForm();
        QSignalSpy saved(form.get(), &TForm1::replaySaved);
        QTest::keyClick(form.get(), Qt::Key_F2);
        form->recorder().movement_tick();
        QCOMPARE(saved.count(), 0);
        form->close();
        QCOMPARE(saved.count(), 1);
        const std::string text = tarvo::read_replay_file(saved.at(0).at(0).toString().toStdString()).text;
        QVERIFY(text.find("# kind: training\n") != std::string::npos);
        QCOMPARE(QString::fromStdString(tarvo::sim::check_replay(text)), QString());
    }

    void everyTickIsShownAtEightTimesTheSpeed()
    {
        const std::string replay = shortGame();
        WatchWindow window(main_.get(), replay, sounds_.player());
        for (int i = 0; i < 3; ++i)
            window.faster();
        QCOMPARE(window.speedIndex(), 4);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.finished(), 30000);
        QCOMPARE(window.problem(), QString());
        QCOMPARE(window.player().movement_ticks(), countLines(replay, "tick1"));
        QCOMPARE(window.player().game().level, 2);
    }

    void theWatchingKeys()
    {
        const std::string replay = shortGame();
        WatchWindow window(main_.get(), replay, sounds_.player());
        window.show();
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(window.paused());
        const std::size_t before = window.player().position();
        QTest::qWait(100);
        QCOMPARE(window.player().position(), before);

        // Right: on to the next movement tick and no further.
        const std::int64_t moves = window.player().movement_ticks();
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(window.player().movement_ticks(), moves + 1);

        // N: on until the level changes.
        QTest::keyClick(&window, Qt::Key_N);
        QCOMPARE(window.player().game().level, 2);
        QCOMPARE(window.player().movement_ticks(), 10);

        QTest::keyClick(&window, Qt::Key_Minus);
        QTest::keyClick(&window, Qt::Key_Minus);
        QCOMPARE(window.speedIndex(), 0);
        QTest::keyClick(&window, Qt::Key_Plus);
        QCOMPARE(window.speedIndex(), 1);
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("Caption"))->text().contains(QLatin1String("1x")));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void aReplayThatCannotBePlayedSaysWhy_data()
    {
        QTest::addColumn<QString>("replay");
        QTest::addColumn<QString>("why");
        QTest::newRow("not a replay") << QString("seed 1\ntick1\n") << QString("not a Tarvo2 replay");
        QTest::newRow("a later format") << QString("# tarvo2 replay 7\n# score: 0\n") << QString("format 7");
        QTest::newRow("damaged") << QString("# tarvo2 replay 1\n# score: 0\n# level: 0\nclick new_gam\n")
                                 << QString("line 4");
        QTest::newRow("another play")
            << QString("# tarvo2 replay 1\n# score: 900\n# level: 1\nclick new_game\n") << QString("900");
    }

    void aReplayThatCannotBePlayedSaysWhy()
    {
        QFETCH(QString, replay);
        QFETCH(QString, why);
        WatchWindow window(main_.get(), replay.toStdString(), sounds_.player());
        window.show();
        QVERIFY(window.problem().contains(why));
        const auto* message = window.findChild<QLabel*>(QStringLiteral("Message"));
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), window.problem());
        QTest::qWait(50);
        QCOMPARE(window.player().movement_ticks(), 0);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

private:
    std::unique_ptr<TForm1> makeForm()
    {
        auto form = std::make_unique<TForm1>(QSize(1024, 768));
        tarvo::ui::GameFiles paths;
        paths.settings = files.filePath("tv22.ini").toStdString();
        paths.scores = files.filePath("Tarvo.ten").toStdString();
        paths.replays = files.filePath("replays").toStdString();
        form->createSecondaryWindows(paths);
        form->textform()->setCloseInterval(20);
        form->textform2()->setCloseInterval(20);
        return form;
    }

    QTemporaryDir files;
};

QTEST_MAIN(ReplayTest)
#include "replay_test.moc"
