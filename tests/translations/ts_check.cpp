// Checks Qt Linguist files: every message is translated and current (no
// unfinished, vanished or obsolete message, no empty translation), and its
// translation uses the same placeholders (%1, %2, ...) as its source.
// Usage: ts_check FILE.ts...; prints one line per fault and exits 1 on any.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>

namespace {

// One message as read from the file: its context name, source text, translation text, the
// translation's type attribute, and whether the message is marked as numerus.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
    bool numerus = false;
};

// Sorted, so order does not matter but each count does: "%2 of %1" and "%1 then %2" give the same
// list, "%1 %1" and "%1" do not.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Prints the file's bare name, the message's context and source, then the fault, and counts it.
void report(const QString& file, const Message& m, const char* fault, int* faults)
{
    std::printf("%s: [%s] \"%s\": %s\n", qPrintable(QFileInfo(file).fileName()), qPrintable(m.context),
                qPrintable(m.source), fault);
    ++*faults;
}

// Reads the messages of one file; false when it is no Linguist file.
bool readMessages(const QString& file, QString* language, QList<Message>* messages)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The last <name> seen is the context of every message after it; a message is only stored when
    // its <translation> start tag is met.
    QXmlStreamReader xml(&f);
    QString context;
    Message current;
    bool sawTs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            sawTs = true;
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message{context,
                              {},
                              {},
                              {},
                              xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            // IncludeChildElements also gathers the text of child elements, such as the forms of a
            // numerus message, into one string.
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages->append(current);
        }
    }
    // False on a file that cannot be opened, one with no TS element, or one the XML reader stopped
    // on.
    return sawTs && !xml.hasError();
}

int checkFile(const QString& file)
{
    QString language;
    QList<Message> messages;
    int faults = 0;
    // An unreadable file counts as one fault and is not checked further.
    if (!readMessages(file, &language, &messages)) {
        std::printf("%s: not a readable Linguist file\n", qPrintable(file));
        return 1;
    }
    // The language code is the file's base name after its first underscore: "tarvo_pt_BR.ts" gives
    // "pt_BR", which "pt_BR" or a longer language starting with it passes.
    const QString code = QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
    if (!language.startsWith(code)) {
        std::printf("%s: its language is \"%s\", not %s\n", qPrintable(file), qPrintable(language),
                    qPrintable(code));
        ++faults;
    }
    if (messages.isEmpty()) {
        std::printf("%s: holds no message\n", qPrintable(file));
        ++faults;
    }
    // The checks are tried in order and at most one fault is reported per message, so a message
    // that is both unfinished and empty is reported only as unfinished.
    for (const Message& m : messages) {
        if (m.type == QLatin1String("unfinished"))
            report(file, m, "unfinished", &faults);
        else if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            report(file, m, "no longer in the code", &faults);
        else if (m.translation.trimmed().isEmpty())
            report(file, m, "empty translation", &faults);
        else if (placeholders(m.source) != placeholders(m.translation))
            report(file, m, "placeholders differ from the source", &faults);
    }
    return faults;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList files = QCoreApplication::arguments().mid(1);
    // Exit 2 tells a wrong call apart from 1, which means faults were found.
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: ts_check FILE.ts...\n");
        return 2;
    }
    int faults = 0;
    for (const QString& file : files)
        faults += checkFile(file);
    return faults == 0 ? 0 : 1;
}
