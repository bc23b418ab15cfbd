#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarvo::ui {

// The banner shown once the last level is done.
class Tgame_compl : public QDialog {
    Q_OBJECT
public:
    explicit Tgame_compl(QWidget* main);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* Image1_;
    QPushButton* OKButton_;
};

// Creates the game-complete window, shows it modally in the middle of the
// screen and destroys it when it has closed.
void showGameComplete(QWidget* main);

} // namespace tarvo::ui
