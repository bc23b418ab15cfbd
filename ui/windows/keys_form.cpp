/*
 * Builds the keys window: one row per steering command with its name, its fixed keys and a
 * KeyCatcher button for the extra key, then WASD and no-extra-keys buttons, a notice line and OK.
 * Clicking a key button runs startCatching, which first calls stopCatching, so at most one button
 * waits at a time. The key it catches goes through keyCaught to SteeringKeys::choose, which either
 * refuses with a reason shown in the notice or accepts; on success keysChanged stores the key
 * names in the preferences, redraws the buttons and plays a sound. Pad columns are shown or hidden
 * by showPads each time the parent's Gamepads reports a change, and the window's fixed size
 * switches between the narrow and wide layout.
 */
#include "ui/windows/keys_form.h"

#include "game/state.h"
#include "ui/input/bindings.h"
#include "ui/input/key_map.h"
#include "ui/pad/gamepads.h"
#include "ui/prefs/preferences.h"
#include "ui/view/look.h"
#include "ui/view/placement.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace tarvo::ui {

namespace {

// Row i sits at row_top + i * row_height; with five commands Pause (row 4) is at 40 + 4 * 30 =
// 160, and the button row below is at 40 + 5 * 30 + 4 = 194.
constexpr int row_top = 40;
constexpr int row_height = 30;
// The window's size without a pad, and its least width with one: the pad's
// buttons in two columns right of the keys.
constexpr QSize keys_size(400, 318);
// Only a floor: addPadColumns widens padWidth_ beyond this when a pad button's words need more
// room.
constexpr int width_with_pad = 690;
// The x of the pad's heading, control names and pad name, just right of the keys' 400-wide area.
constexpr int pad_column = 400;
constexpr int pad_other_column = 548;

// A steering command's row: its name, the object name of its key button,
// what the window asks and says. Its fixed keys and its pad control are the
// bindings' (ui/input/bindings.h).
struct Row {
    const char* command;
    const char* object;
    const char* prompt;
    const char* chosen;
};

// Indexed by row and cast straight to SteeringCommand, so the order here must match that enum's
// order. The strings are only marked for translation here; text() translates them when they are
// shown.
constexpr Row rows[steering_commands] = {
    {QT_TRANSLATE_NOOP("TKeysForm", "Up"), "upKey", QT_TRANSLATE_NOOP("TKeysForm", "Press the key for Up."),
     QT_TRANSLATE_NOOP("TKeysForm", "%1 now steers up.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Right"), "rightKey",
     QT_TRANSLATE_NOOP("TKeysForm", "Press the key for Right."),
     QT_TRANSLATE_NOOP("TKeysForm", "%1 now steers right.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Down"), "downKey",
     QT_TRANSLATE_NOOP("TKeysForm", "Press the key for Down."),
     QT_TRANSLATE_NOOP("TKeysForm", "%1 now steers down.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Left"), "leftKey",
     QT_TRANSLATE_NOOP("TKeysForm", "Press the key for Left."),
     QT_TRANSLATE_NOOP("TKeysForm", "%1 now steers left.")},
    {QT_TRANSLATE_NOOP("TKeysForm", "Pause"), "pauseKey",
     QT_TRANSLATE_NOOP("TKeysForm", "Press the key for Pause."),
     QT_TRANSLATE_NOOP("TKeysForm", "%1 now pauses.")},
};

// Turns a row index into the game code of its command, through which the bindings give the fixed
// keys' and pad control's names.
int gameCodeOfRow(int row)
{
    return steeringGameCode(static_cast<SteeringCommand>(row));
}

// Uses the same "TKeysForm" context as the QT_TRANSLATE_NOOP marks, so each marked string finds
// its translation.
QString text(const char* source)
{
    return QCoreApplication::translate("TKeysForm", source);
}

QString idleNotice()
{
    return text(QT_TRANSLATE_NOOP("TKeysForm", "Click a key button, then press the key. Keys count by their "
                                               "place on the keyboard."));
}

// Placed through the window's ZoomLayout in unzoomed coordinates. With auto-default off, Enter in
// the dialog does not press the button just because it has focus.
QPushButton* pushButton(QWidget* parent, const QString& text, const QRect& place, const char* object)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(object));
    ZoomLayout::of(parent->window()).place(button, place);
    button->setAutoDefault(false);
    return button;
}

