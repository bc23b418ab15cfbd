#pragma once

#include "game/level_pack.h"
#include "store/pack_folder.h"
#include "ui/sound/sound_event.h"
#include "ui/windows/modal_window.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace tarvo::ui {

class OkButton;

// The Levels window: the packs of levels a new game may play, the game's own
// first (the built-in one, then those shipped with it) and then the player's (name, author, number of levels
// and the best score of each one's top ten), the level a game starts at, and the buttons that play, import,
// export and delete packs. Play chooses the selected pack for the next new games and closes the window.
class TLevelsForm : public ModalWindow {
    Q_OBJECT
public:
    // What the window works with; the functions are the program's (tests
    // give their own).
    struct Parts {
        // The folder of the player's packs.
        std::function<tarvo::PackFolder()> folder;
        // The top-ten file of a pack.
        std::function<std::string(const tarvo::LevelPack&)> topTenOf;
        // The pack and start level chosen now (empty id: the built-in pack).
        std::function<QString()> chosenId;
        std::function<int()> chosenStart;
        // Chooses a pack for the next new games, and keeps the choice.
        std::function<void(const QString& id, int startLevel)> choose;
        // Asks for a file to read (save false) or write (save true; the
        // suggested name given); empty: none chosen.
        std::function<QString(bool save, const QString& suggested)> chooseFile;
        // Asks a yes-or-no question.
        std::function<bool(const QString& question)> confirm;
        // Opens the level editor on a pack (a new one, or one of the
        // player's); returns once it closes. None: no editing.
        std::function<void(tarvo::LevelPack pack)> edit;
        // A new pack's id.
        std::function<std::string()> newId;
    };

    TLevelsForm(QWidget* main, PlaySound play_sound, Parts parts);

    // Reads the packs again and shows the window modally, the chosen pack
    // selected.
    void showModal();
    // The same, offering first to add the pack in `file` (a file given to
    // the program): its name, author and number of levels and an Add
    // button, or why it is not a pack.
    void showModalOffering(const std::filesystem::path& file);

    // The rows as listed: the built-in pack's id first.
    int rowCount() const;
    // The line below the buttons: what the last action came to.
    QString note() const;

private:
    struct Row {
        QString id; // empty for the built-in pack and a file that does not read
        std::optional<tarvo::LevelPack> pack;
        std::filesystem::path file;   // empty for a pack the game carries
        std::string_view carriedText; // a carried pack's text, for an export
        QString why;                  // why the file is no pack
    };

    void refill(const QString& select);
    void selectionChanged();
    // The selected row, any; the selected row that is a pack, or null.
    const Row* selectedAny() const;
    const Row* selectedRow() const;
    void playClick();
    void importClick();
    void exportClick();
    void deleteClick();
    void deleteUnreadable(const std::filesystem::path& file);
    // Says whether each level can be played through and is cleared; a pack
    // with a level that cannot be is not played.
    void tellWhatIsProven(const Row& row);
    void newPackClick();
    void editClick();
    void addOffered();
    void importFrom(const std::filesystem::path& file);
    void showNote(const QString& text);

    QWidget* main_;
    PlaySound playSound_;
    Parts parts_;
    std::vector<Row> rows_;
    std::filesystem::path offered_;

    QTreeWidget* list_;
    QSpinBox* start_;
    QPushButton* play_;
    QPushButton* import_;
    QPushButton* export_;
    QPushButton* delete_;
    QPushButton* add_;
    QPushButton* newPack_;
    QPushButton* edit_;
    OkButton* close_;
    QLabel* note_;
};

} // namespace tarvo::ui
