#pragma once

#include "game/options.h"
#include "store/options_model.h"
#include "store/settings.h"
#include "ui/notice/save_notifier.h"
#include "ui/sound/sound_event.h"
#include "ui/windows/modal_window.h"

#include <array>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tarvo::ui {

class OkButton;
class Preferences;
class SteeringKeys;
class TKeysForm;

// The options window: start level, the training board's stones and apples,
// bonus squares in training, slow game and sound. It writes the option
// fields as the player changes its controls and saves the settings file each
// time it is hidden. Below them, the program's own controls: quick turns and
// the keys window, kept in tarvo2.conf as soon as they change.
class Toptions_form : public ModalWindow {
    Q_OBJECT
public:
    // Gives the fields their start-up values and quick turns from the
    // preferences (the extra keys come read: loadExtraKeys). settingsPath empty: the settings file's
    // usual place.
    Toptions_form(QWidget* main, tarvo::Options& fields, PlaySound play_sound, Preferences& preferences,
                  SteeringKeys& steeringKeys, std::string settingsPath = {});

    // Reads the settings file into the controls and the fields; failures are
    // silent (the options then keep what they hold).
    void load_settings();
    // Centres the window over the main window, gives Button1 the focus and
    // shows it modally. When the settings could not be saved as it closed,
    // a notice after it tells the player why, the first time in a run.
    void showModal();
    // The program's record of the failures told (the window's own until then).
    void setNotifier(SaveNotifier& notifier) { notifier_ = &notifier; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void gameClick(int index);
    void ListBox1Click(int index);
    void ListBox2Click(int index);
    void CheckBox1Click(bool checked);
    void ChBClick(bool checked);
    void CheckBox2Click(bool checked);
    void Button1Click();
    void QuickTurnsClick(bool checked);
    void KeysClick();
    void save_settings();
    // Shows the model's selections and check states in the controls without
    // raising their change handlers.
    void showModel();
    // Only the selected level takes part in Tab; the arrows move within.
    void updateLevelTabStop();

    QWidget* main_;
    tarvo::Options& fields_;
    PlaySound playSound_;
    tarvo::SettingsFile settings_;
    tarvo::OptionsModel model_;
    tarvo::FileFailure saveFailure_; // of the last closing
    SaveNotifier ownNotifier_;
    SaveNotifier* notifier_ = &ownNotifier_;

    QGroupBox* game_;
    QButtonGroup* gameGroup_;
    std::array<QRadioButton*, tarvo::level_count> levels_{};
    QGroupBox* GroupBox1_;
    QListWidget* ListBox1_;
    QListWidget* ListBox2_;
    QCheckBox* ChB_;
    QCheckBox* CheckBox1_;
    QCheckBox* CheckBox2_;
    OkButton* Button1_;

    Preferences& preferences_;
    SteeringKeys& steeringKeys_;
    QCheckBox* QuickTurns_ = nullptr;
    QPushButton* Keys_ = nullptr;
    TKeysForm* keysForm_ = nullptr;
};

} // namespace tarvo::ui
