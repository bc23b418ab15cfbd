// Adds the program's translations to its desktop entry and its AppStream
// metadata at build time, from the same translations as the windows:
//   tarvo-desktop-l10n desktop|metainfo TEMPLATE OUTPUT
// A desktop entry gets GenericName[de]=..., Comment[de]=..., Keywords[de]=...;
// the metadata gets an xml:lang copy after each summary, caption, paragraph
// and list item. Every text to translate must be one of `texts` below, so a
// template changed without its translations fails the build.

#include "translations/languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Each text is marked with QT_TRANSLATE_NOOP in the "Desktop" context so the translation tools
// collect it. The same array is what known() accepts, so a template text must match one entry
// character for character.
const char* const texts[] = {
    //: Desktop menu: the kind of program.
    QT_TRANSLATE_NOOP("Desktop", "Snake Game"),
    //: Desktop menu and software centre: one line about the game.
    QT_TRANSLATE_NOOP("Desktop", "Steer a hungry snake through sixteen walled levels"),
    //: Desktop menu search words, each ending with a semicolon.
    QT_TRANSLATE_NOOP("Desktop", "snake;arcade;apples;"),
    QT_TRANSLATE_NOOP(
        "Desktop",
        "Tarvo2 is a snake arcade game. Steer the snake with the arrow keys, eat the apples to grow "
        "longer and faster, and leave each level through its exit once enough apples are eaten. "
        "Stones, fences, walls, bricks and the snake's own body are fatal."),
    QT_TRANSLATE_NOOP("Desktop",
                      "Sixteen fixed levels, each with its own walls, speed, apple goal and time limit"),
    QT_TRANSLATE_NOOP("Desktop",
                      "A training game on a random board with as many stones and apples as you choose"),
    QT_TRANSLATE_NOOP("Desktop", "Letter bonus squares and mushrooms that come and go on a clock"),
    QT_TRANSLATE_NOOP("Desktop", "Extra lives at 5000, 10000 and 16000 points"),
    QT_TRANSLATE_NOOP("Desktop", "A top-ten table of the best scores"),
    //: Software centre: the caption of a screenshot.
    QT_TRANSLATE_NOOP("Desktop", "A level in play"),
};

// QTranslator is a QObject and can be neither copied nor moved, so each one is held through a
// unique_ptr to let Language live in a vector.
struct Language {
    QString code;
    std::unique_ptr<QTranslator> translator;
};

std::vector<Language> loadLanguages()
{
    std::vector<Language> languages;
    for (const QString& code : tarvo::i18n::availableLanguages()) {
        auto translator = std::make_unique<QTranslator>();
        // A language whose file fails to load is left out without a warning.
        if (tarvo::i18n::loadLanguage(*translator, code))
            languages.push_back({code, std::move(translator)});
    }
    return languages;
}

bool known(const QString& text)
{
    for (const char* t : texts)
        if (text == QLatin1String(t))
            return true;
    return false;
}

