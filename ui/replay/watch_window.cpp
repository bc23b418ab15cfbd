#include "ui/replay/watch_window.h"

#include "ui/view/board_view.h"
#include "ui/view/look.h"
#include "ui/view/placement.h"
#include "ui/view/status_panel.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace tarvo::ui {

namespace {

// A pause of the player (a window, the pause key) is not watched in full.
constexpr double longest_wait_ms = 3000;
constexpr double speed_factors[WatchWindow::speeds] = {0.5, 1, 2, 4, 8};
const char* const speed_names[WatchWindow::speeds] = {"1/2x", "1x", "2x", "4x", "8x"};

QString text(const char* source)
{
    return QCoreApplication::translate("WatchWindow", source);
}

// "NAME VALUE" of a hook line.
struct HookLine {
    std::string_view name;
    int value = 0;
};

HookLine parse(std::string_view line)
{
    const std::size_t blank = line.find(' ');
    HookLine hook{line.substr(0, blank)};
    if (blank != std::string_view::npos) {
        const std::string_view rest = line.substr(blank + 1);
        std::from_chars(rest.data(), rest.data() + rest.size(), hook.value);
    }
    return hook;
}

} // namespace

WatchWindow::WatchWindow(QWidget* main, std::string replayText, PlaySound playSound)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      player_(std::make_unique<sim::ReplayPlayer>(replayText)), playSound_(std::move(playSound))
{
    setObjectName(QStringLiteral("WatchWindow"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("WatchWindow", "Replay")));
    applyWindowLook(this);
    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(QSize(660, 460));

    board_ = new BoardView(this, devicePixelRatioF());
    board_->attach(QPoint(20, 20));
    layout.move(board_, QPoint(20, 20));
    panel_ = std::make_unique<StatusPanel>(this, false, devicePixelRatioF());
    layout.onRelayout([this](Zoom zoom) { relayout(zoom); });

    caption_ = addLabel(this, {}, comicFont(14), colour::navy, 22, 2);
    caption_->setObjectName(QStringLiteral("Caption"));
    keysLine_ =
        addLabel(this,
                 text(QT_TRANSLATE_NOOP("WatchWindow", "Space: pause   + -: speed   Right: one step   "
                                                       "N: next level   Esc: leave")),
                 comicFont(13, false), colour::black, 22, 441);
    keysLine_->setObjectName(QStringLiteral("KeysLine"));
    message_ = addLabel(this, {}, comicFont(17), colour::maroon, 40, 200);
    message_->setObjectName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    message_->hide();

    clock_.start();
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &WatchWindow::advance);

    // A replay is checked whole before it is shown, so that a damaged one
    // says so at once instead of part way.
    if (const std::string why = sim::check_replay(std::move(replayText)); !why.empty())
        showProblem(QString::fromStdString(why));
    refreshCaption();
    relayout(layout.zoom());
}

WatchWindow::~WatchWindow() = default;

void WatchWindow::relayout(Zoom zoom)
{
    board_->setZoom(zoom, devicePixelRatioF(), player_->driver().game());
}

void WatchWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // Over the main window, also when opened from the top ten.
        QWidget* main = parentWidget();
        while (main != nullptr && main->parentWidget() != nullptr)
            main = main->parentWidget();
        ZoomLayout::of(this).placeWindow([this, main] { centre_over_main(main, this); });
    }
    if (!event->spontaneous() && problem_.isEmpty()) {
        clock_.restart();
        schedule();
    }
}

void WatchWindow::showProblem(const QString& why)
{
    //: %1 is the reason, in English.
    problem_ = text(QT_TRANSLATE_NOOP("WatchWindow", "This replay cannot be played: %1")).arg(why);
    timer_->stop();
    message_->setText(problem_);
    message_->setFixedWidth(520);
    message_->adjustSize();
    message_->show();
}

double WatchWindow::speedFactor() const
{
    return speed_factors[speed_];
}

void WatchWindow::schedule()
{
    if (paused_ || !problem_.isEmpty() || player_->at_end() || !isVisible()) {
        timer_->stop();
        return;
    }
    const double wait = std::max(0.0, (dueMs_ - replayMs_) / speedFactor());
    timer_->start(static_cast<int>(std::ceil(wait)));
}

void WatchWindow::bankTime()
{
    // Nanoseconds: a timer of a millisecond or less must still move the
    // replay on.
    const double realMs = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    clock_.restart();
    if (!paused_)
        replayMs_ += realMs * speedFactor();
}

