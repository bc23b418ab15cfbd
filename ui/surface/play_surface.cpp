/*
 * Places a BoardView and a StatusPanel on a given window, with the board first at the title place.
 * attachBoard later moves the board once to the board place, and setZoom rebuilds the board's
 * sprites and its title picture together.
 */
#include "ui/surface/play_surface.h"

#include "ui/view/program_art.h"
#include "ui/view/zoom_layout.h"

#include <QWidget>

namespace tarvo::ui {

PlaySurface::PlaySurface(QWidget* window, bool narrow, qreal devicePixelRatio, SurfacePlaces places)
    : window_(window), places_(places), board_(new BoardView(window, devicePixelRatio))
{
    ZoomLayout::of(window).move(board_, places.title);
    panel_ = std::make_unique<StatusPanel>(window, narrow, devicePixelRatio);
}

PlaySurface::~PlaySurface() = default;

// These are the same points TForm1 uses for its own board before and after attaching.
SurfacePlaces PlaySurface::mainWindowPlaces(bool narrow)
{
    return narrow ? SurfacePlaces{QPoint(90, 125), QPoint(5, 20)}
                  : SurfacePlaces{QPoint(100, 130), QPoint(20, 20)};
}

void PlaySurface::attachBoard()
{
    // A second call does nothing, so the board never returns to the title place.
    if (board_->attached())
        return;
    board_->attach(places_.board);
    ZoomLayout::of(window_).move(board_, places_.board);
}

void PlaySurface::setZoom(Zoom zoom, qreal devicePixelRatio, tarvo::Game& game)
{
    board_->setZoom(zoom, devicePixelRatio, game);
    board_->setTitlePicture(programPicture(QStringLiteral("title"), zoom, devicePixelRatio));
}

} // namespace tarvo::ui
