/*
 * Synthesises the game's sound effects as 8-bit unsigned PCM and wraps them in RIFF WAVE files.
 * Each entry of the fixed effect table gives a channel count, a sample rate and a total byte
 * length. synthesise derives the frame count, picks a generator by name for each channel,
 * interleaves the channels frame by frame and quantises them with one shared gain. Every generator
 * hands a per-sample lambda to renderVoice, which calls it in frame order and applies a fade at
 * both ends, so lambdas can keep running state such as filters, phase accumulators and noise
 * sources. waveFile then puts a header in front of the samples.
 */
#include "art/sounds.h"

#include "art/paint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace tarvo::art {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double twoPi = 2.0 * pi;

// A mono signal in [-1, 1] as a function of the frame index and the time in seconds.
using Voice = std::function<double(int frame, double seconds)>;

// A raised-cosine ramp from 0 at x = 0 to 1 at x = 1.
double ramp(double x)
{
    // Inputs outside [0, 1] hold at the ends; x = 0.5 gives 0.5.
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(pi * x);
}

// A short fade at both ends so the sound starts and stops on the rest level.
double edges(int frame, int frames, int fadeIn, int fadeOut)
{
    // fadeIn and fadeOut count frames: frame 0 gives in = 0 and the last frame gives out = 0,
    // while frames far from both ends clamp both ramps to 1.
    const double in = ramp(static_cast<double>(frame) / fadeIn);
    const double out = ramp(static_cast<double>(frames - 1 - frame) / fadeOut);
    return in * out;
}

// A one-pole low-pass filter for shaping noise.
class LowPass {
public:
    explicit LowPass(double coefficient) : k_(coefficient) {}
    double operator()(double x)
    {
        // The output moves a fraction k of the way toward each input, so k = 1 passes input
        // through and smaller k smooths more; the state persists, so one instance must be fed
        // samples in order.
        y_ += k_ * (x - y_);
        return y_;
    }
    // Changes the coefficient without resetting the held output, which lets crash close the filter
    // gradually.
    void setCoefficient(double k) { k_ = k; }

private:
    double k_;
    double y_ = 0.0;
};

double note(double freq, double seconds, double phaseOffset = 0.0)
{
    return std::sin(twoPi * freq * seconds + phaseOffset);
}

// A soft square-ish tone: the fundamental with a little of the odd harmonics.
double reedy(double freq, double seconds)
{
    // The harmonic weights are 1, 0.3 and 0.12, so peaks can exceed 1; quantise normalises
    // afterwards.
    return note(freq, seconds) + 0.3 * note(3 * freq, seconds) + 0.12 * note(5 * freq, seconds);
}

// Scales so the loudest sample sits at `peak` of full range, then quantises to
// unsigned 8 bits around 128. The ends come out as exactly 128.
std::vector<std::uint8_t> quantise(const std::vector<double>& signal, double peak)
{
    double most = 0.0;
    for (double v : signal)
        most = std::max(most, std::abs(v));
    // Maps the loudest |v| to peak*127 steps: with peak 0.8 and most 2, gain is 50.8 and v = 2
    // gives byte 230. An all-zero signal gets gain 0, so every byte is 128.
    const double gain = most > 0.0 ? peak * 127.0 / most : 0.0;
    std::vector<std::uint8_t> out;
    out.reserve(signal.size());
    for (double v : signal) {
        const long q = 128 + std::lround(v * gain);
        // The clamp bounds every byte to 1..254 whatever the gain.
        out.push_back(static_cast<std::uint8_t>(std::clamp(q, 1L, 254L)));
    }
    return out;
}

// t is seconds from the start, and voice runs once per frame in increasing order, which the
// stateful lambdas rely on.
std::vector<double> renderVoice(int frames, int rate, int fadeIn, int fadeOut, const Voice& voice)
{
    std::vector<double> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        out[static_cast<std::size_t>(i)] = voice(i, t) * edges(i, frames, fadeIn, fadeOut);
    }
    return out;
}

// The button click: a thump of filtered noise and a low knock, gone in a few milliseconds.
std::vector<double> buttonClick(int frames, int rate, int channel)
{
    // The seed is offset by the channel index, so each channel of a stereo click gets its own
    // seed.
    Rng rng(0x51 + static_cast<std::uint64_t>(channel));
    LowPass lp(0.35);
    return renderVoice(frames, rate, 40, 40, [&](int, double t) {
        // The 4 ms time constant leaves about 5% (e^-3) after 12 ms.
        const double decay = std::exp(-t / 0.004);
        const double noise = lp(rng.range(-1.0, 1.0));
        return decay * (0.9 * noise + 0.7 * note(900.0, t));
    });
}

