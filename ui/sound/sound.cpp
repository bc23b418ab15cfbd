/*
 * Turns game events into sound effects. The first play() or preload() reads every event's wave
 * from the program's resources, gives each effect the stream of its sample format, and opens one
 * PulseOutput. Each later play() hands the effect's samples, kept in effect_, to that stream.
 */
#include "ui/sound/sound.h"

#include "game/events.h"
#include "ui/sound/pulse_output.h"

#include <QFile>
#include <algorithm>

namespace tarvo::ui {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

// An event is its own effect number when it is listed in sound_events; any other event gives 0.
int SoundPlayer::effectNumber(int event)
{
    for (const tarvo::Sound sound : tarvo::sound_events) {
        if (event == sound)
            return event;
    }
    return 0;
}

void SoundPlayer::preload()
{
    if (loaded_)
        return;
    // loaded_ is set before the work, so a second call, even one from play(), never loads or
    // connects twice.
    loaded_ = true;
    loadEffects();
    output_ = std::make_unique<PulseOutput>(streamFormats());
}

std::vector<PulseOutput::Format> SoundPlayer::streamFormats()
{
    std::vector<PulseOutput::Format> formats;
    for (std::optional<Effect>& effect : effect_) {
        if (!effect)
            continue;
        const PulseOutput::Format format{effect->wave.channels, effect->wave.sampleRate};
        const auto same = [&format](const PulseOutput::Format& f) {
            return f.channels == format.channels && f.sampleRate == format.sampleRate;
        };
        const auto found = std::find_if(formats.begin(), formats.end(), same);
        // Effects at (1 ch, 11025 Hz), (2 ch, 22050 Hz), (1 ch, 11025 Hz) get streams 0, 1, 0. A
        // new format's index is found - begin at end(), which is the size before its push.
        effect->format = static_cast<std::size_t>(found - formats.begin());
        if (found == formats.end())
            formats.push_back(format);
    }
    return formats;
}

void SoundPlayer::loadEffects()
{
    for (int event = 0; event < effects; ++event) {
        if (effectNumber(event) == 0)
            continue;
        // A missing or unreadable file leaves the slot empty, and play() is then silent for that
        // event.
        QFile file(QStringLiteral(":/sounds/s%1.wav").arg(event));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (std::optional<Wave> wave = readWave(file.readAll()))
            effect_[static_cast<std::size_t>(event)] = Effect{std::move(*wave)};
    }
}

bool SoundPlayer::audioAvailable() const
{
    return output_ != nullptr ? output_->connected() : audioAvailableForTest_;
}

void SoundPlayer::setAudioAvailableForTest(bool available, bool startEffects)
{
    loaded_ = true;
    audioAvailableForTest_ = available;
    startEffects_ = startEffects;
}

int SoundPlayer::play(int event, int soundOn)
{
    if (soundOn == 0)
        return 0;
    const int number = effectNumber(event);
    if (number == 0)
        return 0;
    preload();
    // While the output connects, the effect waits for it.
    const bool mayPlay = output_ != nullptr ? !output_->failed() : audioAvailableForTest_;
    if (!mayPlay)
        return 0;
    if (!startEffects_)
        return number;
    const std::optional<Effect>& effect = effect_[static_cast<std::size_t>(number)];
    if (!effect || output_ == nullptr)
        return 0;
    const QByteArray& samples = effect->wave.samples;
    if (!output_->play(effect->format, samples.constData(), static_cast<std::size_t>(samples.size())))
        return 0;
    return number;
}

} // namespace tarvo::ui
