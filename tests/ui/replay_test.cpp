/*
 * Tests that games are recorded and replayed faithfully, and tests the windows that show and
 * manage replays. A game played by keys in the main window, on its own timers, is saved and then
 * played again in a ReplayPlayer, and every sim variable and the board are compared. WatchWindow
 * is driven by keys, seeks and bad input, and YourGamesWindow gets its folder, file choice and
 * confirmation through injected Parts callbacks. The helpers above the class give reference
 * states: countLines counts commands in a replay's text, and playedForwardTo replays from the
 * start to a given move, so any seek can be checked against plain forward play.
 */
#include "game/board.h"
#include "game/cells.h"
#include "game/keys.h"
#include "game/level_pack.h"
#include "modal_closer.h"
#include "recorded_game.h"
#include "sim/line_hooks.h"
#include "sim/names.h"
#include "sim/recorder.h"
#include "sim/replay_player.h"
#include "store/replay_file.h"
#include "store/top_ten.h"
#include "store/whole_file.h"
#include "test_main.h"
#include "ui/main/tform1.h"
#include "ui/replay/watch_window.h"
#include "ui/replay/your_games.h"
#include "ui/view/zoom.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

using tarvo::Game;
using tarvo::ui::TForm1;
using tarvo::ui::WatchWindow;
using tarvo::ui::YourGamesWindow;

namespace {

// Counts the lines that begin with `command`, found as a newline followed by it, so a match on the
// text's first line is not counted. For example, "a\ntick1\ntick1 x\n" with "tick1" gives 2.
int countLines(const std::string& text, const std::string& command)
{
    int n = 0;
    // Moving `at` one past each match start keeps the same newline from matching again.
    for (std::size_t at = 0; (at = text.find('\n' + command, at)) != std::string::npos; ++at)
        ++n;
    return n;
}

// What a replay's game is just after a move, played forward from the start
// (the last move: the end).
struct Moment {
    tarvo::Board board;
    std::int32_t score;
    std::int32_t lives;
    std::int32_t level;
    // The player's movement tick count, which the tests use as the move number.
    std::int64_t moves;
    // Also compared, so a seek must stop on the very line that forward play stops on, not just on
    // an equal board.
    std::size_t position;

    // Only the board's cells take part, together with the counters and the position.
    friend bool operator==(const Moment& a, const Moment& b)
    {
        return a.board.cells == b.board.cells && a.score == b.score && a.lives == b.lives &&
               a.level == b.level && a.moves == b.moves && a.position == b.position;
    }
};

Moment momentOf(const tarvo::sim::ReplayPlayer& p)
{
    const Game& g = p.game();
    return {g.board, g.score, g.lives, g.level, p.movement_ticks(), p.position()};
}

// A fresh player on every call keeps the reference free of any seeking. The step loop stops as
// soon as the tick count reaches `move`, so the position is the one just after the step that made
// that tick. A move of 0 returns the starting state without stepping. toTheEnd ignores `move` and
// steps until step() returns false.
Moment playedForwardTo(const std::string& replay, std::int64_t move, bool toTheEnd = false)
{
    tarvo::sim::ReplayPlayer p(replay);
    while ((toTheEnd || p.movement_ticks() < move) && p.step()) {
    }
    return momentOf(p);
}

std::string fileText(const std::filesystem::path& path)
{
    // Any read failure is ignored here, so a missing file gives whatever text the failed read
    // holds.
    return tarvo::read_replay_file(path).text;
}

// A replays folder with the short game saved in it `count` times.
std::vector<std::filesystem::path> savedGames(const std::filesystem::path& folder, int count)
{
    // The header is parsed once and dereferenced without a check: the short game's header has to
    // parse. The tests count on each save getting a file of its own.
    const std::string replay = shortGame();
    const tarvo::ReplayHeader header = *tarvo::read_replay_header(replay).header;
    std::vector<std::filesystem::path> saved;
    for (int i = 0; i < count; ++i)
        saved.push_back(tarvo::ReplayFolder(folder).save(replay, header).path);
    return saved;
}

} // namespace

