#include "ui/main/tform1.h"

#include "assets/asset_names.h"
#include "game/clock.h"
#include "game/control.h"
#include "game/level_goal.h"
#include "game/movement.h"
#include "store/ranking.h"
#include "store/waiting_scores.h"
#include "ui/input/key_map.h"
#include "ui/prefs/preferences.h"
#include "ui/replay/watch_window.h"
#include "ui/view/board_view.h"
#include "ui/view/look.h"
#include "ui/view/program_art.h"
#include "ui/view/read_ahead.h"
#include "ui/view/status_panel.h"
#include "ui/view/zoom_layout.h"
#include "ui/view/zoom_style.h"
#include "ui/windows/about_box.h"
#include "ui/windows/keys_form.h"
#include "ui/windows/options_form.h"
#include "ui/windows/save_failure.h"
#include "ui/windows/textform.h"
#include "ui/windows/textform2.h"
#include "ui/windows/top_ten.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

namespace tarvo::ui {

namespace {

// The recorder's clocks: a game's seed is drawn from the clock as it starts.
tarvo::sim::RecorderWorld recorderWorld()
{
    return {[] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            },
            [] { return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString(); },
            [] {
                return static_cast<std::uint64_t>(
                    std::chrono::system_clock::now().time_since_epoch().count());
            },
            QCoreApplication::applicationVersion().isEmpty()
                ? std::string("1.0.0")
                : QCoreApplication::applicationVersion().toStdString()};
}

QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

// The window takes the small sizes; desktops take the large ones from the
// installed icon theme.
QStringList windowIconPaths()
{
    constexpr int largestWindowIcon = 64;
    QStringList paths;
    for (const int size : tarvo::assets::icon_sizes) {
        if (size <= largestWindowIcon)
            paths.append(QStringLiteral(":/icons/tarvo2-%1.png").arg(size));
    }
    return paths;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const QString& path : windowIconPaths())
        icon.addPixmap(storedPng(path));
    return icon;
}

TForm1::TForm1(QSize screenSize, Zoom start)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      recorder_(game_, recorderWorld()), hooks_(*this), timer1_(600,
                                                                [this] {
                                                                    recorder_.movement_tick();
                                                                    emit movementTick();
                                                                }),
      timer2_(1000, [this] { recorder_.clock_tick(); })
{
    // Every control is made at the zoom it is first shown at.
    ZoomLevel::instance().set(start);
    followZoomInControls();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarvo2"));
    applyWindowLook(this);
    setFocusPolicy(Qt::StrongFocus);
    game_.hooks = &hooks_;

    game_.rng.seed(static_cast<std::uint64_t>(std::time(nullptr)));
    recorder_.on_finished = [this](tarvo::sim::Recording recording) { keepReplay(std::move(recording)); };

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
    view_ = new View(this, client(), screen, start);

    panel_->showGoal(tarvo::blank_goal);
    tarvo::set_time_limit(game_, 0);
    tarvo::set_paused(game_, 1);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TForm1::applicationStateChanged);
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    // The top ten shows the table this window owns: it goes first.
    delete topTen_;
    topTen_ = nullptr;
    stopKeepingArt();
    qApp->removeEventFilter(this);
    game_.hooks = &tarvo::Game::no_hooks();
}

QSize TForm1::client() const
{
    return clientSize(narrow_);
}

QSize TForm1::clientSize(bool narrow)
{
    return {narrow ? 640 : 660, 460};
}

Zoom TForm1::restoredZoom()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return Zoom(Zoom::least);
    const Preferences preferences{std::string()};
    return View::restoredZoom(preferences, *screen, clientSize(screen->size().width() == 640));
}

void TForm1::readAhead(Zoom start)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    // The icon first, then the rest in the order the window asks for them:
    // the thread reads from the end, while the window reads the panel's
    // pictures itself before the thread gets to them.
    QStringList paths = windowIconPaths();
    QStringList names = StatusPanel::pictureNames() + MenuStrip::pictureNames();
    names.append(QStringLiteral("title"));
    for (const QString& name : names) {
        if (const std::optional<QString> path = storedPicturePath(name, start, ratio))
            paths.append(*path);
    }
    ReadAhead::program().start(paths, &prepareFontDatabase);
}

void TForm1::menuClicked(MenuStrip::Button which)
{
    // The menu strip's pictures are in the order of the game's clicks.
    ensureSecondaryWindows();
    recorder_.click(static_cast<tarvo::sim::Click>(which));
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
    if (painted_)
        keepArtForNextStart(zoom, ratio);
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
    windowsWanted_ = true;
    if (when == Creation::now)
        ensureSecondaryWindows();
}

void TForm1::ensureSecondaryWindows()
{
    if (!windowsWanted_ || textform_ != nullptr)
        return;
    loadScores();
    const PlaySound play = [this](int event) { playSound(event); };
    textform_ = new Ttextform(this, play);
    textform_->setObjectName(QStringLiteral("textform"));
    aboutBox_ = new TAboutBox(this, play);
    aboutBox_->setObjectName(QStringLiteral("AboutBox"));
    textform2_ = new Ttextform2(this, play, [this] { hooks_.set_paused(1); });
    textform2_->setObjectName(QStringLiteral("textform2"));
    topTen_ = new Ttop_ten(
        this, play, [this] { return recorder_.take_final_score(); }, *scores_);
    connect(topTen_, &Ttop_ten::nameCommitted, this, &TForm1::nameReplay);
    topTen_->setObjectName(QStringLiteral("top_ten"));
    optionsForm_ =
        new Toptions_form(this, game_.options, play, preferences(), input_.steeringKeys(), files_.settings);
    optionsForm_->setObjectName(QStringLiteral("options_form"));
}