// The menu click: a brighter tick, a little later a faint second one.
std::vector<double> menuClick(int frames, int rate, int channel)
{
    Rng rng(0x511 + static_cast<std::uint64_t>(channel));
    LowPass lp(0.5);
    return renderVoice(frames, rate, 30, 40, [&](int, double t) {
        const double first = std::exp(-t / 0.0025) * (note(2000.0, t) + 0.35 * lp(rng.range(-1.0, 1.0)));
        // The second tick starts 6 ms in; before that t2 is negative and it adds nothing.
        const double t2 = t - 0.006;
        const double second = t2 > 0 ? 0.35 * std::exp(-t2 / 0.0015) * note(2800.0, t2) : 0.0;
        return first + second;
    });
}

std::vector<double> appleBlip(int frames, int rate)
{
    // Phase accumulates per frame instead of being computed as f(t)*t, so the sweeping frequency
    // glides without jumps.
    double phase = 0.0;
    const double length = static_cast<double>(frames) / rate;
    return renderVoice(frames, rate, 20, 120, [&, length](int, double t) {
        // Exponential sweep from 520 Hz at t = 0 to 1500 Hz at t = length; halfway it is about 883
        // Hz.
        const double freq = 520.0 * std::pow(1500.0 / 520.0, t / length);
        phase += twoPi * freq / rate;
        return std::sin(phase) + 0.25 * std::sin(2 * phase);
    });
}

// Four rising notes, each with its own little attack and decay.
std::vector<double> bonusJingle(int frames, int rate)
{
    const std::array<double, 4> notes{1046.5, 1318.5, 1568.0, 2093.0};
    // Each note gets a quarter of the length: 5594 frames at 22000 Hz last about 0.254 s, so about
    // 63.6 ms per note.
    const double step = static_cast<double>(frames) / rate / 4.0;
    return renderVoice(frames, rate, 30, 200, [&, step](int, double t) {
        // The index is capped at the last note.
        const int k = std::min(3, static_cast<int>(t / step));
        const double local = t - k * step;
        // Each note has a 3 ms attack from its own start; the last decays over 90 ms instead of 50
        // ms.
        const double env = ramp(local / 0.003) * std::exp(-local / (k == 3 ? 0.09 : 0.05));
        return env * reedy(notes[static_cast<std::size_t>(k)], t);
    });
}

// Noise through a closing filter over a falling low thud.
std::vector<double> crash(int frames, int rate)
{
    Rng rng(0xC4A54);
    LowPass lp(0.6);
    LowPass body(0.05);
    double phase = 0.0;
    const double length = static_cast<double>(frames) / rate;
    return renderVoice(frames, rate, 40, 300, [&, length](int, double t) {
        // The coefficient falls from 0.64 toward 0.04 with an 80 ms time constant, so the noise
        // grows duller as it decays.
        lp.setCoefficient(0.6 * std::exp(-t / 0.08) + 0.04);
        const double noise = lp(rng.range(-1.0, 1.0));
        // A linear slide from 110 Hz at the start to 50 Hz at the end.
        const double freq = 110.0 - 60.0 * t / length;
        phase += twoPi * freq / rate;
        // A square wave taken from the sign of the sine is smoothed heavily (k = 0.05) and scaled
        // by 4.
        const double thud = body(std::sin(phase) > 0 ? 1.0 : -1.0) * 4.0;
        return std::exp(-t / 0.09) * (1.2 * noise + 0.6 * thud);
    });
}

// A short rising phrase that fades as it goes.
std::vector<double> levelDone(int frames, int rate)
{
    const std::array<double, 4> notes{784.0, 1046.5, 1318.5, 1568.0};
    const std::array<double, 4> starts{0.0, 0.04, 0.08, 0.12};
    const double length = static_cast<double>(frames) / rate;
    return renderVoice(frames, rate, 30, 250, [&, length](int, double t) {
        // k ends as the last note whose start has passed: t = 0.09 gives k = 2, 1318.5 Hz.
        int k = 0;
        for (int i = 0; i < 4; ++i)
            if (t >= starts[static_cast<std::size_t>(i)])
                k = i;
        const double local = t - starts[static_cast<std::size_t>(k)];
        const double env = ramp(local / 0.004) * std::exp(-local / 0.06);
        // A linear fade from 1 at the start to 0 at the end, on top of each note's envelope.
        const double fade = 1.0 - t / length;
        return fade * env *
               (note(notes[static_cast<std::size_t>(k)], t) +
                0.3 * note(2 * notes[static_cast<std::size_t>(k)], t));
    });
}

std::vector<double> warningBeep(int frames, int rate)
{
    // A steady 880 Hz tone shaped only by the 40- and 60-frame end fades.
    return renderVoice(frames, rate, 40, 60, [](int, double t) { return reedy(880.0, t); });
}

