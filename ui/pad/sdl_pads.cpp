/*
 * Wraps SDL's game controller subsystem. start loads the library and initialises the subsystem.
 * Each poll pumps SDL's queue and takes the controller events in batches. It turns them into
 * PadEvents: added and removed devices open or close a Pad record, button downs are mapped to
 * PadButton, and stick and trigger motion passes through each pad's StickPresses and TriggerPress,
 * which give a press or none. pads_ keeps the open controllers in connection order, and names()
 * and deviceFiles() report them in that order. Destruction closes every controller, quits the
 * subsystem, and quits SDL itself when no subsystem is left.
 */
#include "ui/pad/sdl_pads.h"

#include "ui/pad/axis_presses.h"
#include "ui/pad/sdl_library.h"

#include <QFile>
#include <array>
#include <optional>

namespace tarvo::ui {

// One open controller: id is SDL's joystick instance id, which events carry in their which field;
// deviceFile stays empty when SDL gives no path.
struct SdlPads::Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    QString name;
    QString deviceFile;
    StickPresses stick;
    TriggerPress leftTrigger;
    TriggerPress rightTrigger;
};

namespace {

// Maps SDL's controller buttons to the game's; the triggers and the left stick are axes and reach
// the game through poll's axis handling instead.
std::optional<PadButton> padButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::left;
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::a;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::b;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::x;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::y;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::start;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::left_shoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::right_shoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return PadButton::right_stick;
    default:
        // The guide button belongs to the system (Steam, the desktop); the
        // left stick's click is pressed by accident while steering with it.
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<SdlPads> SdlPads::start(QString* why)
{
    const SdlLibrary* sdl = sdlLibrary(why);
    if (sdl == nullptr)
        return nullptr;
    // The game's own handlers for Ctrl+C and the like stay as they are.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        if (why != nullptr)
            *why = QString::fromUtf8(sdl->GetError());
        // WasInit(0) gives the mask of subsystems still initialised; zero means nothing else holds
        // SDL, so the rest of its state is released.
        if (sdl->WasInit(0) == 0)
            sdl->Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlPads>(new SdlPads(*sdl));
}

SdlPads::SdlPads(const SdlLibrary& sdl) : sdl_(&sdl) {}

SdlPads::~SdlPads()
{
    // Every controller is closed before the subsystem is quit.
    for (const std::unique_ptr<Pad>& pad : pads_)
        sdl_->GameControllerClose(pad->controller);
    pads_.clear();
    sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The last user of SDL lets go of what SDL keeps besides its subsystems.
    if (sdl_->WasInit(0) == 0)
        sdl_->Quit();
}

QStringList SdlPads::names() const
{
    QStringList names;
    for (const std::unique_ptr<Pad>& pad : pads_)
        names.append(pad->name);
    return names;
}

QStringList SdlPads::deviceFiles() const
{
    QStringList files;
    for (const std::unique_ptr<Pad>& pad : pads_)
        files.append(pad->deviceFile);
    return files;
}

SdlPads::Pad* SdlPads::find(int instanceId)
{
    for (const std::unique_ptr<Pad>& pad : pads_) {
        if (pad->id == instanceId)
            return pad.get();
    }
    return nullptr;
}

void SdlPads::open(int deviceIndex, std::vector<PadEvent>& events)
{
    // An added event for a device already open, matched by instance id, is ignored, so it gives no
    // second pad and no second connected event.
    if (find(sdl_->JoystickGetDeviceInstanceID(deviceIndex)) != nullptr)
        return;
    SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return;
    auto pad = std::make_unique<Pad>();
    pad->controller = controller;
    pad->id = sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(controller));
    const char* name = sdl_->GameControllerName(controller);
    pad->name = name != nullptr ? QString::fromUtf8(name) : QStringLiteral("?");
    // With no GameControllerPath (an SDL older than 2.24), or a null result, deviceFile stays
    // empty, and PadEventFiles::follow passes over empty names.
    const char* file = sdl_->GameControllerPath != nullptr ? sdl_->GameControllerPath(controller) : nullptr;
    if (file != nullptr)
        pad->deviceFile = QFile::decodeName(file);
    events.push_back({PadEvent::Kind::connected, pad->name});
    pads_.push_back(std::move(pad));
}

void SdlPads::close(int instanceId, std::vector<PadEvent>& events)
{
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if ((*it)->id == instanceId) {
            // The disconnected event takes the name before the record is erased; an id that is not
            // open adds nothing.
            events.push_back({PadEvent::Kind::disconnected, (*it)->name});
            sdl_->GameControllerClose((*it)->controller);
            pads_.erase(it);
            return;
        }
    }
}

std::vector<PadEvent> SdlPads::poll()
{
    std::vector<PadEvent> events;
    sdl_->PumpEvents();
    std::array<SDL_Event, 32> batch{};
    int got = 0;
    // The type range from SDL_CONTROLLERAXISMOTION to SDL_CONTROLLERDEVICEREMAPPED takes only
    // controller events, up to 32 at a time. The loop ends when a call returns none, or a negative
    // count on error.
    while ((got = sdl_->PeepEvents(batch.data(), int(batch.size()), SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                   SDL_CONTROLLERDEVICEREMAPPED)) > 0) {
        for (int i = 0; i < got; ++i) {
            const SDL_Event& event = batch[static_cast<std::size_t>(i)];
            auto pressed = [&events](std::optional<PadButton> button) {
                if (button)
                    events.push_back({PadEvent::Kind::pressed, {}, *button});
            };
            switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                open(event.cdevice.which, events);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                close(event.cdevice.which, events);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                // Buttons from a controller not opened here are dropped, and so are buttons that
                // padButton leaves unmapped.
                if (find(event.cbutton.which) != nullptr)
                    pressed(padButton(event.cbutton.button));
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (Pad* pad = find(event.caxis.which); pad != nullptr) {
                    // The value is SDL's signed 16-bit axis reading; the pad's own StickPresses or
                    // TriggerPress decides whether it counts as a press.
                    const int value = event.caxis.value;
                    switch (event.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX:
                        pressed(pad->stick.moveX(value));
                        break;
                    case SDL_CONTROLLER_AXIS_LEFTY:
                        pressed(pad->stick.moveY(value));
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                        pressed(pad->leftTrigger.move(value) ? std::optional(PadButton::left_trigger)
                                                             : std::nullopt);
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                        pressed(pad->rightTrigger.move(value) ? std::optional(PadButton::right_trigger)
                                                              : std::nullopt);
                        break;
                    default:
                        break;
                    }
                }
                break;
            default:
                break;
            }
        }
    }
    // The joystick events under the controller events are not read: the
    // queue is emptied so that it never fills.
    sdl_->FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The events keep the order in which SDL queued them, so connections and presses stay
    // interleaved as they happened.
    return events;
}

} // namespace tarvo::ui
