#pragma once

// A guide to every key and pad button, written from the table of bindings
// (bindings.h) so that it says what the keys do and nothing else: the help
// window shows it in the running language, --help in English.

#include <QString>
#include <QStringList>
#include <vector>

namespace tarvo::ui {

class SteeringKeys;

// One line of the guide: its title, a part's heading, or an entry under it.
struct GuideLine {
    enum class Kind { title, heading, entry };
    Kind kind = Kind::entry;
    QString text;

    friend bool operator==(const GuideLine&, const GuideLine&) = default;
};

// The guide in the running language: the keys of the game, the player's
// extra keys (left out when `extraKeys` is null), the window's keys, the
// replay window's, and the pad's buttons when `withPad`. Every row of the
// table with words is told once; rows that share their words are told once.
std::vector<GuideLine> keyGuide(const SteeringKeys* extraKeys, bool withPad);

// The guide as lines of text: the entries indented by `indent`, and an empty
// line before each heading when `spaced`.
QStringList guideText(const std::vector<GuideLine>& guide, const QString& indent, bool spaced);

} // namespace tarvo::ui
