/*
 * Runs the level editor dialog over one LevelPack held in pack_. Every change goes through
 * change() or changeLevel(). These edit a copy and drop it when its pack text is unchanged;
 * otherwise they push a PackChange, whose redo, run by the push, calls setPack to install the copy
 * and refresh the level list, fields, steps and board. Mouse strokes differ while they last: the
 * pen paints straight into pack_ for live feedback, and released() turns the whole stroke into one
 * change. The refreshing_ flag stops widget signals fired by refresh code from making changes of
 * their own, and a timer keeps a recovery copy while changes are unsaved.
 */
#include "ui/editor/level_editor.h"

#include "game/cells.h"
#include "game/level_check.h"
#include "game/level_edit.h"
#include "game/level_ranges.h"
#include "sim/clears.h"
#include "store/pack_folder.h"
#include "store/whole_file.h"
#include "ui/editor/editor_board.h"
#include "ui/view/zoom.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

namespace tarvo::ui {

namespace {

// Translates at run time in the LevelEditor context. The QT_TRANSLATE_NOOP calls around its
// arguments only mark the strings for extraction.
QString text(const char* source)
{
    return QCoreApplication::translate("LevelEditor", source);
}

// The recovery copy is rewritten once a minute, and only while there are unsaved changes.
constexpr int recovery_interval_ms = 60 * 1000;

// One change of the pack: the pack before and after it, and the level shown
// with each. Doing and undoing only put one of them back.
class PackChange : public QUndoCommand {
public:
    // Each command keeps two whole packs. Undo and redo go through setPack, so the edit itself is
    // never replayed.
    PackChange(LevelEditor& editor, const QString& what, LevelPack before, int levelBefore, LevelPack after,
               int levelAfter)
        : QUndoCommand(what), editor_(editor), before_(std::move(before)), after_(std::move(after)),
          levelBefore_(levelBefore), levelAfter_(levelAfter)
    {
    }
    void undo() override { editor_.setPack(before_, levelBefore_); }
    // QUndoStack::push calls redo at once, and that call is what installs a newly pushed change.
    void redo() override { editor_.setPack(after_, levelAfter_); }

private:
    LevelEditor& editor_;
    LevelPack before_;
    LevelPack after_;
    int levelBefore_;
    int levelAfter_;
};

// A palette button's picture: the sprite of the code, from the game's sheet.
QIcon spriteIcon(std::uint8_t code)
{
    static const QPixmap sheet(QStringLiteral(":/sprites/sheet.png"));
    if (code == unchanged_cell) {
        QPixmap keep(20, 20);
        keep.fill(Qt::transparent);
        QPainter painter(&keep);
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        painter.drawRect(1, 1, 17, 17);
        return QIcon(keep);
    }
    return QIcon(sheet.copy((code % 4) * 20, (code / 4) * 20, 20, 20));
}

// What each kind of fault says to the player.
QString problemWords(const LevelProblem& p)
{
    // The cell, wanted and most fields are read only for the faults that use them. Any other fault
    // gives the empty string at the end.
    switch (p.fault) {
    case LevelFault::no_start:
        return text(QT_TRANSLATE_NOOP("LevelEditor", "The level has no start snake."));
    case LevelFault::start_blocked:
        //: %1 and %2 are the column and row of the cell.
        return text(QT_TRANSLATE_NOOP("LevelEditor",
                                      "The snake meets a wall, a stone or the edge within four cells of its "
                                      "start (column %1, row %2)."))
            .arg(p.cell.col)
            .arg(p.cell.row);
    case LevelFault::goal_out_of_reach:
        //: %1 the apples the goal asks for, %2 the most there ever are.
        return text(QT_TRANSLATE_NOOP("LevelEditor",
                                      "The goal asks for %1 apples, but there are never more than %2."))
            .arg(p.wanted)
            .arg(p.most);
    case LevelFault::apple_out_of_reach:
        return text(
                   QT_TRANSLATE_NOOP("LevelEditor", "The snake cannot reach the apple at column %1, row %2."))
            .arg(p.cell.col)
            .arg(p.cell.row);
    case LevelFault::exit_out_of_reach:
        return text(
            QT_TRANSLATE_NOOP("LevelEditor", "The snake cannot reach any place where the exit opens."));
    }
    return {};
}

QString stepWords(const LevelStep& step)
{
    // Stones, apples, ring and length steps show their number. Draw and stamp steps have none,
    // which is why refreshSteps disables the number box for them.
    switch (step.kind) {
    case StepKind::draw:
        return text(QT_TRANSLATE_NOOP("LevelEditor", "Fixed cells drawn"));
    case StepKind::stones:
        return text(QT_TRANSLATE_NOOP("LevelEditor", "%1 random stones")).arg(step.number);
    case StepKind::apples:
        return text(QT_TRANSLATE_NOOP("LevelEditor", "%1 random apples")).arg(step.number);
    case StepKind::ring:
        return text(QT_TRANSLATE_NOOP("LevelEditor", "Ring style %1")).arg(step.number);
    case StepKind::length:
        return text(QT_TRANSLATE_NOOP("LevelEditor", "Start snake cut to %1")).arg(step.number);
    case StepKind::stamp:
        return text(QT_TRANSLATE_NOOP("LevelEditor", "Start snake drawn again"));
    }
    return {};
}

// The palette by rows, each with the key that picks it (again: the next in
// the row).
struct PaletteRow {
    // Compared with Qt key codes, which for letters are the upper-case ASCII values.
    char key;
    std::vector<std::uint8_t> codes;
};

const std::vector<PaletteRow>& paletteRows()
{
    // The rows set the palette's order and size: 40 codes, which makePalette lays out 20 to a row.
    // The K row holds only unchanged_cell; painting it takes a cell back out of a drawing.
    static const std::vector<PaletteRow> rows = {
        {'K', {unchanged_cell}},
        {'G', {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {'F', {10, 11, 12, 13, 14, 15, 16, 17}},
        {'S', {18, 19, 20}},
        {'A', {55, 56, 57, 58, 59}},
        {'E', {65, 66}},
        {'W', {67, 68, 69, 70, 71, 72, 73, 74, 75}},
        {'B', {80, 81}},
    };
    return rows;
}

// A goal as the introduction words it, its number written N.
QString goalWords(GoalKind kind)
{
    // The pattern is looked up in the Ttextform2 context. Goals that carry a number show N in its
    // place.
    const QString pattern = QCoreApplication::translate("Ttextform2", goal_pattern(kind));
    return goal_has_number(kind) ? pattern.arg(QStringLiteral("N")) : pattern;
}

QSpinBox* spin(const LevelRange& range)
{
    // The box has no parent here; adding it to a form or layout gives it one.
    auto* box = new QSpinBox;
    box->setRange(range.low, range.high);
    return box;
}

} // namespace

const std::vector<std::uint8_t>& LevelEditor::paletteCodes()
{
    // Built once by joining the rows in order, so a code's index here is also the index of its
    // button in paletteButtons_.
    static const std::vector<std::uint8_t> codes = [] {
        std::vector<std::uint8_t> all;
        for (const PaletteRow& row : paletteRows())
            all.insert(all.end(), row.codes.begin(), row.codes.end());
        return all;
    }();
    return codes;
}

LevelEditor::LevelEditor(QWidget* parent, LevelPack pack, Services services)
    : QDialog(parent), pack_(std::move(pack)), services_(std::move(services)), chosen_(code::wall_red_brick),
      undo_(new QUndoStack(this))
{
    setObjectName(QStringLiteral("LevelEditor"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("LevelEditor", "Level editor")));
    // An empty pack gets one new level so that level_ always points at a level. build() must come
    // before selectLevel(0), because the refresh calls fill its widgets.
    if (pack_.levels.empty())
        pack_.levels.push_back(new_level());
    // Changes beyond the 300 most recent are dropped from the stack.
    undo_->setUndoLimit(300);
    build();
    recoveryTimer_ = new QTimer(this);
    connect(recoveryTimer_, &QTimer::timeout, this, &LevelEditor::keepRecovery);
    recoveryTimer_->start(recovery_interval_ms);
    selectLevel(0);
}

LevelEditor::~LevelEditor() = default;

bool LevelEditor::modified() const
{
    // Unsaved means the stack has moved away from its clean index. Save and discard set that
    // index, and undoing back to it counts as unmodified again.
    return !undo_->isClean();
}

void LevelEditor::build()
{
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    // The board opens at the game's current zoom.
    board_ = new EditorBoard(this, ZoomLevel::current());
    left->addWidget(board_);
    left->addWidget(makePalette());
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    left->addWidget(status_);
    left->addStretch();
    top->addLayout(left);

    // The right column keeps to a width that leaves the whole window on a
    // screen of 1024 x 768 at 100 %.
    auto* rightColumn = new QWidget(this);
    rightColumn->setMaximumWidth(400);
    auto* right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    levels_ = new QListWidget(this);
    levels_->setObjectName(QStringLiteral("levels"));
    levels_->setMaximumHeight(130);
    connect(levels_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rows set by refreshLevels are ignored, because it blocks signals and sets refreshing_.
        // The -1 sent when the list is emptied is ignored too, so only a user's choice selects a
        // level.
        if (!refreshing_ && row >= 0)
            selectLevel(row);
    });
    right->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("LevelEditor", "Levels")), this));
    right->addWidget(levels_);
    auto* levelButtons = new QHBoxLayout;
    const auto button = [this, levelButtons](const char* words, const char* object, auto action) {
        auto* b = new QPushButton(text(words), this);
        b->setObjectName(QLatin1String(object));
        // With autoDefault off, Enter in a text field does not click a button of the dialog.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        levelButtons->addWidget(b);
    };
    button(QT_TRANSLATE_NOOP("LevelEditor", "Add"), "addLevel", [this] { addLevel(); });
    button(QT_TRANSLATE_NOOP("LevelEditor", "Duplicate"), "duplicateLevel", [this] { duplicateLevel(); });
    button(QT_TRANSLATE_NOOP("LevelEditor", "Delete"), "deleteLevel", [this] { deleteLevel(); });
    button(QT_TRANSLATE_NOOP("LevelEditor", "Up"), "levelUp", [this] { moveLevel(-1); });
    button(QT_TRANSLATE_NOOP("LevelEditor", "Down"), "levelDown", [this] { moveLevel(1); });
    right->addLayout(levelButtons);

    auto* tabs = new QTabWidget(this);
    tabs->addTab(makeLevelFields(), text(QT_TRANSLATE_NOOP("LevelEditor", "Level")));
    tabs->addTab(makeSteps(), text(QT_TRANSLATE_NOOP("LevelEditor", "Steps")));
    tabs->addTab(makePackFields(), text(QT_TRANSLATE_NOOP("LevelEditor", "Pack")));
    right->addWidget(tabs);

    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("problems"));
    problems_->setWordWrap(true);
    problems_->setStyleSheet(QStringLiteral("color: #800000"));
    right->addWidget(problems_);

    auto* commands = new QHBoxLayout;
    const auto command = [this, commands](const char* words, const char* object, auto action) {
        auto* b = new QPushButton(text(words), this);
        b->setObjectName(QLatin1String(object));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        commands->addWidget(b);
    };
    command(QT_TRANSLATE_NOOP("LevelEditor", "Play (F5)"), "play", [this] { play(); });
    command(QT_TRANSLATE_NOOP("LevelEditor", "Save"), "save", [this] { save(); });
    command(QT_TRANSLATE_NOOP("LevelEditor", "Export..."), "export", [this] { exportPack(); });
    command(QT_TRANSLATE_NOOP("LevelEditor", "Close"), "close", [this] { close(); });
    right->addLayout(commands);
    top->addWidget(rightColumn);

    // The board's cell signals drive drawing, and its letter keys pick palette rows.
    connect(board_, &EditorBoard::pressed, this, &LevelEditor::pressed);
    connect(board_, &EditorBoard::dragged, this, &LevelEditor::dragged);
    connect(board_, &EditorBoard::released, this, &LevelEditor::released);
    connect(board_, &EditorBoard::letterPressed, this, &LevelEditor::paletteKey);

    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, undo_, &QUndoStack::undo);
    // Redo by both keys players know, whatever the desktop's own says.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto* redoKey = new QShortcut(keys, this);
        connect(redoKey, &QShortcut::activated, undo_, &QUndoStack::redo);
    }
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] { save(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] { play(); });
}

