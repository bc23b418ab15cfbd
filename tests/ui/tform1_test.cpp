/*
 * Tests TForm1, the main window, built by makeForm for a given screen size, with its settings,
 * scores, replays and waiting scores kept in one temporary folder. makeForm also shortens the two
 * message windows' close intervals to 20 ms, so the messages at the start of a level close on
 * their own. A ModalCloser made in init closes the modal windows a test leaves open, and its
 * closed() count shows whether a question was asked. Tests that close windows themselves reset it
 * first. The game is driven by key clicks or tarvo core calls on session().game(), and timer1
 * being enabled is what tells the tests that the snake is running.
 */
#include "game/control.h"
#include "game/movement.h"
#include "modal_closer.h"
#include "store/ranking.h"
#include "store/waiting_scores.h"
#include "test_main.h"
#include "ui/main/quit_signals.h"
#include "ui/main/tform1.h"
#include "ui/replay/watch_window.h"
#include "ui/view/board_view.h"
#include "ui/view/read_ahead.h"
#include "ui/view/start_art.h"
#include "ui/view/status_panel.h"
#include "ui/windows/about_box.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "ui/windows/top_ten.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

using tarvo::Game;
using tarvo::ui::BoardView;
using tarvo::ui::Picture;
using tarvo::ui::TForm1;

namespace {

QImage pictureOf(const TForm1& form, const char* name)
{
    // The name must belong to a Picture child: findChild returns null for any other name.
    return form.findChild<Picture*>(QLatin1String(name))->picture().toImage();
}

// The save notice, wherever it was opened.
QMessageBox* saveNotice()
{
    // All widgets are searched, not only the form's children, because the notice can come up while
    // no form exists. Returns the first widget with that name, or null if there is none or it is
    // not a QMessageBox.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("saveNotice"))
            return qobject_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

QImage stored(const char* name)
{
    // The stored picture as an image, so it can be compared pixel for pixel with what a Picture
    // shows.
    return tarvo::ui::storedPicture(QLatin1String(name), 1).toImage();
}

// Indexed by direction number: 0 up, 1 right, 2 down, 3 left. This is the numbering that clearSide
// returns and next_dir and snake_dir are compared against.
constexpr std::array<Qt::Key, 4> arrows = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};

// Right (1) or left (3) of the head when `cells` cells that way are floor,
// else -1.
int clearSide(const Game& g, int cells)
{
    // Right is tried first, so it wins when both sides are clear.
    for (const int dir : {1, 3}) {
        const int step = dir == 1 ? 1 : -1;
        bool clear = true;
        // The scan stops at the first cell that is not floor. With cells 8 and the head at column
        // 5, going right checks columns 6 to 13.
        for (int k = 1; k <= cells && clear; ++k)
            clear = tarvo::is_floor(g.board.at(g.head().col + step * k, g.head().row));
        if (clear)
            return dir;
    }
    return -1;
}

} // namespace

