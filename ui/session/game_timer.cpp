/*
 * Wraps a QTimer so that enabling a running timer and setting its current interval leave its count
 * alone, while a real interval change restarts it.
 */
#include "ui/session/game_timer.h"

#include <algorithm>
#include <utility>

namespace tarvo::ui {

GameTimer::GameTimer(int intervalMs, std::function<void()> onTick, QObject* parent)
    : QObject(parent), interval_(intervalMs), onTick_(std::move(onTick))
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, [this] { onTick_(); });
}

void GameTimer::begin()
{
    // The interval is divided for tests but never below 1 ms: 600 with divisor 4 gives 150, and
    // 600 with divisor 1000 gives 1.
    timer_.start(std::max(1, interval_ / divisor_));
    ++starts_;
}

void GameTimer::setSpeedUp(int divisor)
{
    divisor_ = std::max(1, divisor);
    if (timer_.isActive())
        begin();
}

void GameTimer::setEnabled(bool enabled)
{
    if (!enabled) {
        timer_.stop();
        return;
    }
    if (!timer_.isActive())
        begin();
}

void GameTimer::holdInterval(int ms)
{
    // Negative values count as 0; a 0 releases the hold without restoring any interval, and the
    // game's next setInterval takes effect.
    held_ = std::max(0, ms);
    if (held_ > 0)
        setInterval(held_);
}

void GameTimer::setInterval(int ms)
{
    // While held, every requested interval is replaced by the held one, so the game's changes are
    // ignored.
    if (held_ > 0)
        ms = held_;
    if (ms == interval_)
        return;
    interval_ = ms;
    if (timer_.isActive())
        begin();
}

} // namespace tarvo::ui
