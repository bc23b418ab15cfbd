#pragma once

#include "store/replay_file.h"
#include "ui/sound/sound_event.h"
#include "ui/windows/modal_window.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace tarvo::sim {
class ReplayPlayer;
}

namespace tarvo::ui {

class OkButton;

// F7: the games of the replays folder's index, the game's own and those
// imported, newest saved first: date, kind, pack, level reached, score,
// moves, playing time and name, and a mark on those kept. The buttons watch,
// delete (after asking), export a copy, import a replay from elsewhere (only
// one that plays as it says, checked in slices of the event loop; it is then
// kept) and switch the keep mark. Rows of an index from before the moves and
// time were kept get them counted from their files, a file a slice.
class YourGamesWindow : public ModalWindow {
    Q_OBJECT
public:
    // What the window works with; the functions are the program's (tests
    // give their own).
    struct Parts {
        std::filesystem::path folder;
        // Shows a replay; returns when its window closes.
        std::function<void(const std::filesystem::path&)> watch;
        // Asks for a file to read (save false) or write (save true; the
        // suggested name given); empty: none chosen.
        std::function<QString(bool save, const QString& suggested)> chooseFile;
        // Asks a yes-or-no question.
        std::function<bool(const QString& question)> confirm;
        // Now, as a replay's date: 2026-12-17T04:18:33.
        std::function<std::string()> now;
    };

    YourGamesWindow(QWidget* main, PlaySound playSound, Parts parts);
    ~YourGamesWindow() override;

    // Reads the index again and shows the window modally, the game of
    // `select` chosen (else the newest).
    void showModal(const std::optional<std::filesystem::path>& select = std::nullopt);
    // Reads the index again, choosing the row of `select` when it is there.
    void reload(const std::optional<std::filesystem::path>& select = std::nullopt);

    // The rows as listed, newest saved first.
    const std::vector<tarvo::ReplayIndexRow>& rows() const { return rows_; }
    int chosenRow() const;
    void chooseRow(int row);
    // The line below the buttons: what the last action came to.
    QString note() const;
    // Whether an import is being checked, or moves and times counted.
    bool importing() const { return checker_ != nullptr; }
    bool counting() const;

    // The most lines an import's check plays in one slice of the event loop.
    static constexpr int slice_steps = 500;

    void watchClick();
    void deleteClick();
    void exportClick();
    void importClick();
    void keepClick();

private:
    std::optional<std::filesystem::path> chosenPath() const;
    void fillList(const std::string& selectFile);
    void showRow(int row);
    void countSlice();
    void checkSlice();
    void finishImport();
    void showNote(const QString& text);
    void selectionChanged();

    QWidget* main_;
    PlaySound playSound_;
    Parts parts_;
    std::vector<tarvo::ReplayIndexRow> rows_;
    QTreeWidget* list_;
    QPushButton* watch_;
    QPushButton* delete_;
    QPushButton* export_;
    QPushButton* import_;
    QPushButton* keep_;
    OkButton* close_;
    QLabel* note_;
    QTimer* countTimer_;
    QTimer* checkTimer_;
    // The import being checked: its file, text and player.
    std::unique_ptr<tarvo::sim::ReplayPlayer> checker_;
    std::string importText_;
    QString importName_;
};

// F7 over the main window (or the top ten, choosing its row's game).
class GameInput;
class ReplayKeeper;
class Ttop_ten;
void showYourGames(QWidget& main, const ReplayKeeper& replays, const Ttop_ten* topTen, GameInput& game,
                   const PlaySound& playSound);

} // namespace tarvo::ui
