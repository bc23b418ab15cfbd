/*
 * Builds six Picture controls placed by the window's ZoomLayout and forwards each click with its
 * Button index. Each button keeps a twin pixmap holding the look it is not showing. refresh()
 * fills both at the current zoom, while showMode() and whilePressed() swap them through bufer_.
 * refresh() has to run first, or the swaps exchange empty pixmaps.
 */
#include "ui/view/menu_strip.h"

#include "game/state.h"
#include "ui/view/board_view.h"
#include "ui/view/program_art.h"
#include "ui/view/zoom_layout.h"

namespace tarvo::ui {

namespace {

struct Look {
    const char* control; // the control's name
    const char* plain;   // its pictures
    const char* pressed;
    QPoint at; // its place at 100 %
};

// The order matches Button. exit has no pressed picture, so pictureNames() skips it and its twin
// stays empty.
constexpr Look looks[MenuStrip::buttons] = {
    {"new_game", "new_game", "new_game_pressed", {20, 2}},
    {"training", "training", "training_pressed", {112, 2}},
    {"options", "options", "options_pressed", {208, 2}},
    {"Image1", "top_ten", "top_ten_pressed", {280, 2}},
    {"help", "help", "help_pressed", {360, 2}},
    {"exit", "exit", nullptr, {408, 2}},
};

} // namespace

MenuStrip::MenuStrip(QWidget* window) : QObject(window), window_(window)
{
    for (int i = 0; i < buttons; ++i) {
        auto* picture = new Picture(window, QLatin1String(looks[i].control));
        ZoomLayout::of(window).move(picture, looks[i].at);
        picture->setCursor(Qt::PointingHandCursor);
        // Each lambda holds its own index, which is turned back into a Button when the click is
        // sent.
        connect(picture, &Picture::clicked, this, [this, i] { emit clicked(static_cast<Button>(i)); });
        pictures_[i] = picture;
    }
}

QStringList MenuStrip::pictureNames()
{
    QStringList names;
    for (const Look& look : looks) {
        names.append(QLatin1String(look.plain));
        if (look.pressed != nullptr)
            names.append(QLatin1String(look.pressed));
    }
    return names;
}

void MenuStrip::refresh()
{
    const ZoomLayout& layout = ZoomLayout::of(window_);
    const auto picture = [&](const char* name) {
        return programPicture(QLatin1String(name), layout.zoom(), layout.devicePixelRatio());
    };
    // New game and training exchange pictures with their twins.
    const auto exchanged = [&](Button which, bool down) {
        const Look& look = looks[which];
        pictures_[which]->setPicture(picture(down ? look.pressed : look.plain));
        // The twin always holds the opposite of the shown look: in new-game mode, new game shows
        // pressed and its twin is plain.
        twin(which) = picture(down ? look.plain : look.pressed);
    };
    exchanged(new_game, mode_ == tarvo::menu_new_game);
    exchanged(training, mode_ == tarvo::menu_training);
    // The others are held pressed while their window is open, the plain
    // picture waiting in the buffer.
    for (const Button which : {options, top_ten, help}) {
        const Look& look = looks[which];
        twin(which) = picture(look.pressed);
        // A window open during refresh() keeps its button pressed, and the plain picture at the
        // new zoom goes to bufer_ so that whilePressed() restores it.
        pictures_[which]->setPicture(held_ == which ? twin(which) : picture(look.plain));
        if (held_ == which)
            bufer_ = picture(look.plain);
    }
    pictures_[exit]->setPicture(picture(looks[exit].plain));
}

void MenuStrip::showMode(int mode)
{
    // The same mode again is ignored, since a second exchange would undo the look.
    if (mode == mode_)
        return;
    // Switching to new game releases training if it was shown pressed; any other mode releases new
    // game if it was pressed and exchanges training.
    if (mode == tarvo::menu_new_game) {
        if (mode_ == tarvo::menu_training)
            exchange(training);
        exchange(new_game);
    } else {
        if (mode_ == tarvo::menu_new_game)
            exchange(new_game);
        exchange(training);
    }
    mode_ = mode;
}

void MenuStrip::exchange(Button which)
{
    bufer_ = pictures_[which]->picture();
    pictures_[which]->setPicture(twin(which));
    twin(which) = bufer_;
}

void MenuStrip::whilePressed(Button which, const std::function<void()>& show)
{
    Picture* button = pictures_[which];
    // The twin stays pressed, so the same button can be held again later.
    bufer_ = button->picture();
    button->setPicture(twin(which));
    held_ = which;
    show();
    held_ = buttons;
    button->setPicture(bufer_);
}

} // namespace tarvo::ui
