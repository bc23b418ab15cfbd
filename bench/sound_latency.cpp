// The sound effects against a PulseAudio server (scripts/sound-latency starts
// a private one with a null sink and sets PULSE_SERVER):
//   sound_latency latency PLAYS MONITOR  how long from play() until the
//                                        effect's samples come out of the
//                                        sink's monitor (read with parec); the
//                                        first from before preload(), as the
//                                        game's first key or click has it
//   sound_latency idle                   the process's CPU and the wake-ups of
//                                        its threads over 10 s after an effect
//   sound_latency exit [SERVER_PID]      how long preload() (libpulse loaded,
//                                        the connection begun) holds the
//                                        caller, and how long the player takes
//                                        to go; with a pid, that server is
//                                        stopped first
// Times are CLOCK_MONOTONIC (steady_clock) throughout.

#include "ui/sound/sound.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Clock = std::chrono::steady_clock;
using tarvo::ui::SoundPlayer;

namespace {

const int events[] = {1, 2, 3, 4, 7, 9, 11, 13};

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Waits until the server has taken the connection and the streams are open.
bool waitForStreams(SoundPlayer& player, int event)
{
    for (int i = 0; i < 500; ++i) {
        if (player.play(event, 1) != 0)
            return true;
        sleepMs(10);
    }
    return false;
}

// parec on the monitor, 16-bit mono: every chunk it writes is stamped when it
// arrives, so a latency here is an upper bound.
class Monitor {
public:
    explicit Monitor(const char* source)
    {
        int fds[2];
        if (pipe(fds) != 0)
            std::exit(2);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            const std::string device = std::string("--device=") + source;
            execlp("parec", "parec", device.c_str(), "--raw", "--format=s16le", "--rate=44100",
                   "--channels=1", "--latency-msec=1", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        fd_ = fds[0];
        reader_ = std::thread([this] { read(); });
    }

    ~Monitor()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        reader_.join();
        close(fd_);
    }

