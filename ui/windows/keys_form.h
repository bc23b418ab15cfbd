#pragma once

#include "ui/input/steering_keys.h"
#include "ui/sound/sound_event.h"
#include "ui/windows/modal_window.h"

#include <QPushButton>
#include <array>
#include <vector>

class QLabel;

namespace tarvo::ui {

class OkButton;
class Preferences;

// Whether a widget is a key button waiting for a key: the main window then
// leaves its own keys to it.
bool catchesKeys(const QObject* widget);

// A button that, once clicked, takes the next key pressed on it, Tab
// included, and reports it instead of acting on it. Escape gives up the
// wait instead.
class KeyCatcher : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // While catching, the button takes every key, the main window's own
    // (F11, the zoom keys) included: see catchesKeys().
    void setCatching(bool catching);
    bool catching() const { return catching_; }

signals:
    void keyCaught(int physical, int layout);
    // Escape was pressed while the button waited: no key is chosen.
    void waitCancelled();

protected:
    bool event(QEvent* event) override;

private:
    bool catching_ = false;
};

// The keys window of the options: Up, Right, Down, Left and Pause, each with
// its fixed keys and one extra key of the player's choice. Clicking a row's
// key button and pressing a key chooses it; a key that already has a command
// is refused, and the window says why. Every change is stored in tarvo2.conf
// at once. While a pad is connected, the window grows to show the pad's
// buttons beside the keys, and the pad's name.
class TKeysForm : public ModalWindow {
    Q_OBJECT
public:
    TKeysForm(QWidget* parent, SteeringKeys& keys, Preferences& preferences, PlaySound play_sound);

    // Centres the window over its parent and shows it modally.
    void showModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startCatching(int row);
    void keyCaught(int row, int physical, int layout);
    void cancelCatching();
    void useWasd();
    void clearAll();
    void keysChanged();
    void showKeys();
    void stopCatching();
    void addPadColumns(const QFont& headingFont, int nameTop);
    void showPads();

    SteeringKeys& keys_;
    Preferences& preferences_;
    PlaySound playSound_;
    std::array<KeyCatcher*, steering_commands> catchers_{};
    QPushButton* wasd_;
    QPushButton* none_;
    QLabel* notice_;
    OkButton* ok_;
    std::vector<QLabel*> padLabels_; // shown while a pad is connected
    int padWidth_ = 0;               // the window's width at 100 % while a pad is connected,
                                     // at least width_with_pad
    QLabel* padName_ = nullptr;
};

} // namespace tarvo::ui
