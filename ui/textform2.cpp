/*
 * Builds the level introduction's labels, OK button and timer, with the timer set to 3500 ms until
 * a test changes it. show_level_intro runs the dialog modally through exec.
 */
#include "ui/textform2.h"

#include "ui/ok_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace tarvo::ui {

Ttextform2::Ttextform2(QWidget* main, PlaySound play_sound, std::function<void()> stop_game_timers)
    : QDialog(main), main_(main), play_sound_(std::move(play_sound)),
      stop_game_timers_(std::move(stop_game_timers)), Label1_(new QLabel(this)), level_(new QLabel(this)),
      msg_(new QLabel(this)), Button1_(new OkButton(this)), Timer1_(new QTimer(this))
{
    Timer1_->setInterval(3500);
}

void Ttextform2::show_level_intro(int, const QString&)
{
    // QDialog::exec runs a local event loop and returns only when the dialog is closed.
    exec();
}
void Ttextform2::setCloseInterval(int ms)
{
    Timer1_->setInterval(ms);
}
void Ttextform2::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}
void Ttextform2::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
}
void Ttextform2::Button1Click() {}
void Ttextform2::Timer1Timer() {}

} // namespace tarvo::ui
