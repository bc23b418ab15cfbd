#include "game/control.h"
#include "game/keys.h"
#include "game/movement.h"
#include "recorded_game.h"
#include "secondary_window_driver.h"
#include "sim/replay_player.h"
#include "store/code_page.h"
#include "test_main.h"
#include "ui/input/game_input.h"
#include "ui/input/key_map.h"
#include "ui/main/tform1.h"
#include "ui/pad/axis_presses.h"
#include "ui/pad/gamepads.h"
#include "ui/pad/name_entry.h"
#include "ui/pad/pad_devices.h"
#include "ui/pad/pad_event_files.h"
#include "ui/replay/watch_window.h"
#include "ui/windows/helpform.h"
#include "ui/windows/keys_form.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "ui/windows/top_ten.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <SDL.h>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using tarvo::Game;
using tarvo::ui::Gamepads;
using tarvo::ui::PadButton;
using tarvo::ui::TForm1;
using tarvo::ui::testing::part;
using tarvo::ui::testing::whenModalShown;

namespace {

// A pad that SDL reports like any other: SDL's virtual joystick with the
// buttons and axes of a game controller. It is read when the test polls the
// pads, as the pads' own timer would.
class VirtualPad {
public:
    VirtualPad(Gamepads& pads, const char* name) : pads_(pads)
    {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (joystick_ == nullptr)
            QFAIL(SDL_GetError());
        pads_.lookForPads();
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void unplug()
    {
        if (joystick_ == nullptr)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
        }
        pads_.lookForPads();
    }

    void press(SDL_GameControllerButton button)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
        pads_.poll();
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
        pads_.poll();
    }

    // The button held down, left for the pads' next reading.
    void hold(SDL_GameControllerButton button)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
    }

    void tilt(SDL_GameControllerAxis axis, int value)
    {
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
        pads_.poll();
    }

private:
    Gamepads& pads_;
    SDL_Joystick* joystick_ = nullptr;
};

// A pipe whose read end stands in for a pad's device file.
class StandInFile {
public:
    StandInFile()
    {
        if (::pipe2(ends_.data(), O_NONBLOCK | O_CLOEXEC) != 0)
            ends_ = {-1, -1};
    }
    ~StandInFile()
    {
        end();
        ::close(ends_[0]);
    }
    StandInFile(const StandInFile&) = delete;
    StandInFile& operator=(const StandInFile&) = delete;

    int reader() const { return ends_[0]; }
    bool speak() { return ::write(ends_[1], "!", 1) == 1; }
    // Whether everything written has been read.
    bool read() const
    {
        char byte = 0;
        return ::read(ends_[0], &byte, 1) < 0 && errno == EAGAIN;
    }
    // As a device file ends when its pad is unplugged.
    void end()
    {
        if (ends_[1] >= 0)
            ::close(ends_[1]);
        ends_[1] = -1;
    }

private:
    std::array<int, 2> ends_{};
};

// The D-pad's buttons in the game's direction order: up, right, down, left.
constexpr std::array<SDL_GameControllerButton, 4> dpad = {
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT};
constexpr std::array<int, 4> arrowCodes = {tarvo::key::up, tarvo::key::right, tarvo::key::down,
                                           tarvo::key::left};

// Right (1) or left (3) of the head when `cells` cells that way are floor,
// else -1.
int clearSide(const Game& g, int cells)
{
    for (const int dir : {1, 3}) {
        const int step = dir == 1 ? 1 : -1;
        bool clear = true;
        for (int k = 1; k <= cells && clear; ++k)
            clear = tarvo::is_floor(g.board.at(g.head().col + step * k, g.head().row));
        if (clear)
            return dir;
    }
    return -1;
}

// The keys that reach the main window, kept from it: what a button gives
// there, without the game acting on it.
class KeyTrap : public QObject {
public:
    explicit KeyTrap(QWidget& window) { window.installEventFilter(this); }
    std::vector<QKeyCombination> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            keys.push_back(static_cast<QKeyEvent*>(event)->keyCombination());
            return true;
        }
        return event->type() == QEvent::KeyRelease;
    }
};

// The pads' way into the game, with a trap: while trapping, the key codes
// the buttons give are kept instead of reaching the game.
class InputTap : public tarvo::ui::GameInput {
public:
    explicit InputTap(tarvo::ui::GameInput& game) : game_(game) {}
    bool trapping = false;
    std::vector<int> codes;

