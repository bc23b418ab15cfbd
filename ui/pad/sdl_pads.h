#pragma once

#include "ui/input/bindings.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tarvo::ui {

struct SdlLibrary;

// What the pads did since the last look.
struct PadEvent {
    enum class Kind { connected, disconnected, pressed };
    Kind kind;
    QString name;       // connected, disconnected: the pad's name from SDL
    PadButton button{}; // pressed
};

// The pads through SDL's game controller API: only that part of SDL is
// started (no SDL window, no video, no signal handlers), from SDL's library
// loaded then (sdl_library.h). SDL's mapping
// database names the buttons of most pads alike; SDL_GAMECONTROLLERCONFIG
// adds more. Every call is made from the thread that started it.
class SdlPads {
public:
    // SDL's game controllers, or null when SDL cannot start them; `why` then
    // says why, in SDL's words.
    static std::unique_ptr<SdlPads> start(QString* why);
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Reads what SDL has seen since the last call: pads connected (opened
    // here) and removed (closed here), and buttons pressed. Releases are
    // not reported: every command of the game acts on the press.
    std::vector<PadEvent> poll();

    int count() const { return static_cast<int>(pads_.size()); }
    QStringList names() const;
    // Each pad's device file, in the order of names(), as SDL 2.24 and later
    // name it (/dev/input/event5, or /dev/hidraw2 for the pads SDL drives
    // itself); empty for a pad without one (SDL's virtual pads) or with an
    // older SDL.
    QStringList deviceFiles() const;

private:
    struct Pad;
    explicit SdlPads(const SdlLibrary& sdl);
    void open(int deviceIndex, std::vector<PadEvent>& events);
    void close(int instanceId, std::vector<PadEvent>& events);
    Pad* find(int instanceId);

    const SdlLibrary* sdl_;
    std::vector<std::unique_ptr<Pad>> pads_;
};

} // namespace tarvo::ui
