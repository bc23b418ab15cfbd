#include "ui/pad/sdl_library.h"

#include <QLibrary>
#include <optional>

namespace tarvo::ui {

namespace {

// SDL 2's library as each system names it.
QLibrary& library()
{
#if defined(Q_OS_WIN)
    static QLibrary sdl(QStringLiteral("SDL2"));
#else
    static QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
#endif
    return sdl;
}

template <typename Function>
bool resolve(QLibrary& sdl, Function& function, const char* name, QString& missing)
{
    function = reinterpret_cast<Function>(sdl.resolve(name));
    if (function == nullptr && missing.isEmpty())
        missing = QString::fromLatin1(name);
    return function != nullptr;
}

struct Loaded {
    std::optional<SdlLibrary> functions;
    QString why;
};

Loaded load()
{
    QLibrary& sdl = library();
    if (!sdl.load())
        return {std::nullopt, sdl.errorString()};
    SdlLibrary f{};
    QString missing;
    resolve(sdl, f.SetHint, "SDL_SetHint", missing);
    resolve(sdl, f.InitSubSystem, "SDL_InitSubSystem", missing);
    resolve(sdl, f.QuitSubSystem, "SDL_QuitSubSystem", missing);
    resolve(sdl, f.WasInit, "SDL_WasInit", missing);
    resolve(sdl, f.Quit, "SDL_Quit", missing);
    resolve(sdl, f.GetError, "SDL_GetError", missing);
    resolve(sdl, f.GameControllerOpen, "SDL_GameControllerOpen", missing);
    resolve(sdl, f.GameControllerClose, "SDL_GameControllerClose", missing);
    resolve(sdl, f.GameControllerGetJoystick, "SDL_GameControllerGetJoystick", missing);
    resolve(sdl, f.GameControllerName, "SDL_GameControllerName", missing);
    resolve(sdl, f.JoystickGetDeviceInstanceID, "SDL_JoystickGetDeviceInstanceID", missing);
    resolve(sdl, f.JoystickInstanceID, "SDL_JoystickInstanceID", missing);
    resolve(sdl, f.PumpEvents, "SDL_PumpEvents", missing);
    resolve(sdl, f.PeepEvents, "SDL_PeepEvents", missing);
    resolve(sdl, f.FlushEvents, "SDL_FlushEvents", missing);
    if (!missing.isEmpty())
        return {std::nullopt, QStringLiteral("%1 has no %2").arg(sdl.fileName(), missing)};
    return {f, {}};
}

} // namespace

const SdlLibrary* sdlLibrary(QString* why)
{
    static const Loaded loaded = load();
    if (!loaded.functions && why != nullptr)
        *why = loaded.why;
    return loaded.functions ? &*loaded.functions : nullptr;
}

} // namespace tarvo::ui
