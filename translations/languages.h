#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace tarvo::i18n {

// The languages the program speaks besides English, its source language: the
// codes of the translations stored as ":/i18n/tarvo2_CODE.qm", sorted.
QStringList availableLanguages();

// The language to run in for a player who wants `wanted` (best first, the way
// QLocale::uiLanguages() lists them: "de-AT", "de", ...): the first entry that
// names one of `available`, matched on its language part; English when an
// English entry comes first or none matches, given as an empty string.
QString chooseLanguage(const QStringList& wanted, const QStringList& available);

// The system's choice (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them) among the available languages; empty for English.
QString systemLanguage();

// Loads the translation of `language` into `translator`. Returns false for
// English (empty) and for a language without a translation.
bool loadLanguage(QTranslator& translator, const QString& language);

} // namespace tarvo::i18n
