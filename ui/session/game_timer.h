#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace tarvo::ui {

// One of the two game timers. QTimer restarts its count on every start() and
// on a change of interval while running; the game needs gentler rules:
//   - enabling a running timer changes nothing;
//   - enabling a stopped timer starts a full interval from that moment;
//   - a new interval restarts the count (also from inside the timer's own tick);
//   - setting the interval it already has changes nothing.
class GameTimer : public QObject {
    Q_OBJECT
public:
    GameTimer(int intervalMs, std::function<void()> onTick, QObject* parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return timer_.isActive(); }
    void setInterval(int ms);
    int interval() const { return interval_; }
    // Holds the timer at `ms` whatever interval the game asks for (0: the
    // game's own again): the tick-timing benchmark's steady pace.
    void holdInterval(int ms);
    // Tests run the game faster: every interval is divided by `divisor`.
    void setSpeedUp(int divisor);
    // How many times the count was (re)started; lets tests see a restart.
    int starts() const { return starts_; }

private:
    void begin();

    QTimer timer_;
    int interval_;
    int divisor_ = 1;
    int held_ = 0;
    int starts_ = 0;
    std::function<void()> onTick_;
};

} // namespace tarvo::ui
