#pragma once

#include "ui/sound/sound_event.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarvo::ui {

class SteeringKeys;

// The About window: the title picture, the credit lines, "OK" and
// "More INFO" (which opens the help window on top of it). The help window
// tells the player's extra keys as they are when it opens, when given them.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(QWidget* main, PlaySound play_sound, const SteeringKeys* extraKeys = nullptr);

    // The title picture shown at the top of the window.
    void setProgramIcon(const QPixmap& picture);
    // Whether it has been given one.
    bool showsProgramIcon() const;
    // Shows the window modally: centred on the screen the first time, over
    // the main window from then on.
    void showModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OKButtonClick();
    void Button1Click();

    QWidget* main_;
    PlaySound playSound_;
    const SteeringKeys* extraKeys_;
    bool shownBefore_ = false;
    QLabel* ProgramIcon_;
    QPushButton* OKButton_;
    QPushButton* Button1_;
};

} // namespace tarvo::ui
