#include "ui/view/language.h"

#include "translations/languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <atomic>
#include <memory>

namespace tarvo::ui {

namespace {

QString& running()
{
    static QString language;
    return language;
}

std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's own words in the running language: the context menus of the text
// boxes and the buttons of the message boxes.
std::unique_ptr<QTranslator>& installedQt()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// Installs Qt's translation of `language` when the system has it; the
// program's own translation, installed after it, comes first.
void installQtLanguage(const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    installedQt() = std::move(translator);
}

std::atomic<int>& languageChanges()
{
    static std::atomic<int> changes{0};
    return changes;
}

} // namespace

void installLanguage(const QString& language)
{
    ++languageChanges();
    remove(installed());
    remove(installedQt());
    running().clear();
    auto translator = std::make_unique<QTranslator>();
    if (!tarvo::i18n::loadLanguage(*translator, language))
        return;
    installQtLanguage(language);
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    running() = language;
}

QString runningLanguage()
{
    return running();
}

int languageChangeCount()
{
    return languageChanges();
}

QString localPath(const QString& path)
{
    if (running().isEmpty())
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString local = path.left(slash + 1) + running() + path.mid(slash);
    return QFile::exists(local) ? local : path;
}

} // namespace tarvo::ui
