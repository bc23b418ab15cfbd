#pragma once

#include "store/full_names.h"
#include "store/top_ten.h"
#include "ui/notice/save_notifier.h"
#include "ui/sound/sound_event.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QTimer;

namespace tarvo::ui {

class OkButton;

// The table of the ten best scores. Each showing asks the game once for the
// score of the game that has just ended; a score that enters the table gets
// its row and an edit box there for the player's name.
class Ttop_ten : public QDialog {
    Q_OBJECT
public:
    // Reads the table from the score file.
    Ttop_ten(QWidget* main, PlaySound play_sound, std::function<std::int32_t()> take_final_score,
             std::string scoresPath = "Tarvo.ten");
    // Shows a table the program has already read; it stays the caller's and
    // outlives the window.
    Ttop_ten(QWidget* main, PlaySound play_sound, std::function<std::int32_t()> take_final_score,
             tarvo::ScoreTable& table);
    // A score still waiting for the file gets one last try, without waiting.
    ~Ttop_ten() override;

    // Places the window 250 pixels right of and 60 below the main window's
    // corner and shows it modally.
    void showModal();

    // The ten entries as the table holds them.
    std::vector<tarvo::ScoreEntry> entries() const;
    // The row chosen with Up and Down; until then the row of the score just
    // entered, or else the best. The window marks it while no name is typed.
    std::optional<tarvo::ScoreEntry> chosenEntry() const;
    // Whether the chosen row is the one the last showing's game entered.
    bool chosenIsJustOffered() const;
    // Shows `table` from the next showing on (a pack of levels has its own);
    // it stays the caller's. Not while the window shows.
    void setTable(tarvo::ScoreTable& table);
    const tarvo::ScoreTable& table() const { return *table_; }
    // The program's record of the failures told (the window's own until then).
    void setNotifier(SaveNotifier& notifier) { notifier_ = &notifier; }

signals:
    // A name has been stored for the score just entered, as the table shows
    // it.
    void nameCommitted(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ttop_ten(QWidget* main, PlaySound play_sound, std::function<std::int32_t()> take_final_score,
             std::unique_ptr<tarvo::ScoreTable> own, tarvo::ScoreTable* table);
    // Reads the names as typed from beside the table, then shows the rows.
    void fill_table();
    void fill_table(const tarvo::FullNames& typed);
    // What the player is told after a name has been committed, or a score
    // that waited for the file has been tried again.
    void tellSaving(const tarvo::FileFailure& failure, bool waiting);
    // Tells the player, once a run, that a score could not be written.
    void showSaveFailure(const tarvo::FileFailure& failure);
    // The line below the button, the window grown to hold it.
    void showNote(const QString& text);
    void hideSaveFailure();
    // Writes the scores that wait for another program to let go of the file.
    void retrySaving();
    // Beside the name box: why the character just typed was not taken.
    void showNameRefusal(char32_t refused);
    void FormActivate();
    void Edit1Exit();
    // Keeps the name as typed for the entry at rank (0: none) beside the
    // table, with the other entries' names as they were kept.
    tarvo::FullNames keepTypedName(int rank, const std::u32string& typed);
    void Button1Click();
    // The row F8 shows the game of: the one chosen with Up and Down, or
    // until then the score just entered, or else the best.
    int chosenRow() const;
    // Up and Down move the chosen row, within the rows that hold a score.
    void chooseRow(int step);
    // The band behind the chosen row, hidden while a name is typed or when
    // the row holds no score.
    void markChosenRow();

    QWidget* main_;
    PlaySound playSound_;
    std::function<std::int32_t()> takeFinalScore_;
    std::unique_ptr<tarvo::ScoreTable> ownTable_; // when the window reads the file itself
    tarvo::ScoreTable* table_;
    std::int32_t new_score_ = 0;
    int new_rank_ = 1;
    bool entering_ = false; // a name is being typed at row new_rank_
    int chosen_ = 0;        // the row chosen with Up and Down; 0: none yet
    int justEntered_ = 0;   // the row this showing's score entered; 0: none
    SaveNotifier ownNotifier_;
    SaveNotifier* notifier_ = &ownNotifier_;
    bool noteTellsWaiting_ = false;
    bool failureWhileHidden_ = false; // to be told at the next showing

    std::array<QLabel*, tarvo::score_entries> names_{};
    std::array<QLabel*, tarvo::score_entries> scores_{};
    QWidget* rowMark_; // behind the chosen row's number, name and score
    QLineEdit* Edit1_;
    OkButton* Button1_;
    QLabel* saveNote_;  // below the button, only when a score could not be saved or waits
    QLabel* nameNote_;  // beside the name box while a typed character is refused
    QTimer* saveRetry_; // runs while a score waits for the file
};

} // namespace tarvo::ui