// Num Lock and the other lock keys, and Shift, Ctrl, Alt and the like
// pressed alone, are not keys a player chooses: the button waits on for the
// key they lead to (keypad 8 after Num Lock, say).
bool switchesOrModifies(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_NumLock:
    case Qt::Key_CapsLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

} // namespace

// qobject_cast yields null for any widget that is not a KeyCatcher, so those always answer false.
bool catchesKeys(const QObject* widget)
{
    const auto* catcher = qobject_cast<const KeyCatcher*>(widget);
    return catcher != nullptr && catcher->catching();
}

void KeyCatcher::setCatching(bool catching)
{
    catching_ = catching;
}

// Key handling lives in event() rather than keyPressEvent so that Tab and Backtab are taken here,
// before QWidget::event would move focus with them. Accepting ShortcutOverride keeps application
// shortcuts from firing, so the key arrives as a KeyPress.
bool KeyCatcher::event(QEvent* event)
{
    if (catching_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        event->accept();
        const auto* key = static_cast<QKeyEvent*>(event);
        // ShortcutOverride and lock or modifier presses end here with catching still on, so the
        // button keeps waiting.
        if (event->type() != QEvent::KeyPress || switchesOrModifies(key->key()))
            return true;
        if (key->key() == Qt::Key_Escape)
            emit waitCancelled();
        else
            emit keyCaught(physicalKeyCode(*key), layoutKeyCode(*key));
        return true;
    }
    // While not catching, the button behaves as a normal QPushButton.
    return QPushButton::event(event);
}

