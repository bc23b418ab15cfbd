// Prints the language the program chooses from the environment it runs in
// ("en" for English) and exits 0 when it is the one given as argument.

#include "translations/languages.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: system_language_probe EXPECTED\n");
        return 2;
    }
    QString chosen = tarvo::i18n::systemLanguage();
    if (chosen.isEmpty())
        chosen = QStringLiteral("en");
    std::printf("chosen: %s\n", qPrintable(chosen));
    return chosen == QLatin1String(argv[1]) ? 0 : 1;
}
