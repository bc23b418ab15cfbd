#pragma once

#include "game/state.h"
#include "ui/view/zoom.h"

#include <bitset>

class QPainter;

#include <QPixmap>
#include <QWidget>

namespace tarvo::ui {

// Loads one of the program's stored pictures (":/pictures/NAME.png"), taking
// the double-size drawing on a screen of device pixel ratio 2 or more.
QPixmap storedPicture(const QString& name, qreal devicePixelRatio);

// A picture control: shows its picture at the picture's size and reports a
// click. It never takes the keyboard focus.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name);

    // Takes a copy of the picture and the picture's size.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A double click is one click, not two.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool pressed_ = false;
};

// The board: `pole1` is the off-screen picture the sprites are drawn into,
// this widget (`pole2`) the visible board. Until attach() it shows the title
// picture; from then on it shows pole1.
class BoardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int cell = 20;
    static constexpr int width = 28 * cell;
    static constexpr int height = 21 * cell;

    // devicePixelRatio 2 or more draws from the double-size sheet. An empty
    // sheet takes the stored one (":/sprites/sheet.png", 4 sprites a row).
    BoardView(QWidget* parent, qreal devicePixelRatio, QPixmap sheet = {});

    // Shows the board at a zoom on a screen of devicePixelRatio: the sheet
    // drawn for cells of 20 x zoom x ratio screen pixels (or the given one),
    // pole1 at that size with every cell drawn so far drawn again from
    // g.shown, and this control's size.
    void setZoom(Zoom zoom, qreal devicePixelRatio, const tarvo::Game& g, QPixmap sheet = {});
    Zoom zoom() const { return zoom_; }
    // Screen pixels of one cell.
    int cellPixels() const { return qRound(cell * ratio_); }

    // Makes the sheet now, if it is still to be made: in idle time, so that
    // the first cells drawn do not wait for it.
    void prepareSheet();

    void setTitlePicture(const QPixmap& title);
    const QPixmap& titlePicture() const { return title_; }
    // What the board control shows: the title picture, or the board.
    QPixmap shownPicture() const;

    // The board takes the title picture's place at `topLeft` (100 % pixels),
    // 560 x 420 times the zoom. Only the first call acts.
    void attach(QPoint topLeft);
    bool attached() const { return attached_; }

    // Draws into pole1 the cells of columns 1..28, rows 1..21 whose code in
    // g.board differs from g.shown, stores them in g.shown, then shows pole1
    // again. Does nothing before attach().
    void redraw(tarvo::Game& g);

    const QPixmap& pole1() const { return pole1_; }
    // Sprites drawn by the last redraw() and redraw() calls that copied.
    int lastDrawn() const { return lastDrawn_; }
    int copies() const { return copies_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void useSheet(QPixmap sheet, qreal devicePixelRatio);
    void sheetLater(int pixels);
    void makePole1();
    void drawCell(QPainter& painter, int col, int row, std::uint8_t code);

    // Sheet (and pole1) pixels per 100 % pixel.
    qreal ratio_;
    Zoom zoom_;
    QPixmap sheet_;
    // The cell size of the program's sheet still to be made, or 0.
    int sheetPixels_ = 0;
    // The cells drawn into pole1 so far, column by column.
    std::bitset<28 * 21> drawn_;
    QPixmap pole1_;
    QPixmap title_;
    bool attached_ = false;
    int lastDrawn_ = 0;
    int copies_ = 0;
};

} // namespace tarvo::ui