// The window hints give only a title and a close button. The form is built once and reused:
// showModal resets its waiting state before each showing.
TKeysForm::TKeysForm(QWidget* parent, SteeringKeys& keys, Preferences& preferences, PlaySound play_sound)
    : ModalWindow(parent,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      keys_(keys), preferences_(preferences), playSound_(std::move(play_sound))
{
    setObjectName(QStringLiteral("keys_form"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("TKeysForm", "Keys")));
    applyWindowLook(this);
    ZoomLayout& zoomLayout = ZoomLayout::of(this);
    // Starts at the narrow size; showPads widens it if a pad is connected.
    zoomLayout.fixSize(keys_size);
    const QFont windowFont = comicFont(15);
    zoomLayout.setFont(this, windowFont);

    addLabel(this, text(QT_TRANSLATE_NOOP("TKeysForm", "Command")), windowFont, colour::navy, 16, 10);
    addLabel(this, text(QT_TRANSLATE_NOOP("TKeysForm", "Fixed keys")), windowFont, colour::navy, 96, 10);
    addLabel(this, text(QT_TRANSLATE_NOOP("TKeysForm", "Your key")), windowFont, colour::navy, 272, 10);
    for (int i = 0; i < steering_commands; ++i) {
        const Row& row = rows[i];
        const int top = row_top + i * row_height;
        addLabel(this, text(row.command), windowFont, colour::maroon, 16, top + 3);
        // The fixed keys' names come from the bindings and never change, so they are set once
        // here.
        addLabel(this, fixedKeysName(gameCodeOfRow(i)), comicFont(13, false), Qt::black, 96, top + 5);
        auto* catcher = new KeyCatcher(this);
        catcher->setObjectName(QLatin1String(row.object));
        zoomLayout.place(catcher, QRect(272, top, 112, 26));
        catcher->setAutoDefault(false);
        // Each lambda captures its own row index, which is how the shared slots know which command
        // a button belongs to.
        connect(catcher, &QPushButton::clicked, this, [this, i] { startCatching(i); });
        connect(catcher, &KeyCatcher::keyCaught, this,
                [this, i](int physical, int layout) { keyCaught(i, physical, layout); });
        connect(catcher, &KeyCatcher::waitCancelled, this, &TKeysForm::cancelCatching);
        catchers_[static_cast<std::size_t>(i)] = catcher;
    }

    // With five commands this is 194, just under the last row; the notice goes 34 below it and OK
    // sits fixed at 280.
    const int buttons_top = row_top + steering_commands * row_height + 4;
    wasd_ = pushButton(this, text(QT_TRANSLATE_NOOP("TKeysForm", "WASD")), QRect(96, buttons_top, 80, 26),
                       "wasd");
    none_ = pushButton(this, text(QT_TRANSLATE_NOOP("TKeysForm", "No extra keys")),
                       QRect(184, buttons_top, 140, 26), "noExtraKeys");
    connect(wasd_, &QPushButton::clicked, this, &TKeysForm::useWasd);
    connect(none_, &QPushButton::clicked, this, &TKeysForm::clearAll);

    notice_ = new QLabel(idleNotice(), this);
    notice_->setObjectName(QStringLiteral("notice"));
    zoomLayout.setFont(notice_, comicFont(13, false));
    notice_->setWordWrap(true);
    zoomLayout.place(notice_, QRect(16, buttons_top + 34, 368, 40));
    QPalette palette = notice_->palette();
    palette.setColor(QPalette::WindowText, colour::maroon);
    notice_->setPalette(palette);

    ok_ = new OkButton(this);
    ok_->setObjectName(QStringLiteral("Button1"));
    zoomLayout.place(ok_, QRect(147, 280, 105, 28));
    connect(ok_, &QPushButton::clicked, this, [this] {
        playSound_(tarvo::snd_button);
        done(1);
    });
    // Escape on OK closes with the same result as a click but without the button sound.
    connect(ok_, &OkButton::escapePressed, this, [this] { done(1); });

    // Needs catchers_ fully filled, since showKeys reads every entry.
    showKeys();
    // nameTop is the button row, so the pad's name sits level with WASD in the pad column.
    addPadColumns(windowFont, buttons_top);
}

// Every label passed through add goes into padLabels_, so showPads shows or hides the whole pad
// part at once.
void TKeysForm::addPadColumns(const QFont& headingFont, int nameTop)
{
    auto add = [this](QLabel* label) {
        padLabels_.push_back(label);
        return label;
    };
    add(addLabel(this, text(QT_TRANSLATE_NOOP("TKeysForm", "Pad")), headingFont, colour::navy, pad_column,
                 10));
    const QFont padFont = comicFont(13, false);
    for (int i = 0; i < steering_commands; ++i)
        add(addLabel(this, padControlName(gameCodeOfRow(i)), padFont, Qt::black, pad_column,
                     row_top + i * row_height + 5));
    const QStringList others = otherPadButtons();
    add(addLabel(this, others.join(QLatin1Char('\n')), comicFont(12, false), Qt::black, pad_other_column,
                 row_top + 2))
        ->setObjectName(QStringLiteral("padButtons"));
    // Wide enough for the longest button's words in the running language.
    padWidth_ = width_with_pad;
    const QFontMetrics metrics(comicFont(12, false));
    for (const QString& line : others)
        padWidth_ = std::max(padWidth_, pad_other_column + metrics.horizontalAdvance(line) + 12);
    padName_ = add(addLabel(this, QString(), padFont, colour::maroon, pad_column, nameTop + 5));
    padName_->setObjectName(QStringLiteral("padName"));
    // Without a Gamepads object there is no change signal, and showPads treats that case as no pad
    // connected.
    if (Gamepads* pads = Gamepads::of(parentWidget()); pads != nullptr)
        connect(pads, &Gamepads::padsChanged, this, &TKeysForm::showPads);
    showPads();
}

// With no pad names the pad labels are hidden and the window keeps 400 by 318; with any, it
// becomes padWidth_ wide at the same height.
void TKeysForm::showPads()
{
    const Gamepads* pads = Gamepads::of(parentWidget());
    const QStringList names = pads != nullptr ? pads->connected() : QStringList();
    //: %1 is the connected pad's name as it gives it, or the names of two.
    padName_->setText(text(QT_TRANSLATE_NOOP("TKeysForm", "Pad: %1")).arg(names.join(QStringLiteral(", "))));
    padName_->adjustSize();
    for (QLabel* label : padLabels_)
        label->setVisible(!names.isEmpty());
    ZoomLayout::of(this).fixSize(names.isEmpty() ? keys_size : QSize(padWidth_, keys_size.height()));
}

// The same form is shown again and again, so any wait left over from the last showing is ended and
// the notice reset before exec.
void TKeysForm::showModal()
{
    if (parentWidget() != nullptr)
        ZoomLayout::of(this).placeWindow([this] { centre_over_main(parentWidget(), this); });
    stopCatching();
    notice_->setText(idleNotice());
    ok_->setFocus();
    exec();
}

// Reached only for keys no catching button took; Escape with Shift or another modifier goes on to
// the base class.
void TKeysForm::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window from any of its buttons, as from OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        done(1);
        return;
    }
    ModalWindow::keyPressEvent(event);
}