void WatchWindow::advance()
{
    bankTime();
    while (!paused_ && problem_.isEmpty() && !player_->at_end() && dueMs_ <= replayMs_) {
        playStep(true);
        dueMs_ += std::min(static_cast<double>(player_->delay_of_next()), longest_wait_ms);
    }
    refreshCaption();
    schedule();
}

void WatchWindow::playStep(bool withSound)
{
    if (!player_->step()) {
        if (!player_->error().empty())
            showProblem(QString::fromStdString(player_->error()));
        return;
    }
    showCalls(player_->driver().hooks().calls, withSound);
}

void WatchWindow::showCalls(const std::vector<std::string>& calls, bool withSound)
{
    tarvo::Game& g = player_->driver().game();
    StatusPanel& panel = *panel_;
    for (const std::string& line : calls) {
        const HookLine hook = parse(line);
        if (hook.name == "redraw_board")
            board_->redraw(g);
        else if (hook.name == "show_lives")
            panel.showLives(hook.value);
        else if (hook.name == "show_level")
            panel.showLevel(hook.value);
        else if (hook.name == "show_goal")
            panel.showGoal(hook.value);
        else if (hook.name == "set_time_limit")
            panel.setTimeLimit(hook.value);
        else if (hook.name == "clear_counters")
            panel.clearCounters();
        else if (hook.name == "apples_counter")
            panel.refreshApples(hook.value);
        else if (hook.name == "time_counter")
            panel.refreshTime(hook.value);
        else if (hook.name == "score_counter")
            panel.refreshScore(hook.value);
        else if (hook.name == "play_sound" && withSound && playSound_ && g.options.sound_on != 0)
            playSound_(hook.value);
    }
}

void WatchWindow::refreshCaption()
{
    const tarvo::ReplayHeader& header = player_->header();
    QString caption = text(QT_TRANSLATE_NOOP("WatchWindow", "Replay"));
    if (!header.name.empty())
        caption += QStringLiteral(" - ") + QString::fromStdString(header.name);
    caption += QStringLiteral(" - ") + QString::number(header.score) + QStringLiteral(" - ") +
               QLatin1String(speed_names[speed_]);
    if (paused_)
        caption += QStringLiteral(" - ") + text(QT_TRANSLATE_NOOP("WatchWindow", "paused"));
    else if (problem_.isEmpty() && player_->at_end())
        caption += QStringLiteral(" - ") + text(QT_TRANSLATE_NOOP("WatchWindow", "the end"));
    caption_->setText(caption);
    caption_->adjustSize();
}

void WatchWindow::togglePause()
{
    bankTime();
    paused_ = !paused_;
    refreshCaption();
    schedule();
}

void WatchWindow::faster()
{
    bankTime();
    speed_ = std::min(speed_ + 1, speeds - 1);
    refreshCaption();
    schedule();
}

void WatchWindow::slower()
{
    bankTime();
    speed_ = std::max(speed_ - 1, 0);
    refreshCaption();
    schedule();
}

void WatchWindow::stepMove()
{
    if (!paused_)
        return;
    // Everything up to and including the next movement tick.
    while (problem_.isEmpty() && !player_->at_end()) {
        const bool move = player_->next_is_movement_tick();
        playStep(true);
        if (move)
            break;
    }
    replayMs_ = dueMs_;
    refreshCaption();
}

void WatchWindow::nextLevel()
{
    const int level = player_->game().level;
    const std::uint8_t training = player_->game().training;
    while (problem_.isEmpty() && !player_->at_end() && player_->game().level == level &&
           player_->game().training == training)
        playStep(false);
    replayMs_ = dueMs_;
    clock_.restart();
    refreshCaption();
    schedule();
}

void WatchWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Space:
    case Qt::Key_P:
        togglePause();
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        faster();
        return;
    case Qt::Key_Minus:
        slower();
        return;
    case Qt::Key_Right:
        stepMove();
        return;
    case Qt::Key_N:
        nextLevel();
        return;
    default:
        event->accept();
    }
}

void watchReplayFile(QWidget* main, const QString& path, const PlaySound& playSound)
{
    const tarvo::ReplayText file = tarvo::read_replay_file(path.toStdString());
    const bool unreadable = file.failure || file.too_large;
    WatchWindow window(main, unreadable ? std::string() : file.text, playSound);
    if (unreadable)
        window.showProblem(text(QT_TRANSLATE_NOOP("WatchWindow", "the file %1 cannot be read.")).arg(path));
    window.exec();
}

} // namespace tarvo::ui
