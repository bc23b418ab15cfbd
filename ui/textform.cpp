#include "ui/textform.h"

#include "ui/ok_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace tarvo::ui {

Ttextform::Ttextform(QWidget* main, PlaySound play_sound)
    : QDialog(main), main_(main), play_sound_(std::move(play_sound)), text_(new QLabel(this)),
      Button1_(new OkButton(this)), Timer1_(new QTimer(this))
{
    Timer1_->setInterval(4300);
}

void Ttextform::show_message(int)
{
    exec();
}
void Ttextform::setCloseInterval(int ms)
{
    Timer1_->setInterval(ms);
}
void Ttextform::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}
void Ttextform::Button1Click() {}
void Ttextform::Timer1Timer() {}

} // namespace tarvo::ui
