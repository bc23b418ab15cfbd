#include "ui/main/tform1.h"

#include "game/hooks.h"
#include "game/level_goal.h"
#include "ui/input/key_map.h"
#include "ui/main/window_commands.h"
#include "ui/notice/save_failure.h"
#include "ui/prefs/preferences.h"
#include "ui/replay/replay_choice.h"
#include "ui/view/look.h"
#include "ui/view/program_art.h"
#include "ui/view/window_sizes.h"
#include "ui/view/zoom_layout.h"
#include "ui/view/zoom_style.h"
#include "ui/windows/keys_form.h"
#include "ui/windows/window_parts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace tarvo::ui {

namespace {

QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

} // namespace

TForm1::TForm1(QSize screenSize, Zoom start, Preferences* preferences)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      preferences_(preferences)
{
    const QSize screen = screenSize.isValid() ? screenSize : primaryScreenSize();
    narrow_ = narrowScreen(screen);
    // Every control is made at the zoom it is first shown at.
    view_ = new View(this, mainClientSize(narrow_), screen, start);
    followZoomInControls();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarvo2"));
    applyWindowLook(this);
    setFocusPolicy(Qt::StrongFocus);

    menu_ = new MenuStrip(this);
    connect(menu_, &MenuStrip::clicked, this,
            [this](MenuStrip::Button which) { session_.click(static_cast<tarvo::sim::Click>(which)); });
    surface_ = std::make_unique<PlaySurface>(this, narrow_, devicePixelRatio(),
                                             PlaySurface::mainWindowPlaces(narrow_));
    connect(&ZoomLayout::of(this), &ZoomLayout::relaidOut, this, &TForm1::relayout);
    connect(view_, &View::preferencesNotSaved, this, [this](const tarvo::FileFailure& failure) {
        showSaveNotice(this, preferencesNotSavedText(failure, this->preferences().path().toStdString()));
    });

    windowHooks_ =
        std::make_unique<WindowHooks>(session_, windows_, *menu_, *surface_, *this, [this] { close(); });
    surfaceHooks_ = std::make_unique<SurfaceHooks>(
        *surface_, session_.game(), [this](int event) { playSound(event); }, windowHooks_.get());
    session_.setHooks(*surfaceHooks_);
    session_.setNoticeWindow(this);
    // What a key or click may open is made before it reaches the game.
    connect(&session_, &GameSession::inputArrives, this, [this] {
        sound_.preload();
        ensureSecondaryWindows();
    });
    if (preferences_ != nullptr)
        preferences_->setNotifier(session_.notifier());

    surface_->panel().showGoal(tarvo::blank_goal);
    tarvo::set_time_limit(session_.game(), 0);
    tarvo::set_paused(session_.game(), 1);

    // Every control at the zoom the View set, now that they are all there.
    ZoomLayout::of(this).apply(view_->zoom());

    // Another program took the focus: a running game pauses as P does.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            session_.pauseGame();
    });
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    // The top ten shows the table the session owns: it goes first.
    windows_.destroy();
    stopKeepingArt();
    qApp->removeEventFilter(this);
    session_.setHooks(tarvo::Game::no_hooks());
}

Preferences& TForm1::preferences()
{
    if (preferences_ == nullptr) {
        ownPreferences_ = std::make_unique<Preferences>(files_.settings, &session_.notifier());
        preferences_ = ownPreferences_.get();
    }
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
    const qreal ratio = view_->devicePixelRatio();
    if (painted_)
        keepArtForNextStart(zoom, ratio);
    menu_->refresh();
    surface_->setZoom(zoom, ratio, session_.game());
    windows_.titlePictureChanged(surface_->board().titlePicture());
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (view_ != nullptr)
        view_->windowResized();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The effects and the sound server's connection are made at the first
    // key or click: every effect follows one, and a player who only looks at
    // the title screen never needs them.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        sound_.preload();
    if (event->type() == QEvent::KeyPress) {
        const auto* target = qobject_cast<QWidget*>(watched);
        while (target != nullptr && target != this)
            target = target->parentWidget();
        if (target == this && !catchesKeys(watched) &&
            runWindowCommand(*this, input_.windowCommand(*static_cast<QKeyEvent*>(event))))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::createSecondaryWindows(const GameFiles& files, Creation when)
{
    files_ = files;
    session_.setFiles({files.scores, files.replays, files.waitingScores, files.packs, {}});
    windowsWanted_ = true;
    if (when == Creation::now)
        ensureSecondaryWindows();
}

void TForm1::ensureSecondaryWindows()
{
    if (!windowsWanted_ || windows_.made())
        return;
    session_.scores().load(this);
    Preferences& kept = preferences();
    session_.choosePack(kept.packId(), kept.packStartLevel());
    loadExtraKeys(input_.steeringKeys(), kept);
    const PlaySound sound = [this](int event) { playSound(event); };
    windows_.make(programWindowParts(this, session_, kept, input_.steeringKeys(), files_.settings, sound));
    windows_.makeLevels(this, sound, levelsWindowParts(this, session_, kept, sound));
}

void TForm1::showLevels(const std::filesystem::path& offered)
{
    ensureSecondaryWindows();
    session_.pauseGame();
    if (offered.empty())
        windows_.showLevels();
    else
        windows_.showLevelsOffering(offered);
}

QString TForm1::endBySignal()
{
    return session_.keepForTheEnd();
}

void TForm1::playSound(int event)
{
    sound_.play(event, session_.game().options.sound_on);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    ensureSecondaryWindows();
    // Window managers close the window on Alt+F4 themselves; without one,
    // the window does it.
    if (input_.deliverPress(*event, session_) && altHeld(*event) && event->key() == Qt::Key_F4)
        close();
}

void TForm1::keyReleaseEvent(QKeyEvent* event)
{
    input_.deliverRelease(*event, session_);
    QWidget::keyReleaseEvent(event);
}

void TForm1::focusOutEvent(QFocusEvent* event)
{
    // Modifiers released elsewhere leave nothing waiting here.
    input_.forget();
    QWidget::focusOutEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (const QString told = session_.keepForTheEnd(); !told.isEmpty() && isVisible())
        showScoreKeptNotice(this, told);
    QWidget::closeEvent(event);
}

void TForm1::watchReplay(const std::filesystem::path& path)
{
    showReplay(*this, path, session_, [this](int event) { playSound(event); });
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (painted_)
        return;
    painted_ = true;
    // The board's sprites are made once this window is up.
    QTimer::singleShot(0, this, [this] {
        // The table is read once at start-up, before the first key or click.
        if (windowsWanted_)
            session_.scores().load(this);
        surface_->board().prepareSheet();
        keepArtForNextStart(view_->zoom(), view_->devicePixelRatio());
        // What start-up decoded and no longer needs goes back to the system.
        releaseArtOfOtherScales();
    });
    emit firstPainted();
}

} // namespace tarvo::ui
