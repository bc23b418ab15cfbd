/*
 * Loads SDL 2's shared library on demand and resolves the functions the pads call into an
 * SdlLibrary. The outcome, either the table or the reason it failed, is computed once in a
 * function-local static, so every later call returns the same pointer or the same reason.
 */
#include "ui/pad/sdl_library.h"

#include "ui/platform/optional_library.h"

#include <optional>

namespace tarvo::ui {

namespace {

// SDL 2's library as each system names it.
OptionalLibrary& library()
{
#if defined(Q_OS_WIN)
    return OptionalLibrary::named({{QStringLiteral("SDL2")}});
#else
    return OptionalLibrary::named({{QStringLiteral("SDL2-2.0"), 0}});
#endif
}

struct Loaded {
    std::optional<SdlLibrary> functions;
    QString why;
};

Loaded load()
{
    OptionalLibrary& sdl = library();
    SdlLibrary f{};
    QString why;
    // Every function in this list is required: if any one is missing, found is false and no table
    // is returned.
    const bool found = sdl.functions(
        f,
        {libraryFunction<&SdlLibrary::SetHint>("SDL_SetHint"),
         libraryFunction<&SdlLibrary::InitSubSystem>("SDL_InitSubSystem"),
         libraryFunction<&SdlLibrary::QuitSubSystem>("SDL_QuitSubSystem"),
         libraryFunction<&SdlLibrary::WasInit>("SDL_WasInit"), libraryFunction<&SdlLibrary::Quit>("SDL_Quit"),
         libraryFunction<&SdlLibrary::GetError>("SDL_GetError"),
         libraryFunction<&SdlLibrary::GameControllerOpen>("SDL_GameControllerOpen"),
         libraryFunction<&SdlLibrary::GameControllerClose>("SDL_GameControllerClose"),
         libraryFunction<&SdlLibrary::GameControllerGetJoystick>("SDL_GameControllerGetJoystick"),
         libraryFunction<&SdlLibrary::GameControllerName>("SDL_GameControllerName"),
         libraryFunction<&SdlLibrary::JoystickGetDeviceInstanceID>("SDL_JoystickGetDeviceInstanceID"),
         libraryFunction<&SdlLibrary::JoystickInstanceID>("SDL_JoystickInstanceID"),
         libraryFunction<&SdlLibrary::PumpEvents>("SDL_PumpEvents"),
         libraryFunction<&SdlLibrary::PeepEvents>("SDL_PeepEvents"),
         libraryFunction<&SdlLibrary::FlushEvents>("SDL_FlushEvents")},
        &why);
    // Leaving early keeps f from being returned half filled.
    if (!found)
        return {std::nullopt, why};
    // SDL 2.24 and later name each pad's device file; an older SDL leaves
    // this null and its pads are read on a timer.
    sdl.functions(f, {libraryFunction<&SdlLibrary::GameControllerPath>("SDL_GameControllerPath")});
    return {f, {}};
}

} // namespace

const SdlLibrary* sdlLibrary(QString* why)
{
    // A local static is initialised only once, even across threads, so the library is looked up at
    // most once per run and a failed load is not tried again.
    static const Loaded loaded = load();
    if (!loaded.functions && why != nullptr)
        *why = loaded.why;
    // The pointer points into the static and stays valid for the rest of the program.
    return loaded.functions ? &*loaded.functions : nullptr;
}

} // namespace tarvo::ui
