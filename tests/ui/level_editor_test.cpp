#include "game/cells.h"
#include "game/level_edit.h"
#include "game/level_pack.h"
#include "sim/clears.h"
#include "store/pack_folder.h"
#include "test_main.h"
#include "ui/editor/editor_board.h"
#include "ui/editor/level_editor.h"
#include "ui/editor/test_play.h"
#include "ui/session/game_session.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <memory>

using namespace tarvo;
using namespace tarvo::ui;

namespace {

const std::string pack_id = make_pack_id(7, 9);

// A level won in four moves: the exit is drawn four cells ahead of the snake.
PackLevel shortLevel()
{
    PackLevel level = new_level();
    level.steps.resize(1); // the drawing only: no random stones nor apples
    paint(level.steps[0], {{14, 13}}, code::exit_left);
    paint(level.steps[0], {{15, 13}}, code::exit_right);
    level.params.rules.exit_in_layout = true;
    level.params.goal = {GoalKind::go_to_exit, 0};
    return level;
}

// Plays the level in a test-play window, as the player would: the game
// starts, Up sets the snake going, and the game runs fast.
std::string playThrough(const LevelPack& pack, int level)
{
    TestPlayWindow window(nullptr, pack, level, {});
    window.session().setSpeedUpForTest(20);
    window.show();
    window.start();
    QTest::keyClick(&window, Qt::Key_Up);
    if (!QTest::qWaitFor([&window] { return !window.completed().empty(); }, 10000))
        return {};
    return window.completed();
}

struct EditorFixture {
    EditorFixture() : folder(dir.filePath(QStringLiteral("levels")).toStdString())
    {
        LevelEditor::Services services;
        services.packsFolder = folder;
        services.recoveryFile = dir.filePath(QStringLiteral("recovery.tarvo2-levels")).toStdString();
        services.testPlay = [this](const LevelPack& pack, int level) {
            ++testPlays;
            return playThrough(pack, level);
        };
        LevelPack pack = new_pack(pack_id, "Mine");
        pack.levels[0] = shortLevel();
        editor = std::make_unique<LevelEditor>(nullptr, std::move(pack), std::move(services));
        editor->show();
        editor->activateWindow();
        active = QTest::qWaitForWindowActive(editor.get());
    }

    std::uint8_t drawn(Cell c) const { return drawn_at(editor->pack().levels[0].steps[0], c); }
    QPoint at(Cell c) const { return editor->board().cellRect(c).center(); }
    void drag(Cell from, Cell to, Qt::MouseButton button = Qt::LeftButton)
    {
        EditorBoard& board = editor->board();
        QTest::mousePress(&board, button, {}, at(from));
        QTest::mouseMove(&board, at(to));
        QTest::mouseRelease(&board, button, {}, at(to));
    }

    QTemporaryDir dir;
    std::filesystem::path folder;
    std::unique_ptr<LevelEditor> editor;
    int testPlays = 0;
    bool active = false;
};

} // namespace

