#pragma once

#include "store/data_file.h"
#include "store/preferences_file.h"

#include <QString>
#include <QVariant>
#include <string>

namespace tarvo::ui {

// The program's own preferences (zoom, controls, ...), kept apart from
// tv22.ini so that file keeps its fixed 45-byte format: "tarvo2.conf", an INI
// file in the folder of tv22.ini. It is read and written like the game's
// files: never waited on, regular files only, at most 64 KiB read. A missing,
// damaged or unreadable file gives the defaults; a value out of range is
// clamped. When the file cannot be written the values live in memory for the
// run, and the failure is kept for the player to be told once.
class Preferences {
public:
    // settingsPath: the path of tv22.ini; empty: its usual place.
    explicit Preferences(const std::string& settingsPath = {});

    // "tarvo2.conf" in the folder of the given tv22.ini (empty: the usual one).
    static QString pathBeside(const std::string& settingsPath);

    // The stored whole number, clamped to min..max; fallback when the key is
    // missing or does not hold a number.
    int intValue(const QString& key, int fallback, int min, int max) const;
    // The stored switch: "true"/"false" or "1"/"0"; fallback otherwise.
    bool boolValue(const QString& key, bool fallback) const;
    // The stored text; empty when missing.
    QString stringValue(const QString& key) const;

    // Stores a value and writes the file at once, over what the file holds
    // now (another copy of the game may have changed other keys).
    void setValue(const QString& key, const QVariant& value);

    // The failure of the first save that failed and has not been told yet;
    // none once it has been asked for, so the player hears of it once.
    tarvo::FileFailure failureToTell();

    QString path() const;

private:
    tarvo::PreferencesFile file_;
    tarvo::PreferenceEntries entries_;
    tarvo::FileFailure untold_;
    bool told_ = false;
};

} // namespace tarvo::ui
