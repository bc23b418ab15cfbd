/*
 * Keeps the running language and its translator in function-local statics that installLanguage
 * replaces together. The translator is owned here and stays installed until the next call.
 */
#include "ui/language.h"

#include "translations/languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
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

} // namespace

void installLanguage(const QString& language)
{
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    // Cleared before loading, so a failed load leaves English with no translator installed.
    running().clear();
    auto translator = std::make_unique<QTranslator>();
    if (!tarvo::i18n::loadLanguage(*translator, language))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    running() = language;
}

QString runningLanguage()
{
    return running();
}

QString localPath(const QString& path)
{
    if (running().isEmpty())
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Example: language "de" and ":/pictures/NAME.png" give ":/pictures/de/NAME.png", which is
    // used only when that resource exists.
    QString local = path.left(slash + 1) + running() + path.mid(slash);
    return QFile::exists(local) ? local : path;
}

} // namespace tarvo::ui
