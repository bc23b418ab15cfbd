/*
 * Tests StatusPanel's labels on a bare QWidget: their first text, colour and position, the narrow
 * layout, and how each show and refresh method formats and colours its value. It also checks that
 * repeated values rewrite nothing and which colours survive `clearCounters`. Each test builds its
 * own parent window and panel. The second constructor argument picks the narrow layout, and the
 * third is 1 in every test.
 */
#include "test_main.h"
#include "ui/view/panel_text.h"
#include "ui/view/status_panel.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

namespace ui = tarvo::ui;
namespace colour = tarvo::ui::colour;

// The panel's labels on a window: their rewrites, the colours that last
// until a clear, and their places in both layouts.
class StatusPanelTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheInitialTexts()
    {
        QWidget main;
        ui::StatusPanel panel(&main, false, 1);
        // Expected name, text, colour and position of each label straight after construction.
        const struct {
            const char* name;
            const char* text;
            QColor colour;
            QPoint at;
        } rows[] = {
            {"score_apples", "000", colour::black, {600, 71}},
            {"sc_lb", "000", colour::maroon, {620, 104}},
            {"time_label", "000", colour::black, {604, 165}},
            {"tim_lim_label", "000", colour::maroon, {620, 192}},
            {"score_label", "00000", colour::black, {600, 238}},
            {"level_label", "1", colour::black, {620, 300}},
            {"snake_label", "0", colour::darkRed, {618, 372}},
        };
        // Besides the table's values, every label must refuse keyboard focus.
        for (const auto& row : rows) {
            QLabel* label = panel.label(row.name);
            QVERIFY2(label != nullptr, row.name);
            QCOMPARE(label->text(), QString::fromLatin1(row.text));
            QCOMPARE(ui::labelColour(label), row.colour);
            QCOMPARE(label->pos(), row.at);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
    }

    void narrowLayoutIsTwentyPixelsLeft()
    {
        QWidget main;
        // With `true` the checked labels sit 20 pixels left of the wide layout, for example
        // snake_label at 598 instead of 618. The apple image and clock are found on the main
        // window by object name.
        ui::StatusPanel panel(&main, true, 1);
        QCOMPARE(panel.label("snake_label")->pos(), QPoint(598, 372));
        QCOMPARE(panel.label("score_apples")->pos(), QPoint(580, 71));
        QCOMPARE(main.findChild<QWidget*>("big_apple")->pos(), QPoint(580, 31));
        QCOMPARE(main.findChild<QWidget*>("clock")->pos(), QPoint(586, 130));
        // Level 12 is wide at 615, so the narrow layout places it at 595.
        panel.showLevel(12);
        QCOMPARE(panel.label("level_label")->pos(), QPoint(595, 300));
    }

    void levelMovesAndRecolours()
    {
        QWidget main;
        ui::StatusPanel panel(&main, false, 1);
        QLabel* level = panel.label("level_label");
        // Two-digit levels move 5 pixels left, from 620 to 615, and turn navy. A single digit goes
        // back to 620 in black, and level 0 shows "Tr" at 615 in maroon.
        panel.showLevel(12);
        QCOMPARE(level->text(), QString("12 "));
        QCOMPARE(level->x(), 615);
        QCOMPARE(ui::labelColour(level), colour::navy);
        panel.showLevel(7);
        QCOMPARE(level->text(), QString("7 "));
        QCOMPARE(level->x(), 620);
        QCOMPARE(ui::labelColour(level), colour::black);
        panel.showLevel(0);
        QCOMPARE(level->text(), QString("Tr"));
        QCOMPARE(level->x(), 615);
        QCOMPARE(ui::labelColour(level), colour::maroon);
    }

    void goalAndLimitBlankAndDisable()
    {
        QWidget main;
        ui::StatusPanel panel(&main, false, 1);
        QLabel* goal = panel.label("sc_lb");
        QLabel* limit = panel.label("tim_lim_label");
        // A goal of 255 and a time limit of 0 both blank their label to four spaces and disable
        // it. Real values enable it again: the goal is padded to four characters ("40  ") and the
        // limit of 130 is shown as is.
        panel.showGoal(255);
        panel.setTimeLimit(0);
        QCOMPARE(goal->text(), QString("    "));
        QVERIFY(!goal->isEnabled());
        QCOMPARE(limit->text(), QString("    "));
        QVERIFY(!limit->isEnabled());
        panel.showGoal(40);
        panel.setTimeLimit(130);
        QCOMPARE(goal->text(), QString("40  "));
        QVERIFY(goal->isEnabled());
        QCOMPARE(limit->text(), QString("130"));
        QVERIFY(limit->isEnabled());
    }

    void applesColourHoldsUntilTheNextStep()
    {
        QWidget main;
        ui::StatusPanel panel(&main, false, 1);
        QLabel* apples = panel.label("score_apples");
        // Counts are shown as three zero-padded digits and capped, so 1000 shows 999. The sampled
        // colours are black at 9, navy at 10 and 11, blue160 at 25, blue195 at 50 and 60, and
        // orange at 100 and above.
        const struct {
            int count;
            const char* text;
            QColor colour;
        } steps[] = {
            {9, "009", colour::black},    {10, "010", colour::navy},     {11, "011", colour::navy},
            {25, "025", colour::blue160}, {50, "050", colour::blue195},  {60, "060", colour::blue195},
            {100, "100", colour::orange}, {1000, "999", colour::orange},
        };
        for (const auto& step : steps) {
            panel.refreshApples(step.count);
            QCOMPARE(apples->text(), QString::fromLatin1(step.text));
            QCOMPARE(ui::labelColour(apples), step.colour);
        }
        // A clear resets the text but not the colour; the next level's first
        // count below 2 turns it black.
        panel.clearCounters();
        QCOMPARE(apples->text(), QString("000"));
        QCOMPARE(ui::labelColour(apples), colour::orange);
        panel.refreshApples(0);
        QCOMPARE(ui::labelColour(apples), colour::black);
    }

    void unchangedValuesRewriteNothing()
    {
        QWidget main;
        ui::StatusPanel panel(&main, false, 1);
        panel.refreshApples(12);
        panel.refreshTime(5);
        panel.refreshScore(40);
        // `rewrites` counts label rewrites. Repeating the same values, and showing 0 lives over
        // the initial "0", must leave it unchanged.
        const int before = panel.rewrites();
        panel.refreshApples(12);
        panel.refreshTime(5);
        panel.refreshScore(40);
        panel.showLives(0);
        QCOMPARE(panel.rewrites(), before);
    }

    void redTimeAndScoreLastUntilAClear()
    {
        QWidget main;
        ui::StatusPanel panel(&main, false, 1);
        QLabel* time = panel.label("time_label");
        QLabel* score = panel.label("score_label");
        // Time is capped at 999 like the apple count, and the label turns red.
        panel.refreshTime(1000);
        QCOMPARE(time->text(), QString("999"));
        QCOMPARE(ui::labelColour(time), colour::red);
        panel.refreshTime(1); // the next level's first tick
        QCOMPARE(time->text(), QString("001"));
        QCOMPARE(ui::labelColour(time), colour::red);

        // The score keeps five digits: 99990 stays black and 99999 turns red.
        panel.refreshScore(99990);
        QCOMPARE(score->text(), QString("99990"));
        QCOMPARE(ui::labelColour(score), colour::black);
        panel.refreshScore(99999);
        QCOMPARE(score->text(), QString("99999"));
        QCOMPARE(ui::labelColour(score), colour::red);

        // Unlike the apple colour, a clear resets both the text and the colour of time and score.
        panel.clearCounters();
        QCOMPARE(time->text(), QString("000"));
        QCOMPARE(ui::labelColour(time), colour::black);
        QCOMPARE(score->text(), QString("00000"));
        QCOMPARE(ui::labelColour(score), colour::black);
    }

    void livesColours()
    {
        QWidget main;
        ui::StatusPanel panel(&main, false, 1);
        QLabel* lives = panel.label("snake_label");
        // Three lives show in black and one in purple.
        panel.showLives(3);
        QCOMPARE(lives->text(), QString("3"));
        QCOMPARE(ui::labelColour(lives), colour::black);
        panel.showLives(1);
        QCOMPARE(ui::labelColour(lives), colour::purple);
    }
};

TARVO_TEST_MAIN(StatusPanelTest)
#include "status_panel_test.moc"
