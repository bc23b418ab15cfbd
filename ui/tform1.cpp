#include "ui/tform1.h"

#include "assets/asset_names.h"
#include "game/clock.h"
#include "game/control.h"
#include "game/movement.h"
#include "ui/about_box.h"
#include "ui/board_view.h"
#include "ui/game_compl.h"
#include "ui/key_map.h"
#include "ui/look.h"
#include "ui/options_form.h"
#include "ui/status_panel.h"
#include "ui/textform.h"
#include "ui/textform2.h"
#include "ui/tick_log.h"
#include "ui/top_ten.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <ctime>
#include <utility>

namespace tarvo::ui {

namespace {

QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

qreal screenRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// The quit question's buttons are Qt's own; their words come with the
// program's translations.
[[maybe_unused]] const char* const question_buttons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

} // namespace

QIcon programIcon()
{
    // The window takes the small sizes; desktops take the large ones from the
    // installed icon theme.
    constexpr int largestWindowIcon = 64;
    QIcon icon;
    for (const int size : tarvo::assets::icon_sizes) {
        if (size <= largestWindowIcon)
            icon.addFile(QStringLiteral(":/icons/tarvo2-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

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
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarvo2"));
    applyWindowLook(this);
    setFocusPolicy(Qt::StrongFocus);
    game_.hooks = this;
    ratio_ = screenRatio();
    tickLog_ = TickLog::fromEnvironment();

    game_.rng.seed(static_cast<std::uint64_t>(std::time(nullptr)));

    const QSize screen = screenSize.isValid() ? screenSize : primaryScreenSize();
    narrow_ = screen.width() == 640;
    if (narrow_)
        move(0, 0);
    else
        move((screen.width() - 640) / 2, (screen.height() - 480) / 2);
    setFixedSize(narrow_ ? 640 : 660, 460);

    newGame_ = addMenuPicture("new_game", "new_game", {20, 2});
    training_ = addMenuPicture("training", "training", {112, 2});
    options_ = addMenuPicture("options", "options", {208, 2});
    image1_ = addMenuPicture("Image1", "top_ten", {280, 2});
    help_ = addMenuPicture("help", "help", {360, 2});
    exit_ = addMenuPicture("exit", "exit", {408, 2});
    newGameTwin_ = storedPicture(QStringLiteral("new_game_pressed"), ratio_);
    trainingTwin_ = storedPicture(QStringLiteral("training_pressed"), ratio_);
    optionsTwin_ = storedPicture(QStringLiteral("options_pressed"), ratio_);
    image11_ = storedPicture(QStringLiteral("top_ten_pressed"), ratio_);
    helpTwin_ = storedPicture(QStringLiteral("help_pressed"), ratio_);
    const std::pair<Picture*, void (*)(tarvo::Game&)> clicks[] = {
        {newGame_, tarvo::new_gameClick}, {training_, tarvo::trainingClick}, {options_, tarvo::optionsClick},
        {image1_, tarvo::Image1Click},    {help_, tarvo::helpClick},         {exit_, tarvo::exitClick},
    };
    for (const auto& click : clicks) {
        // A copy: Clang 14 cannot capture a structured binding.
        void (*command)(tarvo::Game&) = click.second;
        connect(click.first, &Picture::clicked, this, [this, command] {
            ensureSecondaryWindows();
            command(game_);
        });
    }

    board_ = new BoardView(this, ratio_);
    board_->setTitlePicture(storedPicture(QStringLiteral("title"), ratio_));
    board_->move(narrow_ ? QPoint(90, 125) : QPoint(100, 130));

    panel_ = std::make_unique<StatusPanel>(this, narrow_, ratio_);

    panel_->showGoal(255);
    tarvo::set_time_limit(game_, 0);
    tarvo::set_paused(game_, 1);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TForm1::applicationStateChanged);
}

TForm1::~TForm1()
{
    game_.hooks = &tarvo::Game::no_hooks();
}

Picture* TForm1::addMenuPicture(const char* control, const char* picture, QPoint at)
{
    auto* button = new Picture(this, QLatin1String(control));
    button->setPicture(storedPicture(QLatin1String(picture), ratio_));
    button->move(at);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void TForm1::createSecondaryWindows(const GameFiles& files, Creation when)
{
    files_ = files;
    windowsWanted_ = true;
    if (when == Creation::now)
        ensureSecondaryWindows();
}

void TForm1::ensureSecondaryWindows()
{
    if (!windowsWanted_ || textform_ != nullptr)
        return;
    const GameFiles& files = files_;
    const PlaySound play = [this](int event) { play_sound(event); };
    textform_ = new Ttextform(this, play);
    textform_->setObjectName(QStringLiteral("textform"));
    aboutBox_ = new TAboutBox(this, play);
    aboutBox_->setObjectName(QStringLiteral("AboutBox"));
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
    if (state != Qt::ApplicationActive && timer1_.isEnabled())
        tarvo::set_paused(game_, 1);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    ensureSecondaryWindows();
    const bool alt = altHeld(*event);
    const int code = gameKeyCodeWithExtras(*event);
    if (tickLog_ != nullptr)
        logKey(code);
    tarvo::FormKeyDown(game_, code, alt);
    // Window managers close the window on Alt+F4 themselves; without one,
    // the window does it.
    if (alt && event->key() == Qt::Key_F4)
        close();
}

int TForm1::gameKeyCodeWithExtras(const QKeyEvent& event) const
{
    // The player's extra keys go by their place on the keyboard.
    if (optionsForm_ != nullptr) {
        if (const int code = optionsForm_->steeringKeys().gameKey(physicalKeyCode(event)); code != 0)
            return code;
    }
    return gameKeyCode(event);
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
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
    bufer_ = button->picture();
    button->setPicture(twin);
    twin = bufer_;
}

template <typename Show> void TForm1::whilePressed(Picture* button, const QPixmap& twin, Show show)
{
    bufer_ = button->picture();
    button->setPicture(twin);
    show();
    button->setPicture(bufer_);
}

void TForm1::redraw_board()
{
    if (game_.first_show == 0)
        board_->redraw(game_);
}

void TForm1::attach_board_picture()
{
    if (board_->attached())
        return;
    if (aboutBox_ != nullptr)
        aboutBox_->setProgramIcon(board_->titlePicture());
    board_->attach(narrow_ ? QPoint(5, 20) : QPoint(20, 20));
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
    sound_.play(event, game_.options.sound_on);
}

void TForm1::show_level_intro(int level, std::string_view goal_text)
{
    if (textform2_ != nullptr)
        textform2_->show_level_intro(level, QString::fromUtf8(goal_text.data(), qsizetype(goal_text.size())));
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
    if (game_.first_show == 1)
        aboutBox_->setProgramIcon(board_->shownPicture());
    whilePressed(help_, helpTwin_, [this] { aboutBox_->showModal(); });
}

bool TForm1::quit_question()
{
    return QMessageBox::question(nullptr, QCoreApplication::translate("TForm1", "Quit"),
                                 QCoreApplication::translate("TForm1", "Do You Want to Quit?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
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
    if (mode == pressedMode_)
        return;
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
    timer1_.setEnabled(p != 1);
    timer2_.setEnabled(p != 1);
}

void TForm1::timer1_interval(int ms)
{
    if (tickLog_ != nullptr && tickLog_->interval() > 0)
        ms = tickLog_->interval();
    timer1_.setInterval(ms);
}

void TForm1::logKey(int code)
{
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
