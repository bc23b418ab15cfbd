/*
 * Keeps key-value preferences in a file beside the settings file, read into memory once at
 * construction. Reads answer from memory and parse the stored text into whole numbers or switches,
 * with fallbacks. Each setValue re-reads the file, applies the one change and writes it back at
 * once. A failed write is remembered until failureToTell hands it out once; failures after that
 * are dropped.
 */
#include "ui/preferences.h"

#include "store/settings.h"

#include <algorithm>
#include <utility>

namespace tarvo::ui {

namespace {

const QString fileName = QStringLiteral("tarvo2.conf");

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

Preferences::Preferences(const std::string& settingsPath) : file_(pathBeside(settingsPath).toStdString())
{
    // A missing or unreadable file leaves no entries, so every read gives its fallback or empty
    // text.
    entries_ = file_.read().value_or(tarvo::PreferenceEntries{});
}

QString Preferences::pathBeside(const std::string& settingsPath)
{
    const std::filesystem::path settings =
        settingsPath.empty() ? tarvo::settings_path() : std::filesystem::path(settingsPath);
    const std::filesystem::path folder = settings.parent_path();
    // A bare settings name with no folder yields the bare conf name, resolved against the working
    // directory.
    if (folder.empty())
        return fileName;
    return QString::fromStdString((folder / fileName.toStdString()).string());
}

QString Preferences::path() const
{
    return QString::fromStdString(file_.path().string());
}

QString Preferences::stringValue(const QString& key) const
{
    const std::optional<std::string> stored = entries_.value(utf8(key));
    return stored ? QString::fromStdString(*stored) : QString();
}

int Preferences::intValue(const QString& key, int fallback, int min, int max) const
{
    bool ok = false;
    // Trimmed first, so " 42 " counts, while "12abc" fails and gives the fallback; 99999 with max
    // 400 comes back as 400.
    const qlonglong stored = stringValue(key).trimmed().toLongLong(&ok);
    if (!ok)
        return fallback;
    return int(std::clamp<qlonglong>(stored, min, max));
}

bool Preferences::boolValue(const QString& key, bool fallback) const
{
    const QString stored = stringValue(key).trimmed().toLower();
    if (stored == QLatin1String("true") || stored == QLatin1String("1"))
        return true;
    if (stored == QLatin1String("false") || stored == QLatin1String("0"))
        return false;
    return fallback;
}

void Preferences::setValue(const QString& key, const QVariant& value)
{
    // Start from the file as it is now, so that keys another copy of the
    // game changed since are kept; without a readable file, from memory.
    if (std::optional<tarvo::PreferenceEntries> current = file_.read())
        entries_ = std::move(*current);
    entries_.set(utf8(key), utf8(value.toString()));
    // Only the first failure is kept, and none is kept once one has been told.
    if (const tarvo::FileFailure failed = file_.write(entries_); failed && !told_ && !untold_)
        untold_ = failed;
}

tarvo::FileFailure Preferences::failureToTell()
{
    if (told_ || !untold_)
        return {};
    told_ = true;
    return std::exchange(untold_, {});
}

} // namespace tarvo::ui
