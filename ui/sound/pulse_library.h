#pragma once

// Types only: the game never links libpulse, it looks the functions up at run
// time, at the first key or click (see loadPulseLibrary).
#include <optional>
#include <pulse/pulseaudio.h>

namespace tarvo::ui {

// The few libpulse functions the effects need, found in the library loaded
// at run time (platform/optional_library.h). The names drop the "pa_" of the library's own.
struct PulseLibrary {
    decltype(&pa_threaded_mainloop_new) threaded_mainloop_new;
    decltype(&pa_threaded_mainloop_free) threaded_mainloop_free;
    decltype(&pa_threaded_mainloop_start) threaded_mainloop_start;
    decltype(&pa_threaded_mainloop_stop) threaded_mainloop_stop;
    decltype(&pa_threaded_mainloop_lock) threaded_mainloop_lock;
    decltype(&pa_threaded_mainloop_unlock) threaded_mainloop_unlock;
    decltype(&pa_threaded_mainloop_get_api) threaded_mainloop_get_api;
    decltype(&pa_context_new) context_new;
    decltype(&pa_context_unref) context_unref;
    decltype(&pa_context_connect) context_connect;
    decltype(&pa_context_disconnect) context_disconnect;
    decltype(&pa_context_get_state) context_get_state;
    decltype(&pa_context_set_state_callback) context_set_state_callback;
    decltype(&pa_stream_new) stream_new;
    decltype(&pa_stream_unref) stream_unref;
    decltype(&pa_stream_connect_playback) stream_connect_playback;
    decltype(&pa_stream_get_state) stream_get_state;
    decltype(&pa_stream_set_state_callback) stream_set_state_callback;
    decltype(&pa_stream_write) stream_write;
    decltype(&pa_stream_flush) stream_flush;
    decltype(&pa_stream_cork) stream_cork;
    decltype(&pa_stream_drain) stream_drain;
    decltype(&pa_operation_unref) operation_unref;
};

// libpulse's functions from the library file `file` ("libpulse.so.0"), or
// nothing when the file or one of them is missing. The library is loaded
// once and stays loaded for the rest of the run.
std::optional<PulseLibrary> loadPulseLibrary(const char* file);

} // namespace tarvo::ui
