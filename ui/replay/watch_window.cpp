#include "ui/replay/watch_window.h"

#include "ui/input/bindings.h"
#include "ui/surface/play_surface.h"
#include "ui/surface/surface_hooks.h"
#include "ui/view/board_view.h"
#include "ui/view/look.h"
#include "ui/view/placement.h"
#include "ui/view/status_panel.h"
#include "ui/view/window_sizes.h"
#include "ui/view/zoom_layout.h"
#include "ui/windows/ok_button.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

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

// The seek bar's place, in 100 % pixels: on the caption's line, at its
// right end, where a long name leaves it room (the line of keys under the
// board is as wide as the board in some languages).
constexpr int seekBarLeft = 450;
constexpr int seekBarRight = 640;
constexpr int seekBarGap = 10;

// A click on the bar's groove jumps there, as a player expects of a bar
// that shows where a game stands (the platform's style may page instead).
class JumpingSliderStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

WatchWindow::WatchWindow(QWidget* main, std::string replayText, PlaySound playSound)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      replayText_(replayText), player_(std::make_unique<sim::ReplayPlayer>(replayText)),
      playSound_(std::move(playSound))
{
    setObjectName(QStringLiteral("WatchWindow"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("WatchWindow", "Replay")));
    applyWindowLook(this);
    ZoomLayout& layout = ZoomLayout::of(this);
    layout.fixSize(mainClientSize(false));
    // Over the main window, also when opened from the top ten; placed before
    // it is shown, as the other windows are, so that the window manager puts
    // its frame where asked.
    QWidget* over = main;
    while (over != nullptr && over->parentWidget() != nullptr)
        over = over->parentWidget();
    if (over != nullptr)
        layout.placeWindow([this, over] { centre_over_main(over, this); });

    // The game of the replay shows on a surface of its own and opens no
    // window.
    surface_ =
        std::make_unique<PlaySurface>(this, false, devicePixelRatioF(), SurfacePlaces{{20, 20}, {20, 20}});
    surface_->attachBoard();
    showPlayer();
    layout.onRelayout([this](Zoom zoom) { relayout(zoom); });

    caption_ = addLabel(this, {}, comicFont(14), colour::navy, 22, 2);
    caption_->setObjectName(QStringLiteral("Caption"));
    keysLine_ = addLabel(this, watchKeyLine(), comicFont(13, false), colour::black, 22, 441);
    keysLine_->setObjectName(QStringLiteral("KeysLine"));
    message_ = addLabel(this, {}, comicFont(17), colour::maroon, 40, 200);
    message_->setObjectName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    message_->hide();
    placeSeekBar();

    clock_.start();
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &WatchWindow::advance);

    // A replay is checked whole before it plays, so that a damaged one says
    // so at once instead of part way. The first slice runs here: a replay of
    // a usual game is checked before the window shows.
    checker_ = std::make_unique<sim::ReplayPlayer>(std::move(replayText));
    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    connect(checkTimer_, &QTimer::timeout, this, &WatchWindow::checkSlice);
    checkSlice();
    refreshCaption();
    relayout(layout.zoom());
}

void WatchWindow::checkSlice()
{
    if (checker_ == nullptr)
        return;
    for (int i = 0; i < slice_steps && checker_->step(); ++i) {
    }
    if (!checker_->at_end()) {
        showCheckProgress();
        checkTimer_->start(0);
        return;
    }
    checker_->ended_as_recorded();
    totalMoves_ = checker_->movement_ticks();
    const tarvo::ReplayProblem problem = checker_->problem();
    checker_.reset();
    message_->hide();
    if (problem) {
        showProblem(reasonText(problem));
        return;
    }
    refreshCaption();
    showSeekBar();
    if (isVisible()) {
        clock_.restart();
        schedule();
    }
}

