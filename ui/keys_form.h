#pragma once

#include "ui/modal_window.h"
#include "ui/sound_event.h"
#include "ui/steering_keys.h"

#include <QPushButton>
#include <array>

class QLabel;

namespace tarvo::ui {

class OkButton;
class Preferences;

// A button that, once clicked, takes the next key pressed on it, Tab and
// Escape included, and reports it instead of acting on it.
class KeyCatcher : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    void setCatching(bool catching) { catching_ = catching; }
    bool catching() const { return catching_; }

signals:
    void keyCaught(int physical, int layout);

protected:
    bool event(QEvent* event) override;

private:
    bool catching_ = false;
};

// The keys window of the options: Up, Right, Down, Left and Pause, each with
// its fixed keys and one extra key of the player's choice. Clicking a row's
// key button and pressing a key chooses it; a key that already has a command
// is refused, and the window says why. Every change is stored in tarvo2.conf
// at once.
class TKeysForm : public ModalWindow {
    Q_OBJECT
public:
    TKeysForm(QWidget* parent, SteeringKeys& keys, Preferences& preferences, PlaySound play_sound);

    // Centres the window over its parent and shows it modally.
    void showModal();

private:
    void startCatching(int row);
    void keyCaught(int row, int physical, int layout);
    void useWasd();
    void clearAll();
    void keysChanged();
    void showKeys();
    void stopCatching();

    SteeringKeys& keys_;
    Preferences& preferences_;
    PlaySound playSound_;
    std::array<KeyCatcher*, steering_commands> catchers_{};
    QPushButton* wasd_;
    QPushButton* none_;
    QLabel* notice_;
    OkButton* ok_;
};

} // namespace tarvo::ui
