#include "ui/sound/sound.h"

#include "game/events.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tarvo::ui {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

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
    loaded_ = true;
    devices_ = new QMediaDevices(this);
    audioAvailable_ = !QMediaDevices::audioOutputs().isEmpty();
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, [this] {
        audioAvailable_ = !QMediaDevices::audioOutputs().isEmpty();
        createEffects();
    });
    createEffects();
}

void SoundPlayer::createEffects()
{
    if (!audioAvailable_ || effectsCreated_)
        return;
    effectsCreated_ = true;
    for (int event = 0; event < effects; ++event) {
        if (effectNumber(event) == 0)
            continue;
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/s%1.wav").arg(event)));
        effect_[static_cast<std::size_t>(event)] = effect;
    }
}

void SoundPlayer::setAudioAvailableForTest(bool available, bool startEffects)
{
    loaded_ = true;
    audioAvailable_ = available;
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
    if (!audioAvailable_)
        return 0;
    if (!startEffects_)
        return number;
    QSoundEffect* effect = effect_[static_cast<std::size_t>(number)];
    if (effect == nullptr || effect->status() == QSoundEffect::Error)
        return 0;
    if (playing_ != nullptr)
        playing_->stop();
    playing_ = effect;
    effect->play();
    return number;
}

} // namespace tarvo::ui
