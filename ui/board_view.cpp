/*
 * Draws the game board and single pictures in Qt widgets. BoardView shows a title picture until
 * attach() fixes its geometry. From then on redraw() paints changed cells from a sprite sheet into
 * an off-screen pixmap, pole1, and paintEvent copies the exposed part of it to the screen. Picture
 * shows one pixmap at its own size and emits clicked for a whole left click inside it.
 */
#include "ui/board_view.h"

#include "ui/language.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarvo::ui {

// On a high-density screen it tries the @2x file first and tags it with ratio 2, so it keeps the
// 1x logical size. When that file is missing, or the ratio is below 2, the plain file is used.
QPixmap storedPicture(const QString& name, qreal devicePixelRatio)
{
    if (devicePixelRatio >= 2) {
        QPixmap big(localPath(QStringLiteral(":/pictures/%1@2x.png").arg(name)));
        if (!big.isNull()) {
            big.setDevicePixelRatio(2);
            return big;
        }
    }
    return QPixmap(localPath(QStringLiteral(":/pictures/%1.png").arg(name)));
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
    pressed_ = event->button() == Qt::LeftButton;
}

void Picture::mouseDoubleClickEvent(QMouseEvent*)
{
    pressed_ = false;
}

// A click needs both the left press and the release on this widget. A double-click clears the
// press, so the second release of a double-click emits nothing.
void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

// The screen ratio is reduced to 1 or 2 and picks the sheet to load when none was passed. A failed
// @2x load falls back to the 1x sheet with ratio 1.
BoardView::BoardView(QWidget* parent, qreal devicePixelRatio, QPixmap sheet)
    : QWidget(parent), ratio_(devicePixelRatio >= 2 ? 2.0 : 1.0), sheet_(std::move(sheet))
{
    setObjectName(QStringLiteral("pole2"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (sheet_.isNull()) {
        if (ratio_ == 2)
            sheet_.load(localPath(QStringLiteral(":/sprites/sheet@2x.png")));
        if (sheet_.isNull()) {
            ratio_ = 1;
            sheet_.load(localPath(QStringLiteral(":/sprites/sheet.png")));
        }
    }
    // The sheet's own scale decides: one sheet pixel is one pole1 pixel.
    if (!sheet_.isNull())
        ratio_ = sheet_.width() / (4.0 * cell);
    // The sheet holds four sprites a row, so its width over four cells gives its scale. pole1 and
    // the source rectangles in redraw use this same ratio.
    sheet_.setDevicePixelRatio(ratio_);
}

void BoardView::setTitlePicture(const QPixmap& title)
{
    title_ = title;
    // Once attached, the widget keeps the board's size and shows pole1, so a new title is stored
    // but not shown.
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
    // Attaching happens once and cannot be undone.
    if (attached_)
        return;
    attached_ = true;
    setGeometry(topLeft.x(), topLeft.y(), width, height);
    update();
}

void BoardView::redraw(tarvo::Game& g)
{
    if (!attached_)
        return;
    // pole1 is made on first use, sized in device pixels, and cleared to white.
    if (pole1_.isNull()) {
        pole1_ = QPixmap(qRound(width * ratio_), qRound(height * ratio_));
        pole1_.setDevicePixelRatio(ratio_);
        pole1_.fill(Qt::white);
    }
    int drawn = 0;
    QPainter painter;
    for (int col = 1; col <= 28; ++col) {
        for (int row = 1; row <= 21; ++row) {
            const std::uint8_t code = g.board.at(col, row);
            if (code == g.shown.at(col, row))
                continue;
            // The painter opens only once some cell has changed. Source mode replaces the pixels,
            // alpha included, instead of blending the sprite over the old cell.
            if (!painter.isActive()) {
                painter.begin(&pole1_);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
            }
            // Source rectangles count the sheet's own pixels.
            const int index = code < sprites ? code : 0;
            const QRectF source((index % 4) * cell * ratio_, (index / 4) * cell * ratio_, cell * ratio_,
                                cell * ratio_);
            painter.drawPixmap(QRectF((col - 1) * cell, (row - 1) * cell, cell, cell), sheet_, source);
            g.shown.at(col, row) = code;
            ++drawn;
        }
    }
    if (painter.isActive())
        painter.end();
    // lastDrawn_ keeps how many cells this pass painted and copies_ counts the passes. The widget
    // is repainted even when no cell changed.
    lastDrawn_ = drawn;
    ++copies_;
    update();
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Attached but never redrawn: the window colour fills the widget in place of an empty pixmap.
    if (attached_ && pole1_.isNull()) {
        painter.fillRect(rect(), palette().window());
    } else if (attached_) {
        // The exposed rectangle is in logical pixels. Scaling it by the ratio picks the same area
        // out of pole1; at ratio 2, x 40 is read from x 80.
        const QRect r = event->rect();
        painter.drawPixmap(r, pole1_,
                           QRectF(r.x() * ratio_, r.y() * ratio_, r.width() * ratio_, r.height() * ratio_));
    } else {
        painter.drawPixmap(0, 0, title_);
    }
}

} // namespace tarvo::ui