QWidget* LevelEditor::makePalette()
{
    auto* palette = new QWidget(this);
    auto* grid = new QGridLayout(palette);
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    // A QButtonGroup is exclusive by default, so only one piece and one tool are checked at a
    // time.
    auto* group = new QButtonGroup(palette);
    int column = 0;
    int row = 0;
    for (const std::uint8_t code : paletteCodes()) {
        auto* b = new QToolButton(palette);
        b->setObjectName(QStringLiteral("piece%1").arg(code));
        b->setIcon(spriteIcon(code));
        b->setIconSize(QSize(20, 20));
        b->setCheckable(true);
        b->setAutoRaise(true);
        group->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, code] { choose(code); });
        paletteButtons_.push_back(b);
        grid->addWidget(b, row, column);
        // Twenty buttons fill each row; after the 40 codes the loop ends with row 2, and the tools
        // are placed from row + 1 on.
        if (++column == 20) {
            column = 0;
            ++row;
        }
    }
    auto* tools = new QButtonGroup(palette);
    const char* names[] = {
        QT_TRANSLATE_NOOP("LevelEditor", "Pen"),       QT_TRANSLATE_NOOP("LevelEditor", "Line"),
        QT_TRANSLATE_NOOP("LevelEditor", "Rectangle"), QT_TRANSLATE_NOOP("LevelEditor", "Start snake"),
        QT_TRANSLATE_NOOP("LevelEditor", "Box exit"),  QT_TRANSLATE_NOOP("LevelEditor", "Door")};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(palette);
        b->setObjectName(QStringLiteral("tool%1").arg(i));
        b->setText(text(names[i]));
        b->setCheckable(true);
        tools->addButton(b);
        // The names follow the Tool order. Button i sets Tool i, and setTool checks toolButtons_
        // by the same index.
        connect(b, &QToolButton::clicked, this, [this, i] { setTool(static_cast<Tool>(i)); });
        toolButtons_.push_back(b);
        // Each tool spans five grid columns, four tools to a row; tool 4 starts the second row at
        // column 0.
        grid->addWidget(b, row + 1 + i / 4, (i % 4) * 5, 1, 5);
    }
    // Button 0, the pen, starts checked.
    toolButtons_.front()->setChecked(true);
    return palette;
}

