#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace tarvo::art {

// One sound effect: 8-bit unsigned PCM with a fixed format and length.
struct Effect {
    QString name; // "s1" ... "s13"
    int channels;
    int sampleRate;
    int dataBytes;
};

const std::vector<Effect>& effects();

// The samples of an effect, interleaved, dataBytes of them.
std::vector<std::uint8_t> synthesise(const Effect& effect);

// A RIFF WAVE file holding 8-bit PCM samples, padded to an even chunk size.
QByteArray waveFile(int channels, int sampleRate, const std::vector<std::uint8_t>& samples);

} // namespace tarvo::art
