#pragma once

#include "store/data_file.h"
#include "store/preferences_file.h"
#include "ui/notice/save_notifier.h"

#include <QString>
#include <array>
#include <optional>
#include <string>

namespace tarvo::ui {

// The program's own preferences, kept apart from tv22.ini so that file keeps
// its fixed 45-byte format: "tarvo2.conf", an INI file in the folder of
// tv22.ini, holding
//
//   [view]      zoom (per cent, 100..400), full_screen (true or false)
//   [controls]  quick_turns (true or false), and the extra keys up, right,
//               down, left and pause (key names as the Keys window shows them)
//   [levels]    pack (the id of the chosen pack of levels; empty or absent:
//               the built-in pack) and start_level (where a game of that
//               pack starts, 1 and up; a game clamps it to the pack)
//
// It is read and written like the game's files: never waited on, regular
// files only, at most 64 KiB read. A missing, damaged or unreadable file or
// entry gives the defaults; a value out of range is clamped. Each change is
// written at once, over what the file holds then (another copy of the game
// may have changed other entries). When the file cannot be written the
// values live in memory for the run, and the failure waits to be told once.
class Preferences {
public:
    // settingsPath: the path of tv22.ini; empty: its usual place. notifier:
    // the program's record of the failures told; none: the object's own.
    explicit Preferences(const std::string& settingsPath = {}, SaveNotifier* notifier = nullptr);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // "tarvo2.conf" in the folder of the given tv22.ini (empty: the usual one).
    static QString pathBeside(const std::string& settingsPath);

    // The kept window zoom, within 100..400; nothing before the first change.
    std::optional<int> zoom() const;
    void setZoom(int percent);
    bool fullScreen() const;
    void setFullScreen(bool on);

    bool quickTurns() const;
    void setQuickTurns(bool on);
    // The names of the extra keys for up, right, down, left and pause; empty
    // for none.
    using KeyNames = std::array<QString, 5>;
    KeyNames extraKeys() const;
    void setExtraKeys(const KeyNames& names);

    // The chosen pack's id, empty for the built-in pack (also when the
    // entry is not an id), and the level a game of it starts at.
    QString packId() const;
    int packStartLevel() const;
    void setPackChoice(const QString& id, int startLevel);

    // The failure of the first save that failed and has not been told yet;
    // none once it has been asked for, so the player hears of it once.
    tarvo::FileFailure failureToTell();

    QString path() const;
    // From now on, failures are told once by the program's notifier.
    void setNotifier(SaveNotifier& notifier) { notifier_ = &notifier; }

private:
    QString text(const char* name) const;
    std::optional<bool> flag(const char* name) const;
    // Stores the values and writes the file once.
    void store(std::initializer_list<std::pair<const char*, QString>> values);

    tarvo::PreferencesFile file_;
    tarvo::PreferenceEntries entries_;
    tarvo::FileFailure untold_;
    SaveNotifier ownNotifier_;
    SaveNotifier* notifier_;
};

} // namespace tarvo::ui
