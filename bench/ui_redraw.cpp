// The board view's redraw: one movement tick (three cells) and a whole new
// board (588 cells), drawn into the off-screen picture from the sheet of the
// zoom (the argument, in per cent); and a zoom step of the whole main window.

#include "game/control.h"
#include "game/state.h"
#include "ui/main/tform1.h"
#include "ui/view/board_view.h"

#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QApplication& application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ui_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void layBoard(tarvo::Game& g, int variant)
{
    for (int col = 1; col <= 28; ++col)
        for (int row = 1; row <= 21; ++row)
            g.board.at(col, row) =
                static_cast<std::uint8_t>(variant == 0 ? 1 + (col + row) % 6 : 67 + (col * row) % 9);
}

struct Fixture {
    explicit Fixture(int percent) : app(application()), view(nullptr, 1)
    {
        game = std::make_unique<tarvo::Game>();
        layBoard(*game, 0);
        view.setZoom(tarvo::ui::Zoom(percent), 1, *game);
        view.attach(QPoint(20, 20));
        view.redraw(*game);
    }
    QApplication& app;
    std::unique_ptr<tarvo::Game> game;
    tarvo::ui::BoardView view;
};

// One snake step: the head enters a cell, the old head becomes neck, the
// tail leaves a cell. Two positions take turns, so every call draws three.
void stepSnake(tarvo::Game& g, int step)
{
    const bool odd = (step & 1) != 0;
    g.board.at(6, 10) = odd ? 22 : 1;
    g.board.at(5, 10) = odd ? 31 : 22;
    g.board.at(2, 10) = odd ? 1 : 28;
}

void BM_RedrawMovementTick(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        stepSnake(*f.game, step++);
        f.view.redraw(*f.game);
    }
    state.counters["cells"] = f.view.lastDrawn();
}
BENCHMARK(BM_RedrawMovementTick)->Arg(100)->Arg(400);

// The same tick with the changed cells painted on screen.
void BM_RedrawMovementTickPainted(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    f.view.show();
    while (f.view.windowHandle() == nullptr || !f.view.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    int step = 0;
    for (auto _ : state) {
        stepSnake(*f.game, step++);
        f.view.redraw(*f.game);
        QCoreApplication::processEvents(); // paints the changed cells
    }
    state.counters["cells"] = f.view.lastDrawn();
}
BENCHMARK(BM_RedrawMovementTickPainted)->Arg(100)->Arg(400);

// A new level over the previous one: every drawn cell changes.
void BM_RedrawNewBoard(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    tarvo::Game& g = *f.game;
    int variant = 0;
    for (auto _ : state) {
        variant ^= 1;
        layBoard(g, variant);
        f.view.redraw(g);
    }
    state.counters["cells"] = f.view.lastDrawn();
}
BENCHMARK(BM_RedrawNewBoard)->Arg(100)->Arg(400);

// A zoom step of the shown main window during a game: its size, every
// control, the pictures and the whole board at the new scale, painted.
// Argument 3 cycles through three zooms, so that each step draws its art
// anew (the program keeps the art of two); 2 takes turns between two, whose
// art is drawn once.
void BM_ZoomStep(benchmark::State& state)
{
    application();
    // No secondary windows: the level introduction would wait for a click.
    tarvo::ui::TForm1 form(QSize(1920, 1080));
    form.show();
    while (form.windowHandle() == nullptr || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    tarvo::trainingClick(form.session().game());
    // Not 200 %: its art is stored, not drawn.
    const int zooms[] = {175, 225, 250};
    const int cycle = int(state.range(0));
    int next = 0;
    for (auto _ : state) {
        form.view().setWindowZoom(tarvo::ui::Zoom(zooms[next]));
        form.repaint();
        next = (next + 1) % cycle;
    }
    form.view().setWindowZoom(tarvo::ui::Zoom());
}
BENCHMARK(BM_ZoomStep)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
