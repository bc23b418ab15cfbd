#include "ui/sound/pulse_output.h"

#include "ui/sound/pulse_library.h"

#include <cstdint>

namespace tarvo::ui {

namespace {

// The server buffers this much ahead of the speaker. The effects are written
// whole, so it only sets how soon the sink plays what arrives; it is also the
// prebuffer, and the shortest effect (37 ms) is longer.
constexpr std::uint32_t bufferMilliseconds = 10;

constexpr std::uint32_t serverDefault = static_cast<std::uint32_t>(-1);

// The samples belong to the caller, who keeps them alive.
void keepSamples(void*) {}

class Locked {
public:
    Locked(const PulseLibrary& pulse, pa_threaded_mainloop* mainloop) : pulse_(pulse), mainloop_(mainloop)
    {
        pulse_.threaded_mainloop_lock(mainloop_);
    }
    ~Locked() { pulse_.threaded_mainloop_unlock(mainloop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    const PulseLibrary& pulse_;
    pa_threaded_mainloop* mainloop_;
};

} // namespace

PulseOutput::PulseOutput(const std::vector<Format>& formats, const char* library, const char* server)
{
    std::optional<PulseLibrary> loaded = loadPulseLibrary(library);
    if (!loaded)
        return;
    pulse_ = std::make_unique<PulseLibrary>(*loaded);
    for (const Format& format : formats)
        streams_.push_back(Stream{this, format});
    mainloop_ = pulse_->threaded_mainloop_new();
    if (mainloop_ == nullptr)
        return;
    context_ = pulse_->context_new(pulse_->threaded_mainloop_get_api(mainloop_), "Tarvo2");
    if (context_ == nullptr) {
        tearDown();
        return;
    }
    pulse_->context_set_state_callback(context_, &PulseOutput::onContextState, this);
    // No autospawn: a game never starts a sound server, and never waits for one.
    if (pulse_->context_connect(context_, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pulse_->threaded_mainloop_start(mainloop_) < 0)
        tearDown();
}

PulseOutput::~PulseOutput()
{
    if (mainloop_ == nullptr)
        return;
    // The thread only ever waits in poll(), so it stops at once; closing the
    // socket then needs no answer from the server, even a stopped one.
    pulse_->threaded_mainloop_stop(mainloop_);
    tearDown();
}

void PulseOutput::tearDown()
{
    if (context_ != nullptr) {
        pulse_->context_set_state_callback(context_, nullptr, nullptr);
        pulse_->context_disconnect(context_);
    }
    for (Stream& s : streams_) {
        if (s.stream != nullptr) {
            pulse_->stream_set_state_callback(s.stream, nullptr, nullptr);
            pulse_->stream_unref(s.stream);
        }
        s.stream = nullptr;
    }
    if (context_ != nullptr)
        pulse_->context_unref(context_);
    context_ = nullptr;
    pulse_->threaded_mainloop_free(mainloop_);
    mainloop_ = nullptr;
    connected_ = false;
}

void PulseOutput::onContextState(pa_context* context, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (output->pulse_->context_get_state(context)) {
    case PA_CONTEXT_READY:
        output->openStreams();
        output->connected_ = true;
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        output->connected_ = false;
        output->failed_ = true;
        output->waiting_.reset();
        break;
    default:
        break;
    }
}

void PulseOutput::openStreams()
{
    for (Stream& s : streams_)
        openStream(s);
}

void PulseOutput::openStream(Stream& s)
{
    const pa_sample_spec sampleFormat{PA_SAMPLE_U8, static_cast<std::uint32_t>(s.format.sampleRate),
                                      static_cast<std::uint8_t>(s.format.channels)};
    s.stream = pulse_->stream_new(context_, "effects", &sampleFormat, nullptr);
    if (s.stream == nullptr)
        return;
    pulse_->stream_set_state_callback(s.stream, &PulseOutput::onStreamState, &s);
    const auto bytesPerSecond = static_cast<std::uint32_t>(s.format.sampleRate * s.format.channels);
    pa_buffer_attr buffer{};
    buffer.maxlength = serverDefault;
    buffer.tlength = bytesPerSecond * bufferMilliseconds / 1000;
    buffer.prebuf = serverDefault;
    buffer.minreq = serverDefault;
    buffer.fragsize = serverDefault;
    // No timing updates: they would wake the thread on a timer.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pulse_->stream_connect_playback(s.stream, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
        pulse_->stream_unref(s.stream);
        s.stream = nullptr;
    }
}

bool PulseOutput::play(std::size_t format, const void* samples, std::size_t bytes)
{
    if (mainloop_ == nullptr || format >= streams_.size())
        return false;
    const Locked locked(*pulse_, mainloop_);
    if (failed_)
        return false;
    Stream& target = streams_[format];
    if (target.stream == nullptr || pulse_->stream_get_state(target.stream) != PA_STREAM_READY) {
        // The connection is still being made (the first effect asked for
        // loads the sound): the effect plays as soon as its stream is open.
        waiting_ = Waiting{format, samples, bytes};
        return true;
    }
    waiting_.reset();
    start(target, samples, bytes);
    return true;
}

void PulseOutput::onStreamState(pa_stream* stream, void* self)
{
    Stream& s = *static_cast<Stream*>(self);
    PulseOutput& output = *s.output;
    if (output.pulse_->stream_get_state(stream) != PA_STREAM_READY || !output.waiting_ ||
        &output.streams_[output.waiting_->format] != &s)
        return;
    const Waiting waiting = *output.waiting_;
    output.waiting_.reset();
    output.start(s, waiting.samples, waiting.bytes);
}

void PulseOutput::start(Stream& target, const void* samples, std::size_t bytes)
{
    // A stream cut off here is corked when its drain answers. The target is
    // flushed even when corked: a stream that ran dry before its cork kept
    // reading on past its samples, and what is written next would land
    // behind the read position and lose its start.
    for (Stream& s : streams_) {
        if (s.sounding || &s == &target)
            flush(s);
    }
    if (pulse_->stream_write(target.stream, samples, bytes, &keepSamples, 0, PA_SEEK_RELATIVE) < 0)
        return;
    if (!target.sounding)
        cork(target, false);
    if (target.drainPending)
        target.playedSinceDrain = true;
    else
        requestDrain(target);
}

// The server answers a drain once the stream has played everything written
// before it, or at once when a flush emptied it. It keeps one drain a stream:
// a second one would leave the first unanswered, so a play during a drain is
// noted and drained when that drain answers.
void PulseOutput::requestDrain(Stream& s)
{
    pa_operation* drain = pulse_->stream_drain(s.stream, &PulseOutput::onDrained, &s);
    if (drain == nullptr)
        return;
    pulse_->operation_unref(drain);
    s.drainPending = true;
    s.playedSinceDrain = false;
}

void PulseOutput::onDrained(pa_stream*, int success, void* self)
{
    Stream& s = *static_cast<Stream*>(self);
    s.drainPending = false;
    if (success == 0)
        return;
    PulseOutput& output = *s.output;
    if (s.playedSinceDrain)
        output.requestDrain(s);
    else
        output.cork(s, true);
}

void PulseOutput::cork(Stream& s, bool corked)
{
    if (pa_operation* op = pulse_->stream_cork(s.stream, corked ? 1 : 0, nullptr, nullptr))
        pulse_->operation_unref(op);
    s.sounding = !corked;
}

void PulseOutput::flush(Stream& s)
{
    if (pa_operation* op = pulse_->stream_flush(s.stream, nullptr, nullptr))
        pulse_->operation_unref(op);
}

} // namespace tarvo::ui