QWidget* LevelEditor::makeLevelFields()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    form->setVerticalSpacing(2);
    // Connects a spin box so that a user's change edits the current level through changeLevel with
    // the given setter. Values set by refreshFields arrive while refreshing_ is on and are
    // dropped.
    const auto number = [this](QSpinBox* box, auto set) {
        connect(box, &QSpinBox::valueChanged, this, [this, set](int v) {
            if (!refreshing_)
                changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Change a number")),
                            [set, v](PackLevel& l) { set(l, v); });
        });
        return box;
    };
    // The same for a check box, with the setter given on or off.
    const auto flag = [this](const char* words, auto set) {
        auto* box = new QCheckBox(text(words));
        connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
            if (!refreshing_)
                changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Change a rule")),
                            [set, on](PackLevel& l) { set(l, on); });
        });
        return box;
    };
    name_ = new QLineEdit(page);
    name_->setObjectName(QStringLiteral("levelName"));
    name_->setMaxLength(static_cast<int>(max_level_name_bytes));
    connect(name_, &QLineEdit::editingFinished, this, [this] {
        // toStdString gives UTF-8, so the cut limits bytes, while setMaxLength limits only
        // characters. A name left as it was, for example on just leaving the field, makes no
        // change.
        const std::string name = name_->text().trimmed().toStdString().substr(0, max_level_name_bytes);
        if (!refreshing_ && name != level().name)
            changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Name the level")),
                        [name](PackLevel& l) { l.name = name; });
    });
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Name")), name_);
    moveInterval_ =
        number(spin(move_interval_range), [](PackLevel& l, int v) { l.params.move_interval = v; });
    moveInterval_->setObjectName(QStringLiteral("moveInterval"));
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Move interval (ms)")), moveInterval_);
    speedStep_ = number(spin(speed_step_range), [](PackLevel& l, int v) { l.params.speed_step = v; });
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Speed step (ms an apple)")), speedStep_);
    appleScore_ = number(spin(apple_score_range), [](PackLevel& l, int v) { l.params.apple_score = v; });
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Apple score")), appleScore_);
    respawn_ = flag(QT_TRANSLATE_NOOP("LevelEditor", "An eaten apple comes back"),
                    [](PackLevel& l, bool on) { l.params.apple_respawn = on ? 1 : 0; });
    respawn_->setObjectName(QStringLiteral("respawn"));
    form->addRow(respawn_);
    // The apple count is stored twice: as the number that opens the exit, and as the goal's
    // number.
    applesGoal_ = number(spin(apples_goal_range), [](PackLevel& l, int v) {
        l.params.apples_goal = v;
        l.params.goal.number = v;
    });
    applesGoal_->setObjectName(QStringLiteral("applesGoal"));
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Apples that open the exit")), applesGoal_);
    goalKind_ = new QComboBox(page);
    for (const GoalKind kind :
         {GoalKind::eat_all_apples, GoalKind::eat_apples, GoalKind::eat_apples_emphatic,
          GoalKind::eat_apples_most_emphatic, GoalKind::reach_score, GoalKind::go_to_exit})
        goalKind_->addItem(goalWords(kind), static_cast<int>(kind));
    // The item's data, not its row, gives the GoalKind, and refreshFields finds the row with
    // findData, so the list order need not follow the enum.
    connect(goalKind_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!refreshing_ && i >= 0)
            changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Change the goal")), [this, i](PackLevel& l) {
                l.params.goal.kind = static_cast<GoalKind>(goalKind_->itemData(i).toInt());
            });
    });
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Goal")), goalKind_);
    // -1 is the box's minimum, shown as blank, and is stored as blank_goal; refreshFields maps
    // blank_goal back to -1.
    goalShown_ = number(spin({-1, goal_shown_range.high}),
                        [](PackLevel& l, int v) { l.params.goal_shown = v < 0 ? blank_goal : v; });
    goalShown_->setSpecialValueText(text(QT_TRANSLATE_NOOP("LevelEditor", "blank")));
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Goal counter shows")), goalShown_);
    // 0 is shown as none and stored as -1; refreshFields maps any negative limit back to 0.
    timeLimit_ = number(spin({0, time_limit_range.high}),
                        [](PackLevel& l, int v) { l.params.limit = v == 0 ? -1 : v; });
    timeLimit_->setSpecialValueText(text(QT_TRANSLATE_NOOP("LevelEditor", "none")));
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Time limit (clock ticks)")), timeLimit_);
    bonusDelay_ = number(spin(bonus_delay_range), [](PackLevel& l, int v) {
        l.params.rules.bonus_delay = static_cast<std::int8_t>(v);
    });
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Ticks before the first bonus square")), bonusDelay_);
    targetAbove_ = number(spin(target_above_score_range),
                          [](PackLevel& l, int v) { l.params.rules.target_above_score = v; });
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Exit also opens at this score (0: no)")),
                 targetAbove_);
    noTimedItems_ = flag(QT_TRANSLATE_NOOP("LevelEditor", "No bonus squares nor mushrooms"),
                         [](PackLevel& l, bool on) { l.params.rules.no_timed_items = on; });
    form->addRow(noTimedItems_);
    exitInLayout_ = flag(QT_TRANSLATE_NOOP("LevelEditor", "The exit is drawn on the board"),
                         [](PackLevel& l, bool on) { l.params.rules.exit_in_layout = on; });
    form->addRow(exitInLayout_);
    refusesN_ = flag(QT_TRANSLATE_NOOP("LevelEditor", "The N square never comes"),
                     [](PackLevel& l, bool on) { l.params.rules.refuses_n = on; });
    form->addRow(refusesN_);
    refusesT_ = flag(QT_TRANSLATE_NOOP("LevelEditor", "The T square never comes"),
                     [](PackLevel& l, bool on) { l.params.rules.refuses_t = on; });
    form->addRow(refusesT_);
    heading_ = new QComboBox(page);
    // The items must stay in Direction's order, because the chosen row is cast to Direction
    // directly.
    for (const char* h : {QT_TRANSLATE_NOOP("LevelEditor", "up"), QT_TRANSLATE_NOOP("LevelEditor", "right"),
                          QT_TRANSLATE_NOOP("LevelEditor", "down"), QT_TRANSLATE_NOOP("LevelEditor", "left")})
        heading_->addItem(text(h));
    snakeLength_ = spin(snake_length_range);
    // A new heading or length redraws the start snake from its current head. Without a snake
    // nothing happens. If the new snake would leave the board, a message is shown and the fields
    // are reset to the level's values, with no change made.
    const auto restart = [this] {
        if (refreshing_ || level().snake.empty())
            return;
        const Cell head = level().snake.front();
        const auto heading = static_cast<Direction>(heading_->currentIndex());
        const int length = snakeLength_->value();
        PackLevel moved = level();
        if (!set_start(moved, head, heading, length)) {
            status_->setText(
                text(QT_TRANSLATE_NOOP("LevelEditor", "The start snake would leave the board.")));
            refreshFields();
            return;
        }
        changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Change the start snake")),
                    [moved](PackLevel& l) { l = moved; });
    };
    connect(heading_, &QComboBox::currentIndexChanged, this, restart);
    connect(snakeLength_, &QSpinBox::valueChanged, this, restart);
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Start heading")), heading_);
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Start length")), snakeLength_);
    return page;
}

