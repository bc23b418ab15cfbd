/*
 * Picks which replay to open and shows it. While the top ten is visible it takes that window's
 * chosen row, otherwise the newest recording, and shows a translated notice when there is no file.
 * Showing pauses the game, then runs the watch window over whichever window is active.
 */
#include "ui/replay/replay_choice.h"

#include "ui/input/game_input.h"
#include "ui/notice/save_failure.h"
#include "ui/replay/watch_window.h"
#include "ui/session/replay_keeper.h"
#include "ui/windows/top_ten.h"

#include <QApplication>
#include <QCoreApplication>
#include <optional>

namespace tarvo::ui {

namespace {

QWidget& activeOr(QWidget& main)
{
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? *active : main;
}

} // namespace

void showChosenReplay(QWidget& main, const ReplayKeeper& replays, const Ttop_ten* topTen, GameInput& game,
                      const PlaySound& playSound)
{
    const QWidget* modal = QApplication::activeModalWidget();
    const bool fromTopTen = topTen != nullptr && topTen->isVisible();
    // Any modal window other than a visible top ten stops the command, so a replay never opens
    // over another dialog.
    if (modal != nullptr && !(fromTopTen && modal == topTen))
        return;
    const std::optional<std::filesystem::path> path =
        fromTopTen ? replays.ofRow(topTen->chosenEntry(), topTen->chosenIsJustOffered()) : replays.newest();
    if (!path) {
        // The texts are only marked here and translated when shown, under the WatchWindow context.
        const char* missing = fromTopTen
                                  ? QT_TRANSLATE_NOOP("WatchWindow", "There is no replay of this game.")
                                  : QT_TRANSLATE_NOOP("WatchWindow", "No game has been recorded yet.");
        showSaveNotice(&activeOr(main), QCoreApplication::translate("WatchWindow", missing));
        return;
    }
    showReplay(main, *path, game, playSound);
}

void showReplay(QWidget& main, const std::filesystem::path& path, GameInput& game, const PlaySound& playSound)
{
    // Paused first, so the game does not go on behind the watch window while it runs.
    game.pauseGame();
    watchReplayFile(&activeOr(main), path, playSound);
}

} // namespace tarvo::ui
