#pragma once

#include "store/data_file.h"

#include <QString>
#include <filesystem>

class QWidget;

namespace tarvo::ui {

// What the player is told when a file of the game could not be written: what
// was lost, why, in plain words, and what happens now. `file` is the file
// that was to be written.
QString scoreNotSavedText(const tarvo::FileFailure& failure, const std::filesystem::path& file);
QString optionsNotSavedText(const tarvo::FileFailure& failure, const std::filesystem::path& file);
QString replayNotSavedText(const tarvo::FileFailure& failure, const std::filesystem::path& file);
QString preferencesNotSavedText(const tarvo::FileFailure& failure, const std::filesystem::path& file);
// What the player is told while another program holds the score file, and
// once the score has been written after all.
QString scoreWaitsText(const std::filesystem::path& file);
QString scoreSavedText();
// At the end, while the score file is still busy: the score is kept for the
// next start; and at that start, once it is in the table.
QString scoreKeptForNextStartText(const std::filesystem::path& file);
QString waitingScoreSavedText();

// A small notice over the main window that the player closes with its
// button, Enter or Escape. It does not hold up the game: no event loop of its
// own, and the game goes on behind it. It deletes itself when closed.
QWidget* showSaveNotice(QWidget* main, const QString& text);

// At the end, over the main window as it closes: what happened to a score
// that waits for its file. Returns when the player has closed it.
void showScoreKeptNotice(QWidget* main, const QString& text);

} // namespace tarvo::ui
