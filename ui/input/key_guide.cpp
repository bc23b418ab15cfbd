#include "ui/input/key_guide.h"

#include "ui/input/bindings.h"
#include "ui/input/steering_keys.h"

#include <QCoreApplication>

namespace tarvo::ui {

namespace {

QString guideWords(const char* source)
{
    return QCoreApplication::translate("KeyGuide", source);
}

// A key or button and what it does ("A: play again, OK", "Up: W").
QString keyAndUse(const QString& key, const QString& use)
{
    //: %1 is a key or a pad's button, %2 what it does or the extra key of a
    //: command ("Up: W").
    return guideWords(QT_TRANSLATE_NOOP("KeyGuide", "%1: %2")).arg(key, use);
}

// A part of the guide told from the table: its heading and the rows it tells.
struct TablePart {
    const char* heading;
    bool (*tells)(const Binding& row);
};

constexpr TablePart game_part = {QT_TRANSLATE_NOOP("KeyGuide", "In the game:"), [](const Binding& row) {
                                     return row.source == BindingSource::keyboard &&
                                            row.context == BindingContext::play;
                                 }};
constexpr TablePart window_part = {QT_TRANSLATE_NOOP("KeyGuide", "In every window:"),
                                   [](const Binding& row) { return row.source == BindingSource::window; }};
constexpr TablePart watching_part = {
    QT_TRANSLATE_NOOP("KeyGuide", "While watching a replay:"), [](const Binding& row) {
        return row.source != BindingSource::pad && row.context == BindingContext::watching;
    }};
constexpr TablePart pad_part = {QT_TRANSLATE_NOOP("KeyGuide", "With a pad:"),
                                [](const Binding& row) { return row.source == BindingSource::pad; }};

// The extra keys' commands as the Keys window names them, in the order of
// SteeringCommand.
constexpr const char* steering_names[steering_commands] = {
    QT_TRANSLATE_NOOP("TKeysForm", "Up"), QT_TRANSLATE_NOOP("TKeysForm", "Right"),
    QT_TRANSLATE_NOOP("TKeysForm", "Down"), QT_TRANSLATE_NOOP("TKeysForm", "Left"),
    QT_TRANSLATE_NOOP("TKeysForm", "Pause")};

// The table's words open a sentence of the Keys window's refusals after a
// colon ("the Up arrow and keypad 8 steer up"): as a line of their own they
// start with a capital.
QString asLine(QString words)
{
    if (!words.isEmpty())
        words[0] = words.at(0).toUpper();
    return words;
}

// What a row tells: its words, after a pad's button's name; empty for a row
// whose words another row tells (the Minus of "+ -: speed", a pad's button
// in the other windows giving the key that says what it does).
QString entryOf(const Binding& row)
{
    const QString words = row.words.translated();
    if (words.isEmpty())
        return {};
    if (row.source == BindingSource::pad)
        return keyAndUse(padButtonName(row.button), words);
    return asLine(words);
}

void addTablePart(std::vector<GuideLine>& guide, const TablePart& part)
{
    guide.push_back({GuideLine::Kind::heading, guideWords(part.heading)});
    QStringList told;
    for (const Binding& row : bindings()) {
        if (!part.tells(row))
            continue;
        const QString entry = entryOf(row);
        if (entry.isEmpty() || told.contains(entry))
            continue;
        told.append(entry);
        guide.push_back({GuideLine::Kind::entry, entry});
    }
}

void addExtraKeys(std::vector<GuideLine>& guide, const SteeringKeys& keys)
{
    guide.push_back(
        {GuideLine::Kind::heading, guideWords(QT_TRANSLATE_NOOP("KeyGuide", "Your extra keys:"))});
    for (int i = 0; i < steering_commands; ++i) {
        const QString name = extraKeyName(keys.key(static_cast<SteeringCommand>(i)));
        const QString key = name.isEmpty() ? QCoreApplication::translate("TKeysForm", "none") : name;
        guide.push_back({GuideLine::Kind::entry,
                         keyAndUse(QCoreApplication::translate("TKeysForm", steering_names[i]), key)});
    }
}

} // namespace

std::vector<GuideLine> keyGuide(const SteeringKeys* extraKeys, bool withPad)
{
    std::vector<GuideLine> guide;
    guide.push_back({GuideLine::Kind::title, guideWords(QT_TRANSLATE_NOOP("KeyGuide", "Keys and controls"))});
    addTablePart(guide, game_part);
    if (extraKeys != nullptr)
        addExtraKeys(guide, *extraKeys);
    addTablePart(guide, window_part);
    addTablePart(guide, watching_part);
    if (withPad)
        addTablePart(guide, pad_part);
    return guide;
}

QStringList guideText(const std::vector<GuideLine>& guide, const QString& indent, bool spaced)
{
    QStringList lines;
    for (const GuideLine& line : guide) {
        if (spaced && line.kind == GuideLine::Kind::heading)
            lines.append(QString());
        lines.append(line.kind == GuideLine::Kind::entry ? indent + line.text : line.text);
    }
    return lines;
}

} // namespace tarvo::ui
