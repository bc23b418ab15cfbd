#pragma once

#include "ui/input/bindings.h"
#include "ui/pad/sdl_pads.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class QTimer;
class QWidget;

namespace tarvo::ui {

class GameInput;
class PadEventFiles;
class PadNotice;
class View;

// The pads as one more source of the game's keys (ui/input/bindings.h): in the
// main window a button gives the game the key code its key would, through
// the same way in as the keyboard's (GameInput); in the other windows it
// becomes the key event that moves the focus or presses a button, which
// every window already understands. The top ten's name box
// takes the pad arcade-style (name_entry.h).
//
// Without a pad nothing runs: a new device in /dev/input (inotify) makes it
// look for pads for a moment. SDL is started only once a device that may be
// a pad is there. With a pad open, the pads are read when one of them sends
// something: each pad's device file is watched (pad_event_files.h). A pad
// without one (SDL's virtual pads, an SDL older than 2.24, a file that
// cannot be opened) is read every 4 ms instead. When SDL cannot start, the
// game goes on without pads and says so once in the log.
class Gamepads : public QObject {
    Q_OBJECT
public:
    using Start = std::function<std::unique_ptr<SdlPads>(QString* why)>;
    // Whether a device that may be a pad is connected (pad_devices.h).
    using PadSeen = std::function<bool()>;

    // A child of the main window, whose view the zoom buttons change; the
    // game's keys go to `input`. SDL starts at once, or when `padSeen` first
    // says yes.
    Gamepads(
        QWidget& main, View& view, GameInput& input, Start start = &SdlPads::start,
        PadSeen padSeen = [] { return true; });
    ~Gamepads() override;

    // The pads of the program a widget belongs to, or null when it has none.
    static Gamepads* of(const QWidget* widget);

    bool started() const { return pads_ != nullptr; }
    // The connected pads' names, in the order they came.
    QStringList connected() const;
    // Whether the pads are read on the timer, every pollMs.
    bool polling() const;

    // Wakes the pads' reading when `fd` is readable, as a pad's device file
    // would, and treats every pad without a file of its own (SDL's virtual
    // pads) as watched through it: where there is no real pad, the
    // benchmark and the tests speak through a pipe. The caller keeps `fd`
    // open until it calls this again with -1 or the pads go.
    void watchStandIn(int fd);

    static constexpr int pollMs = 4;

public slots:
    // Looks for new and removed pads now and for a short while after: a
    // device is usable some time after its node appears.
    void lookForPads();
    // Reads the pads once and acts on what they did.
    void poll();

signals:
    void padsChanged();

private:
    bool startPads();
    void watchDevices();
    void devicesChanged(const QString& path);
    void connectedOrNot(const PadEvent& event);
    void press(PadButton button);
    void pressInWindow(QWidget* focus, QWidget* window, PadButton button);
    void followPadCount();
    PadEventFiles& eventFiles();
    void padsSpoke();

    QWidget& main_;
    View& view_;
    GameInput& input_;
    Start start_;
    PadSeen padSeen_;
    bool startFailed_ = false;
    std::unique_ptr<SdlPads> pads_;
    QFileSystemWatcher* devices_ = nullptr;
    QTimer* pollTimer_;
    QTimer* settleTimer_;
    int settleLooks_ = 0;
    PadEventFiles* eventFiles_ = nullptr;
    QTimer* wakeLook_ = nullptr;
    PadNotice* notice_ = nullptr;
};

} // namespace tarvo::ui
