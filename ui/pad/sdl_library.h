#pragma once

#include <QString>
#include <SDL.h>

namespace tarvo::ui {

// The few SDL functions the pads use, from SDL's shared library loaded when
// the pads are first looked for. The program does not link SDL: its library
// and the dozens SDL itself needs are not loaded at start-up, nor at all on a
// machine where no pad is ever connected.
struct SdlLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_Quit) Quit;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&SDL_GameControllerName) GameControllerName;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
    decltype(&SDL_PumpEvents) PumpEvents;
    decltype(&SDL_PeepEvents) PeepEvents;
    decltype(&SDL_FlushEvents) FlushEvents;
    // Null with an SDL older than 2.24.
    decltype(&SDL_GameControllerPath) GameControllerPath;
};

// SDL's functions, loading the library on the first call
// (platform/optional_library.h); null when it cannot be loaded or lacks one
// of them, and `why` (when given) then says why.
const SdlLibrary* sdlLibrary(QString* why = nullptr);

} // namespace tarvo::ui
