/*
 * The main game window. It owns the Game, carries the core's hook calls to the board view, status
 * panel, sound and secondary windows, and drives the game's two timers. Menu pictures send clicks
 * to core commands, and pressed states are shown by swapping each picture with a twin pixmap. The
 * windowed zoom is kept in preferences, while the full-screen zoom follows the screen; showAt sets
 * size and origin, and ZoomLayout's relaidOut signal brings relayout to refresh the pictures. An
 * application-wide event filter takes the view keys before the game sees them. The secondary
 * windows are made lazily, at the first paint, key or menu click, once createSecondaryWindows has
 * asked for them.
 */
#include "ui/tform1.h"

#include "assets/asset_names.h"
#include "game/clock.h"
#include "game/control.h"
#include "game/movement.h"
#include "ui/about_box.h"
#include "ui/board_view.h"
#include "ui/game_compl.h"
#include "ui/key_map.h"
#include "ui/keys_form.h"
#include "ui/look.h"
#include "ui/options_form.h"
#include "ui/preferences.h"
#include "ui/program_art.h"
#include "ui/save_failure.h"
#include "ui/status_panel.h"
#include "ui/textform.h"
#include "ui/textform2.h"
#include "ui/tick_log.h"
#include "ui/top_ten.h"
#include "ui/zoom_layout.h"
#include "ui/zoom_style.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <utility>