QString xmlEscaped(QString text)
{
    // The & is replaced first, so the & of each new &lt; or &gt; is not escaped a second time.
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

QString xmlUnescaped(QString text)
{
    // The &amp; is replaced last, so "&amp;lt;" becomes the text "&lt;" rather than "<".
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

class Localiser {
public:
    explicit Localiser(std::vector<Language> languages) : languages_(std::move(languages)) {}

    // Translations of `text` as (language, translation) pairs; a fault when
    // the text is not one of ours.
    std::vector<std::pair<QString, QString>> translations(const QString& text)
    {
        std::vector<std::pair<QString, QString>> found;
        // An unknown text is counted as a fault but processing goes on, so every unknown text is
        // reported before main gives up.
        if (!known(text)) {
            std::fprintf(stderr, "tarvo-desktop-l10n: no translations are kept for \"%s\"\n",
                         qPrintable(text));
            ++faults_;
            return found;
        }
        for (const Language& language : languages_) {
            const QString translated = language.translator->translate("Desktop", text.toUtf8().constData());
            // An empty result means the language has no translation for this text, so no localised
            // line is written for it.
            if (!translated.isEmpty())
                found.emplace_back(language.code, translated);
        }
        return found;
    }

    QStringList desktop(const QStringList& lines)
    {
        // The pattern is anchored and needs = straight after the key, so already localised lines
        // such as Comment[de]=... are copied but not translated again.
        static const QRegularExpression entry(QStringLiteral("^(GenericName|Comment|Keywords)=(.*)$"));
        QStringList out;
        for (const QString& line : lines) {
            out << line;
            const QRegularExpressionMatch m = entry.match(line);
            if (!m.hasMatch())
                continue;
            for (const auto& [code, text] : translations(m.captured(2)))
                out << QStringLiteral("%1[%2]=%3").arg(m.captured(1), code, text);
        }
        return out;
    }

    QStringList metainfo(const QStringList& lines)
    {
        // The \2 back-reference makes the closing tag match the opening one, and the whole element
        // must sit on a single line.
        static const QRegularExpression oneLine(
            QStringLiteral("^(\\s*)<(summary|caption|li)>(.*)</\\2>\\s*$"));
        // Only a <p> alone on its line starts a paragraph.
        static const QRegularExpression paragraphStart(QStringLiteral("^(\\s*)<p>\\s*$"));
        QStringList out;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            out << line;
            if (const QRegularExpressionMatch m = oneLine.match(line); m.hasMatch()) {
                // The template's text is unescaped for lookup and the translation is escaped for
                // output; the copy keeps the original's indentation.
                for (const auto& [code, text] : translations(xmlUnescaped(m.captured(3))))
                    out << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                               .arg(m.captured(1), m.captured(2), code, xmlEscaped(text));
            } else if (const QRegularExpressionMatch p = paragraphStart.match(line); p.hasMatch()) {
                QStringList words;
                // The paragraph's lines are copied unchanged, and then simplified and joined with
                // single spaces to give the text to look up. Without a closing </p>, this runs to
                // the end of the file.
                while (++i < lines.size() && lines.at(i).trimmed() != QLatin1String("</p>")) {
                    out << lines.at(i);
                    words << lines.at(i).simplified();
                }
                if (i < lines.size())
                    out << lines.at(i);
                for (const auto& [code, text] : translations(xmlUnescaped(words.join(QLatin1Char(' '))))) {
                    out << QStringLiteral("%1<p xml:lang=\"%2\">").arg(p.captured(1), code);
                    // Each translation is written as a single line, indented two spaces more than
                    // its <p>.
                    out << p.captured(1) + QStringLiteral("  ") + xmlEscaped(text);
                    out << p.captured(1) + QStringLiteral("</p>");
                }
            }
        }
        return out;
    }

    int faults() const { return faults_; }

private:
    std::vector<Language> languages_;
    int faults_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 ||
        (args.at(1) != QLatin1String("desktop") && args.at(1) != QLatin1String("metainfo"))) {
        std::fprintf(stderr, "usage: tarvo-desktop-l10n desktop|metainfo TEMPLATE OUTPUT\n");
        return 2;
    }
    QFile in(args.at(2));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tarvo-desktop-l10n: cannot read %s\n", qPrintable(args.at(2)));
        return 1;
    }
    QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    // Splitting a file that ends in a newline leaves an empty last piece. Dropping it here and
    // adding one newline on writing keeps the file's ending as it was.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Localiser localiser(loadLanguages());
    const QStringList out =
        args.at(1) == QLatin1String("desktop") ? localiser.desktop(lines) : localiser.metainfo(lines);
    // Faults are checked before the output is opened, so a template with an untranslatable text
    // causes nothing to be written.
    if (localiser.faults() != 0)
        return 1;
    QFile file(args.at(3));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write((out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0) {
        std::fprintf(stderr, "tarvo-desktop-l10n: cannot write %s\n", qPrintable(args.at(3)));
        return 1;
    }
    return 0;
}
