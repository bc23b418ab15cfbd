#pragma once

#include <QString>
#include <array>

namespace tarvo::ui {

// The commands a player may give one extra key of their own, in the order
// the keys window lists them.
enum class SteeringCommand { up, right, down, left, pause };
inline constexpr int steering_commands = 5;

// The name of a physical key code (physicalKeyCode in ui/key_map.h) as the
// keys window shows it and tarvo2.conf stores it ("W", "KP5", "F7", "Comma"),
// or empty for a key that cannot be an extra key.
QString extraKeyName(int code);
// The code of a stored name; 0 for none or a name this program does not know.
int extraKeyCode(const QString& name);

// The player's extra keys: at most one per command, each a physical key that
// has no command of its own. 0 is none, the default.
class SteeringKeys {
public:
    int key(SteeringCommand command) const { return keys_[index(command)]; }

    // Why a key cannot be the extra key of the command, for the keys window;
    // empty when it can. physical and layout are the key's physicalKeyCode and
    // gameKeyCode: a key is refused when either already has a command.
    QString refusal(SteeringCommand command, int physical, int layout) const;
    // Makes the key the command's extra key unless refusal() objects; returns
    // the objection (the old key then stays).
    QString choose(SteeringCommand command, int physical, int layout);
    void clear(SteeringCommand command) { keys_[index(command)] = 0; }
    void clearAll() { keys_ = {}; }
    // W, A, S and D steer up, left, down and right; the pause key stays
    // unless it was one of them.
    void useWasd();

    // The core's key code for a pressed physical key: the command's own code
    // (the Up arrow's, P's ...) when it is an extra key, 0 otherwise.
    int gameKey(int physical) const;

    // The keys' names in the order of the commands (up, right, down, left,
    // pause), as tarvo2.conf keeps them; empty for none.
    using Names = std::array<QString, steering_commands>;
    // Takes the keys from their names; a missing or damaged name (an unknown
    // name, a key with a command, the key of an earlier command) is none.
    // True when a name was dropped so: the caller stores the keys again to
    // clean it out.
    bool load(const Names& names);
    Names names() const;

    friend bool operator==(const SteeringKeys&, const SteeringKeys&) = default;

private:
    static std::size_t index(SteeringCommand command) { return static_cast<std::size_t>(command); }

    std::array<int, steering_commands> keys_{};
};

// The core's key code of a command: the Up arrow's for up, P's for pause.
int steeringGameCode(SteeringCommand command);

class Preferences;

// The extra keys kept in tarvo2.conf, read into `keys`; a name that could not
// be taken is cleaned out of the file at once.
void loadExtraKeys(SteeringKeys& keys, Preferences& preferences);

} // namespace tarvo::ui
