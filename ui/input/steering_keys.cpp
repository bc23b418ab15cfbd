/*
 * Names the physical key codes a player may use as extra keys and keeps one such key per command.
 * Keys set by choose pass refusal first. load rebuilds all keys from stored names through choose,
 * so a stored key meets the same checks as a chosen one, and loadExtraKeys writes the kept names
 * back when any was dropped.
 */
#include "ui/input/steering_keys.h"

#include "game/keys.h"
#include "ui/input/bindings.h"
#include "ui/input/virtual_keys.h"
#include "ui/prefs/preferences.h"

#include <QCoreApplication>

namespace tarvo::ui {

namespace {

struct NamedKey {
    int code;
    const char* name;
};

// Keys with no command of their own beside the letters, the digits, the
// keypad's digits and the function keys, by their Windows codes.
constexpr NamedKey other_keys[] = {
    {vk::back, "Backspace"},
    {vk::clear, "Clear"},
    {vk::prior, "PageUp"},
    {vk::next, "PageDown"},
    {vk::end, "End"},
    {vk::home, "Home"},
    {vk::insert, "Insert"},
    {vk::del, "Delete"},
    {vk::multiply, "KP*"},
    {vk::add, "KP+"},
    {vk::subtract, "KP-"},
    {vk::decimal, "KP."},
    {vk::divide, "KP/"},
    {vk::oem_1, "Semicolon"},
    {vk::oem_plus, "Equal"},
    {vk::oem_comma, "Comma"},
    {vk::oem_minus, "Minus"},
    {vk::oem_period, "Period"},
    {vk::oem_2, "Slash"},
    {vk::oem_3, "Grave"},
    {vk::oem_4, "LeftBracket"},
    {vk::oem_5, "Backslash"},
    {vk::oem_6, "RightBracket"},
    {vk::oem_7, "Apostrophe"},
    {vk::oem_102, "Less"},
};

constexpr int function_keys = 24;

QString text(const char* source)
{
    return QCoreApplication::translate("SteeringKeys", source);
}

// Both arrays follow SteeringCommand's order, as gameKey and steeringGameCode index them by it.
constexpr int command_codes[steering_commands] = {key::up, key::right, key::down, key::left, key::letter_p};
const char* const command_names[steering_commands] = {
    QT_TRANSLATE_NOOP("SteeringKeys", "Up"), QT_TRANSLATE_NOOP("SteeringKeys", "Right"),
    QT_TRANSLATE_NOOP("SteeringKeys", "Down"), QT_TRANSLATE_NOOP("SteeringKeys", "Left"),
    QT_TRANSLATE_NOOP("SteeringKeys", "Pause")};

} // namespace

// Example: vk::numpad0 + 5 gives "KP5", key::f1 + 6 gives "F7", vk::oem_comma gives "Comma"; an
// empty name makes refusal turn the key down.
QString extraKeyName(int code)
{
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return QString(QChar(code));
    if (code >= vk::numpad0 && code <= vk::numpad0 + 9)
        return QStringLiteral("KP%1").arg(code - vk::numpad0);
    if (code >= key::f1 && code < key::f1 + function_keys)
        return QStringLiteral("F%1").arg(code - key::f1 + 1);
    for (const NamedKey& k : other_keys) {
        if (k.code == code)
            return QString::fromLatin1(k.name);
    }
    return {};
}

// Accepts exactly the names extraKeyName gives, case-sensitively: "w" gives 0, while " W " gives
// 'W' after trimming.
int extraKeyCode(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return 0;
    // Every nameable code round-trips; the codes are below 0x100.
    for (int code = 1; code < 0x100; ++code) {
        if (extraKeyName(code) == trimmed)
            return code;
    }
    return 0;
}

// The checks run in order: a use of either code, then a nameless key, then a key of another
// command. The command's own key is not counted, so choosing it again passes.
QString SteeringKeys::refusal(SteeringCommand command, int physical, int layout) const
{
    QString name = extraKeyName(physical);
    // This fallback shows only in the keyUse message, as a nameless key with no use is refused
    // below without a name.
    if (name.isEmpty()) {
        //: Stands for a key without a name in "%1 cannot be chosen: ...".
        name = text(QT_TRANSLATE_NOOP("SteeringKeys", "That key"));
    }
    for (const int code : {physical, layout}) {
        if (const QString what = keyUse(code); !what.isEmpty()) {
            //: %1 is the key ("F1", "That key"), %2 what the key already does ("F1 and 1 start a new game").
            return text(QT_TRANSLATE_NOOP("SteeringKeys", "%1 cannot be chosen: %2.")).arg(name, what);
        }
    }
    if (extraKeyName(physical).isEmpty())
        return text(QT_TRANSLATE_NOOP("SteeringKeys", "That key cannot be chosen."));
    for (int i = 0; i < steering_commands; ++i) {
        if (i != static_cast<int>(index(command)) && keys_[static_cast<std::size_t>(i)] == physical) {
            //: %1 is the key, %2 the command it already serves: Up, Right, Down, Left or Pause.
            return text(QT_TRANSLATE_NOOP("SteeringKeys",
                                          "%1 cannot be chosen: it is already the key for %2."))
                .arg(name, text(command_names[i]));
        }
    }
    return {};
}

QString SteeringKeys::choose(SteeringCommand command, int physical, int layout)
{
    QString why = refusal(command, physical, layout);
    if (why.isEmpty())
        keys_[index(command)] = physical;
    return why;
}

void SteeringKeys::useWasd()
{
    // Written without refusal; a pause key among W, A, S and D is cleared so no key serves two
    // commands.
    const int pause = key(SteeringCommand::pause);
    keys_ = {'W', 'D', 'S', 'A', pause};
    if (pause == 'W' || pause == 'A' || pause == 'S' || pause == 'D')
        clear(SteeringCommand::pause);
}

int SteeringKeys::gameKey(int physical) const
{
    // Unset commands hold 0, so a 0 code would otherwise match the first unset command.
    if (physical == 0)
        return 0;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == physical)
            return command_codes[i];
    }
    return 0;
}

bool SteeringKeys::load(const Names& names)
{
    // Cleared first so each command is checked only against the earlier ones: a name stored twice
    // can give at most the first of its commands a key, and load then returns true.
    keys_ = {};
    bool dropped = false;
    for (int i = 0; i < steering_commands; ++i) {
        const auto command = static_cast<SteeringCommand>(i);
        const QString& stored = names[static_cast<std::size_t>(i)];
        const int code = extraKeyCode(stored);
        // The stored code stands for both the physical and the layout code.
        if (code != 0)
            choose(command, code, code);
        // A non-blank name that ends as no key, whether unknown or refused, counts as dropped.
        dropped = dropped || (!stored.trimmed().isEmpty() && key(command) == 0);
    }
    return dropped;
}

SteeringKeys::Names SteeringKeys::names() const
{
    Names names;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        names[i] = extraKeyName(keys_[i]);
    return names;
}

int steeringGameCode(SteeringCommand command)
{
    return command_codes[static_cast<std::size_t>(command)];
}

void loadExtraKeys(SteeringKeys& keys, Preferences& preferences)
{
    if (keys.load(preferences.extraKeys()))
        preferences.setExtraKeys(keys.names());
}

} // namespace tarvo::ui
