#include "ui/sound/pulse_library.h"

#include <dlfcn.h>

namespace tarvo::ui {

namespace {

template <typename Function> bool lookUp(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

} // namespace

std::optional<PulseLibrary> loadPulseLibrary(const char* file)
{
    // Never closed: its threads and exit handlers may outlive any one player.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    PulseLibrary f{};
    const bool found = lookUp(library, "pa_threaded_mainloop_new", f.threaded_mainloop_new) &&
                       lookUp(library, "pa_threaded_mainloop_free", f.threaded_mainloop_free) &&
                       lookUp(library, "pa_threaded_mainloop_start", f.threaded_mainloop_start) &&
                       lookUp(library, "pa_threaded_mainloop_stop", f.threaded_mainloop_stop) &&
                       lookUp(library, "pa_threaded_mainloop_lock", f.threaded_mainloop_lock) &&
                       lookUp(library, "pa_threaded_mainloop_unlock", f.threaded_mainloop_unlock) &&
                       lookUp(library, "pa_threaded_mainloop_get_api", f.threaded_mainloop_get_api) &&
                       lookUp(library, "pa_context_new", f.context_new) &&
                       lookUp(library, "pa_context_unref", f.context_unref) &&
                       lookUp(library, "pa_context_connect", f.context_connect) &&
                       lookUp(library, "pa_context_disconnect", f.context_disconnect) &&
                       lookUp(library, "pa_context_get_state", f.context_get_state) &&
                       lookUp(library, "pa_context_set_state_callback", f.context_set_state_callback) &&
                       lookUp(library, "pa_stream_new", f.stream_new) &&
                       lookUp(library, "pa_stream_unref", f.stream_unref) &&
                       lookUp(library, "pa_stream_connect_playback", f.stream_connect_playback) &&
                       lookUp(library, "pa_stream_get_state", f.stream_get_state) &&
                       lookUp(library, "pa_stream_set_state_callback", f.stream_set_state_callback) &&
                       lookUp(library, "pa_stream_write", f.stream_write) &&
                       lookUp(library, "pa_stream_flush", f.stream_flush) &&
                       lookUp(library, "pa_stream_cork", f.stream_cork) &&
                       lookUp(library, "pa_stream_drain", f.stream_drain) &&
                       lookUp(library, "pa_operation_unref", f.operation_unref);
    if (!found)
        return std::nullopt;
    return f;
}

} // namespace tarvo::ui
