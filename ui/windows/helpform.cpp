/*
 * Builds the help window: a heading, the apple picture, a read-only text made of the translated
 * help pieces followed by a guide to the keys, and an OK button. Escape, Space, Enter and Return
 * close the window silently wherever the focus is: an event filter on the text and the button
 * catches them before those controls can use them, and keyPressEvent catches them on the window
 * itself. Only the OK button plays a sound.
 */
#include "ui/windows/helpform.h"

#include "ui/input/key_guide.h"
#include "ui/pad/gamepads.h"
#include "ui/view/look.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>

namespace tarvo::ui {

namespace {

// The help text in pieces to translate: a paragraph keeps its line breaks,
// and an empty piece is an empty line.
const char* const help_text[] = {
    QT_TRANSLATE_NOOP("Thelpform", "In this game, your aim is to guide your snake around the game \n"
                                   "board, eating all the apples while avoiding stones, the fence, \n"
                                   "the walls and your own tail! It's easy to negotiate the twists \n"
                                   "and turns when you're short and starving, but with each apple \n"
                                   "you eat your length and speed increases. The game has two \n"
                                   "modes: Normal and Training.  Normal Mode consists of 16 \n"
                                   "levels. Each level is more difficult: The number of apples \n"
                                   "increases, new obstacles appear, and the play area gets \n"
                                   "smaller.  Watch out for the Bonus Squares - small squares with \n"
                                   "symbols on them. They can be useful, harmful, or fun. Eat the \n"
                                   "mushrooms, too."),
    "",
    QT_TRANSLATE_NOOP("Thelpform", "Bonus:"),
    QT_TRANSLATE_NOOP("Thelpform", "B : Add Score"),
    QT_TRANSLATE_NOOP("Thelpform", "S : Decrease Snake Speed"),
    QT_TRANSLATE_NOOP("Thelpform", "L : Decrease Snake Tail Length"),
    QT_TRANSLATE_NOOP("Thelpform", "N : Go To Next Level"),
    QT_TRANSLATE_NOOP("Thelpform", "D : Death (Don't eat it!)"),
    QT_TRANSLATE_NOOP("Thelpform", "T : Time-Bonus"),
    QT_TRANSLATE_NOOP("Thelpform", "? : Surprise!"),
    "",
    QT_TRANSLATE_NOOP("Thelpform", "In Option menu you can change Start level, adjust difficulty of \n"
                                   "training game - select number of stones and apples."),
    "",
    QT_TRANSLATE_NOOP("Thelpform", "Control:"),
    QT_TRANSLATE_NOOP("Thelpform", "Move: Arrow keys"),
    QT_TRANSLATE_NOOP("Thelpform", "F1 : Start New Game"),
    QT_TRANSLATE_NOOP("Thelpform", "F2 : Training"),
    QT_TRANSLATE_NOOP("Thelpform", "F3 : Options Menu"),
    QT_TRANSLATE_NOOP("Thelpform", "F4 : Top Ten Table"),
    QT_TRANSLATE_NOOP("Thelpform", "F5 : Help"),
    QT_TRANSLATE_NOOP("Thelpform", "F6 : Exit"),
    QT_TRANSLATE_NOOP("Thelpform", "P : pause "),
    "",
    QT_TRANSLATE_NOOP("Thelpform", "System requirements: Windows 95/98/ME/NT/2000; SVGA \n"
                                   "graphic adapter with \n"
                                   "16-bit or 24-bit color; and 2Mb of hard disk space."),
};

// Used by both the event filter and keyPressEvent, so the same keys close the window whether the
// focus is on the text, on the button or on the window itself.
bool closesHelp(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

// The guide to the keys after the help text, told from the table of
// bindings, with the pad's buttons while a pad is connected.
QStringList keyGuideLines(const QWidget* parent, const SteeringKeys* extraKeys)
{
    // Gamepads::of() may give null; with no connected pad, the guide leaves out the pad's buttons.
    const Gamepads* pads = Gamepads::of(parent);
    const bool withPad = pads != nullptr && !pads->connected().isEmpty();
    return guideText(keyGuide(extraKeys, withPad), QString(), true);
}

} // namespace

Thelpform::Thelpform(QWidget* parent, PlaySound play_sound, const SteeringKeys* extraKeys)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      playSound_(std::move(play_sound)), Memo1_(new QPlainTextEdit(this)), BitBtn1_(new OkButton(this))
{
    setObjectName(QStringLiteral("helpform"));
    setWindowTitle(QCoreApplication::translate("Thelpform", "Help"));
    const QString apple = QStringLiteral(":/pictures/apple.png");
    setWindowIcon(QIcon(apple));
    applyWindowLook(this);
    ZoomLayout& layout = ZoomLayout::of(this);
    // The 100 % size; everything below is stated in 100 % pixels as well.
    layout.fixSize(QSize(519, 346));

    addLabel(this, QStringLiteral("TARVO 2"), comicFont(27), colour::navy, 159, 5)
        ->setObjectName(QStringLiteral("Label1"));
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    layout.place(image, QRect(109, 4, 44, 40));
    layout.setPicture(image, QStringLiteral("apple"));

    Memo1_->setObjectName(QStringLiteral("Memo1"));
    layout.place(Memo1_, QRect(8, 48, 500, 260));
    Memo1_->setReadOnly(true);
    // Read-only but still focusable, so the arrow keys scroll it; Tab moves on to the button
    // instead of being taken by the text.
    Memo1_->setFocusPolicy(Qt::StrongFocus);
    Memo1_->setTabChangesFocus(true);
    // Lines wrap at the widget's width with no horizontal scroll bar, so long lines never run off
    // to the side.
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Stated through the layout, so the text grows with the zoom.
    layout.setFont(Memo1_, comicFont(15));
    QPalette palette = Memo1_->palette();
    // The text sits on the window's own background colour, not on the usual white of an editor.
    palette.setColor(QPalette::Base, windowBackground());
    palette.setColor(QPalette::Text, Qt::black);
    Memo1_->setPalette(palette);
    QStringList lines;
    for (const char* piece : help_text) {
        // An empty piece becomes an empty line without a translation lookup; the others are looked
        // up under the "Thelpform" context that QT_TRANSLATE_NOOP marked them with.
        lines << (*piece == '\0' ? QString() : QCoreApplication::translate("Thelpform", piece));
    }
    // One empty line separates the help text from the key guide.
    lines << QString() << keyGuideLines(parent, extraKeys);
    // Joined with newlines, so the line breaks inside each piece are kept as well.
    Memo1_->setPlainText(lines.join(QLatin1Char('\n')));
    // Both the cursor and the scroll bar are reset, so the window opens at the top of the text.
    Memo1_->moveCursor(QTextCursor::Start);
    Memo1_->verticalScrollBar()->setValue(0);
    // Without the filter, the text would take Space and Enter before the window sees them.
    Memo1_->installEventFilter(this);

    BitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    layout.place(BitBtn1_, QRect(216, 316, 85, 26));
    BitBtn1_->setDefault(true);
    // Space and Enter on the focused button would otherwise click it, which plays the button's
    // sound; the filter closes the window silently instead.
    BitBtn1_->installEventFilter(this);
    connect(BitBtn1_, &QPushButton::clicked, this, [this] {
        playSound_(tarvo::snd_button);
        done(1);
    });

    setTabOrder(Memo1_, BitBtn1_);
    // The focus starts in the text, so the arrow keys scroll it at once.
    Memo1_->setFocus();
}

bool Thelpform::eventFilter(QObject* watched, QEvent* event)
{
    // In the text and on the button, Escape, Space and Enter close the window
    // at once and silently; the other keys scroll the text or move the focus.
    if ((watched == Memo1_ || watched == BitBtn1_) && event->type() == QEvent::KeyPress &&
        closesHelp(static_cast<QKeyEvent*>(event))) {
        // Gives the same result as the OK button, but without its sound.
        done(1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Thelpform::keyPressEvent(QKeyEvent* event)
{
    // This covers the keys that reach the window itself rather than the text or the button.
    if (closesHelp(event)) {
        event->accept();
        done(1);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarvo::ui