void WatchWindow::placeSeekBar()
{
    seekBar_ = new QSlider(Qt::Horizontal, this);
    seekBar_->setObjectName(QStringLiteral("SeekBar"));
    auto* style = new JumpingSliderStyle;
    style->setParent(seekBar_);
    seekBar_->setStyle(style);
    // The arrows stay the window's: Left and Right step.
    seekBar_->setFocusPolicy(Qt::NoFocus);
    seekBar_->setEnabled(false);
    ZoomLayout::of(this).place(seekBar_, QRect(seekBarLeft, 2, seekBarRight - seekBarLeft, 18));
    connect(seekBar_, &QSlider::valueChanged, this, [this](int move) { seekTo(move); });
}

void WatchWindow::showSeekBar()
{
    const QSignalBlocker quiet(seekBar_);
    seekBar_->setRange(
        0, static_cast<int>(std::min<std::int64_t>(totalMoves_, std::numeric_limits<int>::max())));
    seekBar_->setPageStep(std::max(1, static_cast<int>(totalMoves_ / 10)));
    seekBar_->setEnabled(totalMoves_ > 0);
    seekBar_->setValue(static_cast<int>(seeking_ ? seekTarget_ : player_->movement_ticks()));
}

void WatchWindow::showCheckProgress()
{
    const std::size_t steps = std::max<std::size_t>(checker_->steps(), 1);
    const int percent = static_cast<int>(checker_->position() * 100 / steps);
    //: %1 is how much of the replay is checked, in per cent.
    message_->setText(text(QT_TRANSLATE_NOOP("WatchWindow", "Checking the replay: %1 %")).arg(percent));
    message_->setFixedWidth(520);
    message_->adjustSize();
    message_->show();
}

QString WatchWindow::reasonText(const tarvo::ReplayProblem& p)
{
    using tarvo::ReplayFault;
    const QString line = QString::number(p.line);
    switch (p.fault) {
    case ReplayFault::none:
        return {};
    case ReplayFault::not_a_replay:
        return text(QT_TRANSLATE_NOOP("WatchWindow", "This file is not a Tarvo2 replay."));
    case ReplayFault::later_format:
        return text(QT_TRANSLATE_NOOP("WatchWindow",
                                      "This replay is of format %1; this version of Tarvo2 plays "
                                      "format %2."))
            .arg(p.found)
            .arg(p.expected);
    case ReplayFault::no_score:
        return text(QT_TRANSLATE_NOOP("WatchWindow", "The replay does not say its score."));
    case ReplayFault::header_not_a_number:
        return text(QT_TRANSLATE_NOOP("WatchWindow", "A number of the replay's description is damaged."));
    case ReplayFault::line_too_long:
        //: %1 is a line number, %2 a count of bytes.
        return text(QT_TRANSLATE_NOOP("WatchWindow", "line %1 is longer than %2 bytes."))
            .arg(line)
            .arg(p.found);
    case ReplayFault::another_game:
        return text(QT_TRANSLATE_NOOP("WatchWindow", "line %1 starts a second game.")).arg(line);
    case ReplayFault::after_the_end:
        return text(QT_TRANSLATE_NOOP("WatchWindow", "line %1 comes after the end of the game.")).arg(line);
    case ReplayFault::other_score:
        return text(QT_TRANSLATE_NOOP("WatchWindow", "the game ends with the score %1, the replay says %2."))
            .arg(p.found)
            .arg(p.expected);
    case ReplayFault::other_level:
        return text(QT_TRANSLATE_NOOP("WatchWindow", "the game ends on level %1, the replay says %2."))
            .arg(p.found)
            .arg(p.expected);
    case ReplayFault::pack_mismatch:
        return text(QT_TRANSLATE_NOOP("WatchWindow",
                                      "The pack of levels this replay holds is not the one it was "
                                      "recorded on."));
    case ReplayFault::no_such_line:
    case ReplayFault::ticks_once:
    case ReplayFault::calls_only_set_paused:
    case ReplayFault::out_of_place:
    case ReplayFault::value_out_of_range:
    case ReplayFault::bad_line:
        break;
    }
    //: %1 is a line number.
    return text(QT_TRANSLATE_NOOP("WatchWindow", "line %1 is not one a recording of the game writes."))
        .arg(line);
}

WatchWindow::~WatchWindow() = default;

