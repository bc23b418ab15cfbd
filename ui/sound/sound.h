#pragma once

#include "game/events.h"

#include <QObject>
#include <array>

class QMediaDevices;
class QSoundEffect;

namespace tarvo::ui {

// The game's sound effects, stored in the program as ":/sounds/sN.wav".
// One effect sounds at a time: a new one cuts off the one playing.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // The number of the effect stored for an event, 0 for an event without one.
    static int effectNumber(int event);

    // Looks for an audio output and loads every effect into memory; play()
    // does it itself when it comes first.
    void preload();

    // Starts the event's effect in the background and returns at once. Silent
    // while soundOn is 0, for an event without an effect, and without an
    // audio output. Returns the number of the effect started, or 0.
    int play(int event, int soundOn);

    bool audioAvailable() const { return audioAvailable_; }
    // Lets a test play as if an output were there (or not) without sound.
    void setAudioAvailableForTest(bool available, bool startEffects);

private:
    void createEffects();

    static constexpr int effects = tarvo::sound_event_end;

    bool loaded_ = false;
    bool audioAvailable_ = false;
    bool startEffects_ = true;
    bool effectsCreated_ = false;
    QMediaDevices* devices_ = nullptr;
    std::array<QSoundEffect*, effects> effect_{};
    QSoundEffect* playing_ = nullptr;
};

} // namespace tarvo::ui
