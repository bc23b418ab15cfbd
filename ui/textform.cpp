/*
 * Shows the message window for a game event. A fixed table maps each cause number to a
 * translatable text and a pixel size. show_message sets, sizes and centres the label before
 * handing the window to showUntilClosed.
 */
#include "ui/textform.h"

#include "ui/look.h"
#include "ui/ok_button.h"

#include <QCoreApplication>
#include <QLabel>
#include <array>

namespace tarvo::ui {

namespace {

struct Message {
    const char* text;
    int pixels; // the point size at 96 dots per inch: 15 pt 20 px, 16 pt 21 px, 18 pt 24 px
};

// 21 pixels is the 16 pt size from the table's note.
constexpr int normal_pixels = 21;

// The table is indexed by cause, so its order is the cause numbering: cause 4 is "Level Complete!"
// and cause 9 is "Out of Time!".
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
    : SelfClosingWindow(main, std::move(play_sound), 4300, QRect(156, 64, 88, 27)),
      text_(addLabel(this, QString(), comicFont(normal_pixels), QColor(0, 0, 128), 56, 8))
{
    setObjectName(QStringLiteral("textform"));
    setWindowTitle(QStringLiteral("Tarvo2"));
    applyWindowLook(this);
    setFixedSize(392, 95);

    text_->setObjectName(QStringLiteral("text"));
}

void Ttextform::show_message(int cause)
{
    // For an out-of-range cause the text stays as it was, but the font still goes back to 21
    // pixels.
    int pixels = normal_pixels;
    if (cause >= 0 && cause < static_cast<int>(messages.size())) {
        const Message& message = messages[static_cast<std::size_t>(cause)];
        text_->setText(QCoreApplication::translate("Ttextform", message.text));
        pixels = message.pixels;
    }
    text_->setFont(comicFont(pixels));
    // The label is resized to its text before it is centred. In the 392-pixel window, a 200-pixel
    // label lands at x = 96.
    text_->adjustSize();
    text_->move((width() - text_->width()) / 2, 8);

    showUntilClosed();
}

} // namespace tarvo::ui