QWidget* LevelEditor::makeSteps()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* explain = new QLabel(
        text(QT_TRANSLATE_NOOP("LevelEditor", "The board is built in this order: fixed cells you draw, and "
                                              "stones and apples that fall at random each time the level "
                                              "starts. Later steps draw over earlier ones. The framed "
                                              "cells are those of the chosen drawing.")),
        page);
    explain->setWordWrap(true);
    column->addWidget(explain);
    steps_ = new QListWidget(page);
    steps_->setObjectName(QStringLiteral("steps"));
    // Picking a step only moves step_ and repaints: the framed cells and the pen follow the chosen
    // drawing step. The choice is not an undoable change.
    connect(steps_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (refreshing_ || row < 0)
            return;
        step_ = row;
        refreshSteps();
        refresh();
    });
    column->addWidget(steps_);
    stepNumber_ = spin(scattered_range);
    stepNumber_->setObjectName(QStringLiteral("stepNumber"));
    // Edits the number of the chosen step; refreshSteps keeps this box disabled for draw and stamp
    // steps.
    connect(stepNumber_, &QSpinBox::valueChanged, this, [this](int v) {
        if (refreshing_ || step_ < 0 || static_cast<std::size_t>(step_) >= level().steps.size())
            return;
        changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Change a step")),
                    [this, v](PackLevel& l) { l.steps[static_cast<std::size_t>(step_)].number = v; });
    });
    column->addWidget(stepNumber_);
    auto* buttons = new QHBoxLayout;
    const auto add = [this, buttons](const char* words, StepKind kind, int number) {
        auto* b = new QPushButton(text(words), this);
        b->setAutoDefault(false);
        // The new step goes right after the chosen one (at 0 when none is chosen) and becomes the
        // chosen step. At level_max_steps the copy is left as it was, so nothing is pushed. A new
        // drawing starts with every cell set to unchanged_cell, so it draws nothing yet.
        connect(b, &QPushButton::clicked, this, [this, kind, number] {
            changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Add a step")), [this, kind,
                                                                               number](PackLevel& l) {
                if (l.steps.size() >= static_cast<std::size_t>(level_max_steps))
                    return;
                LevelStep s{kind, number, {}};
                if (kind == StepKind::draw)
                    s.cells.assign(static_cast<std::size_t>(Board::columns * Board::rows), unchanged_cell);
                l.steps.insert(l.steps.begin() + (step_ + 1), std::move(s));
                ++step_;
            });
        });
        buttons->addWidget(b);
    };
    add(QT_TRANSLATE_NOOP("LevelEditor", "+ Drawing"), StepKind::draw, 0);
    add(QT_TRANSLATE_NOOP("LevelEditor", "+ Stones"), StepKind::stones, 10);
    add(QT_TRANSLATE_NOOP("LevelEditor", "+ Apples"), StepKind::apples, 10);
    auto* remove = new QPushButton(text(QT_TRANSLATE_NOOP("LevelEditor", "Remove")), this);
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, [this] {
        // After removing, step_ stays on the same index or moves to the new last one; removing the
        // only step leaves -1.
        if (step_ < 0 || static_cast<std::size_t>(step_) >= level().steps.size())
            return;
        changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Remove a step")), [this](PackLevel& l) {
            l.steps.erase(l.steps.begin() + step_);
            step_ = std::min(step_, static_cast<int>(l.steps.size()) - 1);
        });
    });
    buttons->addWidget(remove);
    for (const int by : {-1, 1}) {
        auto* move = new QPushButton(by < 0 ? QStringLiteral("↑") : QStringLiteral("↓"), this);
        move->setObjectName(by < 0 ? QStringLiteral("stepUp") : QStringLiteral("stepDown"));
        move->setAutoDefault(false);
        move->setMaximumWidth(32);
        connect(move, &QPushButton::clicked, this, [this, by] { moveStep(by); });
        buttons->addWidget(move);
    }
    column->addLayout(buttons);
    return page;
}