// Games recorded by the real window and its timers, played again by the
// driver; the window that shows a replay.
class ReplayTest : public WindowTest {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function.
    void init()
    {
        WindowTest::init();
        // The temporary folder belongs to the test object, so it lives across all test functions;
        // this fails each one if it could not be made.
        QVERIFY(files.isValid());
        // This stops the closing of a test's last window from quitting the application while later
        // tests still have to run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void aGameOfTheWindowPlaysAgainInTheDriver()
    {
        ModalCloser closer;
        auto form = makeForm();
        form->session().setSpeedUpForTest(10);
        Game& g = form->session().game();
        std::optional<Game> atTheEnd;
        QString saved;
        // The second argument reports a failed save. The QVERIFY only returns from the lambda, but
        // the failure is still recorded.
        connect(&form->session(), &tarvo::ui::GameSession::replaySaved, form.get(),
                [&](const QString& path, bool failed) {
                    QVERIFY(!failed);
                    saved = path;
                });

        // A game lost by keys: each life runs into whatever is ahead, with a
        // turn or two on the way.
        QTest::keyClick(form.get(), Qt::Key_F1);
        // Three lives at most, and the loop stops early once the game has ended.
        for (int life = 0; life < 3 && g.game_ended == 0; ++life) {
            // Each life starts only after any modal window has gone and timer1 has stopped.
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr &&
                        !form->session().timer1().isEnabled());
            const int lives = g.lives;
            QTest::keyClick(form.get(), Qt::Key_Space);
            // Lives alternate their turn: Left on lives 0 and 2, Right on life 1.
            QTest::keyClick(form.get(), life % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
            // Waits up to 60 seconds for a life to be lost or for the game to end.
            QTRY_VERIFY_WITH_TIMEOUT(g.lives < lives || g.game_ended == 1, 60000);
        }
        // A game over saves from inside the call that ended the game, with
        // the top ten still to come: the game is compared as that call leaves
        // it, once the timers have stopped.
        QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty() && QApplication::activeModalWidget() == nullptr &&
                                     !form->session().timer1().isEnabled() &&
                                     !form->session().timer2().isEnabled(),
                                 60000);
        // The copy is taken only now, so the comparison sees the game after the timers have
        // stopped, not while it is changing.
        atTheEnd = g;

        const tarvo::ReplayText file = tarvo::read_replay_file(saved.toStdString());
        QVERIFY(!file.failure);
        // The replay of this game must stay under 100 KiB.
        QVERIFY(file.text.size() < 100 * 1024);
        // check_replay gives an empty string when the replay has no problem.
        QCOMPARE(QString::fromStdString(tarvo::sim::check_replay(file.text)), QString());
        tarvo::sim::ReplayPlayer player(file.text);
        while (player.step()) {
        }
        // Each sim variable is read through its getter on both games, and a mismatch names the
        // variable.
        for (const tarvo::sim::Variable& v : tarvo::sim::variables())
            QVERIFY2(v.get(player.game()) == v.get(*atTheEnd), std::string(v.name).c_str());
        // The cells are compared separately from the variables.
        QVERIFY(player.game().board.cells == atTheEnd->board.cells);
        QCOMPARE(player.header().kind, std::string("game"));
        QVERIFY(player.movement_ticks() > 0);
    }

