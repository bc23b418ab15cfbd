/*
 * Hosts the level editor's board. A BoardView child shows the built level, and an Overlay child on
 * top frames cells. Both let the mouse through, so every press reaches EditorBoard itself. Mouse
 * and keyboard input are turned into 1-based cells and sent out as pressed, dragged and released
 * signals, and the arrow keys move a clamped cursor. The setters store cell lists and ask the
 * overlay to repaint, while showLevel redraws the board through the Game kept in shown_.
 */
#include "ui/editor/editor_board.h"

#include "game/board.h"
#include "game/level_edit.h"
#include "ui/view/board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tarvo::ui {

// Paints over the board: it takes no mouse, so the board widget gets it.
class EditorBoard::Overlay : public QWidget {
public:
    explicit Overlay(EditorBoard& board) : QWidget(&board), board_(board)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Later frames paint over earlier ones. The order is drawing-step cells, then the line or
    // rectangle preview, the box exit, the cells at fault, and last the cursor, which is shown
    // only while the board has focus.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        frame(painter, board_.framed_, QColor(255, 255, 255, 110), 1);
        frame(painter, board_.preview_, QColor(255, 255, 0, 200), 2);
        frame(painter, board_.boxExit_, QColor(0, 200, 255, 230), 2);
        frame(painter, board_.marked_, QColor(255, 0, 0, 230), 3);
        if (board_.hasFocus())
            frame(painter, {board_.cursor_}, QColor(0, 0, 128), 2);
    }

private:
    // Moving the rectangle in by half the pen width keeps the stroke inside its cell; a width of 3
    // gives adjusted(1, 1, -2, -2).
    void frame(QPainter& painter, const std::vector<Cell>& cells, const QColor& colour, int width)
    {
        painter.setPen(QPen(colour, width));
        painter.setBrush(Qt::NoBrush);
        for (const Cell c : cells)
            painter.drawRect(
                board_.cellRect(c).adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
    }

    EditorBoard& board_;
};

// The board's fixed size is the view's size after the zoom is set, and the overlay covers that
// whole rectangle. The event filter on itself lets focus changes repaint the cursor frame.
EditorBoard::EditorBoard(QWidget* parent, Zoom zoom)
    : QWidget(parent), view_(new BoardView(this, devicePixelRatioF())), overlay_(new Overlay(*this)),
      shown_(std::make_unique<Game>()), zoom_(zoom)
{
    setObjectName(QStringLiteral("editorBoard"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    view_->attach(QPoint(0, 0));
    view_->setZoom(zoom_, devicePixelRatioF(), *shown_);
    setFixedSize(view_->size());
    overlay_->setGeometry(rect());
    overlay_->raise();
    installEventFilter(this);
}

EditorBoard::~EditorBoard() = default;

// The board is 28 cells wide, so a width of 560 gives 20 pixels a cell. cellRect and cellAt both
// rest on this value.
int EditorBoard::cellPixels() const
{
    return width() / 28;
}

QRect EditorBoard::cellRect(Cell cell) const
{
    const int pixels = cellPixels();
    return QRect((cell.col - 1) * pixels, (cell.row - 1) * pixels, pixels, pixels);
}

Cell EditorBoard::cellAt(QPoint point) const
{
    const int pixels = cellPixels();
    if (pixels <= 0 || !rect().contains(point))
        return {};
    // With 20-pixel cells, the point (45, 10) lies in column 45 / 20 + 1 = 3, row 10 / 20 + 1 = 1.
    return {point.x() / pixels + 1, point.y() / pixels + 1};
}

// Building with the fixed seed 1 keeps random stones and apples in the same places from one call
// to the next. Only the board is copied into shown_, so shown_ still records what the view has
// painted, and redraw repaints just the cells that changed.
void EditorBoard::showLevel(const PackLevel& level, int drawing)
{
    const std::unique_ptr<Game> built = build_level(level, 1);
    shown_->board = built->board;
    view_->redraw(*shown_);
    framed_.clear();
    // A drawing of -1 or out of range frames nothing. Otherwise every cell the step sets to
    // anything but unchanged_cell is framed.
    if (drawing >= 0 && static_cast<std::size_t>(drawing) < level.steps.size()) {
        const LevelStep& step = level.steps[static_cast<std::size_t>(drawing)];
        for (int col = 1; col < Board::columns; ++col)
            for (int row = 1; row < Board::rows; ++row)
                if (drawn_at(step, {col, row}) != unchanged_cell)
                    framed_.push_back({col, row});
    }
    overlay_->update();
}

void EditorBoard::setMarked(std::vector<Cell> cells)
{
    marked_ = std::move(cells);
    overlay_->update();
}

void EditorBoard::setPreview(std::vector<Cell> cells)
{
    preview_ = std::move(cells);
    overlay_->update();
}

void EditorBoard::setBoxExit(std::vector<Cell> cells)
{
    boxExit_ = std::move(cells);
    overlay_->update();
}

void EditorBoard::setCursor(Cell cell)
{
    // The cursor stays on the board, so an arrow pressed at an edge leaves it where it is.
    cursor_ = {std::clamp(cell.col, 1, 28), std::clamp(cell.row, 1, 21)};
    overlay_->update();
}

void EditorBoard::mousePressEvent(QMouseEvent* event)
{
    const Cell cell = cellAt(event->position().toPoint());
    // Presses off the board are ignored. Any button starts a drag and is passed on with the press.
    if (cell.col == 0)
        return;
    setFocus();
    setCursor(cell);
    dragging_ = true;
    lastDragged_ = cell;
    emit pressed(cell, event->button());
}

void EditorBoard::mouseMoveEvent(QMouseEvent* event)
{
    const Cell cell = cellAt(event->position().toPoint());
    // With mouse tracking off, moves arrive only while a button is held. Moves that stay within
    // one cell emit nothing.
    if (!dragging_ || cell.col == 0 || cell == lastDragged_)
        return;
    lastDragged_ = cell;
    setCursor(cell);
    emit dragged(cell);
}

void EditorBoard::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragging_ = false;
    const Cell cell = cellAt(event->position().toPoint());
    // A release off the board ends the drag at the last cell it reached.
    emit released(cell.col == 0 ? lastDragged_ : cell);
}

void EditorBoard::keyPressEvent(QKeyEvent* event)
{
    // Keys held with Ctrl, Alt or Shift go up to the parent, so the dialog's shortcuts still work
    // while the board has focus.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const Cell at = cursor_;
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
        const int dc = key == Qt::Key_Left ? -1 : (key == Qt::Key_Right ? 1 : 0);
        const int dr = key == Qt::Key_Up ? -1 : (key == Qt::Key_Down ? 1 : 0);
        setCursor({at.col + dc, at.row + dr});
    } else if (key == Qt::Key_Space) {
        emit pressed(at, Qt::LeftButton);
        emit released(at);
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        emit letterPressed(key);
    } else {
        QWidget::keyPressEvent(event);
    }
}

bool EditorBoard::eventFilter(QObject* watched, QEvent* event)
{
    // Focus in and focus out repaint the overlay, so the cursor frame appears and disappears with
    // focus.
    if (watched == this && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        overlay_->update();
    return QWidget::eventFilter(watched, event);
}

} // namespace tarvo::ui
