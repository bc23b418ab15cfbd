#pragma once

#include "ui/input/bindings.h"

#include <QString>

class QLineEdit;

namespace tarvo::ui {

// The letters a pad player goes through in the top ten's name box, in
// order: those of a short arcade alphabet that the score file can store.
const QString& arcadeLetters();

// A pad button in the name box, arcade-style: up and down change the letter
// in the last place to the next or previous of arcadeLetters(), right opens
// the next place (at the first letter), B erases the last letter. Typing
// goes on working as before. True when the button was taken here; A is not,
// it commits the name as Enter does.
bool pressInNameBox(QLineEdit& box, PadButton button);

} // namespace tarvo::ui
