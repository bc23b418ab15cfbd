#include "ui/textform.h"

#include "ui/look.h"
#include "ui/ok_button.h"
#include "ui/placement.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QLabel>
#include <QTimer>
#include <array>

namespace tarvo::ui {

namespace {

struct Message {
    const char* text;
    int pixels; // the point size at 96 dots per inch: 15 pt 20 px, 16 pt 21 px, 18 pt 24 px
};

constexpr int normal_pixels = 21;

constexpr std::array<Message, 10> messages{{
    {QT_TRANSLATE_NOOP("Ttextform", "GAME OVER!"), 24},
    {QT_TRANSLATE_NOOP("Ttextform", "You've eaten yourself"), normal_pixels},
    {QT_TRANSLATE_NOOP("Ttextform", "You've eaten the stone"), normal_pixels},
    {QT_TRANSLATE_NOOP("Ttextform", "You've eaten the fence"), normal_pixels},
    {QT_TRANSLATE_NOOP("Ttextform", "Level Complete!"), normal_pixels},
    {QT_TRANSLATE_NOOP("Ttextform", "You've eaten the wall"), normal_pixels},
    {QT_TRANSLATE_NOOP("Ttextform", "You've eaten the brick"), normal_pixels},
    {QT_TRANSLATE_NOOP("Ttextform", "GAME COMPLETE!!!"), normal_pixels},
    {QT_TRANSLATE_NOOP("Ttextform", "You've eaten death-bonus"), 20},
    {QT_TRANSLATE_NOOP("Ttextform", "Out of Time!"), 24},
}};

} // namespace

Ttextform::Ttextform(QWidget* main, PlaySound play_sound)
    : ModalWindow(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main),
      playSound_(std::move(play_sound)),
      text_(addLabel(this, QString(), comicFont(normal_pixels), QColor(0, 0, 128), 56, 8)),
      Button1_(new OkButton(this)), Timer1_(new QTimer(this))
{
    setObjectName(QStringLiteral("textform"));
    setWindowTitle(QStringLiteral("Tarvo2"));
    applyWindowLook(this);
    setFixedSize(392, 95);

    text_->setObjectName(QStringLiteral("text"));
    Button1_->setObjectName(QStringLiteral("Button1"));
    Button1_->setGeometry(156, 64, 88, 27);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(4300);

    connect(Button1_, &QPushButton::clicked, this, &Ttextform::Button1Click);
    connect(Timer1_, &QTimer::timeout, this, &Ttextform::Timer1Timer);
}

void Ttextform::show_message(int cause)
{
    int pixels = normal_pixels;
    if (cause >= 0 && cause < static_cast<int>(messages.size())) {
        const Message& message = messages[static_cast<std::size_t>(cause)];
        text_->setText(QCoreApplication::translate("Ttextform", message.text));
        pixels = message.pixels;
    }
    text_->setFont(comicFont(pixels));
    text_->adjustSize();
    text_->move((width() - text_->width()) / 2, 8);

    Timer1_->start();
    if (main_ != nullptr) {
        centre_over_main(main_, this);
    }
    Button1_->setFocus();
    exec();
}

void Ttextform::setCloseInterval(int ms)
{
    Timer1_->setInterval(ms);
}

void Ttextform::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) {
        Timer1_->stop();
    }
    QDialog::hideEvent(event);
}

void Ttextform::Button1Click()
{
    playSound_(tarvo::snd_button);
    Timer1_->stop();
    done(1);
}

void Ttextform::Timer1Timer()
{
    Timer1_->stop();
    done(1);
}

} // namespace tarvo::ui
