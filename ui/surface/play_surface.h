#pragma once

#include "ui/view/board_view.h"
#include "ui/view/status_panel.h"

#include <QPoint>
#include <memory>

class QWidget;

namespace tarvo::ui {

// Where a surface's board shows on its window, in client pixels at 100 %:
// the title picture's place until the first level starts, then the board's.
struct SurfacePlaces {
    QPoint title;
    QPoint board;
};

// One game's board and status panel on a window: what the player watches.
// The main window shows one, the replay window another; a game reaches one
// through SurfaceHooks.
class PlaySurface {
public:
    // narrow: the main window's layout for a screen exactly 640 pixels wide.
    PlaySurface(QWidget* window, bool narrow, qreal devicePixelRatio, SurfacePlaces places);
    PlaySurface(const PlaySurface&) = delete;
    PlaySurface& operator=(const PlaySurface&) = delete;
    ~PlaySurface();

    // The places of the main window's surface.
    static SurfacePlaces mainWindowPlaces(bool narrow);

    BoardView& board() const { return *board_; }
    StatusPanel& panel() const { return *panel_; }

    // The board takes the title picture's place; once.
    void attachBoard();
    // The board's sprites and the title picture at a new zoom.
    void setZoom(Zoom zoom, qreal devicePixelRatio, tarvo::Game& game);

private:
    QWidget* window_;
    SurfacePlaces places_;
    BoardView* board_;
    std::unique_ptr<StatusPanel> panel_;
};

} // namespace tarvo::ui
