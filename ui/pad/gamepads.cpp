#include "ui/pad/gamepads.h"

#include "game/keys.h"
#include "ui/input/game_input.h"
#include "ui/input/key_map.h"
#include "ui/pad/name_entry.h"
#include "ui/pad/pad_event_files.h"
#include "ui/pad/pad_notice.h"
#include "ui/view/view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace tarvo::ui {

namespace {

Q_LOGGING_CATEGORY(padLog, "tarvo2.pad", QtWarningMsg)

const QString deviceFolder = QStringLiteral("/dev/input");
// After a device appears, the pads are looked for this often and this many
// times: udev sets a new node up and tells SDL of it a little later.
constexpr int settleMs = 100;
constexpr int settleLooks = 20;

QString keyText(int key)
{
    switch (key) {
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_P:
        return QStringLiteral("p");
    case Qt::Key_Plus:
        return QStringLiteral("+");
    case Qt::Key_Minus:
        return QStringLiteral("-");
    default:
        return {};
    }
}

// The key pressed and let go on the widget, as the keyboard gives it; true
// when the press was taken (by the widget or a window around it).
bool tapKey(QWidget* target, QKeyCombination key)
{
    const QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), keyText(key.key()));
    QCoreApplication::sendEvent(target, &press);
    if (!guard.isNull()) {
        QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), keyText(key.key()));
        QCoreApplication::sendEvent(target, &release);
    }
    return press.isAccepted();
}

bool forwards(PadButton direction)
{
    return direction == PadButton::down || direction == PadButton::right;
}

} // namespace

Gamepads::Gamepads(QWidget& main, View& view, GameInput& input, Start start, PadSeen padSeen)
    : QObject(&main), main_(main), view_(view), input_(input), start_(std::move(start)),
      padSeen_(std::move(padSeen)), pollTimer_(new QTimer(this)), settleTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("gamepads"));
    pollTimer_->setTimerType(Qt::PreciseTimer);
    pollTimer_->setInterval(pollMs);
    connect(pollTimer_, &QTimer::timeout, this, &Gamepads::poll);
    settleTimer_->setInterval(settleMs);
    connect(settleTimer_, &QTimer::timeout, this, [this] {
        if (--settleLooks_ <= 0)
            settleTimer_->stop();
        poll();
    });

    watchDevices();
    if (padSeen_())
        startPads();
}

bool Gamepads::startPads()
{
    QString why;
    pads_ = start_(&why);
    if (pads_ == nullptr) {
        startFailed_ = true;
        qCWarning(padLog, "tarvo2: pads are not read: SDL could not start its game controllers (%s)",
                  qUtf8Printable(why));
        if (devices_ != nullptr)
            devices_->deleteLater();
        devices_ = nullptr;
        return false;
    }
    // The pads connected before SDL started.
    poll();
    return true;
}

Gamepads::~Gamepads() = default;

Gamepads* Gamepads::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* pads = w->findChild<Gamepads*>(QString(), Qt::FindDirectChildrenOnly))
            return pads;
    }
    return nullptr;
}

QStringList Gamepads::connected() const
{
    return pads_ != nullptr ? pads_->names() : QStringList();
}

bool Gamepads::polling() const
{
    return pollTimer_->isActive();
}

void Gamepads::watchDevices()
{
    devices_ = new QFileSystemWatcher(this);
    // Without /dev/input yet, /dev tells when it comes.
    const QString watched = QDir(deviceFolder).exists() ? deviceFolder : QStringLiteral("/dev");
    if (!devices_->addPath(watched)) {
        qCInfo(padLog, "tarvo2: %s cannot be watched: a pad connected later is not noticed",
               qUtf8Printable(watched));
        return;
    }
    connect(devices_, &QFileSystemWatcher::directoryChanged, this, &Gamepads::devicesChanged);
}

void Gamepads::devicesChanged(const QString& path)
{
    if (path != deviceFolder && QDir(deviceFolder).exists()) {
        devices_->removePath(path);
        devices_->addPath(deviceFolder);
    }
    if (path == deviceFolder || devices_->directories().contains(deviceFolder))
        lookForPads();
}

void Gamepads::lookForPads()
{
    if (pads_ == nullptr && (startFailed_ || !padSeen_() || !startPads()))
        return;
    settleLooks_ = settleLooks;
    settleTimer_->start();
    poll();
}

void Gamepads::poll()
{
    if (pads_ == nullptr)
        return;
    for (const PadEvent& event : pads_->poll()) {
        if (event.kind == PadEvent::Kind::pressed)
            press(event.button);
        else
            connectedOrNot(event);
    }
}

void Gamepads::watchStandIn(int fd)
{
    eventFiles().watchStandIn(fd);
    if (pads_ != nullptr)
        followPadCount();
}

