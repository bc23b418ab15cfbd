/*
 * Maps each message cause to an English text and a pixel size through a fixed table, and shows it
 * in a window that closes itself after 4300 ms. show_message finds the cause, translates its text,
 * then sets the label's font and recentres it before blocking until the window closes.
 */
#include "ui/windows/textform.h"

#include "game/events.h"
#include "ui/view/look.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QCoreApplication>
#include <QLabel>
#include <array>

namespace tarvo::ui {

namespace {

struct Message {
    tarvo::MessageCause cause;
    const char* text;
    int pixels; // the point size at 96 dots per inch: 15 pt 20 px, 16 pt 21 px, 18 pt 24 px
};

constexpr int normal_pixels = 21;

// Searched by cause rather than indexed, so the order of entries need not follow the MessageCause
// values.
constexpr std::array<Message, tarvo::message_cause_count> messages{{
    {tarvo::cause_game_over, QT_TRANSLATE_NOOP("Ttextform", "GAME OVER!"), 24},
    {tarvo::cause_yourself, QT_TRANSLATE_NOOP("Ttextform", "You've eaten yourself"), normal_pixels},
    {tarvo::cause_stone, QT_TRANSLATE_NOOP("Ttextform", "You've eaten the stone"), normal_pixels},
    {tarvo::cause_fence, QT_TRANSLATE_NOOP("Ttextform", "You've eaten the fence"), normal_pixels},
    {tarvo::cause_level_complete, QT_TRANSLATE_NOOP("Ttextform", "Level Complete!"), normal_pixels},
    {tarvo::cause_wall, QT_TRANSLATE_NOOP("Ttextform", "You've eaten the wall"), normal_pixels},
    {tarvo::cause_brick, QT_TRANSLATE_NOOP("Ttextform", "You've eaten the brick"), normal_pixels},
    {tarvo::cause_game_complete, QT_TRANSLATE_NOOP("Ttextform", "GAME COMPLETE!!!"), normal_pixels},
    {tarvo::cause_death_bonus, QT_TRANSLATE_NOOP("Ttextform", "You've eaten death-bonus"), 20},
    {tarvo::cause_out_of_time, QT_TRANSLATE_NOOP("Ttextform", "Out of Time!"), 24},
}};

// A linear search over the table; it returns null for a cause the table lacks, such as a number
// past the last cause.
const Message* messageFor(int cause)
{
    for (const Message& message : messages) {
        if (message.cause == cause)
            return &message;
    }
    return nullptr;
}

} // namespace

Ttextform::Ttextform(QWidget* main, PlaySound play_sound)
    : SelfClosingWindow(main, std::move(play_sound), 4300, QRect(156, 64, 88, 27)),
      text_(addLabel(this, QString(), comicFont(normal_pixels), colour::navy, 56, 8))
{
    setObjectName(QStringLiteral("textform"));
    setWindowTitle(QStringLiteral("Tarvo2"));
    applyWindowLook(this);
    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(QSize(392, 95));

    text_->setObjectName(QStringLiteral("text"));
}

void Ttextform::show_message(int cause)
{
    // Starting at the normal size means an unknown cause, which skips the branch, still sets the
    // font back to 21 pixels after a larger message such as GAME OVER at 24.
    int pixels = normal_pixels;
    if (const Message* message = messageFor(cause)) {
        text_->setText(QCoreApplication::translate("Ttextform", message->text));
        pixels = message->pixels;
    }
    ZoomLayout& layout = ZoomLayout::of(this);
    // The font is set before centring, so the label is centred at its new width.
    layout.setFont(text_, comicFont(pixels));
    layout.centreAcross(text_, 8);

    showUntilClosed();
}

} // namespace tarvo::ui
