/*
 * Turns pad buttons into edits of a QLineEdit, arcade-style: pressInNameBox sends up and down to
 * stepLetter, which cycles the box's last character through arcadeLetters(); right goes to
 * nextPlace, which appends the first letter; B erases at the end. The alphabet is built once, on
 * first use, from the candidates that typed_name does not refuse.
 */
#include "ui/pad/name_entry.h"

#include "store/code_page.h"

#include <QLineEdit>

namespace tarvo::ui {

namespace {

QString storableLetters()
{
    const QString candidates = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖÜ0123456789 .-");
    QString letters;
    for (const QChar letter : candidates) {
        // Each candidate is tested alone, and one that typed_name refuses is left out of the
        // cycle.
        if (!tarvo::typed_name(QString(letter).toStdU32String()).refused)
            letters.append(letter);
    }
    return letters;
}

void replaceLast(QLineEdit& box, QChar letter)
{
    box.end(false);
    box.backspace();
    box.insert(QString(letter));
}

void stepLetter(QLineEdit& box, int step)
{
    const QString& letters = arcadeLetters();
    const QString text = box.text();
    if (text.isEmpty()) {
        // An empty box gets its first letter: up starts at the first letter of the alphabet, down
        // at the last.
        box.insert(QString(step > 0 ? letters.front() : letters.back()));
        return;
    }
    const qsizetype now = letters.indexOf(text.back());
    const qsizetype count = letters.size();
    // A last character outside the alphabet, for example one typed from the keyboard, restarts at
    // index 0. Otherwise the index wraps around: with 40 letters, index 0 and step -1 give (0 - 1
    // + 40) % 40 = 39.
    const qsizetype next = now < 0 ? 0 : (now + step + count) % count;
    replaceLast(box, letters[next]);
}

void nextPlace(QLineEdit& box)
{
    // No new place is opened in an empty box or in one already at maxLength.
    if (box.text().isEmpty() || box.text().size() >= box.maxLength())
        return;
    box.end(false);
    box.insert(QString(arcadeLetters().front()));
}

} // namespace

const QString& arcadeLetters()
{
    static const QString letters = storableLetters();
    return letters;
}

bool pressInNameBox(QLineEdit& box, PadButton button)
{
    switch (button) {
    case PadButton::up:
        stepLetter(box, 1);
        return true;
    case PadButton::down:
        stepLetter(box, -1);
        return true;
    case PadButton::right:
        nextPlace(box);
        return true;
    case PadButton::b:
        box.end(false);
        box.backspace();
        return true;
    case PadButton::a:
        // False leaves A to the caller.
        return false;
    default:
        // Nothing else types into the box (P for Start would).
        return true;
    }
}

} // namespace tarvo::ui
