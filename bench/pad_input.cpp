// The pads: how long a button takes from the pad to the game's key handler,
// and what reading the pads costs while the game stands idle, without a pad
// and with one (SDL's virtual joystick): read every 4 ms, as a pad without a
// device file is, or woken by a pipe standing in for its device file, as a
// real pad is.

#include "ui/main/tform1.h"
#include "ui/pad/gamepads.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <SDL.h>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

QApplication& application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pad_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

struct Game {
    Game() : app(application()), form(std::make_unique<tarvo::ui::TForm1>(QSize(1920, 1080)))
    {
        form->show();
        form->activateWindow();
        QApplication::processEvents();
        pads = new tarvo::ui::Gamepads(*form, form->view(), form->session());
    }
    QApplication& app;
    std::unique_ptr<tarvo::ui::TForm1> form;
    tarvo::ui::Gamepads* pads;
};

SDL_Joystick* attachPad(tarvo::ui::Gamepads& pads)
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Bench Pad";
    SDL_Joystick* joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
    pads.lookForPads();
    return joystick;
}

void detachPad(SDL_Joystick* joystick)
{
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(0);
}

// A pipe whose read end the pads watch in place of the pad's device file.
class StandInFile {
public:
    explicit StandInFile(tarvo::ui::Gamepads& pads) : pads_(pads)
    {
        if (::pipe2(ends_.data(), O_NONBLOCK | O_CLOEXEC) != 0)
            ends_ = {-1, -1};
        pads_.watchStandIn(ends_[0]);
    }
    ~StandInFile()
    {
        pads_.watchStandIn(-1);
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    StandInFile(const StandInFile&) = delete;
    StandInFile& operator=(const StandInFile&) = delete;

    // What a pad's device file gives when a button moves.
    void speak() { (void)!::write(ends_[1], "!", 1); }

private:
    tarvo::ui::Gamepads& pads_;
    std::array<int, 2> ends_{};
};

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// From the D-pad pressed to the key in the game's key handler; arg 0: the
// pads read by their own timer, presses coming at random moments against it;
// arg 1: the pads woken by their device file (the stand-in), the press timed
// from the write to it.
void BM_PadToGame(benchmark::State& state)
{
    Game game;
    std::unique_ptr<StandInFile> file =
        state.range(0) != 0 ? std::make_unique<StandInFile>(*game.pads) : nullptr;
    SDL_Joystick* pad = attachPad(*game.pads);
    runFor(200);
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pauseUs(0, 8000);
    std::vector<double> latenciesMs;
    QEventLoop loop;
    QElapsedTimer sincePress;
    QObject::connect(&game.form->session(), &tarvo::ui::GameSession::keyDelivered, &loop, [&] {
        latenciesMs.push_back(double(sincePress.nsecsElapsed()) / 1e6);
        loop.quit();
    });
    int press = 0;
    for (auto _ : state) {
        const auto button =
            (press++ & 1) != 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        if (file == nullptr)
            sincePress.start();
        SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
        if (file != nullptr) {
            sincePress.start();
            file->speak();
        }
        loop.exec();
        state.SetIterationTime(latenciesMs.back() / 1000.0);
        SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
        if (file != nullptr)
            file->speak();
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(pauseUs(random));
        while (std::chrono::steady_clock::now() < until)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    std::sort(latenciesMs.begin(), latenciesMs.end());
    auto at = [&latenciesMs](double share) {
        return latenciesMs[std::min(latenciesMs.size() - 1, std::size_t(share * double(latenciesMs.size())))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = latenciesMs.back();
    detachPad(pad);
}
BENCHMARK(BM_PadToGame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

// CPU time spent in 10 s of an idle game (title screen); arg 0: no pad; 1: a
// pad read on the timer; 2: a pad woken by its device file (the stand-in),
// quiet.
void BM_IdleCpuPer10s(benchmark::State& state)
{
    Game game;
    std::unique_ptr<StandInFile> file =
        state.range(0) == 2 ? std::make_unique<StandInFile>(*game.pads) : nullptr;
    SDL_Joystick* pad = state.range(0) != 0 ? attachPad(*game.pads) : nullptr;
    runFor(500);
    for (auto _ : state) {
        const double before = cpuMs();
        runFor(10000);
        state.counters["cpu_ms"] = cpuMs() - before;
    }
    state.counters["polling"] = game.pads->polling() ? 1 : 0;
    if (pad != nullptr)
        detachPad(pad);
}
BENCHMARK(BM_IdleCpuPer10s)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
