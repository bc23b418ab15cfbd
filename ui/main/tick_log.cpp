/*
 * Builds the log from two environment variables, records events into a buffer reserved up front,
 * and writes them all as text only when the log is destroyed. gameKey maps a game key code to one
 * of the four direction records.
 */
#include "ui/main/tick_log.h"

#include "game/keys.h"

#include <QFile>
#include <QTextStream>
#include <cstdlib>

namespace tarvo::ui {

namespace {

// 65536 events are reserved; add drops anything past this, so a long run keeps only its start.
constexpr std::size_t room = 1 << 16;

} // namespace

std::unique_ptr<TickLog> TickLog::fromEnvironment()
{
    const char* path = std::getenv("TARVO2_TICK_LOG");
    if (path == nullptr || *path == '\0')
        return nullptr;
    const char* interval = std::getenv("TARVO2_TICK_INTERVAL");
    // atoi gives 0 for text that is not a number, and a negative value becomes 0 below; for
    // example, -5 means the game's own interval.
    const int ms = interval != nullptr ? std::atoi(interval) : 0;
    return std::make_unique<TickLog>(QString::fromLocal8Bit(path), ms > 0 ? ms : 0);
}

TickLog::TickLog(const QString& path, int interval) : path_(path), interval_(interval)
{
    events_.reserve(room);
    clock_.start();
}

TickLog::~TickLog()
{
    // One line an event: T NS HEADING, or K NS DIRECTION WAITING.
    QFile file(path_);
    // When the file cannot be opened, the recorded events are lost without a word.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    // The first line holds the forced interval, or 0 when the game chose its own.
    out << "interval " << interval_ << '\n';
    for (const Event& e : events_) {
        out << e.kind << ' ' << e.ns << ' ' << e.value;
        if (e.kind == 'K')
            out << ' ' << e.waiting;
        out << '\n';
    }
}

void TickLog::gameKey(int code, int waiting)
{
    // Directions are numbered clockwise from up (0 up, 1 right, 2 down, 3 left); any other command
    // is not recorded.
    switch (tarvo::key_command(code)) {
    case tarvo::KeyCommand::steer_up:
        key(0, waiting);
        break;
    case tarvo::KeyCommand::steer_right:
        key(1, waiting);
        break;
    case tarvo::KeyCommand::steer_down:
        key(2, waiting);
        break;
    case tarvo::KeyCommand::steer_left:
        key(3, waiting);
        break;
    default:
        break;
    }
}

} // namespace tarvo::ui
