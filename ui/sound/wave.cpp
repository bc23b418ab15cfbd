/*
 * Parses an in-memory RIFF WAVE file into a Wave. readWave checks the RIFF header, walks the
 * chunks inside the declared RIFF size, hands the first "fmt " chunk to readFormat and returns at
 * the first "data" chunk after it. Each helper reads only bytes the caller has already
 * bounds-checked.
 */
#include "ui/sound/wave.h"

#include <cstdint>

namespace tarvo::ui {

namespace {

// Format tag 1 in a WAVE "fmt " chunk is integer PCM.
constexpr qint64 pcm = 1;
constexpr qint64 lowestRate = 8000;
constexpr qint64 highestRate = 48000;

// Little-endian reads inside a buffer whose size the caller has checked.
qint64 le16(const QByteArray& bytes, qint64 at)
{
    // The bytes are read as unsigned, so no byte is sign-extended when the two are combined.
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + at;
    return p[0] | (p[1] << 8);
}

qint64 le32(const QByteArray& bytes, qint64 at)
{
    return le16(bytes, at) | (le16(bytes, at + 2) << 16);
}

bool tagAt(const QByteArray& bytes, qint64 at, const char (&tag)[5])
{
    return QByteArrayView(bytes).sliced(at, 4) == QByteArrayView(tag, 4);
}

// The "fmt " chunk's body: plain 8-bit PCM, one or two channels, a rate a
// sound server takes, and the derived fields consistent with them.
bool readFormat(const QByteArray& bytes, qint64 at, qint64 length, Wave& wave)
{
    // A chunk shorter than 16 bytes is refused before any field is read, so every read below stays
    // inside the chunk.
    if (length < 16 || le16(bytes, at) != pcm)
        return false;
    const qint64 channels = le16(bytes, at + 2);
    const qint64 rate = le32(bytes, at + 4);
    const qint64 bytesPerSecond = le32(bytes, at + 8);
    const qint64 bytesPerFrame = le16(bytes, at + 12);
    const qint64 bitsPerSample = le16(bytes, at + 14);
    // The derived fields must agree: mono at 11025 Hz needs 1 byte a frame and 11025 bytes a
    // second; stereo at 22050 Hz needs 2 and 44100.
    if (channels < 1 || channels > 2 || rate < lowestRate || rate > highestRate || bitsPerSample != 8 ||
        bytesPerFrame != channels || bytesPerSecond != rate * channels)
        return false;
    wave.channels = static_cast<int>(channels);
    wave.sampleRate = static_cast<int>(rate);
    return true;
}

} // namespace

std::optional<Wave> readWave(const QByteArray& file)
{
    const qint64 size = file.size();
    if (size < 12 || !tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE"))
        return std::nullopt;
    // The RIFF size counts from byte 8. Bytes after that end are ignored, and a file shorter than
    // it is refused.
    const qint64 end = 8 + le32(file, 4);
    if (end > size)
        return std::nullopt;
    Wave wave;
    bool formatSeen = false;
    qint64 chunk = 12;
    while (chunk + 8 <= end) {
        const qint64 body = chunk + 8;
        const qint64 length = le32(file, chunk + 4);
        // Compared as end - body rather than body + length, so a huge declared length cannot
        // overflow the sum.
        if (length > end - body)
            return std::nullopt;
        if (tagAt(file, chunk, "fmt ")) {
            if (formatSeen || !readFormat(file, body, length, wave))
                return std::nullopt;
            formatSeen = true;
        } else if (tagAt(file, chunk, "data")) {
            // Refuses a data chunk that comes before the format, is empty, or holds a partial
            // frame, such as 5 bytes of stereo.
            if (!formatSeen || length == 0 || length % wave.channels != 0)
                return std::nullopt;
            wave.samples = file.sliced(body, length);
            return wave;
        }
        // Chunks are padded to an even length.
        chunk = body + length + (length & 1);
    }
    return std::nullopt;
}

} // namespace tarvo::ui
