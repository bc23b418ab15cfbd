#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <string>

class QSettings;

namespace tarvo::ui {

// The program's own preferences (zoom, controls, ...), kept apart from
// tv22.ini so that file keeps its fixed 45-byte format: "tarvo2.conf", an INI
// file in the folder of tv22.ini. A missing, damaged or unreadable file gives
// the defaults and never an error; a value out of range is clamped. A path that
// is not a regular file (a FIFO, a folder) is never opened: the preferences
// then live in memory for the run.
class Preferences {
public:
    // settingsPath: the path of tv22.ini; empty: its usual place.
    explicit Preferences(const std::string& settingsPath = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // "tarvo2.conf" in the folder of the given tv22.ini (empty: the usual one).
    static QString pathBeside(const std::string& settingsPath);

    // The stored whole number, clamped to min..max; fallback when the key is
    // missing or does not hold a number.
    int intValue(const QString& key, int fallback, int min, int max) const;
    // The stored switch: "true"/"false" or "1"/"0"; fallback otherwise.
    bool boolValue(const QString& key, bool fallback) const;
    // The stored text; empty when missing.
    QString stringValue(const QString& key) const;

    // Stores a value and writes the file at once; a failed write is silent.
    void setValue(const QString& key, const QVariant& value);

    const QString& path() const { return path_; }

private:
    QVariant value(const QString& key) const;

    QString path_;
    std::unique_ptr<QSettings> file_; // null when the path is not a regular file
    QVariantMap memory_;              // the values when there is no file
};

} // namespace tarvo::ui