QWidget* LevelEditor::makePackFields()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    // edit is a reference to the member pointer, so the caller's field gets the new line edit; the
    // slot captures the plain copy e.
    const auto line = [this, form](const char* words, QLineEdit*& edit, auto set) {
        edit = new QLineEdit(this);
        edit->setMaxLength(200);
        QLineEdit* e = edit;
        connect(edit, &QLineEdit::editingFinished, this, [this, e, set] {
            if (!refreshing_)
                change(text(QT_TRANSLATE_NOOP("LevelEditor", "Change the pack")),
                       [e, set](LevelPack& p) { set(p, e->text().trimmed().toStdString()); });
        });
        form->addRow(text(words), edit);
    };
    // An empty pack name is ignored and the old one kept, while an empty author is allowed.
    line(QT_TRANSLATE_NOOP("LevelEditor", "Pack name"), packName_, [](LevelPack& p, std::string v) {
        if (!v.empty())
            p.name = std::move(v);
    });
    packName_->setObjectName(QStringLiteral("packName"));
    line(QT_TRANSLATE_NOOP("LevelEditor", "Author"), author_,
         [](LevelPack& p, std::string v) { p.author = std::move(v); });
    description_ = new QPlainTextEdit(this);
    description_->setMaximumHeight(80);
    form->addRow(text(QT_TRANSLATE_NOOP("LevelEditor", "Description")), description_);
    // Runs on every keystroke, so typing makes one undoable change for each edit that alters the
    // stored text. simplified() turns line breaks and runs of spaces into single spaces before the
    // cut to 800 bytes.
    connect(description_, &QPlainTextEdit::textChanged, this, [this] {
        if (refreshing_)
            return;
        std::string words = description_->toPlainText().simplified().toStdString();
        words.resize(std::min<std::size_t>(words.size(), 800));
        if (words != pack_.description)
            change(text(QT_TRANSLATE_NOOP("LevelEditor", "Change the pack")),
                   [words](LevelPack& p) { p.description = words; });
    });
    return page;
}

// Installs a pack, as undo and redo do. It clamps the level to the pack and the step to that
// level's steps, then refreshes the list, the fields, the steps and the board, in that order.
void LevelEditor::setPack(const LevelPack& pack, int level)
{
    pack_ = pack;
    level_ = std::clamp(level, 0, pack_.count() - 1);
    step_ = std::min(step_, static_cast<int>(this->level().steps.size()) - 1);
    refreshLevels();
    refreshFields();
    refreshSteps();
    refresh();
}

void LevelEditor::change(const QString& what, const std::function<void(LevelPack&)>& edit)
{
    LevelPack after = pack_;
    const int levelBefore = level_;
    // The edit runs on a copy and may move level_, as adding or moving a level does. levelBefore
    // serves undo and the new level_ serves redo. When the pack text comes out the same, nothing
    // is pushed.
    edit(after);
    if (pack_text(after) == pack_text(pack_))
        return;
    undo_->push(new PackChange(*this, what, pack_, levelBefore, std::move(after), level_));
}

void LevelEditor::changeLevel(const QString& what, const std::function<void(PackLevel&)>& edit)
{
    // edit is captured by reference, which holds because change calls it before returning. It
    // edits the current level of the copy.
    change(what, [this, &edit](LevelPack& p) { edit(p.levels[static_cast<std::size_t>(level_)]); });
}

// The chosen step counts only when it is a drawing. Otherwise the result is -1, and the pen, line
// and rectangle then have nowhere to draw.
int LevelEditor::drawingStep() const
{
    if (step_ >= 0 && static_cast<std::size_t>(step_) < level().steps.size() &&
        level().steps[static_cast<std::size_t>(step_)].kind == StepKind::draw)
        return step_;
    return -1;
}

void LevelEditor::choose(std::uint8_t code)
{
    chosen_ = code;
    const auto& codes = paletteCodes();
    // paletteButtons_ follows the order of paletteCodes, so the code's button is checked and every
    // other one unchecked.
    for (std::size_t i = 0; i < codes.size(); ++i)
        paletteButtons_[i]->setChecked(codes[i] == code);
}

void LevelEditor::setTool(Tool tool)
{
    tool_ = tool;
    toolButtons_[static_cast<std::size_t>(tool)]->setChecked(true);
}

