#include "ui/main/tform1.h"

#include "game/hooks.h"
#include "game/level_goal.h"
#include "ui/input/key_map.h"
#include "ui/notice/save_failure.h"
#include "ui/prefs/preferences.h"
#include "ui/replay/watch_window.h"
#include "ui/view/look.h"
#include "ui/view/program_art.h"
#include "ui/view/window_sizes.h"
#include "ui/view/zoom_layout.h"
#include "ui/view/zoom_style.h"
#include "ui/windows/about_box.h"
#include "ui/windows/keys_form.h"
#include "ui/windows/top_ten.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>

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
    if (narrow_)
        move(0, 0);
    else
        move((screen.width() - centred_window_size.width()) / 2,
             (screen.height() - centred_window_size.height()) / 2);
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
    connect(view_, &View::preferencesNotSaved, this, &TForm1::tellPreferencesNotSaved);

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

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TForm1::applicationStateChanged);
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

Zoom TForm1::restoredZoom(const Preferences& preferences)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return Zoom(Zoom::least);
    return View::restoredZoom(preferences, *screen, mainClientSize(narrowScreen(screen->size())));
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
    BoardView& board = surface_->board();
    board.setZoom(zoom, ratio, session_.game());
    board.setTitlePicture(programPicture(QStringLiteral("title"), zoom, ratio));
    // The About box shows the title picture once it has been given one.
    if (TAboutBox* about = windows_.aboutBox()) {
        const auto* icon = about->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        if (icon != nullptr && !icon->pixmap().isNull())
            about->setProgramIcon(board.titlePicture());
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
    // The effects and the sound server's connection are made at the first
    // key or click: every effect follows one, and a player who only looks at
    // the title screen never needs them.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        sound_.preload();
    if (event->type() == QEvent::KeyPress) {
        const auto* target = qobject_cast<QWidget*>(watched);
        while (target != nullptr && target != this)
            target = target->parentWidget();
        const auto* key = static_cast<QKeyEvent*>(event);
        if (target == this && !catchesKeys(watched)) {
            if (const WindowCommand command = input_.windowCommand(*key); command == WindowCommand::replays) {
                showReplays();
                return true;
            } else if (command != WindowCommand::none) {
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
    session_.setFiles({files.scores, files.replays, files.waitingScores});
    windowsWanted_ = true;
    if (when == Creation::now)
        ensureSecondaryWindows();
}

void TForm1::ensureSecondaryWindows()
{
    if (!windowsWanted_ || windows_.made())
        return;
    loadScores();
    Preferences& kept = preferences();
    loadExtraKeys(input_.steeringKeys(), kept);
    tarvo::sim::Recorder& recorder = session_.recorder();
    windows_.make({this, [this](int event) { playSound(event); }, [this] { session_.setPaused(1); },
                   [&recorder] { return recorder.take_final_score(); }, session_.scores().table(),
                   &session_.game().options, &kept, &input_.steeringKeys(), files_.settings,
                   &session_.notifier()});
    connect(windows_.topTen(), &Ttop_ten::nameCommitted, this,
            [this](const QString& name) { session_.replays().nameLast(name); });
}

void TForm1::loadScores()
{
    if (windowsWanted_)
        session_.scores().load(this);
}

void TForm1::endBySignal()
{
    if (const QString told = session_.keepForTheEnd(); !told.isEmpty()) {
        std::fprintf(stderr, "tarvo2: %s\n", told.simplified().toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

void TForm1::playSound(int event)
{
    sound_.play(event, session_.game().options.sound_on);
}

void TForm1::applicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        session_.pauseGame();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    ensureSecondaryWindows();
    const bool alt = altHeld(*event);
    const Input::GameKeys keys = input_.press(*event);
    for (int i = 0; i < keys.count; ++i)
        session_.gameKey(keys.codes[static_cast<std::size_t>(i)], alt);
    // Window managers close the window on Alt+F4 themselves; without one,
    // the window does it.
    if (keys.count > 0 && alt && event->key() == Qt::Key_F4)
        close();
}

void TForm1::keyReleaseEvent(QKeyEvent* event)
{
    if (const int owed = input_.release(*event); owed != 0)
        session_.gameKey(owed, altHeld(*event));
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
    if (const QString told = session_.keepForTheEnd(); !told.isEmpty() && isVisible()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tarvo2"), told, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("scoreKeptNotice"));
        box.setTextFormat(Qt::PlainText); // it quotes the file's path
        zoomMessageBox(box);
        box.exec();
    }
    QWidget::closeEvent(event);
}

void TForm1::tellPreferencesNotSaved(const tarvo::FileFailure& failure)
{
    showSaveNotice(this, preferencesNotSavedText(failure, preferences().path().toStdString()));
}

void TForm1::showReplays()
{
    // F8 is the main window's and the top ten's: one replay at a time, and
    // never over another window.
    QWidget* modal = QApplication::activeModalWidget();
    Ttop_ten* topTen = windows_.topTen();
    const bool fromTopTen = topTen != nullptr && topTen->isVisible();
    if (modal != nullptr && !(fromTopTen && modal == topTen))
        return;
    const ReplayKeeper& replays = session_.replays();
    const std::optional<std::filesystem::path> path =
        fromTopTen ? replays.ofRow(topTen->chosenEntry(), topTen->chosenIsJustOffered()) : replays.newest();
    if (!path) {
        const char* missing = fromTopTen
                                  ? QT_TRANSLATE_NOOP("WatchWindow", "There is no replay of this game.")
                                  : QT_TRANSLATE_NOOP("WatchWindow", "No game has been recorded yet.");
        showSaveNotice(QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this,
                       QCoreApplication::translate("WatchWindow", missing));
        return;
    }
    watchReplay(*path);
}

void TForm1::watchReplay(const std::filesystem::path& path)
{
    // A game in play waits while a replay is watched.
    session_.pauseGame();
    QWidget* over = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
    watchReplayFile(over, path, [this](int event) { playSound(event); });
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
        loadScores();
        surface_->board().prepareSheet();
        keepArtForNextStart(view_->zoom(), view_->devicePixelRatio());
        // What start-up decoded and no longer needs goes back to the system.
        releaseArtOfOtherScales();
    });
    emit firstPainted();
}

} // namespace tarvo::ui
