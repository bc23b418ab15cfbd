#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace tarvo::ui {

// The tick-timing benchmark's record (scripts/tick-timing): the moment of
// every movement tick with the heading it left, and of every direction key
// with the turns waiting when it came. Made only when TARVO2_TICK_LOG names a
// file, read once at start-up; the events go into memory made beforehand, and
// the file is written when the log is destroyed, so the tick path does no file
// or console work. TARVO2_TICK_INTERVAL, when given, holds the movement
// timer at that many milliseconds whatever the game asks.
class TickLog {
public:
    // The log the environment asks for, or null.
    static std::unique_ptr<TickLog> fromEnvironment();

    TickLog(const QString& path, int interval);
    ~TickLog();
    TickLog(const TickLog&) = delete;
    TickLog& operator=(const TickLog&) = delete;

    // 0: the game's own interval.
    int interval() const { return interval_; }

    void tick(int heading) { add('T', heading, 0); }
    void key(int direction, int waiting) { add('K', direction, waiting); }
    // A key the game received: recorded when it is a direction key.
    void gameKey(int code, int waiting);

private:
    struct Event {
        qint64 ns;
        char kind;
        std::int8_t value;
        std::int8_t waiting;
    };

    void add(char kind, int value, int waiting)
    {
        // Beyond the room made at start-up the rest is dropped, never allocated.
        if (events_.size() < events_.capacity())
            events_.push_back({clock_.nsecsElapsed(), kind, static_cast<std::int8_t>(value),
                               static_cast<std::int8_t>(waiting)});
    }

    QString path_;
    int interval_;
    QElapsedTimer clock_;
    std::vector<Event> events_;
};

} // namespace tarvo::ui
