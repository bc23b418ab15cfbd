#include "ui/preferences.h"

#include "store/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace tarvo::ui {

namespace {

const QString fileName = QStringLiteral("tarvo2.conf");

bool usableAsFile(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

} // namespace

Preferences::Preferences(const std::string& settingsPath) : path_(pathBeside(settingsPath))
{
    if (usableAsFile(path_))
        file_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
}

Preferences::~Preferences() = default;

QString Preferences::pathBeside(const std::string& settingsPath)
{
    const std::filesystem::path settings =
        settingsPath.empty() ? tarvo::settings_path() : std::filesystem::path(settingsPath);
    const std::filesystem::path folder = settings.parent_path();
    if (folder.empty())
        return fileName;
    return QString::fromStdString((folder / fileName.toStdString()).string());
}

QVariant Preferences::value(const QString& key) const
{
    if (file_ != nullptr)
        return file_->value(key);
    return memory_.value(key);
}

int Preferences::intValue(const QString& key, int fallback, int min, int max) const
{
    bool ok = false;
    const qlonglong stored = value(key).toString().trimmed().toLongLong(&ok);
    if (!ok)
        return fallback;
    return int(std::clamp<qlonglong>(stored, min, max));
}

bool Preferences::boolValue(const QString& key, bool fallback) const
{
    const QString stored = value(key).toString().trimmed().toLower();
    if (stored == QLatin1String("true") || stored == QLatin1String("1"))
        return true;
    if (stored == QLatin1String("false") || stored == QLatin1String("0"))
        return false;
    return fallback;
}

QString Preferences::stringValue(const QString& key) const
{
    return value(key).toString();
}

void Preferences::setValue(const QString& key, const QVariant& value)
{
    if (file_ == nullptr) {
        memory_.insert(key, value);
        return;
    }
    file_->setValue(key, value);
    // Something else may have taken the file's place since it was read.
    if (usableAsFile(path_))
        file_->sync();
}

} // namespace tarvo::ui
