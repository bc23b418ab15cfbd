/*
 * Sends each window command to the part of the form that handles it. The replay windows get the
 * session's replays, the top-ten table and a callback that plays sounds through the form. The zoom
 * and full-screen commands go to the View.
 */
#include "ui/main/window_commands.h"

#include "ui/main/tform1.h"
#include "ui/replay/replay_choice.h"
#include "ui/replay/your_games.h"
#include "ui/view/view.h"

namespace tarvo::ui {

bool runWindowCommand(TForm1& form, WindowCommand command)
{
    switch (command) {
    case WindowCommand::none:
        return false;
    case WindowCommand::replays:
        showChosenReplay(form, form.session().replays(), form.windows().topTen(), form.session(),
                         [&form](int sound) { form.playSound(sound); });
        return true;
    case WindowCommand::levels:
        form.showLevels();
        return true;
    case WindowCommand::your_games:
        showYourGames(form, form.session().replays(), form.windows().topTen(), form.session(),
                      [&form](int sound) { form.playSound(sound); });
        return true;
    case WindowCommand::zoom_in:
    case WindowCommand::zoom_out:
    case WindowCommand::zoom_reset:
    case WindowCommand::full_screen:
        form.view().apply(command);
        return true;
    }
    // This is reached only for a value outside the enumerators, such as one cast from an integer.
    return false;
}

} // namespace tarvo::ui