    // The monotonic time of the last chunk holding a sound, in ns.
    std::int64_t lastSound() const { return lastSound_; }
    // The time of the first chunk holding a sound since the last call, or 0.
    std::int64_t takeFirstSound() { return firstSound_.exchange(0); }
    std::int64_t chunks() const { return chunks_; }

private:
    void read()
    {
        std::vector<std::int16_t> buffer(4096);
        for (;;) {
            const ssize_t got = ::read(fd_, buffer.data(), buffer.size() * sizeof(std::int16_t));
            if (got <= 0)
                return;
            const auto now = Clock::now().time_since_epoch().count();
            const auto samples = static_cast<std::size_t>(got) / sizeof(std::int16_t);
            if (std::any_of(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(samples),
                            [](std::int16_t s) { return s != 0; })) {
                lastSound_ = now;
                std::int64_t none = 0;
                firstSound_.compare_exchange_strong(none, now);
            }
            ++chunks_;
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread reader_;
    std::atomic<std::int64_t> lastSound_ = 0;
    std::atomic<std::int64_t> firstSound_ = 0;
    std::atomic<std::int64_t> chunks_ = 0;
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// The time from start until the monitor first hears something, or -1.
double arrivalAfter(Monitor& monitor, Clock::time_point start)
{
    for (;;) {
        if (const std::int64_t arrival = monitor.takeFirstSound())
            return msSince(start, Clock::time_point(Clock::duration(arrival)));
        if (msSince(start, Clock::now()) > 3000)
            return -1;
        std::this_thread::yield();
    }
}

int latency(int plays, const char* source)
{
    Monitor monitor(source);
    while (monitor.chunks() == 0)
        sleepMs(5);
    SoundPlayer player;
    // The game's first key or click: the effects load, the connection is
    // made, and the effect it asked for waits for its stream.
    const auto firstStart = Clock::now();
    monitor.takeFirstSound();
    player.preload();
    player.play(1, 1);
    std::printf("first effect, with the loading and the connection it waits for: %.1f ms\n",
                arrivalAfter(monitor, firstStart));
    std::vector<double> latencies;
    int lost = 0;
    for (int i = 0; i < plays; ++i) {
        // Quiet for 150 ms: the last effect is over.
        while (msSince(Clock::time_point(Clock::duration(monitor.lastSound())), Clock::now()) < 150)
            sleepMs(10);
        monitor.takeFirstSound();
        const auto start = Clock::now();
        player.play(events[i % std::size(events)], 1);
        const double ms = arrivalAfter(monitor, start);
        if (ms < 0)
            ++lost;
        else
            latencies.push_back(ms);
    }
    if (latencies.empty()) {
        std::fprintf(stderr, "sound_latency: no effect reached the monitor\n");
        return 1;
    }
    std::printf("latency over %zu effects: p50 %.1f ms, p99 %.1f ms, max %.1f ms (min %.1f ms; %d lost)\n",
                latencies.size(), percentile(latencies, 0.5), percentile(latencies, 0.99),
                *std::max_element(latencies.begin(), latencies.end()),
                *std::min_element(latencies.begin(), latencies.end()), lost);
    return 0;
}

std::uint64_t field(const std::string& path, const char* key)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0)
            return std::strtoull(line.c_str() + std::strlen(key), nullptr, 10);
    }
    return 0;
}

// Context switches of every thread of the process (a thread that never wakes
// has none), and the process's CPU time in ns.
struct Activity {
    std::uint64_t switches = 0;
    std::uint64_t threads = 0;
    std::uint64_t cpuNs = 0;
};

Activity activity()
{
    Activity a;
    DIR* dir = opendir("/proc/self/task");
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = std::string("/proc/self/task/") + entry->d_name;
        a.switches += field(task + "/status", "voluntary_ctxt_switches:") +
                      field(task + "/status", "nonvoluntary_ctxt_switches:");
        std::ifstream schedstat(task + "/schedstat");
        std::uint64_t ns = 0;
        schedstat >> ns;
        a.cpuNs += ns;
        ++a.threads;
    }
    closedir(dir);
    return a;
}

int idle()
{
    SoundPlayer player;
    player.preload();
    if (!waitForStreams(player, 13)) {
        std::fprintf(stderr, "sound_latency: no sound server\n");
        return 1;
    }
    sleepMs(2000); // the effect (0.37 s) is over and its stream corked
    const Activity before = activity();
    sleepMs(10000);
    const Activity after = activity();
    // The main thread's own sleep is one switch.
    std::printf("idle over 10 s after an effect: %.3f ms CPU, %llu wake-ups of %llu threads (1 is this "
                "program's sleep)\n",
                static_cast<double>(after.cpuNs - before.cpuNs) / 1e6,
                static_cast<unsigned long long>(after.switches - before.switches),
                static_cast<unsigned long long>(after.threads));
    return 0;
}

int exitTime(pid_t serverToStop)
{
    auto* player = new SoundPlayer;
    const auto loading = Clock::now();
    player->preload();
    const double preloadMs = msSince(loading, Clock::now());
    const bool connected = waitForStreams(*player, 4);
    if (serverToStop > 0) {
        kill(serverToStop, SIGSTOP);
        player->play(13, 1);
    }
    const auto start = Clock::now();
    delete player;
    const double ms = msSince(start, Clock::now());
    if (serverToStop > 0)
        kill(serverToStop, SIGCONT);
    std::printf("preload() %.1f ms, player gone in %.3f ms%s\n", preloadMs, ms,
                connected ? "" : " (it never connected)");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "latency" && argc == 4)
        return latency(std::atoi(argv[2]), argv[3]);
    if (mode == "idle")
        return idle();
    if (mode == "exit")
        return exitTime(argc > 2 ? static_cast<pid_t>(std::atoi(argv[2])) : 0);
    std::fprintf(stderr, "usage: sound_latency latency PLAYS MONITOR | idle | exit [SERVER_PID]\n");
    return 2;
}
