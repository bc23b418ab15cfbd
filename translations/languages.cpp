/*
 * Finds the translations stored as resources under :/i18n, picks one from a list of wanted locale
 * names, and loads it into a QTranslator. English, the source language, is given as an empty code
 * throughout.
 */
#include "translations/languages.h"

#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace tarvo::i18n {

namespace {

const QString folder = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("tarvo2_");
const QString suffix = QStringLiteral(".qm");

// "de-AT", "de_AT.UTF-8" and "de" all give "de".
QString languagePart(const QString& name)
{
    // Stops at the first non-letter, so "de_AT.UTF-8" gives "de"; a name that starts with a
    // non-letter gives an empty string.
    qsizetype end = 0;
    while (end < name.size() && name.at(end).isLetter())
        ++end;
    return name.left(end).toLower();
}

} // namespace

QStringList availableLanguages()
{
    QStringList codes;
    // Matched by hand: a name filter would compile a regular expression,
    // which costs start-up time and memory.
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        // The length check rejects a bare tarvo2_.qm, so no listed code is empty.
        if (file.startsWith(prefix) && file.endsWith(suffix) && file.size() > prefix.size() + suffix.size())
            codes << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    codes.sort();
    return codes;
}

QString chooseLanguage(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted) {
        const QString language = languagePart(name);
        // An English entry ends the search even when a later entry is available, so ["en-GB",
        // "de"] gives English.
        if (language == QLatin1String("en"))
            return {};
        if (available.contains(language))
            return language;
    }
    return {};
}

QString systemLanguage()
{
    return chooseLanguage(QLocale::system().uiLanguages(), availableLanguages());
}

bool loadLanguage(QTranslator& translator, const QString& language)
{
    if (language.isEmpty())
        return false;
    return translator.load(prefix + language, folder);
}

} // namespace tarvo::i18n
