#include "ui/main/tform1.h"

#include "assets/asset_names.h"
#include "game/clock.h"
#include "game/control.h"
#include "game/level_goal.h"
#include "game/movement.h"
#include "ui/input/key_map.h"
#include "ui/prefs/preferences.h"
#include "ui/view/board_view.h"
#include "ui/view/look.h"
#include "ui/view/program_art.h"
#include "ui/view/status_panel.h"
#include "ui/view/zoom_layout.h"
#include "ui/view/zoom_style.h"
#include "ui/windows/about_box.h"
#include "ui/windows/keys_form.h"
#include "ui/windows/options_form.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "ui/windows/top_ten.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <ctime>

namespace tarvo::ui {

namespace {

QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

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
      hooks_(*this), timer1_(600,
                             [this] {
                                 tarvo::Timer1Timer(game_);
                                 emit movementTick();
                             }),
      timer2_(1000, [this] { tarvo::Timer2Timer(game_); })
{
    followZoomInControls();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarvo2"));
    applyWindowLook(this);
    setFocusPolicy(Qt::StrongFocus);
    game_.hooks = &hooks_;

    game_.rng.seed(static_cast<std::uint64_t>(std::time(nullptr)));

    const QSize screen = screenSize.isValid() ? screenSize : primaryScreenSize();
    narrow_ = screen.width() == 640;
    if (narrow_)
        move(0, 0);
    else
        move((screen.width() - 640) / 2, (screen.height() - 480) / 2);
    setFixedSize(client());

    menu_ = new MenuStrip(this);
    connect(menu_, &MenuStrip::clicked, this, &TForm1::menuClicked);

    const qreal ratio = devicePixelRatio();
    board_ = new BoardView(this, ratio);
    ZoomLayout::of(this).move(board_, narrow_ ? QPoint(90, 125) : QPoint(100, 130));

    panel_ = std::make_unique<StatusPanel>(this, narrow_, ratio);
    connect(&ZoomLayout::of(this), &ZoomLayout::relaidOut, this, &TForm1::relayout);
    view_ = new View(this, client(), screen);

    panel_->showGoal(tarvo::blank_goal);
    tarvo::set_time_limit(game_, 0);
    tarvo::set_paused(game_, 1);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TForm1::applicationStateChanged);
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    game_.hooks = &tarvo::Game::no_hooks();
}

QSize TForm1::client() const
{
    return {narrow_ ? 640 : 660, 460};
}

void TForm1::menuClicked(MenuStrip::Button which)
{
    using Command = void (*)(tarvo::Game&);
    static constexpr Command commands[MenuStrip::buttons] = {
        tarvo::new_gameClick, tarvo::trainingClick, tarvo::optionsClick,
        tarvo::Image1Click,   tarvo::helpClick,     tarvo::exitClick,
    };
    ensureSecondaryWindows();
    commands[which](game_);
}

Preferences& TForm1::preferences()
{
    if (preferences_ == nullptr)
        preferences_ = std::make_unique<Preferences>(files_.settings);
    return *preferences_;
}

void TForm1::restoreView()
{
    view_->restore(preferences());
}

void TForm1::relayout(Zoom zoom)
{
    // Once every window has its pictures at the new zoom.
    QTimer::singleShot(0, this, &releaseArtOfOtherScales);
    const qreal ratio = view_ != nullptr ? view_->devicePixelRatio() : devicePixelRatio();
    menu_->refresh();
    board_->setZoom(zoom, ratio, game_);
    board_->setTitlePicture(programPicture(QStringLiteral("title"), zoom, ratio));
    // The About box shows the title picture once it has been given one.
    if (aboutBox_ != nullptr) {
        const auto* icon = aboutBox_->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        if (icon != nullptr && !icon->pixmap().isNull())
            aboutBox_->setProgramIcon(board_->titlePicture());
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (view_ != nullptr)
        view_->windowResized();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* target = qobject_cast<QWidget*>(watched);
        while (target != nullptr && target != this)
            target = target->parentWidget();
        const auto* key = static_cast<QKeyEvent*>(event);
        if (target == this && !catchesKeys(watched)) {
            if (const WindowCommand command = input_.windowCommand(*key); command != WindowCommand::none) {
                view_->apply(command);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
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
    const PlaySound play = [this](int event) { playSound(event); };
    textform_ = new Ttextform(this, play);
    textform_->setObjectName(QStringLiteral("textform"));
    aboutBox_ = new TAboutBox(this, play);
    aboutBox_->setObjectName(QStringLiteral("AboutBox"));
    textform2_ = new Ttextform2(this, play, [this] { hooks_.set_paused(1); });
    textform2_->setObjectName(QStringLiteral("textform2"));
    topTen_ = new Ttop_ten(
        this, play, [this] { return tarvo::take_final_score(game_); }, files_.scores);
    topTen_->setObjectName(QStringLiteral("top_ten"));
    optionsForm_ =
        new Toptions_form(this, game_.options, play, preferences(), input_.steeringKeys(), files_.settings);
    optionsForm_->setObjectName(QStringLiteral("options_form"));
}

void TForm1::setSpeedUpForTest(int divisor)
{
    timer1_.setSpeedUp(divisor);
    timer2_.setSpeedUp(divisor);
}

void TForm1::playSound(int event)
{
    sound_.play(event, game_.options.sound_on);
}

void TForm1::attachBoard()
{
    if (board_->attached())
        return;
    if (aboutBox_ != nullptr)
        aboutBox_->setProgramIcon(board_->titlePicture());
    const QPoint topLeft = narrow_ ? QPoint(5, 20) : QPoint(20, 20);
    board_->attach(topLeft);
    ZoomLayout::of(this).move(board_, topLeft);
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
    const Input::GameKeys keys = input_.press(*event);
    for (int i = 0; i < keys.count; ++i)
        deliverKey(keys.codes[static_cast<std::size_t>(i)], alt);
    // Window managers close the window on Alt+F4 themselves; without one,
    // the window does it.
    if (keys.count > 0 && alt && event->key() == Qt::Key_F4)
        close();
}

void TForm1::keyReleaseEvent(QKeyEvent* event)
{
    if (const int owed = input_.release(*event); owed != 0)
        deliverKey(owed, altHeld(*event));
    QWidget::keyReleaseEvent(event);
}

void TForm1::focusOutEvent(QFocusEvent* event)
{
    // Modifiers released elsewhere leave nothing waiting here.
    input_.forget();
    QWidget::focusOutEvent(event);
}

void TForm1::deliverKey(int code, bool alt)
{
    emit keyDelivered(code);
    tarvo::FormKeyDown(game_, code, alt);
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

} // namespace tarvo::ui
