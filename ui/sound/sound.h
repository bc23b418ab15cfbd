#pragma once

#include "game/events.h"
#include "ui/sound/pulse_output.h"
#include "ui/sound/wave.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>
#include <vector>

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

    // Loads every effect into memory and connects to the sound server in the
    // background (libpulse, loaded only now); play() does it itself when it
    // comes first.
    void preload();

    // Starts the event's effect in the background and returns at once (the
    // first effect, while the connection is still being made, as soon as it
    // is up). Silent while soundOn is 0, for an event without an effect, and
    // without an audio output. Returns the number of the effect started, or 0.
    int play(int event, int soundOn);

    // A sound server has taken the connection (or a test said so).
    bool audioAvailable() const;
    // Lets a test play as if an output were there (or not) without sound.
    void setAudioAvailableForTest(bool available, bool startEffects);

private:
    struct Effect {
        Wave wave;
        std::size_t format = 0; // the output's stream for its sample format
    };

    void loadEffects();
    // One stream for each sample format among the effects; each effect is
    // given the number of its own.
    std::vector<PulseOutput::Format> streamFormats();

    static constexpr int effects = tarvo::sound_event_end;

    bool loaded_ = false;
    bool audioAvailableForTest_ = false;
    bool startEffects_ = true;
    // The output reads the samples in place: it goes first.
    std::array<std::optional<Effect>, effects> effect_{};
    std::unique_ptr<PulseOutput> output_;
};

} // namespace tarvo::ui
