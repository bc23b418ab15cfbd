#pragma once

#include "ui/sound_event.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;

namespace tarvo::ui {

class OkButton;

// The table of the ten best scores. When shown after a game whose score
// qualifies, it opens the score's row for the player's name.
class Ttop_ten : public QDialog {
    Q_OBJECT
public:
    // Reads the table from the score file.
    Ttop_ten(QWidget* main, PlaySound play_sound, std::function<std::int32_t()> take_final_score,
             std::string scores_path = "Tarvo.ten");

    // Places the window 250 pixels right of and 60 below the main window's
    // corner and shows it modally; the showing offers the finished score.
    void show_modal();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* main_;
    PlaySound play_sound_;
    std::function<std::int32_t()> take_final_score_;
    std::string scores_path_;
    OkButton* Button1_;
};

} // namespace tarvo::ui
