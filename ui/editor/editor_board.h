#pragma once

#include "game/level_pack.h"
#include "game/state.h"
#include "ui/view/zoom.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace tarvo::ui {

class BoardView;

// The level being drawn, as the game builds it (with one seed, so the random
// stones and apples stay put while drawing), with the cells the chosen
// drawing holds framed, the cell cursor, a line or rectangle on its way, and
// the cells a check found at fault. It reports presses, drags and releases
// of the mouse by cell; the keyboard moves its cursor.
class EditorBoard : public QWidget {
    Q_OBJECT
public:
    explicit EditorBoard(QWidget* parent, Zoom zoom);
    ~EditorBoard() override;

    // Shows the level; `drawing` is the index of the draw step being painted
    // (its cells are framed), or -1.
    void showLevel(const PackLevel& level, int drawing);
    void setMarked(std::vector<Cell> cells);
    void setPreview(std::vector<Cell> cells);
    // The box exit's halves and doors, marked where the exit will open.
    void setBoxExit(std::vector<Cell> cells);

    Cell cursor() const { return cursor_; }
    void setCursor(Cell cell);
    // Cell of a point in this widget's pixels; {0, 0} outside the board.
    Cell cellAt(QPoint point) const;
    QRect cellRect(Cell cell) const;
    int cellPixels() const;

signals:
    void pressed(tarvo::Cell cell, Qt::MouseButton button);
    void dragged(tarvo::Cell cell);
    void released(tarvo::Cell cell);
    // A letter pressed while the board has the keyboard (a palette row's key).
    void letterPressed(int qtKey);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Arrows move the cursor, Space places at it, a letter picks a palette row.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Overlay;

    BoardView* view_;
    Overlay* overlay_;
    std::unique_ptr<Game> shown_;
    Zoom zoom_;
    Cell cursor_{14, 11};
    Cell lastDragged_{};
    bool dragging_ = false;
    std::vector<Cell> framed_;
    std::vector<Cell> marked_;
    std::vector<Cell> preview_;
    std::vector<Cell> boxExit_;
};

} // namespace tarvo::ui