    void aGameLeftByQuittingIsKeptAsItStands()
    {
        auto form = makeForm();
        QSignalSpy saved(&form->session(), &tarvo::ui::GameSession::replaySaved);
        QTest::keyClick(form.get(), Qt::Key_F2);
        // A movement tick is recorded straight through the recorder, without waiting on timers.
        form->session().recorder().movement_tick();
        // Nothing is saved while the game is still open.
        QCOMPARE(saved.count(), 0);
        form->close();
        // Closing the form saves the game exactly once. The signal's first argument is the file's
        // path.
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
        // Three steps up end at speed index 4.
        QCOMPARE(window.speedIndex(), 4);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.finished(), 30000);
        QCOMPARE(window.problem(), QString());
        // At index 4 the replay still plays every movement tick: the count played equals the
        // number of tick1 lines.
        QCOMPARE(window.player().movement_ticks(), countLines(replay, "tick1"));
        // The short game ends on level 2.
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
        // While paused, the player's position does not move during 100 ms of the event loop.
        QTest::qWait(100);
        QCOMPARE(window.player().position(), before);

        // Right: on to the next movement tick and no further.
        const std::int64_t moves = window.player().movement_ticks();
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(window.player().movement_ticks(), moves + 1);

        // N: on until the level changes.
        QTest::keyClick(&window, Qt::Key_N);
        QTRY_COMPARE(window.player().game().level, 2);
        QVERIFY(!window.finished());

