#include "game/levels.h"
#include "game/state.h"
#include "test_main.h"
#include "ui/input/bindings.h"
#include "ui/input/key_guide.h"
#include "ui/input/steering_keys.h"
#include "ui/main/command_line.h"
#include "ui/windows/helpform.h"
#include "ui/windows/ok_button.h"
#include "window_test.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

// The help window: what its text tells the player, opening at its first
// line; Escape, Space and Enter close it silently, the button with the mouse
// sounds.
class HelpformTest : public WindowTest {
    Q_OBJECT

private slots:

    void looksAsLaidOut()
    {
        Thelpform help(main_.get(), sounds_.player());
        QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help.size(), QSize(519, 346));
        QVERIFY(help.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!help.windowIcon().isNull());
        QCOMPARE(part<QLabel>(&help, "Label1")->text(), QStringLiteral("TARVO 2"));
        QCOMPARE(part<QLabel>(&help, "Label1")->pos(), QPoint(159, 5));
        QCOMPARE(part<QLabel>(&help, "Image1")->geometry(), QRect(109, 4, 44, 40));
        auto* memo = part<QPlainTextEdit>(&help, "Memo1");
        QCOMPARE(memo->geometry(), QRect(8, 48, 500, 260));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(part<OkButton>(&help, "BitBtn1")->geometry(), QRect(216, 316, 85, 26));
        QVERIFY(part<OkButton>(&help, "BitBtn1")->isDefault());
    }

    // The bonus lines name the letters of the bonus squares a level can
    // draw: all of them but A, which the help leaves out.
    void bonusLinesNameTheBonusSquares()
    {
        const QStringList lines = helpLines();
        const QStringList listed = section(lines, QStringLiteral("Bonus:"));
        QVERIFY(!listed.isEmpty());
        QString letters;
        for (const QString& line : listed) {
            QVERIFY2(line.size() > 4 && line.mid(1, 3) == QLatin1String(" : "), qPrintable(line));
            letters += line.at(0);
        }
        QString drawn;
        for (const std::uint8_t code : tarvo::bonus_table) {
            const QChar letter = bonusLetter(code);
            QVERIFY2(!letter.isNull(), qPrintable(QString::number(code)));
            if (letter != QLatin1Char('A') && !drawn.contains(letter))
                drawn += letter;
        }
        std::sort(letters.begin(), letters.end());
        std::sort(drawn.begin(), drawn.end());
        QCOMPARE(letters, drawn);
    }

    void levelCountIsTheGames()
    {
        const QString text = helpLines().join(QLatin1Char(' '));
        const QRegularExpression levels(QStringLiteral("Normal Mode consists of (\\d+) +levels\\."));
        const QRegularExpressionMatch match = levels.match(text);
        QVERIFY(match.hasMatch());
        QCOMPARE(match.captured(1).toInt(), tarvo::level_count);
    }

    // The control lines name the arrows, F1 to F6 in the order of their
    // commands, and the pause key.
    void controlLinesNameTheKeysInOrder()
    {
        const QStringList listed = section(helpLines(), QStringLiteral("Control:"));
        const QStringList keys{QStringLiteral("Move: "), QStringLiteral("F1 : "), QStringLiteral("F2 : "),
                               QStringLiteral("F3 : "),  QStringLiteral("F4 : "), QStringLiteral("F5 : "),
                               QStringLiteral("F6 : "),  QStringLiteral("P : ")};
        QCOMPARE(listed.size(), keys.size());
        for (qsizetype i = 0; i < keys.size(); ++i)
            QVERIFY2(listed.at(i).startsWith(keys.at(i)), qPrintable(listed.at(i)));
    }

    // Each line of the text is one paragraph of the memo, its closing blank
    // kept: the memo wraps them to its width itself.
    void linesKeepTheirClosingBlanks()
    {
        Thelpform help(main_.get(), sounds_.player());
        auto* memo = part<QPlainTextEdit>(&help, "Memo1");
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(memo->document()->blockCount(), lines.size());
        QVERIFY(lines.first().endsWith(QLatin1Char(' ')));
        QVERIFY(lines.contains(QStringLiteral("P : pause ")));
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // The page keys scroll the text without closing; a new window opens at
    // the first line again, with the text holding the focus.
    void scrollsAndReopensAtTheTop()
    {
        int scrolled = 0;
        bool openAfterScrolling = false;
        runHelp([&](QWidget* window) {
            pressKey(window, Qt::Key_PageDown);
            pressKey(window, Qt::Key_Down);
            scrolled = part<QPlainTextEdit>(window, "Memo1")->verticalScrollBar()->value();
            openAfterScrolling = window->isVisible();
            window->close();
        });
        QVERIFY(scrolled > 0);
        QVERIFY(openAfterScrolling);

        int top = -1;
        bool memoFocused = false;
        runHelp([&](QWidget* window) {
            auto* memo = part<QPlainTextEdit>(window, "Memo1");
            top = memo->verticalScrollBar()->value();
            memoFocused = window->focusWidget() == memo;
            window->close();
        });
        QCOMPARE(top, 0);
        QVERIFY(memoFocused);
    }

    void keysCloseSilently_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onButton");
        QTest::newRow("escape in the text") << int(Qt::Key_Escape) << false;
        QTest::newRow("space in the text") << int(Qt::Key_Space) << false;
        QTest::newRow("enter in the text") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad enter in the text") << int(Qt::Key_Enter) << false;
        QTest::newRow("escape on the button") << int(Qt::Key_Escape) << true;
        QTest::newRow("space on the button") << int(Qt::Key_Space) << true;
        QTest::newRow("enter on the button") << int(Qt::Key_Return) << true;
    }

    void keysCloseSilently()
    {
        QFETCH(int, key);
        QFETCH(bool, onButton);
        bool buttonFocused = false;
        const int result = runHelp([&](QWidget* window) {
            if (onButton) {
                pressKey(window, Qt::Key_Tab);
                buttonFocused = window->focusWidget() == part<OkButton>(window, "BitBtn1");
            }
            pressKey(window, key);
        });
        QCOMPARE(buttonFocused, onButton);
        QCOMPARE(result, 1);
        QVERIFY(sounds_.events.empty());
    }

    void buttonClickSounds()
    {
        const int result = runHelp(
            [&](QWidget* window) { QTest::mouseClick(part<OkButton>(window, "BitBtn1"), Qt::LeftButton); });
        QCOMPARE(result, 1);
        QCOMPARE(sounds_.events, std::vector<int>{tarvo::snd_button});
    }

    // Below the help text, after an empty line, the guide to the keys: the
    // text above it is as it was, so the window's first screen is too.
    void guideFollowsTheHelpText()
    {
        const QStringList lines = helpLines();
        const qsizetype title = lines.indexOf(QStringLiteral("Keys and controls"));
        QVERIFY(title > 0);
        QVERIFY(lines.at(title - 1).isEmpty());
        QVERIFY(lines.at(title - 2).startsWith(QStringLiteral("16-bit or 24-bit color")));
        QCOMPARE(lines.mid(title), guideText(keyGuide(nullptr, false), QString(), true));
    }

    // Every row of the table with words is told, as a line of its own: the
    // keys' and the pad's. A row without words shares a told row's (the
    // Minus of "+ -: speed"). The pad's part comes only with a pad.
    void guideTellsEveryRow_data()
    {
        QTest::addColumn<bool>("withPad");
        QTest::newRow("without a pad") << false;
        QTest::newRow("with a pad") << true;
    }
    void guideTellsEveryRow()
    {
        QFETCH(bool, withPad);
        const QStringList lines = guideText(keyGuide(nullptr, withPad), QString(), false);
        QCOMPARE(lines.contains(QStringLiteral("With a pad:")), withPad);
        for (const Binding& row : bindings()) {
            const bool pad = row.source == BindingSource::pad;
            const QString words = row.words.translated();
            if (words.isEmpty() || (pad && !withPad))
                continue;
            const QString told = pad ? padButtonName(row.button) + QStringLiteral(": ") + words : words;
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                return line.compare(told, Qt::CaseInsensitive) == 0;
            });
            QVERIFY2(found, qPrintable(told));
        }
        // Each once, though four arrows share "steer, move" and four zoom
        // keys their sentence.
        for (const QString& line : lines)
            QVERIFY2(line.isEmpty() || lines.count(line) == 1, qPrintable(line));
        if (withPad) {
            QVERIFY(lines.contains(QStringLiteral("D-pad, left stick: steer, move")));
            QVERIFY(lines.contains(QStringLiteral("B: back")));
        }
    }

    // The player's extra keys as they are set, when the window is given them.
    void guideTellsTheExtraKeys()
    {
        SteeringKeys keys;
        keys.useWasd();
        Thelpform help(main_.get(), sounds_.player(), &keys);
        const QStringList lines =
            part<QPlainTextEdit>(&help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
        const qsizetype heading = lines.indexOf(QStringLiteral("Your extra keys:"));
        QVERIFY(heading > 0);
        const QStringList expected{QStringLiteral("Up: W"), QStringLiteral("Right: D"),
                                   QStringLiteral("Down: S"), QStringLiteral("Left: A"),
                                   QStringLiteral("Pause: none")};
        QCOMPARE(lines.mid(heading + 1, expected.size()), expected);
        QVERIFY(!helpLines().contains(QStringLiteral("Your extra keys:")));
    }

    // --help tells the same keys in English, from the same table, after its
    // own first lines.
    void usageTellsTheGuide()
    {
        const QString usage = QString::fromStdString(usageText());
        QVERIFY(usage.startsWith(QStringLiteral("Usage: tarvo2 [--replay] [FILE]\n")));
        const QString guide =
            guideText(keyGuide(nullptr, true), QStringLiteral("  "), false).join(QLatin1Char('\n'));
        QVERIFY(usage.endsWith(QStringLiteral("\n\n") + guide + QLatin1Char('\n')));
        QVERIFY(usage.contains(QStringLiteral("\n  F1 and 1 start a new game\n")));
        QVERIFY(usage.contains(QStringLiteral("\n  Esc: leave\n")));
        QVERIFY(usage.contains(QStringLiteral("\n  RB: zoom in\n")));
    }

private:
    QStringList helpLines()
    {
        Thelpform help(main_.get(), sounds_.player());
        return part<QPlainTextEdit>(&help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
    }

    // The lines after `heading` up to the next empty line.
    static QStringList section(const QStringList& lines, const QString& heading)
    {
        QStringList found;
        for (qsizetype i = lines.indexOf(heading) + 1; i > 0 && i < lines.size() && !lines.at(i).isEmpty();
             ++i)
            found << lines.at(i);
        return found;
    }

    // The letter a bonus square shows.
    static QChar bonusLetter(std::uint8_t code)
    {
        switch (code) {
        case tarvo::code::bonus_b:
            return QLatin1Char('B');
        case tarvo::code::bonus_s:
            return QLatin1Char('S');
        case tarvo::code::bonus_n:
            return QLatin1Char('N');
        case tarvo::code::bonus_d:
            return QLatin1Char('D');
        case tarvo::code::bonus_a:
            return QLatin1Char('A');
        case tarvo::code::bonus_question:
            return QLatin1Char('?');
        case tarvo::code::bonus_l:
            return QLatin1Char('L');
        case tarvo::code::bonus_t:
            return QLatin1Char('T');
        default:
            return {};
        }
    }

    int runHelp(std::function<void(QWidget*)> drive)
    {
        bool stuck = false;
        Thelpform help(main_.get(), sounds_.player());
        whenModalShown(std::move(drive), &stuck);
        const int result = help.exec();
        return stuck ? -1 : result;
    }
};

TARVO_TEST_MAIN(HelpformTest)
#include "helpform_test.moc"
