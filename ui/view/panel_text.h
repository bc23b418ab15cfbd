#pragma once

#include "ui/view/look.h"

#include <QColor>
#include <QString>
#include <optional>

namespace tarvo::ui {

// The status panel's texts and colours, as plain functions of the counts.

// Apples eaten on this level: "007", "042", "100"; "999" above 999.
QString applesText(int apples);
// The colour step reached at this count, or nothing where the colour stays.
std::optional<QColor> applesColour(int apples);

// Clock ticks of this level: "005", "073", "512"; "999" above 999.
QString timeText(int ticks);
// Above 999 the time counter turns red; nothing but a clear turns it back.
bool timeTurnsRed(int ticks);

// The score: five digits with leading zeros.
QString scoreText(int score);
// Above 99990 the score counter turns red; nothing but a clear turns it back.
bool scoreTurnsRed(int score);

// The apple goal (blank_goal: none): "40  ", "120", blank.
QString goalText(int goal);
bool goalEnabled(int goal);

// The time limit (0: none): "73  ", "130", blank.
QString limitText(int limit);
bool limitEnabled(int limit);

// The level (0: training): "7 ", "12 ", "Tr".
QString levelText(int level);
QColor levelColour(int level);
// The level label's left; narrow is the layout of a screen 640 pixels wide.
int levelLeft(int level, bool narrow);

// The spare lives.
QString livesText(int lives);
QColor livesColour(int lives);

} // namespace tarvo::ui
