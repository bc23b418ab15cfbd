// The pads: how long a button takes from the pad to the game's key handler,
// and what reading the pads costs while the game stands idle, with a pad
// (SDL's virtual joystick, read every 4 ms) and without one.

#include "ui/main/tform1.h"
#include "ui/pad/gamepads.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>
#include <sys/resource.h>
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

// From the D-pad pressed to the key in the game's key handler, the pads read
// by their own timer. Presses come at random moments against that timer.
void BM_PadToGame(benchmark::State& state)
{
    Game game;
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
        sincePress.start();
        SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
        loop.exec();
        state.SetIterationTime(latenciesMs.back() / 1000.0);
        SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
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
BENCHMARK(BM_PadToGame)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

// CPU time spent in 10 s of an idle game (title screen), arg 1: with a pad.
void BM_IdleCpuPer10s(benchmark::State& state)
{
    Game game;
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
BENCHMARK(BM_IdleCpuPer10s)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
