#pragma once

#include "game/level_pack.h"
#include "game/state.h"

#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
class QTimer;
class QToolButton;
class QUndoStack;

namespace tarvo::ui {

class EditorBoard;

// The level editor: a pack of the player's own, drawn with the game's pieces
// and played at once. Every change goes through the undo stack as the pack
// before and after it. What it saves is a pack file the game reads like any
// other; a minute's drawing at most is lost to a crash (the recovery file).
class LevelEditor : public QDialog {
    Q_OBJECT
public:
    // What the editor needs of the rest of the program: where packs are kept
    // and a way to try a level (returns the recording of a game that completed
    // it, or empty).
    struct Services {
        std::filesystem::path packsFolder;
        std::filesystem::path recoveryFile;
        std::function<std::string(const LevelPack& pack, int level)> testPlay;
        std::function<QString(const QString& suggested)> chooseExportFile;
    };

    enum class Tool { pen, line, rectangle, start, box_exit, door };

    LevelEditor(QWidget* parent, LevelPack pack, Services services);
    ~LevelEditor() override;

    const LevelPack& pack() const { return pack_; }
    int currentLevel() const { return level_; }
    bool modified() const;
    QUndoStack& undoStack() { return *undo_; }
    EditorBoard& board() { return *board_; }

    // The palette's codes in their order, and the one chosen.
    static const std::vector<std::uint8_t>& paletteCodes();
    void choose(std::uint8_t code);
    std::uint8_t chosen() const { return chosen_; }
    void setTool(Tool tool);

    // The commands, as their buttons and keys give them.
    bool save();
    void play();
    bool exportPack();
    void addLevel();
    void duplicateLevel();
    void deleteLevel();
    void moveLevel(int by);
    void moveStep(int by);
    void selectLevel(int index);

    // What is wrong with level `index`, in the player's words; empty: none.
    QStringList problemsOf(int index) const;
    // Whether level `index` carries a clear made on it as it is now.
    bool cleared(int index) const;

    // Writes the recovery file now, when there are unsaved changes (a timer
    // does so every minute).
    void keepRecovery();

    // Replaces the pack (undo and redo do so).
    void setPack(const LevelPack& pack, int level);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    QWidget* makePalette();
    QWidget* makeLevelFields();
    QWidget* makePackFields();
    QWidget* makeSteps();
    void refresh();
    void refreshFields();
    void refreshSteps();
    void refreshLevels();
    void refreshProblems();
    // Makes a change to the pack as one step of the undo stack.
    void change(const QString& what, const std::function<void(LevelPack&)>& edit);
    void changeLevel(const QString& what, const std::function<void(PackLevel&)>& edit);
    PackLevel& level() { return pack_.levels[static_cast<std::size_t>(level_)]; }
    const PackLevel& level() const { return pack_.levels[static_cast<std::size_t>(level_)]; }
    int drawingStep() const;

    void pressed(Cell cell, Qt::MouseButton button);
    void dragged(Cell cell);
    void released(Cell cell);
    void placeAt(Cell cell, bool clear);
    // The box exit's tool places its exit (the right button takes it away),
    // the door's tool adds or takes away a door.
    void placeBoxExit(Cell cell, bool clear);
    // A palette row's key: its first piece, or the next one in the row.
    void paletteKey(int qtKey);
    bool askToKeepChanges();

    LevelPack pack_;
    Services services_;
    int level_ = 0;
    int step_ = -1;
    std::uint8_t chosen_;
    Tool tool_ = Tool::pen;
    QUndoStack* undo_;
    EditorBoard* board_ = nullptr;
    QListWidget* levels_ = nullptr;
    QListWidget* steps_ = nullptr;
    QSpinBox* stepNumber_ = nullptr;
    QLabel* problems_ = nullptr;
    QLabel* status_ = nullptr;
    std::vector<QToolButton*> paletteButtons_;
    std::vector<QToolButton*> toolButtons_;
    QTimer* recoveryTimer_ = nullptr;
    // Level fields.
    QLineEdit* name_ = nullptr;
    QSpinBox* moveInterval_ = nullptr;
    QSpinBox* speedStep_ = nullptr;
    QSpinBox* appleScore_ = nullptr;
    QCheckBox* respawn_ = nullptr;
    QSpinBox* applesGoal_ = nullptr;
    QComboBox* goalKind_ = nullptr;
    QSpinBox* goalShown_ = nullptr;
    QSpinBox* timeLimit_ = nullptr;
    QSpinBox* bonusDelay_ = nullptr;
    QSpinBox* targetAbove_ = nullptr;
    QCheckBox* noTimedItems_ = nullptr;
    QCheckBox* exitInLayout_ = nullptr;
    QCheckBox* refusesN_ = nullptr;
    QCheckBox* refusesT_ = nullptr;
    QComboBox* heading_ = nullptr;
    QSpinBox* snakeLength_ = nullptr;
    // Pack fields.
    QLineEdit* packName_ = nullptr;
    QLineEdit* author_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    // A stroke of the mouse: the pack before it, and where it began.
    LevelPack strokeStart_;
    Cell strokeFrom_{};
    Cell strokeLast_{};
    bool stroking_ = false;
    bool clearing_ = false;
    bool refreshing_ = false;
};

} // namespace tarvo::ui
