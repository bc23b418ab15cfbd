/*
 * Table-driven checks of the panel's formatting functions, run at the values where a rule changes.
 * Each _data slot gives inputs and expected texts, colours, flags or positions, and its partner
 * slot fetches one row and compares every function's result with it. Colours and red flags are
 * checked alongside the text, so one row covers the whole look of a counter.
 */
#include "test_main.h"
#include "ui/view/panel_text.h"

#include <QTest>

namespace ui = tarvo::ui;
namespace colour = tarvo::ui::colour;

// The counters' texts and colours at the values where the rules change.
class PanelTextTest : public QObject {
    Q_OBJECT
private slots:
    void apples_data()
    {
        QTest::addColumn<int>("apples");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour"); // invalid: the colour stays
        // Only 0, 1, 10, 25, 50 and 100 bring a new colour; the values between them, such as 2, 11
        // and 99, leave the colour as it was.
        QTest::newRow("0 black") << 0 << "000" << colour::black;
        QTest::newRow("1 black") << 1 << "001" << colour::black;
        QTest::newRow("2 keeps") << 2 << "002" << QColor();
        QTest::newRow("9") << 9 << "009" << QColor();
        QTest::newRow("10 navy") << 10 << "010" << colour::navy;
        QTest::newRow("11 keeps") << 11 << "011" << QColor();
        QTest::newRow("25 blue 160") << 25 << "025" << colour::blue160;
        QTest::newRow("50 blue 195") << 50 << "050" << colour::blue195;
        QTest::newRow("99") << 99 << "099" << QColor();
        QTest::newRow("100 orange") << 100 << "100" << colour::orange;
        QTest::newRow("999") << 999 << "999" << QColor();
        // Text is capped at three digits: 1000 shows as "999" and brings no colour.
        QTest::newRow("1000 cut") << 1000 << "999" << QColor();
    }

    void apples()
    {
        QFETCH(int, apples);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(ui::applesText(apples), text);
        // applesColour gives an optional; value_or(QColor()) turns "no change" into an invalid
        // colour so that it matches the QColor() rows.
        QCOMPARE(ui::applesColour(apples).value_or(QColor()), colour);
    }

    void time_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        QTest::newRow("0") << 0 << "000" << false;
        QTest::newRow("9") << 9 << "009" << false;
        QTest::newRow("10") << 10 << "010" << false;
        QTest::newRow("100") << 100 << "100" << false;
        QTest::newRow("999") << 999 << "999" << false;
        // 999 stays black but 1000 both shows "999" and turns red, so the red flag marks a value
        // the text can no longer show.
        QTest::newRow("1000 red") << 1000 << "999" << true;
    }

    void time()
    {
        QFETCH(int, ticks);
        QFETCH(QString, text);
        QFETCH(bool, red);
        QCOMPARE(ui::timeText(ticks), text);
        QCOMPARE(ui::timeTurnsRed(ticks), red);
    }

    void score_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        // Scores are zero-padded to five digits: 7 gives "00007".
        QTest::newRow("0") << 0 << "00000" << false;
        QTest::newRow("7") << 7 << "00007" << false;
        QTest::newRow("12") << 12 << "00012" << false;
        QTest::newRow("345") << 345 << "00345" << false;
        QTest::newRow("9999") << 9999 << "09999" << false;
        QTest::newRow("12345") << 12345 << "12345" << false;
        QTest::newRow("99990") << 99990 << "99990" << false;
        // Only 99999 turns red; 99990, just below it, does not.
        QTest::newRow("99999 red") << 99999 << "99999" << true;
    }

    void score()
    {
        QFETCH(int, score);
        QFETCH(QString, text);
        QFETCH(bool, red);
        QCOMPARE(ui::scoreText(score), text);
        QCOMPARE(ui::scoreTurnsRed(score), red);
    }

    void goalAndLimit_data()
    {
        QTest::addColumn<int>("goal");
        QTest::addColumn<QString>("goalText");
        QTest::addColumn<bool>("goalOn");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("limitText");
        QTest::addColumn<bool>("limitOn");
        // A goal of 255 and a limit of 0 mean there is none: blank four-character text and the
        // field disabled.
        QTest::newRow("none") << 255 << "    " << false << 0 << "    " << false;
        QTest::newRow("small") << 40 << "40  " << true << 73 << "73  " << true;
        // Numbers below 100 are followed by two spaces, so 0 gives three characters and 40 four,
        // while three digits get no padding.
        QTest::newRow("zero goal, one tick") << 0 << "0  " << true << 1 << "1  " << true;
        QTest::newRow("99") << 99 << "99  " << true << 99 << "99  " << true;
        QTest::newRow("three digits") << 100 << "100" << true << 130 << "130" << true;
        // 254 is the highest shown goal, since 255 means no goal.
        QTest::newRow("largest goal") << 254 << "254" << true << 999 << "999" << true;
    }

    void goalAndLimit()
    {
        QFETCH(int, goal);
        QFETCH(QString, goalText);
        QFETCH(bool, goalOn);
        QFETCH(int, limit);
        QFETCH(QString, limitText);
        QFETCH(bool, limitOn);
        QCOMPARE(ui::goalText(goal), goalText);
        QCOMPARE(ui::goalEnabled(goal), goalOn);
        QCOMPARE(ui::limitText(limit), limitText);
        QCOMPARE(ui::limitEnabled(limit), limitOn);
    }

    void level_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("narrowLeft");
        // One-digit levels sit 5 pixels further right than two-digit ones, 620 against 615, and
        // the narrow layout moves each 20 pixels left.
        QTest::newRow("1") << 1 << "1 " << colour::black << 620 << 600;
        QTest::newRow("7") << 7 << "7 " << colour::black << 620 << 600;
        QTest::newRow("9") << 9 << "9 " << colour::black << 620 << 600;
        QTest::newRow("10") << 10 << "10 " << colour::navy << 615 << 595;
        QTest::newRow("12") << 12 << "12 " << colour::navy << 615 << 595;
        QTest::newRow("16") << 16 << "16 " << colour::navy << 615 << 595;
        // Level 0 is training, shown as "Tr" in maroon at the two-digit position.
        QTest::newRow("training") << 0 << "Tr" << colour::maroon << 615 << 595;
    }

    void level()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(int, left);
        QFETCH(int, narrowLeft);
        QCOMPARE(ui::levelText(level), text);
        QCOMPARE(ui::levelColour(level), colour);
        QCOMPARE(ui::levelLeft(level, false), left);
        QCOMPARE(ui::levelLeft(level, true), narrowLeft);
    }

    void lives_data()
    {
        QTest::addColumn<int>("lives");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("0 dark red") << 0 << colour::darkRed;
        QTest::newRow("1 purple") << 1 << colour::purple;
        QTest::newRow("2 violet") << 2 << colour::violet;
        QTest::newRow("3 black") << 3 << colour::black;
        QTest::newRow("5 black") << 5 << colour::black;
    }

    void lives()
    {
        QFETCH(int, lives);
        QFETCH(QColor, colour);
        QCOMPARE(ui::livesColour(lives), colour);
        // Lives text is the plain number, with no padding.
        QCOMPARE(ui::livesText(lives), QString::number(lives));
    }
};

TARVO_TEST_MAIN(PanelTextTest)
#include "panel_text_test.moc"
