/*
 * Holds the program's named preferences in memory, loaded once from the conf file beside the
 * settings file. Typed getters parse and clamp the stored text, and setters write at once. Every
 * setter goes through store, which re-reads the file, applies its entries and writes everything in
 * one go. A failed write waits in untold_ until failureToTell releases it. A SaveNotifier, either
 * the caller's or the object's own, decides whether the preferences file's failure has already
 * been told.
 */
#include "ui/prefs/preferences.h"

#include "store/settings.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace tarvo::ui {

namespace {

const QString fileName = QStringLiteral("tarvo2.conf");

// The entries, one name each.
constexpr const char* zoom_entry = "view/zoom";
constexpr const char* full_screen_entry = "view/full_screen";
constexpr const char* quick_turns_entry = "controls/quick_turns";
// Indexed like KeyNames: up, right, down, left and pause; extraKeys and setExtraKeys rely on this
// order.
constexpr std::array<const char*, 5> extra_key_entries = {"controls/up", "controls/right", "controls/down",
                                                          "controls/left", "controls/pause"};
constexpr const char* pack_entry = "levels/pack";
constexpr const char* start_level_entry = "levels/start_level";

// A stored 50 reads back as 100, and 1000 as 400.
constexpr int least_zoom = 100;
constexpr int most_zoom = 400;
// No pack holds more levels.
constexpr int most_start_level = 100;

QString yesNo(bool on)
{
    // Written in the words flag tries first; flag also accepts 1 and 0.
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

Preferences::Preferences(const std::string& settingsPath, SaveNotifier* notifier)
    : file_(pathBeside(settingsPath).toStdString()), notifier_(notifier != nullptr ? notifier : &ownNotifier_)
{
    entries_ = file_.read().value_or(tarvo::PreferenceEntries{});
}

QString Preferences::pathBeside(const std::string& settingsPath)
{
    const std::filesystem::path settings =
        settingsPath.empty() ? tarvo::settings_path() : std::filesystem::path(settingsPath);
    const std::filesystem::path folder = settings.parent_path();
    if (folder.empty())
        return fileName;
    return QString::fromStdString((folder / fileName.toStdString()).string());
}

QString Preferences::path() const
{
    return QString::fromStdString(file_.path().string());
}

QString Preferences::text(const char* name) const
{
    const std::optional<std::string> stored = entries_.value(name);
    return stored ? QString::fromStdString(*stored) : QString();
}

std::optional<bool> Preferences::flag(const char* name) const
{
    // Case and surrounding spaces are ignored, so " TRUE " is true; anything else gives nothing
    // and the caller's default applies.
    const QString stored = text(name).trimmed().toLower();
    if (stored == QLatin1String("true") || stored == QLatin1String("1"))
        return true;
    if (stored == QLatin1String("false") || stored == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<int> Preferences::zoom() const
{
    bool ok = false;
    const qlonglong stored = text(zoom_entry).trimmed().toLongLong(&ok);
    // A missing entry or non-number gives nothing, which the header treats as the state before the
    // first change.
    if (!ok)
        return std::nullopt;
    return int(std::clamp<qlonglong>(stored, least_zoom, most_zoom));
}

void Preferences::setZoom(int percent)
{
    // Not clamped here: zoom() clamps on reading.
    store({{zoom_entry, QString::number(percent)}});
}

bool Preferences::fullScreen() const
{
    return flag(full_screen_entry).value_or(false);
}

void Preferences::setFullScreen(bool on)
{
    store({{full_screen_entry, yesNo(on)}});
}

bool Preferences::quickTurns() const
{
    return flag(quick_turns_entry).value_or(false);
}

void Preferences::setQuickTurns(bool on)
{
    store({{quick_turns_entry, yesNo(on)}});
}

Preferences::KeyNames Preferences::extraKeys() const
{
    KeyNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = text(extra_key_entries[i]);
    return names;
}

void Preferences::setExtraKeys(const KeyNames& names)
{
    store({{extra_key_entries[0], names[0]},
           {extra_key_entries[1], names[1]},
           {extra_key_entries[2], names[2]},
           {extra_key_entries[3], names[3]},
           {extra_key_entries[4], names[4]}});
}

QString Preferences::packId() const
{
    const QString stored = text(pack_entry).trimmed();
    static const QRegularExpression id(QStringLiteral("^[0-9a-f]{32}$"));
    // Only exactly 32 lowercase hexadecimal digits count; an uppercase or shorter id reads as the
    // built-in pack.
    return id.match(stored).hasMatch() ? stored : QString();
}

int Preferences::packStartLevel() const
{
    bool ok = false;
    const qlonglong stored = text(start_level_entry).trimmed().toLongLong(&ok);
    // A missing or non-numeric entry starts at level 1; 0 or negatives clamp to 1, and anything
    // over 100 clamps to 100.
    if (!ok)
        return 1;
    return int(std::clamp<qlonglong>(stored, 1, most_start_level));
}

void Preferences::setPackChoice(const QString& id, int startLevel)
{
    store({{pack_entry, id},
           {start_level_entry, QString::number(std::clamp(startLevel, 1, most_start_level))}});
}

void Preferences::store(std::initializer_list<std::pair<const char*, QString>> values)
{
    // Start from the file as it is now, so that entries another copy of the
    // game changed since are kept; without a readable file, from memory.
    if (std::optional<tarvo::PreferenceEntries> current = file_.read())
        entries_ = std::move(*current);
    // All values are applied before the single write, so the five keys of setExtraKeys land in the
    // file together.
    for (const auto& [name, value] : values)
        entries_.set(name, value.toUtf8().toStdString());
    if (const tarvo::FileFailure failed = file_.write(entries_);
        failed && !untold_ && !notifier_->told(SavedFile::preferences))
        untold_ = failed;
}

tarvo::FileFailure Preferences::failureToTell()
{
    // When firstTime answers false, a waiting failure stays in untold_ but nothing is returned.
    if (!untold_ || !notifier_->firstTime(SavedFile::preferences))
        return {};
    return std::exchange(untold_, {});
}

} // namespace tarvo::ui