// Stopping all first restores the previous button's key name; focus moves to this button so the
// next key press reaches it.
void TKeysForm::startCatching(int row)
{
    stopCatching();
    KeyCatcher* catcher = catchers_[static_cast<std::size_t>(row)];
    catcher->setCatching(true);
    catcher->setText(text(QT_TRANSLATE_NOOP("TKeysForm", "Press a key")));
    catcher->setFocus();
    notice_->setText(text(rows[row].prompt));
}

// A refused key leaves the keys and preferences as they were; stopCatching redraws the button with
// its old name. On success the notice names the key by its physical code.
void TKeysForm::keyCaught(int row, int physical, int layout)
{
    const auto command = static_cast<SteeringCommand>(row);
    const QString why = keys_.choose(command, physical, layout);
    stopCatching();
    if (!why.isEmpty()) {
        //: %1 is why the key was refused, a whole sentence.
        notice_->setText(text(QT_TRANSLATE_NOOP("TKeysForm", "%1 The key stays as it was.")).arg(why));
        return;
    }
    notice_->setText(text(rows[row].chosen).arg(extraKeyName(physical)));
    keysChanged();
}

// Escape while waiting only ends the wait; no key changes and nothing is stored.
void TKeysForm::cancelCatching()
{
    stopCatching();
    notice_->setText(idleNotice());
}

// Any wait is ended first so no button is left saying "Press a key" after the keys change.
void TKeysForm::useWasd()
{
    stopCatching();
    keys_.useWasd();
    notice_->setText(text(QT_TRANSLATE_NOOP("TKeysForm", "W, A, S and D steer.")));
    keysChanged();
}

void TKeysForm::clearAll()
{
    stopCatching();
    keys_.clearAll();
    notice_->setText(text(QT_TRANSLATE_NOOP("TKeysForm", "Only the fixed keys steer and pause.")));
    keysChanged();
}

// Every change is written to the preferences at once, with the names SteeringKeys gives for all
// commands.
void TKeysForm::keysChanged()
{
    preferences_.setExtraKeys(keys_.names());
    showKeys();
    playSound_(tarvo::snd_menu);
}

// Ends by redrawing every button, since all of them have now stopped waiting.
void TKeysForm::stopCatching()
{
    for (KeyCatcher* catcher : catchers_)
        catcher->setCatching(false);
    showKeys();
}

// A waiting button is skipped so its "Press a key" text stays until the wait ends.
void TKeysForm::showKeys()
{
    for (int i = 0; i < steering_commands; ++i) {
        KeyCatcher* catcher = catchers_[static_cast<std::size_t>(i)];
        if (catcher->catching())
            continue;
        const QString name = extraKeyName(keys_.key(static_cast<SteeringCommand>(i)));
        //: A key button's text when the command has no extra key.
        catcher->setText(name.isEmpty() ? text(QT_TRANSLATE_NOOP("TKeysForm", "none")) : name);
    }
}

} // namespace tarvo::ui
