#pragma once

#include "ui/sound/sound_event.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarvo::ui {

// The About window: the title picture, the credit lines, "OK" and
// "More INFO" (which opens the help window on top of it).
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(QWidget* main, PlaySound play_sound);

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
    bool shownBefore_ = false;
    QLabel* ProgramIcon_;
    QPushButton* OKButton_;
    QPushButton* Button1_;
};

} // namespace tarvo::ui