class LevelEditorTest : public QObject {
    Q_OBJECT
private slots:
    // A stroke of any tool is one change, undone and redone whole.
    void toolsPaintAndUndoWhole()
    {
        EditorFixture f;
        QVERIFY(f.active);
        f.editor->choose(code::wall_red_brick);
        f.editor->setTool(LevelEditor::Tool::pen);
        f.drag({3, 3}, {7, 3}); // a quick mouse: the cells between are drawn too
        for (int col = 3; col <= 7; ++col)
            QCOMPARE(f.drawn({col, 3}), code::wall_red_brick);
        f.editor->setTool(LevelEditor::Tool::line);
        f.drag({3, 6}, {6, 9});
        QCOMPARE(f.drawn({5, 8}), code::wall_red_brick);
        f.editor->setTool(LevelEditor::Tool::rectangle);
        f.drag({20, 4}, {23, 7});
        QCOMPARE(f.drawn({20, 6}), code::wall_red_brick);
        QCOMPARE(f.drawn({21, 5}), unchanged_cell);
        f.editor->setTool(LevelEditor::Tool::pen);
        f.drag({4, 3}, {4, 3}, Qt::RightButton); // the right button clears to grass
        QCOMPARE(f.drawn({4, 3}), code::grass);

        QUndoStack& undo = f.editor->undoStack();
        QCOMPARE(undo.count(), 4);
        undo.undo();
        QCOMPARE(f.drawn({4, 3}), code::wall_red_brick);
        undo.undo();
        undo.undo();
        undo.undo();
        QCOMPARE(f.drawn({5, 3}), unchanged_cell);
        QVERIFY(!f.editor->modified());
        undo.redo();
        QCOMPARE(f.drawn({5, 3}), code::wall_red_brick);
        // The keys undo and redo too.
        QTest::keyClick(f.editor.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.drawn({5, 3}), unchanged_cell);
        QTest::keyClick(f.editor.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.drawn({5, 3}), code::wall_red_brick);
        QTest::keyClick(f.editor.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(f.editor.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.drawn({5, 3}), code::wall_red_brick);
    }

    // Without a mouse: the arrows move the cursor, a letter picks a palette
    // row, Space places.
    void keyboardOnly()
    {
        EditorFixture f;
        QVERIFY(f.active);
        EditorBoard& board = f.editor->board();
        board.setFocus();
        board.setCursor({10, 10});
        QTest::keyClick(&board, Qt::Key_Right);
        QTest::keyClick(&board, Qt::Key_Down);
        QTest::keyClick(&board, Qt::Key_S); // the stones' row
        QTest::keyClick(&board, Qt::Key_Space);
        QCOMPARE(f.drawn({11, 11}), code::stone_white);
    }

    // A level that cannot be played through is told, marked, and not tried.
    void faultsAreToldAndKeepALevelFromPlay()
    {
        EditorFixture f;
        QVERIFY(f.editor->problemsOf(0).isEmpty());
        f.editor->choose(code::stone_grey);
        f.drag({14, 15}, {14, 15});
        QVERIFY(!f.editor->problemsOf(0).isEmpty());
        f.editor->play();
        QCOMPARE(f.testPlays, 0);
    }

    // A completed test play is the level's clear: it completes the level when
    // checked as a shared pack is, and any change of the level drops it.
    void aTestPlayClearsTheLevel()
    {
        EditorFixture f;
        QVERIFY(!f.editor->cleared(0));
        f.editor->play();
        QCOMPARE(f.testPlays, 1);
        QVERIFY(f.editor->cleared(0));
        const auto shared = std::make_shared<const LevelPack>(f.editor->pack());
        QCOMPARE(sim::check_clear(shared, 1).state, sim::ClearState::cleared);
        f.editor->addLevel(); // another level after it leaves the clear standing
        QVERIFY(f.editor->cleared(0));
        f.editor->selectLevel(0);
        f.editor->choose(code::stone_grey);
        f.drag({3, 18}, {3, 18});
        QVERIFY(!f.editor->cleared(0));
    }

    // Saved whole into the packs folder under its id, and read back as it was;
    // the recovery file goes with the save.
    void savesWholeAndRecovers()
    {
        EditorFixture f;
        f.editor->choose(code::brick_blue);
        f.drag({5, 5}, {8, 5});
        f.editor->keepRecovery();
        const QString recovery = f.dir.filePath(QStringLiteral("recovery.tarvo2-levels"));
        QVERIFY(QFile::exists(recovery));
        QVERIFY(f.editor->save());
        QVERIFY(!f.editor->modified());
        QVERIFY(!QFile::exists(recovery));
        const std::optional<ListedPack> saved = PackFolder(f.folder).find(pack_id);
        QVERIFY(saved && saved->pack);
        QCOMPARE(pack_text(*saved->pack), pack_text(f.editor->pack()));
    }

    // The box exit is placed and its doors added and taken away by their
    // tools; the steps move in the order the board is built.
    void boxExitAndSteps()
    {
        EditorFixture f;
        f.editor->setTool(LevelEditor::Tool::box_exit);
        f.drag({10, 8}, {10, 8});
        const LevelParams& p = f.editor->pack().levels[0].params;
        QVERIFY(p.rules.exit_in_box);
        QCOMPARE(p.box_exit.exit_col, 10);
        f.editor->setTool(LevelEditor::Tool::door);
        f.drag({9, 8}, {9, 8});
        QCOMPARE(f.editor->pack().levels[0].params.box_exit.doors, 1);
        f.drag({9, 8}, {9, 8});
        QCOMPARE(f.editor->pack().levels[0].params.box_exit.doors, 0);
        f.editor->setTool(LevelEditor::Tool::box_exit);
        f.drag({10, 8}, {10, 8}, Qt::RightButton);
        QVERIFY(!f.editor->pack().levels[0].params.rules.exit_in_box);

        f.editor->addLevel(); // a drawing, then stones, then apples
        f.editor->moveStep(1);
        const std::vector<LevelStep>& steps = f.editor->pack().levels[1].steps;
        QCOMPARE(steps[0].kind, StepKind::stones);
        QCOMPARE(steps[1].kind, StepKind::draw);
        f.editor->undoStack().undo();
        QCOMPARE(f.editor->pack().levels[1].steps[0].kind, StepKind::draw);
    }

    // The pack's levels are added, duplicated, moved and deleted; each is
    // one change.
    void levelsOfThePack()
    {
        EditorFixture f;
        f.editor->duplicateLevel();
        f.editor->addLevel();
        QCOMPARE(f.editor->pack().count(), 3);
        QCOMPARE(f.editor->currentLevel(), 2);
        f.editor->moveLevel(-2);
        QCOMPARE(f.editor->currentLevel(), 0);
        QCOMPARE(level_text(f.editor->pack().levels[0]), level_text(new_level()));
        f.editor->deleteLevel();
        QCOMPARE(f.editor->pack().count(), 2);
        f.editor->undoStack().undo();
        QCOMPARE(f.editor->pack().count(), 3);
    }
};

TARVO_TEST_MAIN(LevelEditorTest)
#include "level_editor_test.moc"
