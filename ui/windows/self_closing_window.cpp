/*
 * Runs a modal message window that ends itself with result 1, either when its timer fires or when
 * its OK button is clicked. The constructor only sets the interval. showUntilClosed starts the
 * timer just before exec() blocks, so the countdown covers the time the window is open.
 */
#include "ui/windows/self_closing_window.h"

#include "ui/view/placement.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QHideEvent>
#include <QTimer>

namespace tarvo::ui {

SelfClosingWindow::SelfClosingWindow(QWidget* main, PlaySound playSound, int closeIntervalMs,
                                     const QRect& buttonGeometry)
    : ModalWindow(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main),
      playSound_(std::move(playSound)), Button1_(new OkButton(this)), Timer1_(new QTimer(this))
{
    Button1_->setObjectName(QStringLiteral("Button1"));
    ZoomLayout::of(this).place(Button1_, buttonGeometry);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(closeIntervalMs);

    connect(Button1_, &QPushButton::clicked, this, &SelfClosingWindow::Button1Click);
    connect(Timer1_, &QTimer::timeout, this, &SelfClosingWindow::Timer1Timer);
}

void SelfClosingWindow::setCloseInterval(int ms)
{
    Timer1_->setInterval(ms);
}

void SelfClosingWindow::showUntilClosed()
{
    // Started before exec(), because exec() does not return until done(1) is called from the
    // button or the timer.
    Timer1_->start();
    if (main_ != nullptr) {
        ZoomLayout::of(this).placeWindow([this] { centre_over_main(main_, this); });
    }
    Button1_->setFocus();
    exec();
}

void SelfClosingWindow::hideEvent(QHideEvent* event)
{
    // A hide by the system, such as minimizing, is not a closing: the timer
    // keeps running and the window still closes in time.
    if (!event->spontaneous()) {
        Timer1_->stop();
    }
    QDialog::hideEvent(event);
}

void SelfClosingWindow::Button1Click()
{
    playSound_(tarvo::snd_button);
    Timer1_->stop();
    // Both ways out give result 1, so the caller cannot tell a click from a timeout.
    done(1);
}

void SelfClosingWindow::Timer1Timer()
{
    Timer1_->stop();
    done(1);
}

} // namespace tarvo::ui