    void gameKey(int code, bool alt) override
    {
        if (trapping)
            codes.push_back(code);
        else
            game_.gameKey(code, alt);
    }
    bool gameRunning() const override { return game_.gameRunning(); }
    void pauseGame() override { game_.pauseGame(); }

private:
    tarvo::ui::GameInput& game_;
};

// The directions a stick presses as it goes through the moves (x, y), each
// move reported x first, as SDL reports the axes one at a time.
std::vector<int> stickPresses(const std::vector<std::pair<int, int>>& moves)
{
    tarvo::ui::StickPresses stick;
    std::vector<int> pressed;
    for (const auto& [x, y] : moves) {
        for (const std::optional<PadButton> button : {stick.moveX(x), stick.moveY(y)}) {
            if (button)
                pressed.push_back(int(*button));
        }
    }
    return pressed;
}

} // namespace

// The pads drive the whole game: every button through the keys the windows
// already know, the name box arcade-style, pads coming and going at any time.
class GamepadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        tarvo::ui::installFontSubstitutes();
    }

    void init()
    {
        QVERIFY(files_.isValid());
        form_ = std::make_unique<TForm1>(QSize(1920, 1080));
        tarvo::ui::GameFiles paths;
        paths.settings = files_.filePath(QStringLiteral("tv22.ini")).toStdString();
        paths.scores = files_.filePath(QStringLiteral("Tarvo.ten")).toStdString();
        form_->createSecondaryWindows(paths);
        form_->windows().textform()->setCloseInterval(20);
        form_->windows().textform2()->setCloseInterval(20);
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        tap_ = std::make_unique<InputTap>(form_->session());
        pads_ = new Gamepads(*form_, form_->view(), *tap_);
        QVERIFY(pads_->started());
    }

    void cleanup()
    {
        form_.reset();
        QFile::remove(files_.filePath(QStringLiteral("Tarvo.ten")));
    }

    // Steering goes the arrows' way: the same codes reach the key handler,
    // and the snake turns.
    void dpadSteersARunningGame()
    {
        VirtualPad pad(*pads_, "Test Pad");
        Game& g = form_->session().game();
        g.rng.seed(7);
        tarvo::trainingClick(g);
        std::vector<int> delivered;
        connect(&form_->session(), &tarvo::ui::GameSession::keyDelivered, this,
                [&delivered](int code) { delivered.push_back(code); });
        pad.press(SDL_CONTROLLER_BUTTON_START); // any key starts the waiting game
        QVERIFY(form_->session().timer1().isEnabled());
        const int turn = clearSide(g, 8);
        QVERIFY2(turn >= 0, "no clear stretch beside the start");
        pad.press(dpad[static_cast<std::size_t>(turn)]);
        QCOMPARE(int(g.next_dir), turn);
        QCOMPARE(delivered.back(), arrowCodes[static_cast<std::size_t>(turn)]);
    }

    // Two turns queue up with quick turns on, as two arrows do.
    void quickTurnsQueueFromThePad()
    {
        VirtualPad pad(*pads_, "Test Pad");
        Game& g = form_->session().game();
        g.rng.seed(7);
        g.options.quick_turns = 1;
        tarvo::trainingClick(g);
        pad.press(SDL_CONTROLLER_BUTTON_START);
        const int turn = clearSide(g, 8);
        QVERIFY(turn >= 0);
        pad.press(dpad[static_cast<std::size_t>(turn)]);
        pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
        QCOMPARE(int(g.waiting_turns), 2);
        QCOMPARE(int(g.waiting_turn[0]), turn);
        QCOMPARE(int(g.waiting_turn[1]), 0);
    }

    void startPausesAndResumes()
    {
        VirtualPad pad(*pads_, "Test Pad");
        tarvo::trainingClick(form_->session().game());
        pad.press(SDL_CONTROLLER_BUTTON_START);
        QVERIFY(form_->session().timer1().isEnabled());
        pad.press(SDL_CONTROLLER_BUTTON_START);
        QVERIFY(!form_->session().timer1().isEnabled());
        QVERIFY(!form_->session().timer2().isEnabled());
        pad.press(SDL_CONTROLLER_BUTTON_START);
        QVERIFY(form_->session().timer1().isEnabled());
    }

    // What each button gives the main window: the key of its command.
    void buttonsGiveTheMainWindowItsKeys_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("key");
        const int noAxis = -1;
        const int noKey = Qt::Key_unknown;
        QTest::newRow("A plays again") << int(SDL_CONTROLLER_BUTTON_A) << noAxis << int(Qt::Key_Return);
        QTest::newRow("B has no use in play") << int(SDL_CONTROLLER_BUTTON_B) << noAxis << noKey;
        QTest::newRow("X new game") << int(SDL_CONTROLLER_BUTTON_X) << noAxis << int(Qt::Key_F1);
        QTest::newRow("Y training") << int(SDL_CONTROLLER_BUTTON_Y) << noAxis << int(Qt::Key_F2);
        QTest::newRow("Back asks to quit")
            << int(SDL_CONTROLLER_BUTTON_BACK) << noAxis << int(Qt::Key_Escape);
        QTest::newRow("R3 help") << int(SDL_CONTROLLER_BUTTON_RIGHTSTICK) << noAxis << int(Qt::Key_F5);
        QTest::newRow("guide is the system's") << int(SDL_CONTROLLER_BUTTON_GUIDE) << noAxis << noKey;
        QTest::newRow("RT options") << -1 << int(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) << int(Qt::Key_F3);
        QTest::newRow("LT top ten") << -1 << int(SDL_CONTROLLER_AXIS_TRIGGERLEFT) << int(Qt::Key_F4);
    }

    void buttonsGiveTheMainWindowItsKeys()
    {
        QFETCH(int, button);
        QFETCH(int, axis);
        QFETCH(int, key);
        VirtualPad pad(*pads_, "Test Pad");
        tap_->trapping = true;
        if (axis >= 0) {
            const auto trigger = static_cast<SDL_GameControllerAxis>(axis);
            pad.tilt(trigger, 32767);
            pad.tilt(trigger, 0);
        } else {
            pad.press(static_cast<SDL_GameControllerButton>(button));
        }
        // The code the key itself gives the game.
        const std::vector<int> expected =
            key == Qt::Key_unknown ? std::vector<int>{}
                                   : std::vector<int>{tarvo::ui::gameKeyCode(key, Qt::NoModifier, 0,
                                                                             tarvo::ui::ScanCodes::None)};
        QCOMPARE(tap_->codes, expected);
    }

    // What each button gives a button with the focus in another window.
    void buttonsGiveOtherWindowsTheirKeys_data()
    {
        using Keys = std::vector<int>;
        QTest::addColumn<int>("button");
        QTest::addColumn<Keys>("keys");
        QTest::newRow("A presses the button") << int(SDL_CONTROLLER_BUTTON_A) << Keys{Qt::Key_Space};
        QTest::newRow("B goes back") << int(SDL_CONTROLLER_BUTTON_B) << Keys{Qt::Key_Escape};
        QTest::newRow("Start is P") << int(SDL_CONTROLLER_BUTTON_START) << Keys{Qt::Key_P};
        QTest::newRow("X slower") << int(SDL_CONTROLLER_BUTTON_X) << Keys{Qt::Key_Minus};
        QTest::newRow("Y faster") << int(SDL_CONTROLLER_BUTTON_Y) << Keys{Qt::Key_Plus};
        // A push button takes the arrows and stays: Tab moves on.
        QTest::newRow("right: the arrow, then on")
            << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) << Keys{Qt::Key_Right, Qt::Key_Tab};
        QTest::newRow("up: the arrow, then back")
            << int(SDL_CONTROLLER_BUTTON_DPAD_UP) << Keys{Qt::Key_Up, Qt::Key_Backtab};
        QTest::newRow("Back does nothing") << int(SDL_CONTROLLER_BUTTON_BACK) << Keys{};
        QTest::newRow("R3 does nothing") << int(SDL_CONTROLLER_BUTTON_RIGHTSTICK) << Keys{};
    }

    void buttonsGiveOtherWindowsTheirKeys()
    {
        using Keys = std::vector<int>;
        QFETCH(int, button);
        QFETCH(Keys, keys);
        VirtualPad pad(*pads_, "Test Pad");
        QDialog window(form_.get());
        auto* focused = new QPushButton(QStringLiteral("OK"), &window);
        Keys given;
        whenModalShown([&](QWidget*) {
            focused->setFocus();
            KeyTrap trap(*focused);
            pad.press(static_cast<SDL_GameControllerButton>(button));
            for (const QKeyCombination key : trap.keys)
                given.push_back(key.key());
            window.done(0);
        });
        window.exec();
        QCOMPARE(given, keys);
    }

    // Watching a replay by pad: Start pauses, the right trigger goes on to
    // the next level, Y is faster, B leaves.
    void padDrivesTheWatchingWindow()
    {
        VirtualPad pad(*pads_, "Test Pad");
        const QString path = files_.filePath(QStringLiteral("watched.tarvo2-replay"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(shortGame()));
        }
        bool paused = false;
        int levelAfterTrigger = 0;
        int speed = 0;
        bool open = true;
        whenModalShown([&](QWidget* window) {
            auto* watch = qobject_cast<tarvo::ui::WatchWindow*>(window);
            QVERIFY(watch != nullptr);
            pad.press(SDL_CONTROLLER_BUTTON_START);
            paused = watch->paused();
            pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
            pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
            levelAfterTrigger = watch->player().game().level;
            pad.press(SDL_CONTROLLER_BUTTON_Y);
            speed = watch->speedIndex();
            pad.press(SDL_CONTROLLER_BUTTON_B);
            open = watch->isVisible();
        });
        form_->watchReplay(QFile::encodeName(path).toStdString());
        QVERIFY(paused);
        QCOMPARE(levelAfterTrigger, 2);
        QCOMPARE(speed, 2);
        QVERIFY(!open);
    }

    // In the top ten the left trigger asks for the chosen row's game: with
    // none kept, the game says so.
    void leftTriggerInTheTopTenAsksForTheRowsGame()
    {
        VirtualPad pad(*pads_, "Test Pad");
        bool told = false;
        whenModalShown([&](QWidget* window) {
            pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
            pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
            const auto* notice = form_->findChild<QMessageBox*>(QStringLiteral("saveNotice"));
            told = notice != nullptr && notice->text() == QStringLiteral("There is no replay of this game.");
            qobject_cast<QDialog*>(window)->done(1);
        });
        QTest::keyClick(form_.get(), Qt::Key_F4);
        QVERIFY(told);
    }

    // Back asks the quit question; B answers it No and the game stays.
    void quitQuestionAnsweredWithThePad()
    {
        VirtualPad pad(*pads_, "Test Pad");
        QString question;
        whenModalShown([&](QWidget* window) {
            question = qobject_cast<QMessageBox*>(window) != nullptr ? window->windowTitle() : QString();
            pad.press(SDL_CONTROLLER_BUTTON_B);
        });
        pad.press(SDL_CONTROLLER_BUTTON_BACK);
        QVERIFY(!question.isNull());
        QVERIFY(form_->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void shouldersZoom()
    {
        VirtualPad pad(*pads_, "Test Pad");
        QCOMPARE(form_->view().zoom().percent(), 100);
        pad.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        QCOMPARE(form_->view().zoom().percent(), 125);
        pad.press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        QCOMPARE(form_->view().zoom().percent(), 100);
    }

    // RT opens the options; the D-pad goes from control to control, A ticks
    // a box and presses OK.
    void optionsDrivenByButtons()
    {
        VirtualPad pad(*pads_, "Test Pad");
        bool reachedBox = false;
        bool ticked = false;
        bool closedByOk = false;
        whenModalShown([&](QWidget* window) {
            auto* box = part<QCheckBox>(window, "CheckBox1");
            for (int i = 0; i < 40 && window->focusWidget() != box; ++i)
                pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
            reachedBox = window->focusWidget() == box;
            const bool before = box->isChecked();
            pad.press(SDL_CONTROLLER_BUTTON_A);
            ticked = box->isChecked() != before;
            auto* ok = part<tarvo::ui::OkButton>(window, "Button1");
            for (int i = 0; i < 40 && window->focusWidget() != ok; ++i)
                pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            pad.press(SDL_CONTROLLER_BUTTON_A);
            closedByOk = !window->isVisible();
        });
        pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
        QVERIFY(reachedBox);
        QVERIFY(ticked);
        QVERIFY(closedByOk);
    }

    // Up and left go back through the controls as Shift+Tab does.
    void upAndLeftMoveTheFocusBack()
    {
        VirtualPad pad(*pads_, "Test Pad");
        QWidget* firstFocus = nullptr;
        QWidget* afterDown = nullptr;
        QWidget* afterUp = nullptr;
        whenModalShown([&](QWidget* window) {
            firstFocus = window->focusWidget();
            pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            afterDown = window->focusWidget();
            pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
            afterUp = window->focusWidget();
            pad.press(SDL_CONTROLLER_BUTTON_B);
        });
        pad.press(SDL_CONTROLLER_BUTTON_RIGHTSTICK); // help
        QVERIFY(firstFocus != nullptr);
        QVERIFY(afterDown != firstFocus);
        QCOMPARE(afterUp, firstFocus);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The Keys window shows the pad's buttons and its name while one is
    // connected, and is as before without one.
    void keysWindowShowsThePad()
    {
        auto pad = std::make_unique<VirtualPad>(*pads_, "Test Pad");
        tarvo::ui::TKeysForm keys(form_.get(), form_->input().steeringKeys(), form_->preferences(),
                                  [](int) {});
        auto* name = keys.findChild<QLabel*>(QStringLiteral("padName"));
        QVERIFY(name != nullptr);
        QCOMPARE(name->text(), QStringLiteral("Pad: Test Pad"));
        QVERIFY(!name->isHidden());
        // At least 690 wide, and wide enough for every button's words.
        const auto* buttons = keys.findChild<QLabel*>(QStringLiteral("padButtons"));
        QVERIFY(keys.width() >= 690);
        QVERIFY2(buttons->geometry().right() < keys.width(), qPrintable(QString::number(keys.width())));
        QVERIFY(buttons->text().contains(QStringLiteral("RT: options")));
        pad->unplug();
        QVERIFY(name->isHidden());
        QCOMPARE(keys.size(), QSize(400, 318));
    }

    // The help window's guide to the keys tells the pad's buttons while a pad
    // is connected, and only then.
    void helpTellsThePadWhileOneIsConnected()
    {
        auto pad = std::make_unique<VirtualPad>(*pads_, "Test Pad");
        auto helpLines = [this] {
            tarvo::ui::Thelpform help(form_.get(), [](int) {});
            return part<QPlainTextEdit>(&help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
        };
        const QStringList withPad = helpLines();
        QVERIFY(withPad.contains(QStringLiteral("With a pad:")));
        QVERIFY(withPad.contains(QStringLiteral("RT: options, next level")));
        pad->unplug();
        QVERIFY(!helpLines().contains(QStringLiteral("With a pad:")));
    }

    // Up and down go through the letters, right opens the next place, B
    // erases, A commits; the name is stored.
    void nameEnteredWithThePad()
    {
        VirtualPad pad(*pads_, "Test Pad");
        tarvo::ui::Ttop_ten top(
            form_.get(), [](int) {}, [] { return 500; },
            files_.filePath(QStringLiteral("Tarvo.ten")).toStdString());
        std::vector<QString> seen;
        bool committed = false;
        whenModalShown([&](QWidget* window) {
            auto* edit = part<QLineEdit>(window, "Edit1");
            auto step = [&](SDL_GameControllerButton button) {
                pad.press(button);
                seen.push_back(edit->text());
            };
            step(SDL_CONTROLLER_BUTTON_DPAD_UP);
            step(SDL_CONTROLLER_BUTTON_DPAD_UP);
            step(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
            step(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            step(SDL_CONTROLLER_BUTTON_B);
            step(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
            step(SDL_CONTROLLER_BUTTON_DPAD_UP);
            step(SDL_CONTROLLER_BUTTON_START); // types no P
            pad.press(SDL_CONTROLLER_BUTTON_A);
            committed = !edit->isVisible() && window->focusWidget() == part<QWidget>(window, "Button1");
            pad.press(SDL_CONTROLLER_BUTTON_A);
        });
        top.showModal();
        const QString last = tarvo::ui::arcadeLetters().back();
        QCOMPARE(seen, (std::vector<QString>{"A", "B", "BA", "B" + last, "B", "BA", "BB", "BB"}));
        QVERIFY(committed);
        QVERIFY(!top.isVisible());
        QCOMPARE(part<QLabel>(&top, "Label1")->text().left(4), QStringLiteral("1.BB"));
    }

    void arcadeLettersAreAllStorable()
    {
        const QString& letters = tarvo::ui::arcadeLetters();
        QVERIFY(letters.startsWith(QStringLiteral("ABC")));
        for (const QChar letter : letters)
            QVERIFY2(!tarvo::typed_name(QString(letter).toStdU32String()).refused,
                     qPrintable(QString(letter)));
    }

    // Nothing is read while no pad is connected; a pad that comes is read
    // every few milliseconds until it goes, and both are told.
    void padComesAndGoes()
    {
        for (QTimer* timer : pads_->findChildren<QTimer*>())
            QVERIFY(!timer->isActive());
        auto pad = std::make_unique<VirtualPad>(*pads_, "Test Pad");
        QCOMPARE(pads_->connected(), QStringList{QStringLiteral("Test Pad")});
        QVERIFY(pads_->polling());
        auto* notice = form_->findChild<QLabel*>(QStringLiteral("padNotice"));
        QVERIFY(notice != nullptr && notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("Pad connected: Test Pad"));
        QVERIFY(QApplication::activeWindow() == form_.get()); // the notice took no focus
        pad->unplug();
        QVERIFY(pads_->connected().isEmpty());
        QVERIFY(!pads_->polling());
        QCOMPARE(notice->text(), QStringLiteral("Pad disconnected: Test Pad"));
    }

    // With a file to wake them, the pads are not read on a timer while it is
    // quiet; what it says makes them be read at once.
    void padsAreReadWhenTheirFileSpeaks()
    {
        StandInFile file;
        QVERIFY(file.reader() >= 0);
        pads_->watchStandIn(file.reader());
        VirtualPad pad(*pads_, "Test Pad");
        QVERIFY(!pads_->polling());
        std::vector<int> delivered;
        connect(&form_->session(), &tarvo::ui::GameSession::keyDelivered, this,
                [&delivered](int code) { delivered.push_back(code); });
        pad.hold(SDL_CONTROLLER_BUTTON_DPAD_UP);
        QVERIFY(file.speak());
        QTRY_COMPARE(delivered, std::vector<int>{tarvo::key::up});
        QVERIFY(file.read());
        QVERIFY(!pads_->polling());
        pads_->watchStandIn(-1);
        QVERIFY(pads_->polling());
    }

    // A button read through the file opens a window; the pads, listened to
    // in that window's own loop, close it.
    void padsDriveTheWindowTheirFileOpened()
    {
        StandInFile file;
        pads_->watchStandIn(file.reader());
        VirtualPad pad(*pads_, "Test Pad");
        bool closedByThePad = false;
        // The window opens within the pads' reading, after anything queued
        // now: it is looked for until it is there.
        QTimer lookForWindow;
        lookForWindow.setInterval(10);
        connect(&lookForWindow, &QTimer::timeout, this, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (window == nullptr)
                return;
            lookForWindow.stop();
            pad.hold(SDL_CONTROLLER_BUTTON_B);
            QVERIFY(file.speak());
            QTRY_VERIFY(!window->isVisible());
            closedByThePad = true;
        });
        lookForWindow.start();
        pad.hold(SDL_CONTROLLER_BUTTON_RIGHTSTICK); // help
        QVERIFY(file.speak());
        QTRY_VERIFY(closedByThePad);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        pads_->watchStandIn(-1);
    }

    // A file that ends is let go (an ended file is always readable) and its
    // pad is read on the timer again.
    void endedFileLeavesThePadToTheTimer()
    {
        StandInFile file;
        pads_->watchStandIn(file.reader());
        VirtualPad pad(*pads_, "Test Pad");
        QVERIFY(!pads_->polling());
        file.end();
        QTRY_VERIFY(pads_->polling());
        pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); // still read
        pads_->watchStandIn(-1);
    }

    // The files watched follow the pads' list: a file that cannot be opened
    // is passed over, one that has ended is not opened again while its pad
    // stays, and is once the pad comes back.
    void deviceFilesFollowThePads()
    {
        QTemporaryDir dir;
        const QString event = dir.filePath(QStringLiteral("event7"));
        const QString missing = dir.filePath(QStringLiteral("event8"));
        QCOMPARE(::mkfifo(QFile::encodeName(event).constData(), 0600), 0);
        tarvo::ui::PadEventFiles files;
        int spoke = 0;
        int lost = 0;
        connect(&files, &tarvo::ui::PadEventFiles::spoke, this, [&spoke] { ++spoke; });
        connect(&files, &tarvo::ui::PadEventFiles::lost, this, [&lost] { ++lost; });
        files.follow({event, QString(), missing});
        QVERIFY(files.watches(event));
        QVERIFY(!files.watches(missing));
        QVERIFY(!files.hasStandIn());
        const int pad = ::open(QFile::encodeName(event).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(pad >= 0);
        QCOMPARE(::write(pad, "!", 1), 1);
        QTRY_COMPARE(spoke, 1);
        ::close(pad);
        QTRY_COMPARE(lost, 1);
        QVERIFY(!files.watches(event));
        files.follow({event});
        QVERIFY(!files.watches(event));
        files.follow({});
        files.follow({event});
        QVERIFY(files.watches(event));
        files.follow({});
        QVERIFY(!files.watches(event));
        QCOMPARE(spoke, 1);
    }

    void padLostInPlayPauses()
    {
        auto pad = std::make_unique<VirtualPad>(*pads_, "Test Pad");
        tarvo::trainingClick(form_->session().game());
        pad->press(SDL_CONTROLLER_BUTTON_START);
        QVERIFY(form_->session().timer1().isEnabled());
        pad->unplug();
        QVERIFY(!form_->session().timer1().isEnabled());
        QVERIFY(!form_->session().timer2().isEnabled());
    }

    // A stick leaning past half way is one press of the way it leans most;
    // back under a quarter it may press again.
    void stickDeadZone_data()
    {
        using Moves = std::vector<std::pair<int, int>>;
        using Presses = std::vector<int>;
        const int up = int(PadButton::up);
        const int right = int(PadButton::right);
        QTest::addColumn<Moves>("moves");
        QTest::addColumn<Presses>("pressed");
        QTest::newRow("inside the dead zone") << Moves{{12000, 0}, {0, -15000}} << Presses{};
        QTest::newRow("past it") << Moves{{20000, 0}} << Presses{right};
        QTest::newRow("held and shaken: one press")
            << Moves{{20000, 0}, {32767, 0}, {10000, 0}, {30000, 0}} << Presses{right};
        QTest::newRow("back to the middle: again")
            << Moves{{20000, 0}, {0, 0}, {20000, 0}} << Presses{right, right};
        QTest::newRow("diagonal: the larger lean") << Moves{{0, -25000}, {18000, -25000}} << Presses{up};
        QTest::newRow("left") << Moves{{-30000, 0}} << Presses{int(PadButton::left)};
        QTest::newRow("down") << Moves{{0, 30000}} << Presses{int(PadButton::down)};
        QTest::newRow("turned without centring")
            << Moves{{30000, 0}, {0, -31000}, {0, 0}} << Presses{right, up};
    }

    void stickDeadZone()
    {
        using Moves = std::vector<std::pair<int, int>>;
        using Presses = std::vector<int>;
        QFETCH(Moves, moves);
        QFETCH(Presses, pressed);
        QCOMPARE(stickPresses(moves), pressed);
    }

    void triggerPressesOnce()
    {
        tarvo::ui::TriggerPress trigger;
        QVERIFY(!trigger.move(10000));
        QVERIFY(trigger.move(20000));
        QVERIFY(!trigger.move(32767));
        QVERIFY(!trigger.move(12000));
        QVERIFY(!trigger.move(4000));
        QVERIFY(trigger.move(30000));
    }

    void stickSteers()
    {
        VirtualPad pad(*pads_, "Test Pad");
        std::vector<int> delivered;
        connect(&form_->session(), &tarvo::ui::GameSession::keyDelivered, this,
                [&delivered](int code) { delivered.push_back(code); });
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 9000);
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, -26000);
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, -32768);
        QCOMPARE(delivered, std::vector<int>{tarvo::key::left});
    }

    // Both pads steer; either may go without the other's being let go.
    void twoPads()
    {
        auto first = std::make_unique<VirtualPad>(*pads_, "First Pad");
        VirtualPad second(*pads_, "Second Pad");
        QCOMPARE(pads_->connected(),
                 (QStringList{QStringLiteral("First Pad"), QStringLiteral("Second Pad")}));
        std::vector<int> delivered;
        connect(&form_->session(), &tarvo::ui::GameSession::keyDelivered, this,
                [&delivered](int code) { delivered.push_back(code); });
        first->press(SDL_CONTROLLER_BUTTON_DPAD_UP);
        second.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        first->unplug();
        QCOMPARE(pads_->connected(), QStringList{QStringLiteral("Second Pad")});
        QVERIFY(pads_->polling());
        second.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        QCOMPARE(delivered, (std::vector<int>{tarvo::key::up, tarvo::key::down, tarvo::key::left}));
    }

    // Where SDL cannot start, the game says so once in the log and plays on
    // from the keyboard; nothing of the pads runs.
    void gameGoesOnWithoutSdl()
    {
        delete pads_;
        QTest::ignoreMessage(QtWarningMsg,
                             "tarvo2: pads are not read: SDL could not start its game controllers (no udev)");
        Gamepads failed(*form_, form_->view(), form_->session(), [](QString* why) {
            *why = QStringLiteral("no udev");
            return std::unique_ptr<tarvo::ui::SdlPads>();
        });
        QVERIFY(!failed.started());
        QVERIFY(failed.connected().isEmpty());
        failed.lookForPads();
        for (QTimer* timer : failed.findChildren<QTimer*>())
            QVERIFY(!timer->isActive());
        tarvo::trainingClick(form_->session().game());
        QTest::keyClick(form_.get(), Qt::Key_Space);
        QVERIFY(form_->session().timer1().isEnabled());
    }

    // SDL and its libraries are not loaded until a device that may be a pad
    // is there; then the pads are read as usual.
    void sdlStartsOnlyOnceAPadIsSeen()
    {
        delete pads_;
        int starts = 0;
        bool padSeen = false;
        Gamepads later(
            *form_, form_->view(), form_->session(),
            [&starts](QString* why) {
                ++starts;
                return tarvo::ui::SdlPads::start(why);
            },
            [&padSeen] { return padSeen; });
        QCOMPARE(starts, 0);
        later.lookForPads();
        QCOMPARE(starts, 0);
        QVERIFY(!later.started());
        padSeen = true;
        later.lookForPads();
        QCOMPARE(starts, 1);
        QVERIFY(later.started());
        VirtualPad pad(later, "Later Pad");
        QCOMPARE(later.connected(), QStringList{QStringLiteral("Later Pad")});
        QCOMPARE(starts, 1);
        QCOMPARE(starts, 1);
    }

    // The kernel's key bits: words of 64 bits in hexadecimal, the most
    // significant first.
    void keyBitsShowAPad_data()
    {
        QTest::addColumn<QByteArray>("bits");
        QTest::addColumn<bool>("pad");
        QTest::newRow("pad: A to thumb buttons") << QByteArray("7fff000000000000 0 0 0 0\n") << true;
        QTest::newRow("joystick: trigger buttons") << QByteArray("ffff00000000 0 0 0 0") << true;
        QTest::newRow("last pad bit") << QByteArray("8000000000000000 0 0 0 0") << true;
        QTest::newRow("mouse buttons") << QByteArray("1f0000 0 0 0 0") << false;
        QTest::newRow("keyboard") << QByteArray("402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe")
                                  << false;
        QTest::newRow("above the pad buttons") << QByteArray("1 0 0 0 0 0") << false;
        QTest::newRow("none") << QByteArray("0") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not hexadecimal") << QByteArray("zzzz000000000000 0 0 0 0") << false;
    }

    void keyBitsShowAPad()
    {
        QFETCH(QByteArray, bits);
        QFETCH(bool, pad);
        QCOMPARE(tarvo::ui::keyBitsShowAPad(bits), pad);
    }

    void padDevicePresentLooksAtEveryDevice()
    {
        QTemporaryDir sys;
        auto addDevice = [&sys](const QString& name, const QByteArray& keys) {
            QVERIFY(QDir(sys.path()).mkpath(name + QStringLiteral("/capabilities")));
            QFile file(sys.filePath(name + QStringLiteral("/capabilities/key")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(keys);
        };
        QVERIFY(!tarvo::ui::padDevicePresent(sys.path()));
        addDevice(QStringLiteral("input0"), "402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe\n");
        addDevice(QStringLiteral("input1"), "1f0000 0 0 0 0\n");
        QVERIFY(!tarvo::ui::padDevicePresent(sys.path()));
        addDevice(QStringLiteral("input7"), "7fff000000000000 0 0 0 0\n");
        QVERIFY(tarvo::ui::padDevicePresent(sys.path()));
        // Where the devices cannot be seen, the pads are looked for.
        QVERIFY(tarvo::ui::padDevicePresent(sys.filePath(QStringLiteral("missing"))));
    }

private:
    QTemporaryDir files_;
    std::unique_ptr<InputTap> tap_; // outlives the pads
    std::unique_ptr<TForm1> form_;
    Gamepads* pads_ = nullptr; // a child of the form
};

TARVO_TEST_MAIN(GamepadTest)
#include "gamepad_test.moc"