void WatchWindow::relayout(Zoom zoom)
{
    surface_->board().setZoom(zoom, devicePixelRatioF(), player_->driver().game());
}

void WatchWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous() && problem_.isEmpty() && !checking()) {
        clock_.restart();
        schedule();
    }
}

void WatchWindow::showProblem(const QString& why)
{
    //: %1 is the reason.
    problem_ = text(QT_TRANSLATE_NOOP("WatchWindow", "This replay cannot be played: %1")).arg(why);
    timer_->stop();
    checkTimer_->stop();
    checker_.reset();
    // Only the reason: no board, counters nor speed of a game that is not shown.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != message_ && child != caption_ && child != keysLine_)
            child->hide();
    message_->setText(problem_);
    message_->setFixedWidth(520);
    message_->adjustSize();
    message_->show();
    refreshCaption();
}

double WatchWindow::speedFactor() const
{
    return speed_factors[speed_];
}

void WatchWindow::schedule()
{
    if (seeking_) {
        timer_->start(0);
        return;
    }
    if (paused_ || !problem_.isEmpty() || checking() || player_->at_end() || !isVisible()) {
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
    if (seeking_) {
        seekSlice();
        return;
    }
    if (skipping_) {
        skipSlice();
        return;
    }
    bankTime();
    int played = 0;
    while (!paused_ && problem_.isEmpty() && !player_->at_end() && dueMs_ <= replayMs_ &&
           played++ < slice_steps) {
        playStep(true);
        dueMs_ += std::min(static_cast<double>(player_->delay_of_next()), longest_wait_ms);
    }
    refreshCaption();
    schedule();
}

void WatchWindow::skipSlice()
{
    const tarvo::Game& g = player_->game();
    for (int i = 0; i < slice_steps && problem_.isEmpty() && !player_->at_end() && g.level == skipLevel_ &&
                    g.training == skipTraining_;
         ++i)
        playStep(false);
    if (problem_.isEmpty() && !player_->at_end() && g.level == skipLevel_ && g.training == skipTraining_) {
        timer_->start(0);
        return;
    }
    skipping_ = false;
    replayMs_ = dueMs_;
    clock_.restart();
    refreshCaption();
    schedule();
}

void WatchWindow::playStep(bool withSound)
{
    hooks_->setMuted(!withSound);
    if (!player_->step() && player_->problem())
        showProblem(reasonText(player_->problem()));
}

void WatchWindow::refreshCaption()
{
    const QString title = text(QT_TRANSLATE_NOOP("WatchWindow", "Replay"));
    if (!problem_.isEmpty()) {
        caption_->setText(title);
        caption_->adjustSize();
        return;
    }
    const tarvo::ReplayHeader& header = player_->header();
    QString rest = QStringLiteral(" - ") + QString::number(header.score) + QStringLiteral(" - ") +
                   QLatin1String(speed_names[speed_]);
    if (paused_)
        rest += QStringLiteral(" - ") + text(QT_TRANSLATE_NOOP("WatchWindow", "paused"));
    else if (finished())
        rest += QStringLiteral(" - ") + text(QT_TRANSLATE_NOOP("WatchWindow", "the end"));
    QString caption = title;
    const QString name = QString::fromStdString(tarvo::unpadded_name(header.name));
    if (!name.isEmpty()) {
        // A long name is cut to what the seek bar leaves it.
        const QFontMetrics metrics = caption_->fontMetrics();
        const int end = ZoomLayout::of(this).zoom()(seekBarLeft - seekBarGap);
        const int room =
            end - caption_->x() - metrics.horizontalAdvance(title + QStringLiteral(" - ") + rest);
        caption += QStringLiteral(" - ") + metrics.elidedText(name, Qt::ElideRight, std::max(room, 0));
    }
    caption_->setText(caption + rest);
    caption_->adjustSize();
    if (!checking() && !seekBar_->isSliderDown())
        showSeekBar();
}

void WatchWindow::togglePause()
{
    // After the end there is nothing to pause.
    if (finished() || checking() || !problem_.isEmpty())
        return;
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
    if (!paused_ || checking() || seeking_)
        return;
    // Everything up to and including the next movement tick (a slice at
    // most: the key again goes on).
    for (int i = 0; i < slice_steps && problem_.isEmpty() && !player_->at_end(); ++i) {
        const bool move = player_->next_is_movement_tick();
        playStep(true);
        if (move)
            break;
    }
    replayMs_ = dueMs_;
    refreshCaption();
}

void WatchWindow::stepBack()
{
    // Paused, or at the end: there the replay waits paused for the next key.
    if (checking() || !problem_.isEmpty() || seeking_ || (!paused_ && !finished()))
        return;
    paused_ = true;
    seekTo(std::max<std::int64_t>(player_->movement_ticks() - 1, 0));
}

void WatchWindow::seekTo(std::int64_t move)
{
    if (checking() || !problem_.isEmpty())
        return;
    timer_->stop();
    skipping_ = false;
    seekTarget_ = std::clamp<std::int64_t>(move, 0, totalMoves_);
    if (seekTarget_ >= totalMoves_ && player_->at_end()) {
        refreshCaption();
        return;
    }
    // Back (or to where a move's lines are part played): again from the start.
    if (seekTarget_ <= player_->movement_ticks())
        restartPlayer();
    seeking_ = true;
    seekSlice();
}

void WatchWindow::restartPlayer()
{
    player_ = std::make_unique<sim::ReplayPlayer>(replayText_);
    showPlayer();
}

void WatchWindow::showPlayer()
{
    hooks_ = std::make_unique<SurfaceHooks>(*surface_, player_->driver().game(), [this](int event) {
        if (playSound_ && player_->game().options.sound_on != 0)
            playSound_(event);
    });
    player_->driver().hooks().shown = hooks_.get();
}

void WatchWindow::seekSlice()
{
    // The end is the last move and whatever follows it.
    const bool toTheEnd = seekTarget_ >= totalMoves_;
    for (int i = 0; i < slice_steps && problem_.isEmpty() && !player_->at_end() &&
                    (toTheEnd || player_->movement_ticks() < seekTarget_);
         ++i)
        playStep(false);
    if (problem_.isEmpty() && !player_->at_end() && (toTheEnd || player_->movement_ticks() < seekTarget_)) {
        timer_->start(0);
        return;
    }
    seeking_ = false;
    replayMs_ = 0;
    dueMs_ = std::min(static_cast<double>(player_->delay_of_next()), longest_wait_ms);
    clock_.restart();
    refreshCaption();
    schedule();
}

void WatchWindow::nextLevel()
{
    if (finished() || checking() || !problem_.isEmpty() || skipping_ || seeking_)
        return;
    // On in slices of the event loop, without sound, until the level changes.
    skipping_ = true;
    skipLevel_ = player_->game().level;
    skipTraining_ = player_->game().training;
    skipSlice();
}

void WatchWindow::keyPressEvent(QKeyEvent* event)
{
    switch (watchCommand(event->key())) {
    case WatchCommand::leave:
        reject();
        return;
    case WatchCommand::pause:
        togglePause();
        return;
    case WatchCommand::faster:
        faster();
        return;
    case WatchCommand::slower:
        slower();
        return;
    case WatchCommand::step:
        stepMove();
        return;
    case WatchCommand::step_back:
        stepBack();
        return;
    case WatchCommand::next_level:
        nextLevel();
        return;
    case WatchCommand::none:
        event->accept();
    }
}

void watchReplayFile(QWidget* main, const std::filesystem::path& path, const PlaySound& playSound)
{
    const tarvo::ReplayText file = tarvo::read_replay_file(path);
    const bool unreadable = file.failure || file.too_large;
    WatchWindow window(main, unreadable ? std::string() : file.text, playSound);
    if (unreadable)
        window.showProblem(text(QT_TRANSLATE_NOOP("WatchWindow", "the file %1 cannot be read."))
                               .arg(QFile::decodeName(QByteArray::fromStdString(path.string()))));
    window.exec();
}

} // namespace tarvo::ui