namespace tarvo::ui {

namespace {

QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 by 768 screen is assumed.
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

qreal screenRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a device pixel ratio of 1 is assumed.
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// The quit question's buttons are Qt's own; their words come with the
// program's translations.
[[maybe_unused]] const char* const question_buttons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

// Preference keys: the windowed zoom is stored as a percent, full screen as a bool.
const QString zoomKey = QStringLiteral("view/zoom");
const QString fullScreenKey = QStringLiteral("view/full_screen");

// A window frame as desktops commonly draw it, for choosing the first zoom
// before the window has one.
constexpr QSize usual_frame(8, 34);

// Keeps a window of `size` at `topLeft` inside the area where it fits, and
// at the area's top left where it does not.
QPoint keptInside(QPoint topLeft, QSize size, const QRect& area)
{
    // QRect::right() is left + width - 1, hence the +1. On an area 1920 wide, a 700-wide window at
    // x 1500 moves to 1220. A window wider than the area is clamped to the area's left.
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace

QIcon programIcon()
{
    // The window takes the small sizes; desktops take the large ones from the
    // installed icon theme.
    constexpr int largestWindowIcon = 64;
    QIcon icon;
    // Only sizes up to 64 go into the window icon.
    for (const int size : tarvo::assets::icon_sizes) {
        if (size <= largestWindowIcon)
            icon.addFile(QStringLiteral(":/icons/tarvo2-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

// Timer1 ticks every 600 ms: it moves the game, logs the direction when a tick log is on, and then
// emits movementTick. Timer2 ticks once a second.
TForm1::TForm1(QSize screenSize)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      timer1_(600,
              [this] {
                  tarvo::Timer1Timer(game_);
                  if (tickLog_ != nullptr)
                      tickLog_->tick(game_.snake_dir);
                  emit movementTick();
              }),
      timer2_(1000, [this] { tarvo::Timer2Timer(game_); })
{
    followZoomInControls();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarvo2"));
    applyWindowLook(this);
    setFocusPolicy(Qt::StrongFocus);
    // Set before the core calls at the end of the constructor, so those calls reach this window.
    game_.hooks = this;
    ratio_ = screenRatio();
    tickLog_ = TickLog::fromEnvironment();

    // Seeded from the clock, so each run plays differently.
    game_.rng.seed(static_cast<std::uint64_t>(std::time(nullptr)));

    screenSize_ = screenSize.isValid() ? screenSize : primaryScreenSize();
    // A screen exactly 640 wide puts the window at 0,0. Any other screen centres a 640 by 480
    // area: on 1024 by 768, that is at (192, 144).
    narrow_ = screenSize_.width() == 640;
    if (narrow_)
        move(0, 0);
    else
        move((screenSize_.width() - 640) / 2, (screenSize_.height() - 480) / 2);
    setFixedSize(client());

    newGame_ = addMenuPicture("new_game", {20, 2});
    training_ = addMenuPicture("training", {112, 2});
    options_ = addMenuPicture("options", {208, 2});
    image1_ = addMenuPicture("Image1", {280, 2});
    help_ = addMenuPicture("help", {360, 2});
    exit_ = addMenuPicture("exit", {408, 2});
    const std::pair<Picture*, void (*)(tarvo::Game&)> clicks[] = {
        {newGame_, tarvo::new_gameClick}, {training_, tarvo::trainingClick}, {options_, tarvo::optionsClick},
        {image1_, tarvo::Image1Click},    {help_, tarvo::helpClick},         {exit_, tarvo::exitClick},
    };
    for (const auto& click : clicks) {
        // A copy: Clang 14 cannot capture a structured binding.
        void (*command)(tarvo::Game&) = click.second;
        // The secondary windows are made before the command runs, because commands can lead to the
        // options, top ten or help windows.
        connect(click.first, &Picture::clicked, this, [this, command] {
            ensureSecondaryWindows();
            command(game_);
        });
    }

    board_ = new BoardView(this, ratio_);
    // The board starts at the title picture's place; attach_board_picture moves it later.
    ZoomLayout::of(this).move(board_, narrow_ ? QPoint(90, 125) : QPoint(100, 130));

    panel_ = std::make_unique<StatusPanel>(this, narrow_, ratio_);
    // Connected before showAt, so the first layout already refreshes the pictures.
    connect(&ZoomLayout::of(this), &ZoomLayout::relaidOut, this, &TForm1::relayout);
    // The program's zoom is this window's; it starts at 100 %.
    showAt(windowZoom_);

    // The window opens with a blank goal, no time limit and the game paused until a menu command
    // starts it.
    panel_->showGoal(tarvo::blank_goal);
    tarvo::set_time_limit(game_, 0);
    tarvo::set_paused(game_, 1);

    // Losing activation can pause the game. The filter watches every window's keys for the view
    // shortcuts.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TForm1::applicationStateChanged);
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    // The game is pointed at the shared no-op hooks, so no later call from it reaches this window
    // while it is torn down.
    game_.hooks = &tarvo::Game::no_hooks();
}

Picture* TForm1::addMenuPicture(const char* control, QPoint at)
{
    auto* button = new Picture(this, QLatin1String(control));
    // The position is in 100 % client pixels; ZoomLayout scales it.
    ZoomLayout::of(this).move(button, at);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QSize TForm1::client() const
{
    // The client size at 100 %: 640 or 660 wide, 460 high.
    return {narrow_ ? 640 : 660, 460};
}

// Reloads every menu picture at the current zoom while keeping the pressed states: a twin must
// always hold the picture the button is not showing.
void TForm1::refreshMenuPictures()
{
    const Zoom zoom = ZoomLayout::of(this).zoom();
    const qreal ratio = ZoomLayout::of(this).devicePixelRatio();
    const auto picture = [&](const char* name) { return programPicture(QLatin1String(name), zoom, ratio); };
    // New game and training exchange pictures with their twins.
    const auto exchanged = [&](Picture* button, QPixmap& twin, const char* plain, const char* pressed,
                               bool down) {
        // When pressed, the button shows the pressed picture and the twin keeps the plain one,
        // ready for the next exchange.
        button->setPicture(picture(down ? pressed : plain));
        twin = picture(down ? plain : pressed);
    };
    exchanged(newGame_, newGameTwin_, "new_game", "new_game_pressed", pressedMode_ == 1);
    exchanged(training_, trainingTwin_, "training", "training_pressed", pressedMode_ == 2);
    // The others are held pressed while their window is open, the plain
    // picture waiting in the buffer.
    const auto held = [&](Picture* button, QPixmap& twin, const char* plain, const char* pressed) {
        // The twin always holds the pressed picture. A held button shows it, and bufer_ gets the
        // plain picture at the new zoom for whilePressed to restore.
        twin = picture(pressed);
        button->setPicture(held_ == button ? twin : picture(plain));
        if (held_ == button)
            bufer_ = picture(plain);
    };
    held(options_, optionsTwin_, "options", "options_pressed");
    held(image1_, image11_, "top_ten", "top_ten_pressed");
    held(help_, helpTwin_, "help", "help_pressed");
    exit_->setPicture(picture("exit"));
}

Zoom TForm1::zoom() const
{
    // ZoomLayout::of takes a non-const widget.
    return ZoomLayout::of(const_cast<TForm1*>(this)).zoom();
}

void TForm1::relayout(Zoom zoom)
{
    // Counts the relayouts done so far.
    ++relayouts_;
    // Once every window has its pictures at the new zoom.
    QTimer::singleShot(0, this, &releaseArtOfOtherScales);
    ZoomLayout& layout = ZoomLayout::of(this);
    const qreal ratio = layout.devicePixelRatio();
    // The menu pictures are refreshed first, then the board's sprites and title picture.
    refreshMenuPictures();
    board_->setZoom(zoom, ratio, game_);
    board_->setTitlePicture(programPicture(QStringLiteral("title"), zoom, ratio));
    // The About box shows the title picture once it has been given one.
    if (aboutBox_ != nullptr) {
        const auto* icon = aboutBox_->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        // The About box's icon is replaced only when it already shows one, so a box that has not
        // been given the title yet stays empty.
        if (icon != nullptr && !icon->pixmap().isNull())
            aboutBox_->setProgramIcon(board_->titlePicture());
    }
}

void TForm1::showAt(Zoom zoom)
{
    ZoomLayout& layout = ZoomLayout::of(this);
    // In full screen the window size stays as the screen gives it, and only the content is
    // centred. A 660 by 460 client at 200 % is 1320 by 920, so on a 1920 by 1080 screen the origin
    // is (300, 80).
    if (fullScreen_) {
        const QSize shown = zoom(client());
        layout.setOrigin(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2));
    } else {
        layout.setOrigin(QPoint());
        const QRect before = geometry();
        setFixedSize(zoom(client()));
        // The window is only recentred when the zoom changes on a window already shown; before it
        // is shown, the position set elsewhere stands.
        if (zoom != layout.zoom() && isVisible()) {
            // The window grows or shrinks about its middle and stays on its screen.
            const QPoint middle = before.center();
            const QPoint topLeft(middle.x() - width() / 2, middle.y() - height() / 2);
            const QScreen* shownOn = screen();
            const QRect area =
                shownOn != nullptr ? shownOn->availableGeometry() : QRect(QPoint(), screenSize_);
            const QSize frame = frameGeometry().size() - size();
            // keptInside works on the frame, so the client's top-left is turned into the frame's
            // top-left, and move takes a frame position.
            const QPoint inside = keptInside(topLeft - (geometry().topLeft() - frameGeometry().topLeft()),
                                             size() + frame, area);
            move(inside);
        }
    }
    // Only when both zooms already match is the layout reapplied directly; any other case goes
    // through the program-wide ZoomLevel.
    if (zoom == ZoomLevel::current() && zoom == layout.zoom())
        layout.apply(zoom); // a new origin at the same zoom
    else
        ZoomLevel::instance().set(zoom);
}

void TForm1::keepPreference(const QString& key, const QVariant& value)
{
    // Nothing is stored before restoreView has given the preferences.
    if (preferences_ == nullptr)
        return;
    preferences_->setValue(key, value);
    // A failed write is reported with a notice after each change.
    if (const tarvo::FileFailure failed = preferences_->failureToTell())
        showSaveNotice(this, preferencesNotSavedText(failed, preferences_->path().toStdString()));
}

void TForm1::setWindowZoom(Zoom zoom)
{
    // Normalised to a windowed zoom and stored before it is shown, so even leaving full screen
    // keeps the new value.
    windowZoom_ = Zoom::windowed(zoom.percent());
    keepPreference(zoomKey, windowZoom_.percent());
    if (fullScreen_)
        setFullScreenView(false);
    else
        showAt(windowZoom_);
}

void TForm1::setFullScreenView(bool on)
{
    // A repeated request does nothing and does not rewrite the preference.
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    keepPreference(fullScreenKey, on);
    if (on) {
        enterFullScreen();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        showAt(windowZoom_);
        // Returns the window to the position saved by enterFullScreen.
        move(windowedPos_);
    }
}

void TForm1::restoreView(Preferences& preferences)
{
    preferences_ = &preferences;
    // 0 is the default for a missing or unusable value, so it means no stored zoom.
    const int stored = preferences.intValue(zoomKey, 0, Zoom::least, Zoom::most);
    if (stored != 0) {
        // A stored zoom is clamped to the largest zoom that fits the current screen.
        windowZoom_ = Zoom::windowed(std::min(stored, largestWindowZoom().percent()));
    } else {
        const QScreen* shownOn = screen();
        const QSize available = shownOn != nullptr ? shownOn->availableGeometry().size() : screenSize_;
        windowZoom_ = Zoom::firstStart(available, client(), usual_frame);
    }
    // At the least zoom the constructor's position stands. A larger zoom recentres the 640 by 480
    // area scaled by that zoom: 960 by 720 on a 1024 by 768 screen goes to (32, 24).
    if (windowZoom_.percent() != Zoom::least) {
        const QSize size = windowZoom_(QSize(640, 480));
        move(std::max(0, (screenSize_.width() - size.width()) / 2),
             std::max(0, (screenSize_.height() - size.height()) / 2));
    }
    showAt(windowZoom_);
    if (preferences.boolValue(fullScreenKey, false)) {
        // Set directly rather than through setFullScreenView, so the stored preference is not
        // written again.
        fullScreen_ = true;
        enterFullScreen();
    }
}

Zoom TForm1::largestWindowZoom() const
{
    const QScreen* shownOn = screen();
    const QSize available = shownOn != nullptr ? shownOn->availableGeometry().size() : screenSize_;
    // Before the window is first shown it has no frame yet.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : usual_frame;
    return Zoom::largestFitting(available, client(), frame);
}

void TForm1::enterFullScreen()
{
    // Saved for setFullScreenView(false) to move back to.
    windowedPos_ = pos();
    // Lifts the fixed size set by showAt, so the window can take the screen's size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nothing else gives the window the screen.
    if (const QScreen* shownOn = screen())
        setGeometry(shownOn->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
    // The zoom comes from the size the window got.
    showAt(Zoom::fullScreen(size(), client()));
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // In full screen the window manager gives the size; the zoom follows it.
    if (fullScreen_)
        showAt(Zoom::fullScreen(size(), client()));
}

bool TForm1::viewKey(const QKeyEvent& event)
{
    // Only Ctrl, Alt and Meta count; Shift is ignored, so a plus typed with Shift still zooms.
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event.key() == Qt::Key_F11 && held == Qt::NoModifier) {
        setFullScreenView(!fullScreen_);
        return true;
    }
    if (held != Qt::ControlModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        // Larger than the screen only in full screen.
        if (fullScreen_)
            setWindowZoom(windowZoom_);
        else if (const Zoom larger = windowZoom_.larger(); larger.percent() <= largestWindowZoom().percent())
            setWindowZoom(larger);
        // The key counts as used even when the zoom is already the largest, so it never reaches
        // the game.
        return true;
    case Qt::Key_Minus:
        setWindowZoom(fullScreen_ ? windowZoom_ : windowZoom_.smaller());
        return true;
    case Qt::Key_0:
        // Ctrl+0 returns to the least zoom.
        setWindowZoom(Zoom(Zoom::least));
        return true;
    default:
        return false;
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* target = qobject_cast<QWidget*>(watched);
        // Walks up the parents to learn whether the key was meant for this window or one of its
        // children.
        while (target != nullptr && target != this)
            target = target->parentWidget();
        const auto* key = static_cast<QKeyEvent*>(event);
        // Widgets that catch keys themselves keep them, so typing there never zooms.
        if (target == this && !catchesKeys(watched) && viewKey(*key)) {
            // Clears any waiting Ctrl or Shift, and remembers when Ctrl was part of the shortcut,
            // so its press and release are not sent to the game.
            heldModifier_ = 0;
            modifiersUsedByView_ = key->modifiers().testFlag(Qt::ControlModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::createSecondaryWindows(const GameFiles& files, Creation when)
{
    files_ = files;
    windowsWanted_ = true;
    // With any other Creation value, the windows wait for ensureSecondaryWindows at the first
    // paint, key or menu click.
    if (when == Creation::now)
        ensureSecondaryWindows();
}

void TForm1::ensureSecondaryWindows()
{
    // textform_ marks that all the windows have been made, so this runs once and only after
    // createSecondaryWindows.
    if (!windowsWanted_ || textform_ != nullptr)
        return;
    const GameFiles& files = files_;
    // Every secondary window plays through this window's play_sound, which applies sound_on.
    const PlaySound play = [this](int event) { play_sound(event); };
    textform_ = new Ttextform(this, play);
    textform_->setObjectName(QStringLiteral("textform"));
    aboutBox_ = new TAboutBox(this, play);
    aboutBox_->setObjectName(QStringLiteral("AboutBox"));
    // The level introduction's timer stop is this window's set_paused(1), which disables both game
    // timers.
    textform2_ = new Ttextform2(this, play, [this] { set_paused(1); });
    textform2_->setObjectName(QStringLiteral("textform2"));
    topTen_ = new Ttop_ten(
        this, play, [this] { return tarvo::take_final_score(game_); }, files.scores);
    topTen_->setObjectName(QStringLiteral("top_ten"));
    optionsForm_ = new Toptions_form(this, game_.options, play, files.settings);
    optionsForm_->setObjectName(QStringLiteral("options_form"));
}

void TForm1::setSpeedUpForTest(int divisor)
{
    timer1_.setSpeedUp(divisor);
    timer2_.setSpeedUp(divisor);
}

void TForm1::applicationStateChanged(Qt::ApplicationState state)
{
    // Pauses only when the app loses activation while the movement timer runs; resuming is left to
    // the game.
    if (state != Qt::ApplicationActive && timer1_.isEnabled())
        tarvo::set_paused(game_, 1);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    ensureSecondaryWindows();
    const bool alt = altHeld(*event);
    const int code = gameKeyCodeWithExtras(*event);
    // A plain Ctrl or Shift waits: it may be the start of a zoom key.
    const bool modifier =
        (event->key() == Qt::Key_Control || event->key() == Qt::Key_Shift) && code == gameKeyCode(*event);
    if (modifier) {
        // A Ctrl still held after a view shortcut is not kept for the game.
        if (!modifiersUsedByView_)
            heldModifier_ = code;
        return;
    }
    if (heldModifier_ != 0)
        deliverKey(std::exchange(heldModifier_, 0), alt);
    deliverKey(code, alt);
    // Window managers close the window on Alt+F4 themselves; without one,
    // the window does it.
    if (alt && event->key() == Qt::Key_F4)
        close();
}

int TForm1::gameKeyCodeWithExtras(const QKeyEvent& event) const
{
    // The player's extra keys go by their place on the keyboard.
    if (optionsForm_ != nullptr) {
        // The first matching extra key wins; otherwise the key's usual game code is used.
        if (const int code = optionsForm_->steeringKeys().gameKey(physicalKeyCode(event)); code != 0)
            return code;
    }
    return gameKeyCode(event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control || event->key() == Qt::Key_Shift) {
        // A lone tap of Ctrl or Shift is sent to the game on its release.
        if (heldModifier_ != 0)
            deliverKey(std::exchange(heldModifier_, 0), altHeld(*event));
        modifiersUsedByView_ = false;
    }
    QWidget::keyReleaseEvent(event);
}

void TForm1::focusOutEvent(QFocusEvent* event)
{
    // Modifiers released elsewhere leave nothing waiting here.
    heldModifier_ = 0;
    modifiersUsedByView_ = false;
    QWidget::focusOutEvent(event);
}

void TForm1::deliverKey(int code, bool alt)
{
    // The key is logged before the game sees it.
    if (tickLog_ != nullptr)
        logKey(code);
    tarvo::FormKeyDown(game_, code, alt);
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Runs its work only on the first paint.
    if (painted_)
        return;
    painted_ = true;
    // The other windows and the effects are made once this window is up.
    QTimer::singleShot(0, this, [this] {
        ensureSecondaryWindows();
        sound_.preload();
    });
    emit firstPainted();
}

void TForm1::exchange(Picture* button, QPixmap& twin)
{
    // Swaps the button's picture with its twin, passing through bufer_.
    bufer_ = button->picture();
    button->setPicture(twin);
    twin = bufer_;
}

template <typename Show> void TForm1::whilePressed(Picture* button, const QPixmap& twin, Show show)
{
    // While show runs, held_ lets refreshMenuPictures keep the button pressed and put the plain
    // picture, at the current zoom, in bufer_. That picture is restored afterwards.
    bufer_ = button->picture();
    button->setPicture(twin);
    held_ = button;
    show();
    held_ = nullptr;
    button->setPicture(bufer_);
}

void TForm1::redraw_board()
{
    // Nothing is drawn while first_show is not 0.
    if (game_.first_show == 0)
        board_->redraw(game_);
}

void TForm1::attach_board_picture()
{
    // The board is attached only once.
    if (board_->attached())
        return;
    // The About box takes the title picture before the board leaves the title place.
    if (aboutBox_ != nullptr)
        aboutBox_->setProgramIcon(board_->titlePicture());
    // The same points as PlaySurface::mainWindowPlaces gives for the board.
    const QPoint topLeft = narrow_ ? QPoint(5, 20) : QPoint(20, 20);
    board_->attach(topLeft);
    ZoomLayout::of(this).move(board_, topLeft);
}

void TForm1::show_lives(int lives)
{
    panel_->showLives(lives);
}
void TForm1::show_level(int level)
{
    panel_->showLevel(level);
}
void TForm1::show_goal(int goal)
{
    panel_->showGoal(goal);
}
void TForm1::set_time_limit(int limit)
{
    panel_->setTimeLimit(limit);
}
void TForm1::clear_counters()
{
    panel_->clearCounters();
}
void TForm1::apples_counter(int apples)
{
    panel_->refreshApples(apples);
}
void TForm1::time_counter(int ticks)
{
    panel_->refreshTime(ticks);
}
void TForm1::score_counter(int score)
{
    panel_->refreshScore(score);
}

void TForm1::play_sound(int event)
{
    // The sound is played only when the options have sound_on.
    sound_.play(event, game_.options.sound_on);
}

void TForm1::show_level_intro(int level, LevelGoal goal)
{
    // The intro and message calls do nothing until the secondary windows exist.
    if (textform2_ != nullptr)
        textform2_->show_level_intro(level, goal);
}

void TForm1::show_message(int cause)
{
    if (textform_ != nullptr)
        textform_->show_message(cause);
}

void TForm1::game_complete()
{
    showGameComplete(this);
}

void TForm1::show_top_ten()
{
    if (topTen_ != nullptr)
        whilePressed(image1_, image11_, [this] { topTen_->showModal(); });
}

void TForm1::show_options()
{
    if (optionsForm_ != nullptr)
        whilePressed(options_, optionsTwin_, [this] { optionsForm_->showModal(); });
}

void TForm1::help()
{
    if (aboutBox_ == nullptr)
        return;
    // While first_show is 1, the About box shows what the board is showing.
    if (game_.first_show == 1)
        aboutBox_->setProgramIcon(board_->shownPicture());
    whilePressed(help_, helpTwin_, [this] { aboutBox_->showModal(); });
}

bool TForm1::quit_question()
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TForm1", "Quit"),
                    QCoreApplication::translate("TForm1", "Do You Want to Quit?"),
                    QMessageBox::Yes | QMessageBox::No);
    // Yes is the default, so Enter quits.
    box.setDefaultButton(QMessageBox::Yes);
    zoomMessageBox(box);
    return box.exec() == QMessageBox::Yes;
}

void TForm1::quit()
{
    close();
}

void TForm1::load_settings()
{
    if (optionsForm_ != nullptr)
        optionsForm_->load_settings();
}

void TForm1::menu_mode(int mode)
{
    // A repeated mode exchanges nothing. Each exchange toggles a button, so pressedMode_ must
    // always match the pictures.
    if (mode == pressedMode_)
        return;
    // Going from training to new game releases training and presses new game: two exchanges.
    if (mode == tarvo::menu_new_game) {
        if (pressedMode_ == tarvo::menu_training)
            exchange(training_, trainingTwin_);
        exchange(newGame_, newGameTwin_);
    } else {
        if (pressedMode_ == tarvo::menu_new_game)
            exchange(newGame_, newGameTwin_);
        exchange(training_, trainingTwin_);
    }
    pressedMode_ = mode;
}

void TForm1::set_paused(int p)
{
    // Only 1 pauses; any other value runs both timers.
    timer1_.setEnabled(p != 1);
    timer2_.setEnabled(p != 1);
}

void TForm1::timer1_interval(int ms)
{
    // A tick log with its own interval overrides the game's speed.
    if (tickLog_ != nullptr && tickLog_->interval() > 0)
        ms = tickLog_->interval();
    timer1_.setInterval(ms);
}

void TForm1::logKey(int code)
{
    // Arrow and keypad keys map to directions 0 up, 1 right, 2 down, 3 left; other codes are not
    // logged.
    const std::pair<int, int> directions[] = {
        {tarvo::key::up, 0},   {tarvo::key::keypad8, 0}, {tarvo::key::right, 1}, {tarvo::key::keypad6, 1},
        {tarvo::key::down, 2}, {tarvo::key::keypad2, 2}, {tarvo::key::left, 3},  {tarvo::key::keypad4, 3},
    };
    for (const auto& [key, direction] : directions) {
        if (key == code)
            tickLog_->key(direction, game_.waiting_turns);
    }
}

} // namespace tarvo::ui