void LevelEditor::selectLevel(int index)
{
    level_ = std::clamp(index, 0, pack_.count() - 1);
    // A level opens on its first drawing step so drawing works at once; with no drawing step,
    // step_ is -1.
    step_ = -1;
    for (std::size_t i = 0; i < level().steps.size(); ++i)
        if (level().steps[i].kind == StepKind::draw) {
            step_ = static_cast<int>(i);
            break;
        }
    refreshLevels();
    refreshFields();
    refreshSteps();
    refresh();
}

void LevelEditor::refresh()
{
    board_->showLevel(level(), drawingStep());
    board_->setBoxExit(box_exit_cells(level()));
    std::vector<Cell> marked;
    // Only faults that carry a cell (col not 0) are marked on the board; the others appear only as
    // words.
    for (const LevelProblem& p : check_level(level()))
        if (p.cell.col != 0)
            marked.push_back(p.cell);
    board_->setMarked(std::move(marked));
    refreshProblems();
}

void LevelEditor::refreshProblems()
{
    const QStringList problems = problemsOf(level_);
    problems_->setText(problems.join(QLatin1Char('\n')));
    // Relies on levels_ having one row for each level, as refreshLevels makes them.
    for (int i = 0; i < levels_->count(); ++i) {
        const PackLevel& l = pack_.levels[static_cast<std::size_t>(i)];
        QString label = QStringLiteral("%1. %2").arg(i + 1).arg(
            l.name.empty() ? text(QT_TRANSLATE_NOOP("LevelEditor", "(no name)"))
                           : QString::fromStdString(l.name));
        // A level with a problem shows a warning sign even when cleared, and only a clean, cleared
        // level gets a tick, as in "3. Cave  ✓".
        if (!problemsOf(i).isEmpty())
            label += QStringLiteral("  ⚠");
        else if (cleared(i))
            label += QStringLiteral("  ✓");
        levels_->item(i)->setText(label);
    }
}

void LevelEditor::refreshLevels()
{
    // Signals are blocked and refreshing_ is set, so rebuilding the list and choosing its row do
    // not call selectLevel. The rows start blank, and refreshProblems writes their labels.
    const QSignalBlocker quiet(levels_);
    refreshing_ = true;
    levels_->clear();
    for (int i = 0; i < pack_.count(); ++i)
        levels_->addItem(QString());
    levels_->setCurrentRow(level_);
    refreshing_ = false;
    refreshProblems();
}

void LevelEditor::refreshFields()
{
    // Every setter here fires a change signal; refreshing_ makes the handlers ignore them.
    refreshing_ = true;
    const PackLevel& l = level();
    const LevelParams& p = l.params;
    name_->setText(QString::fromStdString(l.name));
    moveInterval_->setValue(p.move_interval);
    speedStep_->setValue(p.speed_step);
    appleScore_->setValue(p.apple_score);
    respawn_->setChecked(p.apple_respawn != 0);
    applesGoal_->setValue(p.apples_goal);
    goalKind_->setCurrentIndex(goalKind_->findData(static_cast<int>(p.goal.kind)));
    goalShown_->setValue(p.goal_shown == blank_goal ? -1 : p.goal_shown);
    timeLimit_->setValue(p.limit < 0 ? 0 : p.limit);
    bonusDelay_->setValue(p.rules.bonus_delay);
    targetAbove_->setValue(p.rules.target_above_score);
    noTimedItems_->setChecked(p.rules.no_timed_items);
    exitInLayout_->setChecked(p.rules.exit_in_layout);
    refusesN_->setChecked(p.rules.refuses_n);
    refusesT_->setChecked(p.rules.refuses_t);
    heading_->setCurrentIndex(l.heading % 4);
    // Two is the least start length shown, even when the level has no snake.
    snakeLength_->setValue(std::max(2, static_cast<int>(l.snake.size())));
    packName_->setText(QString::fromStdString(pack_.name));
    author_->setText(QString::fromStdString(pack_.author));
    // The text is replaced only when it differs. Typing comes back here through change and
    // setPack, and replacing the text each time would reset it and its cursor on every keystroke.
    if (description_->toPlainText().toStdString() != pack_.description)
        description_->setPlainText(QString::fromStdString(pack_.description));
    refreshing_ = false;
}

void LevelEditor::refreshSteps()
{
    refreshing_ = true;
    steps_->clear();
    for (const LevelStep& s : level().steps)
        steps_->addItem(stepWords(s));
    steps_->setCurrentRow(step_);
    // The number box works only for a chosen step that has a number, so not for drawings, stamps
    // or when no step is chosen.
    const bool numbered = step_ >= 0 && static_cast<std::size_t>(step_) < level().steps.size() &&
                          level().steps[static_cast<std::size_t>(step_)].kind != StepKind::draw &&
                          level().steps[static_cast<std::size_t>(step_)].kind != StepKind::stamp;
    stepNumber_->setEnabled(numbered);
    if (numbered)
        stepNumber_->setValue(level().steps[static_cast<std::size_t>(step_)].number);
    refreshing_ = false;
}

QStringList LevelEditor::problemsOf(int index) const
{
    QStringList words;
    for (const LevelProblem& p : check_level(pack_.levels[static_cast<std::size_t>(index)]))
        words.append(problemWords(p));
    return words;
}

bool LevelEditor::cleared(int index) const
{
    const PackLevel& l = pack_.levels[static_cast<std::size_t>(index)];
    // A clear counts while the stored hash still matches the level's current hash, so any edit
    // that changes level_hash removes the tick.
    return !l.clear_hash.empty() && l.clear_hash == hash_text(level_hash(l));
}