// A low wobbling tone sliding down and fading out.
std::vector<double> mushroomTone(int frames, int rate)
{
    double phase = 0.0;
    const double length = static_cast<double>(frames) / rate;
    return renderVoice(frames, rate, 110, 400, [&, length](int, double t) {
        const double u = t / length;
        // The base slides from 220 Hz to 130 Hz while a 7 Hz vibrato moves it by up to 3%.
        const double freq = (220.0 - 90.0 * u) * (1.0 + 0.03 * std::sin(twoPi * 7.0 * t));
        phase += twoPi * freq / rate;
        // The fade is (1 - u)^1.5, about 0.35 halfway through.
        const double fade = std::pow(1.0 - u, 1.5);
        return fade * (std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase));
    });
}

// Writes the low byte first: value 300 with 2 bytes appends 44 then 1.
void putLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

const std::vector<Effect>& effects()
{
    // Built once on first call. dataBytes counts bytes across all channels, so a two-channel entry
    // of 1960 bytes holds 980 frames.
    static const std::vector<Effect> list{
        {QStringLiteral("s1"), 2, 22050, 1960},  {QStringLiteral("s2"), 1, 22254, 819},
        {QStringLiteral("s3"), 1, 22000, 5594},  {QStringLiteral("s4"), 1, 22000, 5906},
        {QStringLiteral("s7"), 1, 22254, 4487},  {QStringLiteral("s9"), 1, 22254, 830},
        {QStringLiteral("s11"), 2, 22050, 1960}, {QStringLiteral("s13"), 1, 22254, 8160},
    };
    return list;
}

std::vector<std::uint8_t> synthesise(const Effect& effect)
{
    // Integer division, so a remainder that does not fill a whole frame is dropped.
    const int frames = effect.dataBytes / effect.channels;
    const int rate = effect.sampleRate;
    std::vector<std::vector<double>> channels;
    // Only s1 and s11 use the channel index; any name not matched falls through to mushroomTone,
    // which the table uses for s13.
    for (int c = 0; c < effect.channels; ++c) {
        if (effect.name == QLatin1String("s1"))
            channels.push_back(buttonClick(frames, rate, c));
        else if (effect.name == QLatin1String("s11"))
            channels.push_back(menuClick(frames, rate, c));
        else if (effect.name == QLatin1String("s2"))
            channels.push_back(appleBlip(frames, rate));
        else if (effect.name == QLatin1String("s3"))
            channels.push_back(bonusJingle(frames, rate));
        else if (effect.name == QLatin1String("s4"))
            channels.push_back(crash(frames, rate));
        else if (effect.name == QLatin1String("s7"))
            channels.push_back(levelDone(frames, rate));
        else if (effect.name == QLatin1String("s9"))
            channels.push_back(warningBeep(frames, rate));
        else
            channels.push_back(mushroomTone(frames, rate));
    }
    // The output order is channel 0, channel 1, then the next frame.
    std::vector<double> interleaved;
    interleaved.reserve(static_cast<std::size_t>(effect.dataBytes));
    for (int i = 0; i < frames; ++i)
        for (const auto& ch : channels)
            interleaved.push_back(ch[static_cast<std::size_t>(i)]);
    // Quantising all channels together gives them one gain, so their relative levels are kept.
    return quantise(interleaved, 0.8);
}

QByteArray waveFile(int channels, int sampleRate, const std::vector<std::uint8_t>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size());
    // RIFF chunks must have even length, so an odd sample count gets one zero byte; the RIFF size
    // counts it but the data size does not.
    const std::uint32_t pad = dataBytes % 2;
    QByteArray out;
    out.append("RIFF");
    // Counts everything after the RIFF header: "WAVE" (4), the fmt chunk (8 + 16), and the data
    // chunk with its pad. For 819 samples that is 4 + 24 + 8 + 819 + 1 = 856.
    putLe(out, 4 + (8 + 16) + (8 + dataBytes + pad), 4);
    out.append("WAVE");
    out.append("fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, static_cast<std::uint32_t>(channels), 2);
    putLe(out, static_cast<std::uint32_t>(sampleRate), 4);
    // At 8 bits a frame is one byte per channel, so the byte rate is rate times channels.
    putLe(out, static_cast<std::uint32_t>(sampleRate * channels), 4); // bytes per second
    putLe(out, static_cast<std::uint32_t>(channels), 2);              // bytes per frame
    putLe(out, 8, 2);                                                 // bits per sample
    out.append("data");
    putLe(out, dataBytes, 4);
    out.append(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(samples.size()));
    if (pad)
        out.append('\0');
    return out;
}

} // namespace tarvo::art
