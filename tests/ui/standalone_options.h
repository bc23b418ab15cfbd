#pragma once

#include "ui/input/steering_keys.h"
#include "ui/prefs/preferences.h"
#include "ui/windows/options_form.h"

#include <string>
#include <utility>

// The preferences and extra keys the main window gives its options window,
// the keys read from the preferences as the main window reads them.
struct OptionsParts {
    explicit OptionsParts(const std::string& settings) : preferences(settings)
    {
        tarvo::ui::loadExtraKeys(keys, preferences);
    }
    tarvo::ui::Preferences preferences;
    tarvo::ui::SteeringKeys keys;
};

// An options window on its own, with the preferences and keys the main window
// would give it, read from beside `settings`.
class StandaloneOptions : public OptionsParts, public tarvo::ui::Toptions_form {
public:
    StandaloneOptions(QWidget* main, tarvo::Options& fields, tarvo::ui::PlaySound play,
                      const std::string& settings)
        : OptionsParts(settings), Toptions_form(main, fields, std::move(play), preferences, keys, settings)
    {
    }
};
