#pragma once

#include <QString>

namespace tarvo::ui {

// Installs the translation of `language` for the whole program and makes it
// the running language, with Qt's own translation of that language when the
// system has it (qtbase_CODE.qm among Qt's translations); the ones installed
// before are removed first. Empty, or a language without a translation:
// English. Needs a QCoreApplication.
void installLanguage(const QString& language);

// The running language, empty for English.
QString runningLanguage();
// How many times a language has been installed: another thread tells by it
// whether the language changed while it drew words.
int languageChangeCount();

// The stored resource `path` (":/pictures/NAME.png", ":/sprites/sheet.png")
// as drawn for the running language: the same path with the language's folder
// before the file name when the pictures have one, `path` otherwise.
QString localPath(const QString& path);

} // namespace tarvo::ui