void LevelEditor::pressed(Cell cell, Qt::MouseButton button)
{
    // Each press takes a snapshot of the pack so that released() can make the whole stroke one
    // change. The right button clears by painting grass.
    strokeStart_ = pack_;
    strokeFrom_ = cell;
    strokeLast_ = cell;
    clearing_ = button == Qt::RightButton;
    stroking_ = true;
    // The box exit and door tools act once, on the press, and start no stroke.
    if (tool_ == Tool::box_exit || tool_ == Tool::door) {
        stroking_ = false;
        placeBoxExit(cell, clearing_);
        return;
    }
    if (tool_ == Tool::start) {
        stroking_ = false;
        PackLevel moved = level();
        const int length = std::max(2, static_cast<int>(moved.snake.size()));
        // The start snake keeps its length, at least 2, and is placed with the level's heading
        // first, then with up.
        if (set_start(moved, cell, static_cast<Direction>(moved.heading % 4), length) ||
            set_start(moved, cell, Direction::up, length))
            changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Place the start snake")),
                        [moved](PackLevel& l) { l = moved; });
        else
            status_->setText(
                text(QT_TRANSLATE_NOOP("LevelEditor", "The start snake would leave the board.")));
        return;
    }
    // The pen paints the pressed cell at once; line and rectangle only preview it until the
    // release.
    if (tool_ == Tool::pen)
        placeAt(cell, clearing_);
    else
        board_->setPreview({cell});
}

void LevelEditor::placeBoxExit(Cell cell, bool clear)
{
    PackLevel changed = level();
    bool done = false;
    // With the box exit tool the right button removes the exit; the door tool toggles a door with
    // either button.
    if (tool_ == Tool::box_exit && clear) {
        clear_box_exit(changed);
        done = true;
    } else if (tool_ == Tool::box_exit) {
        done = set_box_exit(changed, cell);
    } else {
        done = toggle_box_door(changed, cell);
    }
    if (!done) {
        status_->setText(text(QT_TRANSLATE_NOOP(
            "LevelEditor", "The box exit opens inside the fence, with at most four doors; place it first.")));
        return;
    }
    changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Change the box exit")),
                [changed](PackLevel& l) { l = changed; });
}

void LevelEditor::placeAt(Cell cell, bool clear)
{
    // Paints straight into pack_ and bypasses the undo stack; released() turns these paints into
    // one change.
    const int drawing = drawingStep();
    if (drawing < 0) {
        status_->setText(text(QT_TRANSLATE_NOOP("LevelEditor", "Choose a drawing step to draw into.")));
        return;
    }
    // step is a reference into pack_'s current level, so paint changes pack_ itself; the board is
    // redrawn only when paint reports changed cells.
    LevelStep& step = level().steps[static_cast<std::size_t>(drawing)];
    if (paint(step, {cell}, clear ? code::grass : chosen_) > 0)
        board_->showLevel(level(), drawing);
}

void LevelEditor::dragged(Cell cell)
{
    if (!stroking_)
        return;
    if (tool_ == Tool::pen) {
        // A quick mouse skips cells: the pen draws the way between.
        for (const Cell c : line_cells(strokeLast_, cell))
            placeAt(c, clearing_);
    } else {
        // Line and rectangle previews always run from the pressed cell to the current one.
        board_->setPreview(tool_ == Tool::line ? line_cells(strokeFrom_, cell)
                                               : rectangle_cells(strokeFrom_, cell));
    }
    strokeLast_ = cell;
}

void LevelEditor::released(Cell cell)
{
    if (!stroking_)
        return;
    stroking_ = false;
    // The preview is cleared in every case. Line and rectangle paint only when a drawing step is
    // chosen; without one they paint nothing and show no message.
    board_->setPreview({});
    const int drawing = drawingStep();
    if (tool_ != Tool::pen && drawing >= 0) {
        const std::vector<Cell> cells =
            tool_ == Tool::line ? line_cells(strokeFrom_, cell) : rectangle_cells(strokeFrom_, cell);
        paint(level().steps[static_cast<std::size_t>(drawing)], cells, clearing_ ? code::grass : chosen_);
    }
    // The stroke is one change: from the pack as it was at the press.
    LevelPack after = pack_;
    // pack_ goes back to the snapshot so the command's before is the pack from before the stroke.
    // The push then runs redo, which installs after again through setPack. When nothing changed,
    // the board is simply shown afresh.
    pack_ = strokeStart_;
    if (pack_text(after) != pack_text(pack_))
        undo_->push(new PackChange(*this, text(QT_TRANSLATE_NOOP("LevelEditor", "Draw")), pack_, level_,
                                   std::move(after), level_));
    else
        refresh();
}

void LevelEditor::addLevel()
{
    // The new level goes after the current one and becomes current. At pack_max_levels the copy is
    // unchanged and nothing is pushed.
    const int at = level_ + 1;
    change(text(QT_TRANSLATE_NOOP("LevelEditor", "Add a level")), [this, at](LevelPack& p) {
        if (p.count() < pack_max_levels) {
            p.levels.insert(p.levels.begin() + at, new_level());
            level_ = at;
        }
    });
}

void LevelEditor::duplicateLevel()
{
    // Placed the same way as addLevel, with a whole copy of the current level, its clear included.
    const int at = level_ + 1;
    change(text(QT_TRANSLATE_NOOP("LevelEditor", "Duplicate a level")), [this, at](LevelPack& p) {
        if (p.count() < pack_max_levels) {
            p.levels.insert(p.levels.begin() + at, p.levels[static_cast<std::size_t>(level_)]);
            level_ = at;
        }
    });
}

void LevelEditor::deleteLevel()
{
    // The last remaining level cannot be deleted, so level_ stays valid. Deleting the final row
    // selects the one before it.
    if (pack_.count() <= 1)
        return;
    change(text(QT_TRANSLATE_NOOP("LevelEditor", "Delete a level")), [this](LevelPack& p) {
        p.levels.erase(p.levels.begin() + level_);
        level_ = std::min(level_, p.count() - 1);
    });
}

void LevelEditor::moveLevel(int by)
{
    // Swaps with the neighbour above (-1) or below (1) and follows the moved level; moves past
    // either end do nothing.
    const int to = level_ + by;
    if (to < 0 || to >= pack_.count())
        return;
    change(text(QT_TRANSLATE_NOOP("LevelEditor", "Move a level")), [this, to](LevelPack& p) {
        std::swap(p.levels[static_cast<std::size_t>(level_)], p.levels[static_cast<std::size_t>(to)]);
        level_ = to;
    });
}

