#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace tarvo::ui {

struct PulseLibrary;

// Plays samples on a PulseAudio server (PipeWire desktops serve the same
// protocol), through one playback stream for each sample format. libpulse's
// own thread makes the connection in the background; until it is up, and
// without libpulse or a server, play() stays silent. Nothing here waits for
// the server: play() only queues messages, the destructor drops the
// connection. A stream is corked once its samples have played, so that
// nothing runs while nothing sounds.
class PulseOutput {
public:
    // 8-bit unsigned samples, the channels interleaved.
    struct Format {
        int channels;
        int sampleRate;
    };

    // `library` is the file dlopen looks for; `server` an address as libpulse
    // reads them ("unix:/run/user/1000/pulse/native"), nullptr for the user's
    // own server.
    explicit PulseOutput(const std::vector<Format>& formats, const char* library = "libpulse.so.0",
                         const char* server = nullptr);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // The server has taken the connection; the streams follow a moment later.
    bool connected() const { return connected_; }
    // No sound will come: no libpulse, or no server took the connection.
    bool failed() const { return mainloop_ == nullptr || failed_; }

    // Plays `bytes` samples of formats[format] from their start, cutting off
    // whatever this output plays. The samples are not copied: they must
    // outlive the output. While the connection is being made, the last
    // samples asked for wait and play as soon as their stream opens. False
    // once the output has failed.
    bool play(std::size_t format, const void* samples, std::size_t bytes);

private:
    struct Stream {
        PulseOutput* output;
        Format format;
        pa_stream* stream = nullptr;
        bool sounding = false; // uncorked
        bool drainPending = false;
        bool playedSinceDrain = false;
    };

    // Samples that wait for their stream to open.
    struct Waiting {
        std::size_t format;
        const void* samples;
        std::size_t bytes;
    };

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    void start(Stream& target, const void* samples, std::size_t bytes);
    static void onDrained(pa_stream* stream, int success, void* self);
    void openStreams();
    void openStream(Stream& s);
    void requestDrain(Stream& s);
    void cork(Stream& s, bool corked);
    void flush(Stream& s);
    void tearDown();

    std::unique_ptr<PulseLibrary> pulse_;
    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
    std::vector<Stream> streams_;
    std::atomic<bool> connected_ = false;
    std::atomic<bool> failed_ = false;
    std::optional<Waiting> waiting_;
};

} // namespace tarvo::ui