PadEventFiles& Gamepads::eventFiles()
{
    if (eventFiles_ == nullptr) {
        eventFiles_ = new PadEventFiles(this);
        connect(eventFiles_, &PadEventFiles::spoke, this, &Gamepads::padsSpoke);
        // A file that has gone leaves its pad to the timer until SDL says
        // it has gone too.
        connect(eventFiles_, &PadEventFiles::lost, this, [this] {
            if (pads_ != nullptr)
                followPadCount();
        });
        // A pad that sends often (a stick on the move, a pad that reports
        // all the time) wakes the game at most about once every pollMs, as
        // the timer would: after a wake the files are not listened to until
        // this timer ends, and what came meanwhile is read then. That look
        // also reads anything SDL had not yet been given at the wake.
        wakeLook_ = new QTimer(this);
        wakeLook_->setSingleShot(true);
        wakeLook_->setTimerType(Qt::PreciseTimer);
        wakeLook_->setInterval(pollMs);
        connect(wakeLook_, &QTimer::timeout, this, [this] {
            eventFiles_->listen(true);
            poll();
        });
    }
    return *eventFiles_;
}

void Gamepads::padsSpoke()
{
    // Read while the files are still listened to: a button may open a
    // window, whose own event loop the pads then drive until it closes.
    poll();
    eventFiles_->listen(false);
    wakeLook_->start();
}

void Gamepads::followPadCount()
{
    PadEventFiles& files = eventFiles();
    const QStringList deviceFiles = pads_->deviceFiles();
    files.follow(deviceFiles);
    // The stick presses once when it leans and again only after coming back
    // (axis_presses.h): nothing of the pads needs reading while they are
    // still.
    const bool everyPadWakes =
        std::all_of(deviceFiles.begin(), deviceFiles.end(), [&files](const QString& file) {
            return file.isEmpty() ? files.hasStandIn() : files.watches(file);
        });
    if (everyPadWakes)
        pollTimer_->stop();
    else
        pollTimer_->start();
}

void Gamepads::connectedOrNot(const PadEvent& event)
{
    followPadCount();
    const bool connected = event.kind == PadEvent::Kind::connected;
    // A game whose player has just lost the pad stops as it does when the
    // window loses the focus.
    if (!connected)
        input_.pauseGame();
    if (notice_ == nullptr)
        notice_ = new PadNotice(&main_);
    //: %1 is the pad's name as the pad gives it ("Xbox 360 Controller").
    const char* words = connected ? QT_TRANSLATE_NOOP("Pad", "Pad connected: %1")
                                  : QT_TRANSLATE_NOOP("Pad", "Pad disconnected: %1");
    notice_->tell(QCoreApplication::translate("Pad", words).arg(event.name), view_.zoom());
    emit padsChanged();
}

void Gamepads::press(PadButton button)
{
    if (const WindowCommand command = padWindowCommand(button); command != WindowCommand::none) {
        view_.apply(command);
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // A modal window open takes the button, even while the focus has not yet
    // reached it (the window system activates a new window a moment after
    // it shows) or has not yet come back to it; else the window that has
    // the focus, else the main window.
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr)
        window = focus != nullptr ? focus->window() : &main_;
    if (focus != nullptr && focus->window() != window)
        focus = nullptr;
    if (window == &main_) {
        if (const Binding* inPlay = padBinding(button, BindingContext::play); inPlay != nullptr) {
            // P only pauses; Start also goes on, as Space does (any key would).
            const bool goesOn = button == PadButton::start && !input_.gameRunning();
            input_.gameKey(goesOn ? key::space : inPlay->gameCode, false);
        }
        return;
    }
    pressInWindow(focus != nullptr ? focus : window, window, button);
}

void Gamepads::pressInWindow(QWidget* focus, QWidget* window, PadButton button)
{
    if (auto* box = qobject_cast<QLineEdit*>(focus); box != nullptr && pressInNameBox(*box, button))
        return;
    const Binding* inWindow = padBinding(button, BindingContext::a_window);
    QKeyCombination key = inWindow != nullptr ? inWindow->windowKey : QKeyCombination(Qt::Key_unknown);
    // A focused button is pressed as Space presses it; elsewhere A is Enter.
    if (button == PadButton::a && qobject_cast<QAbstractButton*>(focus) != nullptr)
        key = Qt::Key_Space;
    if (key.key() == Qt::Key_unknown)
        return;
    const QPointer<QWidget> focused(focus);
    const bool taken = tapKey(focus, key);
    // Where the control has no use for the arrow (a button takes arrows but
    // may do nothing with them), it moves the focus as Tab and Shift+Tab do.
    const bool stayed = !focused.isNull() && QApplication::focusWidget() == focus && window->isVisible();
    if (isDirection(button) && stayed && (!taken || qobject_cast<QAbstractButton*>(focus) != nullptr))
        tapKey(focus, forwards(button) ? QKeyCombination(Qt::Key_Tab) : QKeyCombination(Qt::Key_Backtab));
}

} // namespace tarvo::ui