// The main window: its layouts, the menu pictures' pressed looks, and whole
// games played by keys while its timers run.
class TForm1Test : public QObject {
    Q_OBJECT
private slots:
    // Hiding the form, as Alt+F4 does, must not end the application while later tests still run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        // One temporary folder serves every test function, so tests that need a fresh table or
        // replay folder delete it themselves.
        QVERIFY(files.isValid());
        closer = std::make_unique<ModalCloser>();
    }

    void cleanup() { closer.reset(); }

    void layout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("window");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("title");
        QTest::addColumn<QPoint>("board");
        QTest::addColumn<int>("lifeLeft");
        // The position is where a 640 x 480 area centred on the screen would start: (1024 - 640) /
        // 2 = 192 and (768 - 480) / 2 = 144. A 600 x 400 screen gives -20 and -40.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QPoint(192, 144) << QSize(660, 460)
                                    << QPoint(100, 130) << QPoint(20, 20) << 618;
        // Only exactly 640 x 480 gets the narrow layout: a 640-wide client, the board and title
        // further left, and the life label 20 px left. For 639 wide, (639 - 640) / 2 truncates to
        // 0, yet the width falls back to the 660 layout.
        QTest::newRow("640 x 480") << QSize(640, 480) << QPoint(0, 0) << QSize(640, 460) << QPoint(90, 125)
                                   << QPoint(5, 20) << 598;
        QTest::newRow("639 wide") << QSize(639, 480) << QPoint(0, 0) << QSize(660, 460) << QPoint(100, 130)
                                  << QPoint(20, 20) << 618;
        QTest::newRow("600 x 400") << QSize(600, 400) << QPoint(-20, -40) << QSize(660, 460)
                                   << QPoint(100, 130) << QPoint(20, 20) << 618;
    }

    void layout()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, window);
        QFETCH(QSize, client);
        QFETCH(QPoint, title);
        QFETCH(QPoint, board);
        QFETCH(int, lifeLeft);
        auto form = makeForm(screen);
        QCOMPARE(form->pos(), window);
        QCOMPARE(form->size(), client);
        // Minimum and maximum both equal the size, so the window cannot be resized.
        QCOMPARE(form->minimumSize(), client);
        QCOMPARE(form->maximumSize(), client);
        QCOMPARE(form->palette().color(QPalette::Window), QColor(216, 208, 200));
        BoardView* view = &form->surface().board();
        QCOMPARE(view->pos(), title);
        QCOMPARE(view->size(), QSize(323, 176));
        QCOMPARE(form->surface().panel().label("snake_label")->x(), lifeLeft);
        QCOMPARE(form->findChild<Picture*>("exit")->geometry(), QRect(408, 2, 40, 16));
        QCOMPARE(form->findChild<Picture*>("new_game")->geometry(), QRect(20, 2, 81, 16));
        // The constructor blanks goal and limit and stops both timers.
        QVERIFY(!form->surface().panel().label("sc_lb")->isEnabled());
        QVERIFY(!form->surface().panel().label("tim_lim_label")->isEnabled());
        QVERIFY(!form->session().timer1().isEnabled());
        QVERIFY(!form->session().timer2().isEnabled());
        QCOMPARE(form->session().timer1().interval(), 600);
        QCOMPARE(form->session().timer2().interval(), 1000);

        // Once a game starts, the view moves from the title place to the board place. 560 x 420 is
        // 28 by 21 cells of 20 px, and lastDrawn must be 28 × 21 = 588.
        tarvo::new_gameClick(form->session().game());
        QCOMPARE(view->geometry(), QRect(board, QSize(560, 420)));
        QCOMPARE(form->session().game().first_show, 0);
        QCOMPARE(form->session().game().level, 1);
        // A new game waits for a key before timer1 runs.
        QVERIFY(!form->session().timer1().isEnabled());
        QCOMPARE(view->lastDrawn(), 28 * 21);
    }

    void noControlTakesTheFocus()
    {
        auto form = makeForm();
        for (QWidget* child : form->findChildren<QWidget*>()) {
            // findChildren also returns the controls of the secondary windows made with the form
            // as their parent, so these are skipped by their top-level window.
            if (child->window() != form.get())
                continue; // the secondary windows' own controls
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
        }
    }

    void picturesAreStored()
    {
        auto form = makeForm();
        for (const char* name : {"new_game", "training", "options", "Image1", "help", "exit", "big_apple",
                                 "clock", "score_img", "level_img", "snake_img"})
            QVERIFY2(!pictureOf(*form, name).isNull(), name);
        QCOMPARE(form->surface().board().titlePicture().size(), QSize(323, 176));
        QVERIFY(!tarvo::ui::programIcon().isNull());
    }

    // Everything read ahead at start is what the title screen shows: no
    // picture is read for nothing, none is left to the window.
    void theTitleScreenTakesEveryPictureReadAhead()
    {
        QPixmapCache::clear();
        tarvo::ui::readAheadStartArt(tarvo::ui::Zoom(tarvo::ui::Zoom::least));
        auto form = makeForm();
        (void)tarvo::ui::programIcon();
        const QStringList untaken = tarvo::ui::ReadAhead::program().untaken();
        // untaken is read before finish, and finish runs before the check, so that a failed check
        // still leaves the read-ahead finished.
        tarvo::ui::ReadAhead::program().finish();
        QVERIFY2(untaken.isEmpty(), qPrintable(untaken.join(QStringLiteral(", "))));
    }

    void pressedLooksFollowTheGameKind()
    {
        auto form = makeForm();
        const QImage newGame = stored("new_game");
        const QImage newGamePressed = stored("new_game_pressed");
        const QImage training = stored("training");
        const QImage trainingPressed = stored("training_pressed");
        // If the two looks were equal, the rows below could not tell pressed from normal.
        QVERIFY(newGame != newGamePressed);
        QCOMPARE(pictureOf(*form, "new_game"), newGame);

        const struct {
            const char* click;
            QImage newGameLook;
            QImage trainingLook;
        } rows[] = {
            {"new_game", newGamePressed, training}, {"training", newGame, trainingPressed},
            {"new_game", newGamePressed, training}, {"new_game", newGamePressed, training},
            {"training", newGame, trainingPressed}, {"training", newGame, trainingPressed},
        };
        // Each click makes the clicked picture look pressed and the other normal. Repeated clicks
        // on the same picture keep its look instead of toggling it.
        for (const auto& row : rows) {
            QTest::mouseClick(form->findChild<Picture*>(row.click), Qt::LeftButton);
            QCOMPARE(pictureOf(*form, "new_game"), row.newGameLook);
            QCOMPARE(pictureOf(*form, "training"), row.trainingLook);
        }
        QCOMPARE(form->session().game().menu_mode, 2);
    }

    void windowPicturesLookPressedOnlyWhileOpen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("options") << "options"
                                 << "options"
                                 << "options_pressed";
        QTest::newRow("top ten") << "Image1"
                                 << "top_ten"
                                 << "top_ten_pressed";
        QTest::newRow("help") << "help"
                              << "help"
                              << "help_pressed";
    }

    void windowPicturesLookPressedOnlyWhileOpen()
    {
        QFETCH(QString, button);
        QFETCH(QString, normal);
        QFETCH(QString, pressed);
        closer.reset(); // this test closes the window itself
        auto form = makeForm();
        Picture* picture = form->findChild<Picture*>(button);
        QImage lookWhileOpen;
        // The click opens a modal window, so this timer fires inside that window's event loop: it
        // records the look while the window is open, then closes it with done(1).
        QTimer::singleShot(50, this, [&] {
            lookWhileOpen = picture->picture().toImage();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->done(1);
        });
        QTest::mouseClick(picture, Qt::LeftButton);
        // mouseClick has returned only after the window closed, so both looks are known here.
        QCOMPARE(lookWhileOpen, stored(qPrintable(pressed)));
        QCOMPARE(picture->picture().toImage(), stored(qPrintable(normal)));
        QVERIFY(!form->session().timer1().isEnabled());
        QCOMPARE(form->session().game().settings_loaded, button == "Image1" ? 0 : 1);
    }

    void aboutWindowShowsTheTitleBeforeAndAfterTheFirstGame()
    {
        auto form = makeForm();
        auto* icon = form->windows().aboutBox()->findChild<QLabel*>("ProgramIcon");
        QVERIFY(icon != nullptr);
        const QImage title = form->surface().board().titlePicture().toImage();
        // Before any game, the about box shows the title picture. After trainingClick starts a
        // game (first_show 0), it must still show that picture.
        tarvo::helpClick(form->session().game());
        QCOMPARE(icon->pixmap().toImage(), title);
        tarvo::trainingClick(form->session().game());
        QCOMPARE(form->session().game().first_show, 0);
        tarvo::helpClick(form->session().game());
        QCOMPARE(icon->pixmap().toImage(), title);
    }

    // Whole levels are played through the core (core LevelPlay tests); here
    // only that keys reach the game, both timers run and move it, and a level
    // change reaches the window.
    void keysReachTheGameAndTheTimersRun()
    {
        auto form = makeForm();
        form->session().setSpeedUpForTest(10);
        Game& g = form->session().game();
        // A fixed seed gives the same board every run, so clearSide finds the same side each time.
        g.rng.seed(7); // the same board every run
        tarvo::new_gameClick(g);
        QCOMPARE(g.level, 1);
        // The level's opening messages close on their own after the 20 ms interval that makeForm
        // set.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!form->session().timer1().isEnabled());

        // A turn towards a clear stretch of the row, so the snake lives on
        // for a few moves whatever the machine's load.
        const int turn = clearSide(g, 8);
        QVERIFY2(turn >= 0, "no clear stretch beside the start");
        int moves = 0;
        // On every movement tick: after at least two moves, with the clock counted at least once
        // and the game still running, P pauses the game. Pausing turns timer1 off, which ends the
        // wait below, and the enabled check stops a second P.
        connect(&form->session(), &tarvo::ui::GameSession::movementTick, form.get(), [&] {
            if (++moves >= 2 && g.time_count >= 1 && form->session().timer1().isEnabled())
                QTest::keyClick(form.get(), Qt::Key_P);
        });
        const QPoint start(g.head().col, g.head().row);
        // turn 1 sends Right and turn 3 sends Left. The same key starts both timers.
        QTest::keyClick(form.get(), arrows[static_cast<std::size_t>(turn)]);
        QCOMPARE(int(g.next_dir), turn);
        QVERIFY(form->session().timer1().isEnabled());
        QVERIFY(form->session().timer2().isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!form->session().timer1().isEnabled(), 60000);
        QVERIFY(moves >= 2);
        QVERIFY(g.time_count >= 1);
        QCOMPARE(int(g.dead), 0);
        // The snake must have turned the way the key asked before the pause.
        QCOMPARE(int(g.snake_dir), turn);
        QVERIFY(QPoint(g.head().col, g.head().row) != start);

        // A won level: the message and the next introduction close, and the
        // next level waits for a key.
        tarvo::complete_level(g);
        QCOMPARE(g.level, 2);
        QCOMPARE(g.lives, 2);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!form->session().timer1().isEnabled());
        // The level label carries a trailing space: "2 ", not "2".
        QCOMPARE(form->surface().panel().label("level_label")->text(), QString("2 "));
    }

    void aGameIsLostByKeys()
    {
        auto form = makeForm();
        form->session().setSpeedUpForTest(10);
        Game& g = form->session().game();
        QTest::keyClick(form.get(), Qt::Key_F1);
        QCOMPARE(g.lives, 2);
        // With lives starting at 2, three crashes (2, 1 and 0 left) end the game, so at most three
        // rounds are needed.
        for (int life = 0; life < 3 && g.game_ended == 0; ++life) {
            // Ready: the first key lets the snake run into whatever is ahead.
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr &&
                        !form->session().timer1().isEnabled());
            const int lives = g.lives;
            // Space starts the snake without turning it, so it runs straight into whatever lies
            // ahead.
            QTest::keyClick(form.get(), Qt::Key_Space);
            QVERIFY(form->session().timer1().isEnabled());
            // Up to 60 s for the crash, since how fast the snake moves depends on the machine.
            QTRY_VERIFY_WITH_TIMEOUT(g.lives < lives || g.game_ended == 1, 60000);
        }
        QTRY_COMPARE(g.game_ended, 1);
        QCOMPARE(g.lives, 0);
        QCOMPARE(form->surface().panel().label("snake_label")->text(), QString("0"));
        // Enter after a lost game starts a new one.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QTest::keyClick(form.get(), Qt::Key_Return);
        QCOMPARE(g.game_ended, 0);
        QCOMPARE(g.lives, 2);
    }

    void pauseStopsEverything()
    {
        auto form = makeForm();
        form->session().setSpeedUpForTest(10);
        Game& g = form->session().game();
        tarvo::trainingClick(g);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(form->session().timer1().isEnabled());
        QTest::keyClick(form.get(), Qt::Key_P);
        QVERIFY(!form->session().timer1().isEnabled());
        QVERIFY(!form->session().timer2().isEnabled());
        // Both are read after the pause. 300 ms later they must be unchanged: nothing was redrawn
        // and the clock did not count.
        const int copies = form->surface().board().copies();
        const int time = g.time_count;
        QTest::qWait(300);
        QCOMPARE(form->surface().board().copies(), copies);
        QCOMPARE(g.time_count, time);
        // Any other key resumes, an arrow included.
        QTest::keyClick(form.get(), Qt::Key_Left);
        QVERIFY(form->session().timer1().isEnabled());
        QVERIFY(form->session().timer2().isEnabled());
    }

    void losingTheFocusToAnotherProgramPauses()
    {
        auto form = makeForm();
        Game& g = form->session().game();
        tarvo::trainingClick(g);
        // Emitting the state change directly stands for another program taking the focus.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!form->session().timer1().isEnabled()); // paused stays paused
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(form->session().timer1().isEnabled());
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!form->session().timer1().isEnabled());
        QVERIFY(!form->session().timer2().isEnabled());
        // Becoming active again does not resume: a key is still needed.
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!form->session().timer1().isEnabled());
    }

    void quitQuestionAnsweredNoLeavesTheGamePaused()
    {
        auto form = makeForm();
        form->show();
        tarvo::trainingClick(form->session().game());
        QTest::keyClick(form.get(), Qt::Key_Space);
        // Escape while running asks the quit question. The closer answers it, the form stays
        // visible, and the game stays paused.
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(closer->closed() >= 1);
        QVERIFY(form->isVisible());
        QVERIFY(!form->session().timer1().isEnabled());
    }

    void altF4ClosesWithoutAQuestion()
    {
        auto form = makeForm();
        form->show();
        // Waiting for the window to be exposed makes sure Alt+F4 reaches a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const int before = closer->closed();
        QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!form->isVisible());
        QCOMPARE(closer->closed(), before);
    }

    void theTableIsReadOnceTheWindowIsPaintedBeforeAnyKey()
    {
        QFile::remove(files.filePath("Tarvo.ten"));
        // With onFirstUse, makeForm returns before it touches the message windows. No score table
        // exists until the first paint.
        auto form = makeForm(QSize(1024, 768), TForm1::Creation::onFirstUse);
        QVERIFY(form->session().scores().table() == nullptr);
        QVERIFY(!QFile::exists(files.filePath("Tarvo.ten")));
        QSignalSpy painted(form.get(), &TForm1::firstPainted);
        form->show();
        // wait() returns true once firstPainted is emitted within its default timeout.
        QVERIFY(painted.wait());
        QTRY_VERIFY(form->session().scores().table() != nullptr);
        // Reading the table creates the missing file at its full size of 150 bytes.
        QCOMPARE(QFileInfo(files.filePath("Tarvo.ten")).size(), 150);
        QVERIFY(form->windows().topTen() == nullptr); // the window itself comes with the first key
    }

    // Another program holds Tarvo.ten from the name's entry to the end: the
    // score is kept, the player told, and the next start saves it.
    void aScoreThatWaitsAtTheEndIsSavedAtTheNextStart()
    {
        const QString table = files.filePath("Tarvo.ten");
        // Same path as makeForm's waitingScores, so this object sees what the form left waiting.
        const tarvo::WaitingScores waiting(files.filePath("waiting-scores").toStdString());
        {
            auto form = makeForm();
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            // A second open of the file, locked exclusively. flock locks belong to each open file
            // description, so the form's own open meets this lock even in the same process.
            const int holder = ::open(QFile::encodeName(table).constData(), O_RDWR);
            QVERIFY(holder >= 0);
            QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
            tarvo::ScoreTable& scores = *form->session().scores().table();
            // Offering 4321 and committing "JARVI" must report the score as waiting, because the
            // file is locked.
            QVERIFY(tarvo::commit_name(scores, tarvo::offer_score(scores, 4321), "JARVI").waiting);
            const int told = closer->closed();
            // Closing the form tells the player about the waiting score: exactly one more window
            // for the closer.
            form->close();
            QCOMPARE(closer->closed(), told + 1);
            form.reset(); // the program ends while the file is still held
            ::close(holder);
            // Exactly one score waits for this table after the program ends.
            QCOMPARE(waiting.for_table(table.toStdString()).size(), std::size_t(1));
        }
        auto next = makeForm();
        // The next form saves the waiting score when it starts and says so in the save notice,
        // which must be closed here.
        QTRY_VERIFY(saveNotice() != nullptr);
        saveNotice()->close();
        tarvo::ScoreTable again(table.toStdString());
        again.open_scores();
        again.read_scores();
        again.close_scores();
        QCOMPARE(again.score(1), 4321);
        // Names are stored padded to 10 characters: five letters, a space and four dots.
        QCOMPARE(QString::fromStdString(again.entry_name(1)), QString("JARVI ...."));
        QVERIFY(waiting.for_table(table.toStdString()).empty());
    }

    void aSignalToEndIsDeliveredToTheEventLoop()
    {
        const tarvo::ui::QuitSignals quitSignals;
        QSignalSpy arrived(&quitSignals, &tarvo::ui::QuitSignals::arrived);
        // raise delivers SIGHUP to this process at once. The arrival reaches the spy only through
        // the event loop, hence QTRY.
        QCOMPARE(::raise(SIGHUP), 0);
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(arrived.at(0).at(0).toInt(), SIGHUP);
    }

    void endingBySignalKeepsTheGameInProgress()
    {
        auto form = makeForm();
        QSignalSpy saved(&form->session(), &tarvo::ui::GameSession::replaySaved);
        // F2 and then Space start a game that is being recorded.
        QTest::keyClick(form.get(), Qt::Key_F2);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(form->session().recorder().recording());
        form->endBySignal();
        QCOMPARE(saved.count(), 1);
        // replaySaved carries the file path first and a flag second; ending by signal sends false.
        QCOMPARE(saved.at(0).at(1).toBool(), false);
        QVERIFY(QFile::exists(saved.at(0).at(0).toString()));
        QVERIFY(!form->session().recorder().recording());
        QCOMPARE(closer->closed(), 0); // no window, no question
    }

    // The replay is saved as the game ends: F8 on the new row of the top ten
    // shows it while the name is still to be typed, and the name then goes
    // into that same file.
    void theGameThatJustEnteredTheTopTenCanBeWatchedAndNamed()
    {
        // With no replays and no table, the 1234 score is sure to enter the top ten.
        QDir(files.filePath("replays")).removeRecursively();
        QFile::remove(files.filePath("Tarvo.ten"));
        // The top-ten hand below closes the windows itself, and the message windows close after
        // their 20 ms.
        closer.reset();
        auto form = makeForm();
        form->session().setSpeedUpForTest(10);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QSignalSpy saved(&form->session(), &tarvo::ui::GameSession::replaySaved);
        Game& g = form->session().game();

        QString savedBeforeTheName;
        std::int32_t finalScore = 0; // the snake may eat on its way to the last crash
        std::int32_t watchedScore = -1;
        bool named = false;
        QTimer topTenHand;
        // Polls every 10 ms until the top ten is the active modal window. The named flag makes it
        // act only once.
        connect(&topTenHand, &QTimer::timeout, this, [&] {
            auto* topTen = qobject_cast<tarvo::ui::Ttop_ten*>(QApplication::activeModalWidget());
            if (topTen == nullptr || named)
                return;
            named = true;
            finalScore = g.score;
            // The last replay saved before the name is typed is the one made as the game ended.
            if (!saved.isEmpty())
                savedBeforeTheName = saved.last().at(0).toString();
            // Set up before F8 is pressed: the watch window that F8 opens is modal, and this timer
            // closes it so that the key presses can go on.
            QTimer::singleShot(20, [&] {
                if (auto* watch = qobject_cast<tarvo::ui::WatchWindow*>(QApplication::activeModalWidget())) {
                    watchedScore = watch->player().header().score;
                    watch->reject();
                }
            });
            auto* nameBox = topTen->findChild<QLineEdit*>();
            // Down then Up leaves the chosen row where it was, on the new score, so F8 opens this
            // game's replay.
            QTest::keyClick(nameBox, Qt::Key_Down);
            QTest::keyClick(nameBox, Qt::Key_Up);
            QTest::keyClick(nameBox, Qt::Key_F8);
            QTest::keyClicks(nameBox, QStringLiteral("ANNA"));
            QTest::keyClick(nameBox, Qt::Key_Return);
            // The top ten is closed only after the name has been entered.
            topTen->done(1);
        });
        topTenHand.start(10);

        QTest::keyClick(form.get(), Qt::Key_F1);
        g.score = 1234;
        for (int life = 0; life < 3 && g.game_ended == 0; ++life) {
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr &&
                        !form->session().timer1().isEnabled());
            const int lives = g.lives;
            // Reset every round: the snake may eat and change the score before a crash.
            g.score = 1234;
            g.score_unsaved = 1;
            QTest::keyClick(form.get(), Qt::Key_Space);
            QTRY_VERIFY_WITH_TIMEOUT(g.lives < lives || g.game_ended == 1, 60000);
        }
        QTRY_VERIFY(named);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!savedBeforeTheName.isEmpty());
        QVERIFY(finalScore >= 1234);
        // The watch window showed the replay of this very game, with the score it had when the top
        // ten opened.
        QCOMPARE(watchedScore, finalScore);
        QFile replay(savedBeforeTheName);
        QVERIFY(replay.open(QIODevice::ReadOnly));
        const QByteArray text = replay.readAll();
        // The replay keeps score and name as "# " header lines in the same file. The failure
        // message shows the start of the file.
        QVERIFY2(text.contains("\n# score: " + QByteArray::number(finalScore) + "\n"),
                 text.left(300).constData());
        QVERIFY2(text.contains("\n# name: ANNA\n"), text.left(300).constData());
    }

    void f8IsTheMainWindowsAndTheTopTensOnly()
    {
        QDir(files.filePath("replays")).removeRecursively();
        auto form = makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Before any game: nothing has been recorded yet.
        QTest::keyClick(form.get(), Qt::Key_F8);
        QMessageBox* notice = nullptr;
        // The notice is kept from inside the polled condition.
        QTRY_VERIFY((notice = saveNotice()) != nullptr);
        QCOMPARE(notice->text(), QString("No game has been recorded yet."));
        notice->close();
        // Waiting until it is gone keeps the later saveNotice() == nullptr check from seeing this
        // notice.
        QTRY_VERIFY(saveNotice() == nullptr);

        // Over the options window F8 does nothing.
        closer.reset();
        bool askedOverOptions = false;
        // F3 opens the options window modally, so this timer runs inside that window's loop.
        QTimer::singleShot(50, [&] {
            QWidget* options = QApplication::activeModalWidget();
            QTest::keyClick(options, Qt::Key_F8);
            // True only if F8 neither opened a notice nor opened another modal window over
            // options.
            askedOverOptions = QApplication::activeModalWidget() == options && saveNotice() == nullptr;
            qobject_cast<QDialog*>(options)->done(1);
        });
        QTest::keyClick(form.get(), Qt::Key_F3);
        QVERIFY(askedOverOptions);
    }

private:
    std::unique_ptr<TForm1> makeForm(QSize screen = QSize(1024, 768),
                                     TForm1::Creation when = TForm1::Creation::now)
    {
        // The screen size given here decides the layout that the layout test checks.
        auto form = std::make_unique<TForm1>(screen);
        tarvo::ui::GameFiles paths;
        paths.settings = files.filePath("tv22.ini").toStdString();
        paths.scores = files.filePath("Tarvo.ten").toStdString();
        paths.replays = files.filePath("replays").toStdString();
        paths.waitingScores = files.filePath("waiting-scores").toStdString();
        form->createSecondaryWindows(paths, when);
        if (when == TForm1::Creation::onFirstUse)
            return form;
        // 20 ms makes the level and game messages close on their own almost at once.
        form->windows().textform()->setCloseInterval(20);
        form->windows().textform2()->setCloseInterval(20);
        return form;
    }

    QTemporaryDir files;
    std::unique_ptr<ModalCloser> closer;
};

TARVO_TEST_MAIN(TForm1Test)
#include "tform1_test.moc"
