/*
 * Shows a frameless, tooltip-style label over the main window for three seconds. Each tell() sets
 * the font and margin for the zoom, resizes the label to the text, places it, shows it and
 * restarts the single-shot timer that hides it.
 */
#include "ui/pad/pad_notice.h"

#include "ui/view/look.h"

#include <QTimer>

namespace tarvo::ui {

namespace {

constexpr int shownMs = 3000;

} // namespace

PadNotice::PadNotice(QWidget* main)
    : QLabel(main, Qt::ToolTip | Qt::FramelessWindowHint), main_(main), hideTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("padNotice"));
    // Shown without activation, the label leaves the keyboard focus where the player has it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setTextFormat(Qt::PlainText); // a pad's name may hold anything
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    palette.setColor(QPalette::WindowText, colour::navy);
    setPalette(palette);
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(shownMs);
    connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void PadNotice::tell(const QString& text, Zoom zoom)
{
    setFont(zoom(comicFont(13)));
    setMargin(zoom(6));
    setText(text);
    adjustSize();
    const QRect frame = main_->geometry();
    // Centred under the menu strip.
    move(frame.left() + (frame.width() - width()) / 2, frame.top() + zoom(24));
    show();
    raise();
    hideTimer_->start();
}

} // namespace tarvo::ui
