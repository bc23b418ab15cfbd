#pragma once

#include "game/options.h"
#include "ui/sound_event.h"

#include <QDialog>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace tarvo::ui {

class OkButton;

// The options window: start level, the training board's stones and apples,
// bonus squares in training, slow game and sound. It writes the option
// fields as the player changes its controls and saves the settings file each
// time it is hidden.
class Toptions_form : public QDialog {
    Q_OBJECT
public:
    // settings_path empty: the settings file's usual place.
    Toptions_form(QWidget* main, tarvo::Options& fields, PlaySound play_sound,
                  std::string settings_path = {});

    // Reads the settings file into the controls and the fields; failures are
    // silent (the options then keep what they hold).
    void load_settings();
    // Centres the window over the main window, gives Button1 the focus and
    // shows it modally.
    void show_modal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void save_settings();

    QWidget* main_;
    tarvo::Options& fields_;
    PlaySound play_sound_;
    std::string settings_path_;
    OkButton* Button1_;
};

} // namespace tarvo::ui
