/*
 * Implements the picture control and the board widget. Picture arms on a left press and emits
 * clicked() only when that button is released inside it. BoardView shows the title picture until
 * attach(), then pole1, an off-screen pixmap of 28 × 21 cells cut from a sprite sheet laid out
 * four sprites a row. redraw() paints only the cells whose code in g.board differs from g.shown,
 * and marks them in drawn_ so that setZoom() can rebuild pole1 at a new size and repaint them.
 * Without a given sheet, sheetLater() records only the cell size, and prepareSheet() builds the
 * sheet just before the first cell needs it.
 */
#include "ui/view/board_view.h"

#include "assets/resource_list.h"
#include "ui/view/language.h"
#include "ui/view/program_art.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <utility>

namespace tarvo::ui {

using tarvo::assets::storedArtPath;

QPixmap storedPicture(const QString& name, qreal devicePixelRatio)
{
    // The @2x file is tried first; when it is missing, the plain file is loaded instead.
    if (devicePixelRatio >= 2) {
        QPixmap big =
            storedPng(localPath(storedArtPath(QStringLiteral("pictures"), name, QStringLiteral("@2x"))));
        if (!big.isNull()) {
            // Ratio 2 gives the double-size picture the same logical size as the plain one.
            big.setDevicePixelRatio(2);
            return big;
        }
    }
    return storedPng(localPath(storedArtPath(QStringLiteral("pictures"), name)));
}

Picture::Picture(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    // The control takes the picture's logical size: a 200 × 100 pixmap of ratio 2 gives a 100 × 50
    // control.
    resize(picture_.deviceIndependentSize().toSize());
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; any other press disarms it.
    pressed_ = event->button() == Qt::LeftButton;
}

void Picture::mouseDoubleClickEvent(QMouseEvent*)
{
    // The first press and release already emitted a click, so the release after a double click
    // emits nothing.
    pressed_ = false;
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must end an armed left press and still be inside the control; releasing after
    // dragging off cancels the click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

BoardView::BoardView(QWidget* parent, qreal devicePixelRatio, QPixmap sheet) : QWidget(parent), ratio_(1)
{
    setObjectName(QStringLiteral("pole2"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Cells are 40 sheet pixels on a screen of ratio 2 or more, 20 otherwise.
    if (sheet.isNull())
        sheetLater(devicePixelRatio >= 2 ? 2 * cell : cell);
    else
        useSheet(std::move(sheet), devicePixelRatio >= 2 ? 2.0 : 1.0);
}

void BoardView::sheetLater(int pixels)
{
    // The title screen shows no cell: the sheet is made when the first one
    // is drawn, or ahead of it by prepareSheet().
    sheet_ = QPixmap();
    sheetPixels_ = pixels;
    // ratio_ is set now so that cellPixels() and pole1 have the right size before the sheet
    // exists: 40 pixels gives 2.
    ratio_ = pixels / double(cell);
}

void BoardView::prepareSheet()
{
    if (sheetPixels_ == 0)
        return;
    // std::exchange clears sheetPixels_ before the build, so a sheet that fails to build is not
    // tried again on every call.
    QPixmap sheet = programSpriteSheet(std::exchange(sheetPixels_, 0));
    if (!sheet.isNull())
        useSheet(std::move(sheet), ratio_);
}

void BoardView::useSheet(QPixmap sheet, qreal devicePixelRatio)
{
    sheet_ = std::move(sheet);
    // The sheet's own scale decides: one sheet pixel is one pole1 pixel.
    ratio_ = sheet_.isNull() ? devicePixelRatio * zoom_.factor() : sheet_.width() / (4.0 * cell);
    sheet_.setDevicePixelRatio(ratio_);
}

void BoardView::setZoom(Zoom zoom, qreal devicePixelRatio, const tarvo::Game& g, QPixmap sheet)
{
    const int pixels = tarvo::ui::cellPixels(zoom, devicePixelRatio);
    // Nothing changes when no sheet is given, the zoom and cell size are the same, and the sheet
    // exists or is already waiting at that size.
    if (sheet.isNull() && zoom == zoom_ && pixels == cellPixels() &&
        (!sheet_.isNull() || sheetPixels_ == pixels))
        return;
    zoom_ = zoom;
    if (sheet.isNull())
        sheetLater(pixels);
    else
        useSheet(std::move(sheet), devicePixelRatio);
    if (attached_) {
        resize(zoom_(QSize(width, height)));
    } else if (!title_.isNull()) {
        resize(title_.deviceIndependentSize().toSize());
    }
    // Before the first redraw() there is no pole1 to rebuild.
    if (pole1_.isNull())
        return;
    // The new pole1 is blank white; only the cells marked in drawn_ are painted again, from
    // g.shown, which holds what was last drawn.
    makePole1();
    prepareSheet();
    QPainter painter(&pole1_);
    // Source mode replaces the old cell's pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int col = 1; col <= 28; ++col) {
        for (int row = 1; row <= 21; ++row) {
            // drawn_ counts column by column: column 3, row 2 is bit 2 × 21 + 1 = 43.
            if (drawn_[std::size_t((col - 1) * 21 + row - 1)])
                drawCell(painter, col, row, g.shown.at(col, row));
        }
    }
    painter.end();
    update();
}

void BoardView::setTitlePicture(const QPixmap& title)
{
    title_ = title;
    if (!attached_) {
        resize(title_.deviceIndependentSize().toSize());
        update();
    }
}

QPixmap BoardView::shownPicture() const
{
    return attached_ ? pole1_ : title_;
}

void BoardView::attach(QPoint topLeft)
{
    if (attached_)
        return;
    attached_ = true;
    setGeometry(QRect(zoom_(topLeft), zoom_(QSize(width, height))));
    update();
}

void BoardView::makePole1()
{
    // Whole cells of whole pixels: a cell is exactly cellPixels() wide.
    const int pixels = cellPixels();
    pole1_ = QPixmap(28 * pixels, 21 * pixels);
    // With ratio_ 3 at zoom 1.5, cells are 60 pixels, pole1 is 1680 pixels wide at ratio 2, and it
    // shows 840 widget pixels wide, which is 560 × 1.5.
    pole1_.setDevicePixelRatio(ratio_ / zoom_.factor());
    pole1_.fill(Qt::white);
}

void BoardView::drawCell(QPainter& painter, int col, int row, std::uint8_t code)
{
    // Source rectangles count the sheet's own pixels; targets are whole
    // device pixels of pole1, so no cell is ever stretched or blended.
    const int pixels = cellPixels();
    // A code at or beyond sprite_count draws sprite 0.
    const int index = code < tarvo::sprite_count ? code : 0;
    const qreal toLogical = 1.0 / pole1_.devicePixelRatio();
    const QRectF target((col - 1) * pixels * toLogical, (row - 1) * pixels * toLogical, pixels * toLogical,
                        pixels * toLogical);
    // Sprite 6 is read from column 2, row 1 of the sheet, that is from (2 × pixels, pixels).
    painter.drawPixmap(target, sheet_, QRectF((index % 4) * pixels, (index / 4) * pixels, pixels, pixels));
}

void BoardView::redraw(tarvo::Game& g)
{
    if (!attached_)
        return;
    if (pole1_.isNull())
        makePole1();
    int drawn = 0;
    // A movement tick changes a few cells: only they are painted again on
    // screen, which matters on a large board.
    std::array<QPoint, 8> changed;
    // The painter opens only on the first changed cell, so a tick with no change neither builds
    // the sheet nor paints.
    QPainter painter;
    for (int col = 1; col <= 28; ++col) {
        for (int row = 1; row <= 21; ++row) {
            const std::uint8_t code = g.board.at(col, row);
            if (code == g.shown.at(col, row))
                continue;
            if (!painter.isActive()) {
                prepareSheet();
                painter.begin(&pole1_);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
            }
            drawCell(painter, col, row, code);
            // Only the first eight changed cells are remembered for partial updates.
            if (drawn < int(changed.size()))
                changed[std::size_t(drawn)] = QPoint(col, row);
            drawn_.set(std::size_t((col - 1) * 21 + row - 1));
            // Recording the code in g.shown keeps the next redraw() from painting this cell again.
            g.shown.at(col, row) = code;
            ++drawn;
        }
    }
    if (painter.isActive())
        painter.end();
    lastDrawn_ = drawn;
    // copies_ counts every redraw() after attach(), even one that changed nothing.
    ++copies_;
    // More than eight changes repaint the whole widget; zero changes request no repaint at all.
    if (drawn > int(changed.size())) {
        update();
        return;
    }
    // A 60-pixel cell at ratio 2 covers 30 widget pixels; toAlignedRect() rounds outward, so
    // fractional edges are covered too.
    const qreal side = cellPixels() / pole1_.devicePixelRatio();
    for (int i = 0; i < drawn; ++i) {
        const QPoint at = changed[std::size_t(i)];
        update(QRectF((at.x() - 1) * side, (at.y() - 1) * side, side, side).toAlignedRect());
    }
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Attached but not yet redrawn, there is no pole1 to show, so the window colour fills the
    // widget.
    if (attached_ && pole1_.isNull()) {
        painter.fillRect(rect(), palette().window());
    } else if (attached_) {
        const QRect r = event->rect();
        const qreal k = pole1_.devicePixelRatio();
        // Only the exposed rectangle is copied: widget rectangle (30, 0, 30, 30) at ratio 2 reads
        // pole1 pixels (60, 0, 60, 60).
        painter.drawPixmap(r, pole1_, QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
    } else {
        painter.drawPixmap(0, 0, title_);
    }
}

} // namespace tarvo::ui