        // Two steps down end at index 0, and one step up gives index 1, which the caption shows as
        // 1x.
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
        // The reason is known as soon as the window shows.
        QVERIFY(window.problem().contains(why));
        const auto* message = window.findChild<QLabel*>(QStringLiteral("Message"));
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), window.problem());
        QTest::qWait(50);
        // After 50 ms of the event loop, a refused replay has played no tick.
        QCOMPARE(window.player().movement_ticks(), 0);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // A long replay is checked in slices of the event loop: the window shows
    // at once with how far the check has come, and Esc leaves at any moment.
    void aLongReplayIsCheckedWithoutBlocking()
    {
        // Six slices' worth of pause calls after a training start makes the check run across
        // several turns of the event loop.
        std::string replay =
            "# tarvo2 replay 1\n# kind: training\n# score: 0\n# level: 0\nseed 3\nclick training\n";
        for (int i = 0; i < 6 * WatchWindow::slice_steps; ++i)
            replay += "call set_paused 1 # +1\n";
        WatchWindow window(main_.get(), replay, sounds_.player());
        // The check is already under way once the constructor returns, before the window is shown.
        QVERIFY(window.checking());
        window.show();
        const auto* message = window.findChild<QLabel*>(QStringLiteral("Message"));
        QVERIFY(message->isVisible());
        QVERIFY(message->text().contains(QLatin1String("Checking")));
        // Esc hides the window while the check is still going.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());

        WatchWindow whole(main_.get(), replay, sounds_.player());
        whole.show();
        // The second window is left to finish its check, which finds no problem.
        QTRY_VERIFY(!whole.checking());
        QCOMPARE(whole.problem(), QString());
        QVERIFY(!message->isVisible() || message->window() != &whole);
    }

    // The board of the replay lies over the main window's, at every zoom.
    void theWindowCoversTheMainWindow_data()
    {
        QTest::addColumn<int>("percent");
        // Rows for 100, 125 and 175 percent zoom.
        for (const int percent : {100, 125, 175})
            QTest::addRow("%d %%", percent) << percent;
    }

    void theWindowCoversTheMainWindow()
    {
        QFETCH(int, percent);
        const tarvo::ui::Zoom zoom(percent);
        // The zoom is global, so it is set back to the default at the end of the test.
        tarvo::ui::ZoomLevel::instance().set(zoom);
        main_->setFixedSize(zoom(QSize(660, 460)));
        main_->move(200, 150);
        // Waits until the window frame is in place, so that geometry() is the client area the
        // watch window must match.
        QTRY_VERIFY(main_->frameGeometry() != main_->geometry());
        WatchWindow window(main_.get(), shortGame(), sounds_.player());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The watch window's geometry must equal the main window's client geometry, not its frame.
        QTRY_COMPARE(window.geometry(), main_->geometry());
        tarvo::ui::ZoomLevel::instance().set(tarvo::ui::Zoom());
    }

    // After the end, Space and N do nothing; a replay that cannot be played
    // shows only its reason, in the player's words and without counters.
    void theEndAndTheReasonsShowNothingElse()
    {
        WatchWindow window(main_.get(), shortGame(), sounds_.player());
        window.show();
        // Four steps up, so the short game finishes within the 30 s timeout.
        for (int i = 0; i < 4; ++i)
            window.faster();
        QTRY_VERIFY_WITH_TIMEOUT(window.finished(), 30000);
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_N);
        // After the end, Space does not pause and N does not move on.
        QVERIFY(!window.paused());
        const auto* caption = window.findChild<QLabel*>(QStringLiteral("Caption"));
        QVERIFY(caption->text().endsWith(QLatin1String("the end")));

        WatchWindow refused(main_.get(),
                            "# tarvo2 replay 1\n# score: 0\n# level: 0\noption stones_count 1000\n",
                            sounds_.player());
        refused.show();
        QVERIFY(refused.problem().contains(QLatin1String("line 4 is not one a recording")));

        // A replay whose pack is not the one its header names.
        tarvo::LevelPack pack = tarvo::builtin_pack();
        // The built-in pack is given another id and cut to one level, and the header's pack hash
        // is zeros, so the pack the replay carries does not match the one its header names.
        pack.id = "00112233445566778899aabbccddeeff";
        pack.levels.resize(1);
        std::string packed = "# tarvo2 replay 2\n# score: 0\n# level: 0\n# pack: " + pack.id +
                             "\n# pack_hash: 0000000000000000\n";
        const std::string packText = tarvo::pack_text(pack, false);
        // Splits the pack text at newlines and prefixes each line with "#| ". `end` is the next
        // newline, or the text's size for a last line with none. For "a\nb" this appends "#| a"
        // and "#| b". A trailing newline ends the loop, because `at` then equals the size.
        for (std::size_t at = 0, end = 0; at < packText.size(); at = end + 1) {
            end = std::min(packText.find('\n', at), packText.size());
            packed += "#| " + packText.substr(at, end - at) + "\n";
        }
        WatchWindow otherPack(main_.get(), packed, sounds_.player());
        QVERIFY(otherPack.problem().endsWith(
            QLatin1String("The pack of levels this replay holds is not the one it was recorded on.")));
        const auto* refusedCaption = refused.findChild<QLabel*>(QStringLiteral("Caption"));
        QCOMPARE(refusedCaption->text(), QStringLiteral("Replay"));
        // Apart from the message, the caption and the keys line, every direct child of a refused
        // window must be hidden.
        for (const QWidget* child : refused.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->objectName() != QLatin1String("Message") &&
                child->objectName() != QLatin1String("Caption") &&
                child->objectName() != QLatin1String("KeysLine"))
                QVERIFY2(!child->isVisible(), qPrintable(child->objectName()));
        }
    }

    // The title shows the name without the table's padding, and a long one
    // cut to the window's width.
    void theTitleShowsTheNameAsEntered()
    {
        const std::string game = shortGame();
        // Puts a name header right after the first header line. This assumes the short game starts
        // with exactly that line.
        const auto named = [&game](const std::string& name) {
            return "# tarvo2 replay 1\n# name: " + name + "\n" +
                   game.substr(std::string("# tarvo2 replay 1\n").size());
        };
        // A UTF-8 name followed by dot padding. The caption must show the name between dashes,
        // with no dots.
        WatchWindow padded(main_.get(), named("J\xC3\x84RVI ......"), sounds_.player());
        padded.show();
        const auto* caption = padded.findChild<QLabel*>(QStringLiteral("Caption"));
        QVERIFY(caption->text().contains(QString::fromUtf8("- J\xC3\x84RVI - ")));
        QVERIFY(!caption->text().contains(QLatin1String("..")));

        // A name of 300 W's cannot fit, so the caption must be elided with U+2026 and must stay
        // inside the window.
        WatchWindow longName(main_.get(), named(std::string(300, 'W')), sounds_.player());
        longName.show();
        const auto* longCaption = longName.findChild<QLabel*>(QStringLiteral("Caption"));
        QVERIFY(longCaption->x() + longCaption->width() <= longName.width());
        QVERIFY(longCaption->text().contains(QChar(0x2026)));
        // The name gives way to the seek bar, and the keys' line keeps clear of it.
        const auto* bar = longName.findChild<QSlider*>(QStringLiteral("SeekBar"));
        QVERIFY(!longCaption->geometry().intersects(bar->geometry()));
        QVERIFY(
            !longName.findChild<QLabel*>(QStringLiteral("KeysLine"))->geometry().intersects(bar->geometry()));
    }

    // A jump back ends on the board playing forward reaches; Left undoes
    // Right; a jump to the last move is the end.
    void jumpsAreExact()
    {
        const std::string replay = shortGame();
        WatchWindow window(main_.get(), replay, sounds_.player());
        window.show();
        QTRY_VERIFY(!window.checking());
        // The window is paused here; the check further down relies on that.
        window.togglePause();
        const std::int64_t all = window.moves();
        QCOMPARE(all, static_cast<std::int64_t>(countLines(replay, "tick1")));
        auto* bar = window.findChild<QSlider*>(QStringLiteral("SeekBar"));
        QVERIFY(bar->isVisible() && bar->isEnabled());
        // The seek bar has one step per movement tick.
        QCOMPARE(bar->maximum(), static_cast<int>(all));

        window.seekTo(all);
        QTRY_VERIFY(!window.seeking());
        QVERIFY(window.finished());
        // A jump to the last move is compared with playing until step() fails, so it includes
        // anything after the last tick.
        QVERIFY(momentOf(window.player()) == playedForwardTo(replay, all, true));
        QCOMPARE(bar->value(), static_cast<int>(all));

        // The order mixes backward and forward jumps. With 40 moves it would be 20, 1, 39, 0.
        for (const std::int64_t move : {all / 2, std::int64_t{1}, all - 1, std::int64_t{0}}) {
            window.seekTo(move);
            QTRY_VERIFY(!window.seeking());
            QVERIFY2(momentOf(window.player()) == playedForwardTo(replay, move),
                     qPrintable(QString::number(move)));
        }

        // The bar jumps as well, forward and back.
        bar->setValue(static_cast<int>(all / 3));
        QTRY_VERIFY(!window.seeking());
        QVERIFY(momentOf(window.player()) == playedForwardTo(replay, all / 3));

        // Left after Right: the same board; Left alone: the move before.
        QVERIFY(window.paused());
        // Right steps synchronously: the state is checked at once, without waiting for a seek.
        QTest::keyClick(&window, Qt::Key_Right);
        QVERIFY(momentOf(window.player()) == playedForwardTo(replay, all / 3 + 1));
        // Left is a backward jump, so it has to be waited out.
        QTest::keyClick(&window, Qt::Key_Left);
        QTRY_VERIFY(!window.seeking());
        QVERIFY(momentOf(window.player()) == playedForwardTo(replay, all / 3));
        QTest::keyClick(&window, Qt::Key_Left);
        QTRY_VERIFY(!window.seeking());
        QVERIFY(momentOf(window.player()) == playedForwardTo(replay, all / 3 - 1));
        QCOMPARE(bar->value(), static_cast<int>(all / 3 - 1));
        QVERIFY(window.paused());

        // A click on the bar jumps about there, not a page along.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, bar->height() / 2));
        QTRY_VERIFY(!window.seeking());
        QVERIFY2(std::abs(bar->value() - static_cast<int>(all * 3 / 4)) <= static_cast<int>(all / 8),
                 qPrintable(QString::number(bar->value())));
        QVERIFY(momentOf(window.player()) == playedForwardTo(replay, bar->value()));
    }

    // A long jump back runs in slices: the window answers in between.
    void aLongJumpDoesNotBlock()
    {
        // The short game is left unfinished: calls may follow its last move.
        std::string replay = shortGame();
        // Three slices of calls after the last tick make the jump to the end take more than one
        // slice.
        for (int i = 0; i < 3 * WatchWindow::slice_steps; ++i)
            replay += "call set_paused 1 # +1\n";
        WatchWindow window(main_.get(), replay, sounds_.player());
        window.show();
        QTRY_VERIFY(!window.checking());
        QCOMPARE(window.problem(), QString());
        window.togglePause();
        window.seekTo(window.moves());
        // seekTo returns while the seek is still running.
        QVERIFY(window.seeking());
        QTRY_VERIFY(!window.seeking());
        QVERIFY(window.finished());
    }

    // F7's list: the index's games, newest first, with their details; every
    // action works on the chosen row and on nothing else.
    void theListOfGamesActs()
    {
        const std::filesystem::path folder = files.filePath("games").toStdString();
        const std::vector<std::filesystem::path> saved = savedGames(folder, 2);
        // A file written into the folder directly, not through a save: the list must not show it,
        // and the delete must leave it alone.
        const std::filesystem::path stray = folder / "2026-01-01-000000-7.tarvo2-replay";
        tarvo::replace_whole_file(stray, shortGame());
        std::vector<std::filesystem::path> watched;
        QString chosenFile;
        QStringList questions;
        YourGamesWindow::Parts parts;
        parts.folder = folder;
        // The callbacks record what was watched and what was asked, hand out `chosenFile` for the
        // export, and answer yes to every confirmation.
        parts.watch = [&watched](const std::filesystem::path& p) { watched.push_back(p); };
        parts.chooseFile = [&chosenFile](bool, const QString&) { return chosenFile; };
        parts.confirm = [&questions](const QString& q) {
            questions.append(q);
            return true;
        };
        YourGamesWindow window(main_.get(), sounds_.player(), parts);
        window.reload();
        QCOMPARE(window.rows().size(), std::size_t{2});
        // Newest first: the second save is the first row.
        QCOMPARE(window.rows()[0].file, saved[1].filename().string());
        QCOMPARE(window.rows()[0].moves, static_cast<std::int64_t>(countLines(shortGame(), "tick1")));
        QCOMPARE(window.rows()[0].kind, std::string("game"));
        // The first row is chosen after a reload.
        QCOMPARE(window.chosenRow(), 0);

        window.chooseRow(1);
        window.watchClick();
        // Watch acts on the chosen row only.
        QCOMPARE(watched, std::vector<std::filesystem::path>{saved[0]});

        chosenFile = files.filePath("shared copy.tarvo2-replay");
        window.exportClick();
        // The export copies the replay's text unchanged.
        QCOMPARE(fileText(chosenFile.toStdString()), shortGame());

        window.keepClick();
        QVERIFY(window.rows()[1].keep);
        QCOMPARE(window.chosenRow(), 1);
        // Sixty more saves and a prune down to 50 put the older, unkept game at risk. The kept one
        // survives and lists last, while the unkept one is gone.
        savedGames(folder, 60);
        tarvo::ReplayFolder(folder).prune({}, 50);
        window.reload();
        QVERIFY(std::filesystem::exists(saved[0]));
        QVERIFY(!std::filesystem::exists(saved[1]));
        QCOMPARE(window.rows().back().file, saved[0].filename().string());
        QVERIFY(window.rows().back().keep);

        window.chooseRow(static_cast<int>(window.rows().size()) - 1);
        window.deleteClick();
        // Delete asks once before removing the file.
        QCOMPARE(questions.size(), 1);
        QVERIFY(!std::filesystem::exists(saved[0]));
        QVERIFY(std::filesystem::exists(stray));
        QCOMPARE(window.rows().size(), std::size_t{50});
    }

    // An import is checked whole, in slices: a file that is no replay, a
    // damaged one or one that does not play as it says is refused; a good
    // one is copied in under a fresh name and kept.
    void anImportIsCheckedAndKept_data()
    {
        const std::string game = shortGame();
        // Replaces the first match of `from` in the short game.
        const auto replaced = [&game](const std::string& from, const std::string& to) {
            std::string text = game;
            text.replace(text.find(from), from.size(), to);
            return QByteArray::fromStdString(text);
        };
        QTest::addColumn<QByteArray>("replay");
        QTest::addColumn<bool>("taken");
        QTest::newRow("good") << QByteArray::fromStdString(game) << true;
        // Bytes that do not start like a replay.
        QTest::newRow("not a replay") << QByteArray("\x7f"
                                                    "ELF\x02\x01\x01")
                                      << false;
        // A 9 put in front of the header's score, so the play does not reach it.
        QTest::newRow("another score") << replaced("# score: ", "# score: 9") << false;
        // A run command with a huge count inserted before the first tick must be refused rather
        // than run.
        QTest::newRow("a hostile line") << replaced("\ntick1", "\nrun 100000000\ntick1") << false;
        QTest::newRow("cut short") << QByteArray::fromStdString(game.substr(0, game.size() / 2)) << false;
    }

    void anImportIsCheckedAndKept()
    {
        QFETCH(QByteArray, replay);
        QFETCH(bool, taken);
        const std::filesystem::path folder = files.filePath("imports").toStdString();
        // The folder is removed for each row, because the temporary folder is shared by every row
        // and every test.
        std::filesystem::remove_all(folder);
        savedGames(folder, 1);
        const std::filesystem::path source = files.filePath("from a friend.tarvo2-replay").toStdString();
        tarvo::replace_whole_file(source, replay.toStdString());
        YourGamesWindow::Parts parts;
        parts.folder = folder;
        parts.chooseFile = [&source](bool, const QString&) {
            return QString::fromStdString(source.string());
        };
        // A fixed clock, so the imported file's new name does not depend on the time of the run.
        parts.now = [] { return std::string("2026-12-20T10:00:00"); };
        YourGamesWindow window(main_.get(), sounds_.player(), parts);
        window.reload();
        window.importClick();
        // The import is checked in slices, so its end has to be waited for.
        QTRY_VERIFY(!window.importing());
        // A refused import leaves only the one saved game.
        QCOMPARE(window.rows().size(), taken ? std::size_t{2} : std::size_t{1});
        QVERIFY2(window.note().contains(QLatin1String(taken ? "imported" : "not imported")),
                 qPrintable(window.note()));
        if (!taken)
            return;
        // The imported game lists first, is kept, is chosen, and holds the same bytes as its
        // source.
        const tarvo::ReplayIndexRow& row = window.rows()[0];
        QVERIFY(row.keep);
        QCOMPARE(window.chosenRow(), 0);
        QCOMPARE(fileText(folder / row.file), replay.toStdString());
    }

    // An index of an older version has no moves nor times: they are
    // counted from the files after the window shows, and kept.
    void anOlderIndexIsCounted()
    {
        const std::filesystem::path folder = files.filePath("old").toStdString();
        const std::vector<std::filesystem::path> saved = savedGames(folder, 1);
        // Replaces the index with an older-version one that lists the saved game without a move
        // count.
        tarvo::replace_whole_file(folder / std::string(tarvo::replay_index_file),
                                  "# tarvo2 replay index 1\n" + saved[0].filename().string() +
                                      "\t0\t\t40\tEVE\n");
        YourGamesWindow::Parts parts;
        parts.folder = folder;
        YourGamesWindow window(main_.get(), sounds_.player(), parts);
        window.reload();
        // The counting starts on reload and finishes later, in the event loop.
        QVERIFY(window.counting());
        QTRY_VERIFY(!window.counting());
        const std::int64_t moves = countLines(shortGame(), "tick1");
        QCOMPARE(window.rows()[0].moves, moves);
        // The count is written back into the index on disk, not only shown.
        QCOMPARE(tarvo::ReplayFolder(folder).index()[0].moves, moves);
    }

    // F7 is the window's: it opens the list over the main window without
    // resuming a paused game, and over the top ten on its chosen row's game.
    void f7OpensTheListOfGames()
    {
        const std::string replay = shortGame();
        const std::int32_t score = tarvo::read_replay_header(replay).header->score;
        const std::string named =
            "# tarvo2 replay 1\n# name: ANNA\n" + replay.substr(std::string("# tarvo2 replay 1\n").size());
        const std::filesystem::path folder = files.filePath("replays").toStdString();
        // Replays and the top ten left by earlier tests in the shared folder are removed, so the
        // rows and ranks are known.
        std::filesystem::remove_all(folder);
        std::filesystem::remove(files.filePath("Tarvo.ten").toStdString());
        const tarvo::ReplayFolder replays(folder);
        // ANNA's game is saved first, so it is the older of the two and lists second.
        const std::filesystem::path anna = replays.save(named, *tarvo::read_replay_header(named).header).path;
        savedGames(folder, 1);
        tarvo::ScoreTable table(files.filePath("Tarvo.ten").toStdString());
        // A rank 1 entry in ANNA's name with the replay's score, written by opening and closing
        // the table, ties the top ten row to that game.
        table.set_entry_name("ANNA", 1);
        table.set_score(1, score);
        table.open_scores();
        table.close_scores();

        auto form = makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F2);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QTRY_VERIFY(form->session().timer1().isEnabled());
        // P pauses the game; the F7 checks further down show it stays paused.
        QTest::keyClick(form.get(), Qt::Key_P);
        QVERIFY(!form->session().timer1().isEnabled());

        std::optional<int> chosen;
        // Run from a zero timer, this executes inside the event loop of the modal window that F7
        // opened. It reads the chosen row and closes the window, so the keyClick that opened it
        // can return.
        const auto readList = [&chosen] {
            if (auto* list = qobject_cast<YourGamesWindow*>(QApplication::activeModalWidget())) {
                chosen = list->chosenRow();
                list->done(0);
            }
        };
        QTimer::singleShot(0, readList);
        QTest::keyClick(form.get(), Qt::Key_F7);
        QCOMPARE(chosen, std::optional<int>(0));
        QVERIFY(!form->session().timer1().isEnabled());

        chosen.reset();
        // F4 opens the top ten as a modal window. Inside it, F7 opens the list through a second
        // queued readList, and then the top ten is closed with done(1).
        QTimer::singleShot(0, [&] {
            QWidget* topTen = QApplication::activeModalWidget();
            QTimer::singleShot(0, readList);
            QTest::keyClick(topTen, Qt::Key_F7);
            qobject_cast<QDialog*>(topTen)->done(1);
        });
        QTest::keyClick(form.get(), Qt::Key_F4);
        // The older game, ANNA's, is the second row.
        QCOMPARE(chosen, std::optional<int>(1));
        // Opening the list from the top ten does not remove the chosen game's file.
        QVERIFY(std::filesystem::exists(anna));
    }

private:
    std::unique_ptr<TForm1> makeForm()
    {
        auto form = std::make_unique<TForm1>(QSize(1024, 768));
        tarvo::ui::GameFiles paths;
        // Settings, scores and replays all live in the test object's temporary folder.
        paths.settings = files.filePath("tv22.ini").toStdString();
        paths.scores = files.filePath("Tarvo.ten").toStdString();
        paths.replays = files.filePath("replays").toStdString();
        form->createSecondaryWindows(paths);
        // Both text windows are given a close interval of 20.
        form->windows().textform()->setCloseInterval(20);
        form->windows().textform2()->setCloseInterval(20);
        return form;
    }

    // Shared by every test function of this object, which is why some tests clear their folders
    // first.
    QTemporaryDir files;
};

TARVO_TEST_MAIN(ReplayTest)
#include "replay_test.moc"