void TForm1::loadScores()
{
    if (scores_ != nullptr || !windowsWanted_)
        return;
    scores_ = std::make_unique<tarvo::ScoreTable>(files_.scores);
    scores_->open_scores();
    scores_->read_scores();
    scores_->close_scores();

    const tarvo::WaitingScores waiting(waitingScoresFile());
    const std::vector<tarvo::ScoreEntry> left = waiting.for_table(files_.scores);
    if (left.empty())
        return;
    const tarvo::Saving saving = tarvo::restore_waiting(*scores_, left);
    // Until the table has them, the scores stay in the file of those that wait.
    if (!saving.failure && !saving.waiting)
        waiting.forget(files_.scores);
    const QString told = saving.failure   ? scoreNotSavedText(saving.failure, files_.scores)
                         : saving.waiting ? scoreWaitsText(files_.scores)
                                          : waitingScoreSavedText();
    showSaveNotice(this, told);
}

std::filesystem::path TForm1::waitingScoresFile() const
{
    return !files_.waitingScores.empty() ? std::filesystem::path(files_.waitingScores)
                                         : dataFolder() / "waiting-scores";
}

std::filesystem::path TForm1::dataFolder()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(dataHome.toStdString()) / "tarvo2";
}

QString TForm1::keepWaitingScores()
{
    if (scores_ == nullptr || scores_->unsaved().empty())
        return {};
    // One last try before they are put by.
    if (const tarvo::Saving last = tarvo::save_unsaved(*scores_); !last.waiting)
        return {};
    const tarvo::WaitingScores waiting(waitingScoresFile());
    waiting.forget(files_.scores);
    if (const tarvo::FileFailure failure = waiting.add(files_.scores, scores_->unsaved()))
        return scoreNotSavedText(failure, waiting.file());
    return scoreKeptForNextStartText(files_.scores);
}

QString TForm1::keepForTheEnd()
{
    // A game still going is kept as it stands.
    recorder_.leave();
    if (quitting_)
        return {};
    quitting_ = true;
    return keepWaitingScores();
}

void TForm1::endBySignal()
{
    if (const QString told = keepForTheEnd(); !told.isEmpty()) {
        std::fprintf(stderr, "tarvo2: %s\n", told.simplified().toLocal8Bit().constData());
        std::fflush(stderr);
    }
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
        recorder_.pause();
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
    recorder_.key(code, alt);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (const QString told = keepForTheEnd(); !told.isEmpty() && isVisible()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tarvo2"), told, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("scoreKeptNotice"));
        box.setTextFormat(Qt::PlainText); // it quotes the file's path
        zoomMessageBox(box);
        box.exec();
    }
    QWidget::closeEvent(event);
}

std::filesystem::path TForm1::replayFolder() const
{
    return !files_.replays.empty() ? std::filesystem::path(files_.replays) : dataFolder() / "replays";
}

void TForm1::keepReplay(tarvo::sim::Recording recording)
{
    const tarvo::ReplayFolder folder(replayFolder());
    const tarvo::ReplayFolder::Saved saved = folder.save(recording.text, recording.header);
    lastReplay_ = saved.failure ? std::filesystem::path() : saved.path;
    if (saved.failure) {
        if (!replayFailureTold_ && isVisible())
            showSaveNotice(this, replayNotSavedText(saved.failure, saved.path));
        replayFailureTold_ = true;
    } else {
        const std::vector<tarvo::ScoreEntry> table =
            topTen_ != nullptr ? topTen_->entries() : std::vector<tarvo::ScoreEntry>{};
        folder.prune(table);
    }
    emit replaySaved(QString::fromStdString(saved.path.string()), static_cast<bool>(saved.failure));
}

void TForm1::nameReplay(const QString& shownName)
{
    // The recording ended as the top ten took its score.
    if (!lastReplay_.empty())
        tarvo::ReplayFolder(replayFolder())
            .set_name(lastReplay_, tarvo::unpadded_name(shownName.toStdString()));
}

void TForm1::showReplays()
{
    // F8 is the main window's and the top ten's: one replay at a time, and
    // never over another window.
    QWidget* modal = QApplication::activeModalWidget();
    const bool fromTopTen = topTen_ != nullptr && topTen_->isVisible();
    if (modal != nullptr && !(fromTopTen && modal == topTen_))
        return;
    const tarvo::ReplayFolder folder(replayFolder());
    std::optional<std::filesystem::path> path;
    const char* missing = QT_TRANSLATE_NOOP("WatchWindow", "There is no replay of this game.");
    if (fromTopTen) {
        // The game that has just entered the table was saved as it ended.
        if (topTen_->chosenIsJustOffered() && !lastReplay_.empty())
            path = lastReplay_;
        else if (const std::optional<tarvo::ScoreEntry> entry = topTen_->chosenEntry())
            path = folder.find(*entry);
    } else {
        path = folder.newest();
        missing = QT_TRANSLATE_NOOP("WatchWindow", "No game has been recorded yet.");
    }
    if (!path) {
        showSaveNotice(QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this,
                       QCoreApplication::translate("WatchWindow", missing));
        return;
    }
    watchReplay(*path);
}

void TForm1::watchReplay(const std::filesystem::path& path)
{
    // A game in play waits while a replay is watched.
    if (timer1_.isEnabled())
        recorder_.pause();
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
        board_->prepareSheet();
        keepArtForNextStart(view_->zoom(), view_->devicePixelRatio());
        // What start-up decoded and no longer needs goes back to the system.
        releaseArtOfOtherScales();
    });
    emit firstPainted();
}

} // namespace tarvo::ui
