/*
 * Binds the libpulse functions that the sound output calls, each by its exported name, in a
 * library loaded at run time. They are handed back as one PulseLibrary only when the binding
 * succeeds.
 */
#include "ui/sound/pulse_library.h"

#include "ui/platform/optional_library.h"

namespace tarvo::ui {

// A failed binding returns nullopt; PulseOutput then keeps no main loop, and every later play
// stays silent.
std::optional<PulseLibrary> loadPulseLibrary(const char* file)
{
    // Every symbol is bound as the library loads, and it is never unloaded:
    // its threads and exit handlers may outlive any one player.
    OptionalLibrary& pulse =
        OptionalLibrary::named({{QString::fromLocal8Bit(file)}}, QLibrary::ResolveAllSymbolsHint);
    // f starts value-initialised, so each pointer stays null until functions() fills it.
    PulseLibrary f{};
    // Each entry pairs a PulseLibrary member with the exported symbol it is filled from. A new
    // function therefore needs both a member in the header and an entry here, 23 of each now.
    const bool found = pulse.functions(
        f, {libraryFunction<&PulseLibrary::threaded_mainloop_new>("pa_threaded_mainloop_new"),
            libraryFunction<&PulseLibrary::threaded_mainloop_free>("pa_threaded_mainloop_free"),
            libraryFunction<&PulseLibrary::threaded_mainloop_start>("pa_threaded_mainloop_start"),
            libraryFunction<&PulseLibrary::threaded_mainloop_stop>("pa_threaded_mainloop_stop"),
            libraryFunction<&PulseLibrary::threaded_mainloop_lock>("pa_threaded_mainloop_lock"),
            libraryFunction<&PulseLibrary::threaded_mainloop_unlock>("pa_threaded_mainloop_unlock"),
            libraryFunction<&PulseLibrary::threaded_mainloop_get_api>("pa_threaded_mainloop_get_api"),
            libraryFunction<&PulseLibrary::context_new>("pa_context_new"),
            libraryFunction<&PulseLibrary::context_unref>("pa_context_unref"),
            libraryFunction<&PulseLibrary::context_connect>("pa_context_connect"),
            libraryFunction<&PulseLibrary::context_disconnect>("pa_context_disconnect"),
            libraryFunction<&PulseLibrary::context_get_state>("pa_context_get_state"),
            libraryFunction<&PulseLibrary::context_set_state_callback>("pa_context_set_state_callback"),
            libraryFunction<&PulseLibrary::stream_new>("pa_stream_new"),
            libraryFunction<&PulseLibrary::stream_unref>("pa_stream_unref"),
            libraryFunction<&PulseLibrary::stream_connect_playback>("pa_stream_connect_playback"),
            libraryFunction<&PulseLibrary::stream_get_state>("pa_stream_get_state"),
            libraryFunction<&PulseLibrary::stream_set_state_callback>("pa_stream_set_state_callback"),
            libraryFunction<&PulseLibrary::stream_write>("pa_stream_write"),
            libraryFunction<&PulseLibrary::stream_flush>("pa_stream_flush"),
            libraryFunction<&PulseLibrary::stream_cork>("pa_stream_cork"),
            libraryFunction<&PulseLibrary::stream_drain>("pa_stream_drain"),
            libraryFunction<&PulseLibrary::operation_unref>("pa_operation_unref")});
    // A partly bound set is never returned, so a caller holding a PulseLibrary can call every
    // member.
    if (!found)
        return std::nullopt;
    return f;
}

} // namespace tarvo::ui