void LevelEditor::moveStep(int by)
{
    // Swaps the chosen step with its neighbour and keeps it chosen; moves past either end, or with
    // no step chosen, do nothing.
    const int to = step_ + by;
    if (step_ < 0 || to < 0 || to >= static_cast<int>(level().steps.size()))
        return;
    changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Move a step")), [this, to](PackLevel& l) {
        std::swap(l.steps[static_cast<std::size_t>(step_)], l.steps[static_cast<std::size_t>(to)]);
        step_ = to;
    });
}

void LevelEditor::play()
{
    // A level with problems is refused, and the first problem is named.
    const QStringList problems = problemsOf(level_);
    if (!problems.isEmpty()) {
        status_->setText(text(QT_TRANSLATE_NOOP("LevelEditor", "This level cannot be played yet: %1"))
                             .arg(problems.front()));
        return;
    }
    if (!services_.testPlay)
        return;
    // testPlay gets the pack and the 1-based level number; an empty recording keeps no clear.
    const std::string recording = services_.testPlay(pack_, level_ + 1);
    // Focus returns to the board, so the arrows and Space drive its cursor again.
    board_->setFocus();
    if (recording.empty())
        return;
    // A completed test play is the level's clear.
    const std::vector<std::string> lines = tarvo::sim::clear_of_recording(recording);
    // Clears with no lines, or with more than pack_max_clear_lines, are dropped.
    if (lines.empty() || lines.size() > pack_max_clear_lines)
        return;
    changeLevel(text(QT_TRANSLATE_NOOP("LevelEditor", "Clear the level")), [lines](PackLevel& l) {
        // The hash is taken after clear_lines is set, and storing the clear is itself an undoable
        // change.
        l.clear_lines = lines;
        l.clear_hash = hash_text(level_hash(l));
    });
    status_->setText(text(QT_TRANSLATE_NOOP("LevelEditor", "Level cleared: its game is kept with it.")));
}

bool LevelEditor::save()
{
    const PackFolder folder(services_.packsFolder);
    // Imports into the packs folder with replacing allowed; only an added or replaced outcome
    // counts as saved.
    const ImportResult result = folder.import_text(pack_text(pack_), true);
    const bool saved = result.outcome == ImportOutcome::added || result.outcome == ImportOutcome::replaced;
    if (!saved) {
        QMessageBox::warning(
            this, windowTitle(),
            text(QT_TRANSLATE_NOOP("LevelEditor", "The pack could not be saved. Nothing you drew is lost: "
                                                  "save again, or export it elsewhere.")));
        return false;
    }
    // Success marks the stack clean and removes the recovery file, ignoring any error from the
    // removal. A failure leaves the stack unclean, so closing still asks.
    undo_->setClean();
    std::error_code ignored;
    std::filesystem::remove(services_.recoveryFile, ignored);
    status_->setText(text(QT_TRANSLATE_NOOP("LevelEditor", "Saved.")));
    return true;
}

bool LevelEditor::exportPack()
{
    QStringList uncleared;
    // Uncleared levels are listed by 1-based number, as in "2, 5", and only a Yes answer goes on.
    for (int i = 0; i < pack_.count(); ++i)
        if (!cleared(i))
            uncleared.append(QString::number(i + 1));
    if (!uncleared.isEmpty() &&
        QMessageBox::question(this, windowTitle(),
                              text(QT_TRANSLATE_NOOP("LevelEditor", "These levels have not been cleared in a "
                                                                    "test play: %1. Export the pack anyway?"))
                                  .arg(uncleared.join(QStringLiteral(", ")))) != QMessageBox::Yes)
        return false;
    if (!services_.chooseExportFile)
        return false;
    // The suggested name is the pack name with the .tarvo2-levels ending; an empty path stops the
    // export.
    const QString path =
        services_.chooseExportFile(QString::fromStdString(pack_.name) + QStringLiteral(".tarvo2-levels"));
    if (path.isEmpty())
        return false;
    if (export_pack_text(pack_text(pack_), QFile::encodeName(path).toStdString())) {
        QMessageBox::warning(this, windowTitle(),
                             text(QT_TRANSLATE_NOOP("LevelEditor", "The file could not be written.")));
        return false;
    }
    return true;
}

void LevelEditor::keepRecovery()
{
    // Writes the whole pack text over the recovery file. Nothing is written when there are no
    // unsaved changes or no recovery path is set.
    if (modified() && !services_.recoveryFile.empty())
        replace_whole_file(services_.recoveryFile, pack_text(pack_));
}

bool LevelEditor::askToKeepChanges()
{
    // Returns whether closing may go on. It is true when nothing is unsaved, after a successful
    // save, or after a discard. Cancel or a failed save keeps the dialog open.
    if (!modified())
        return true;
    const auto answer = QMessageBox::question(
        this, windowTitle(), text(QT_TRANSLATE_NOOP("LevelEditor", "Save the changes to the pack?")),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Save)
        return save();
    // Discarding removes the recovery copy and marks the stack clean, so a second close does not
    // ask again.
    std::error_code ignored;
    std::filesystem::remove(services_.recoveryFile, ignored);
    undo_->setClean();
    return true;
}

void LevelEditor::closeEvent(QCloseEvent* event)
{
    if (askToKeepChanges())
        event->accept();
    else
        event->ignore();
}

// Escape triggers reject, so it asks about unsaved changes just as closing the window does.
void LevelEditor::reject()
{
    if (askToKeepChanges())
        QDialog::reject();
}

void LevelEditor::paletteKey(int qtKey)
{
    for (const PaletteRow& row : paletteRows()) {
        if (qtKey != row.key)
            continue;
        // A row's key picks the code after the current one in that row and wraps to the first.
        // When the current code is from another row, it starts at the first. Pressing S repeatedly
        // gives 18, 19, 20, 18.
        const auto now = std::find(row.codes.begin(), row.codes.end(), chosen_);
        choose(now == row.codes.end() || now + 1 == row.codes.end() ? row.codes.front() : *(now + 1));
        return;
    }
}

} // namespace tarvo::ui
