#pragma once

#include <QString>

namespace tarvo::ui {

// Installs the translation of `language` for the whole program and makes it
// the running language; the one installed before is removed first. Empty, or
// a language without a translation: English. Needs a QCoreApplication.
void installLanguage(const QString& language);

// The running language, empty for English.
QString runningLanguage();

// The stored resource `path` (":/pictures/NAME.png", ":/sprites/sheet.png")
// as drawn for the running language: the same path with the language's folder
// before the file name when the pictures have one, `path` otherwise.
QString localPath(const QString& path);

} // namespace tarvo::ui
