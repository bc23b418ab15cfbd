#pragma once

#include <QByteArray>
#include <optional>

namespace tarvo::ui {

// The samples of a RIFF WAVE file holding 8-bit unsigned PCM, the only format
// the game's effects come in.
struct Wave {
    int channels = 0;   // 1 or 2, interleaved
    int sampleRate = 0; // frames a second
    QByteArray samples;
};

// The file's samples, or nothing for a file that is damaged, cut short or
// holds another format.
std::optional<Wave> readWave(const QByteArray& file);

} // namespace tarvo::ui
