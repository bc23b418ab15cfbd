/*
 * Tests Ttextform2, the modal level introduction, on WindowTest's main window and recorded sounds.
 * It checks the fixed layout, the level number, the centred goal, the optional level name, closing
 * by timer, button or key, the stopped timer after an early close, and centring over a moved main
 * window. `init` gives each test a fresh form whose stop callback counts into `stops_`.
 * `show_level_intro` runs modally, so checks on the open window go in `whenModalShown` callbacks.
 * Those callbacks close the window themselves unless the form's timer is meant to.
 */
#include "test_main.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/textform2.h"
#include "window_test.h"

#include <QLabel>
#include <QTimer>

using namespace tarvo::ui;
using tarvo::GoalKind;
using tarvo::LevelGoal;
using namespace tarvo::ui::testing;

// The level introduction: the level number and its goal text, centred; it
// stops the game timers and closes by its timer or its button.
class Textform2Test : public WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        WindowTest::init();
        stops_ = 0;
        // The third argument is the form's stop callback. Counting its calls lets tests check that
        // showing an introduction calls it once.
        form_ = std::make_unique<Ttextform2>(main_.get(), sounds_.player(), [this] { ++stops_; });
    }

    void cleanup()
    {
        // The form is released before the base cleanup, the reverse of `init`'s order.
        form_.reset();
        WindowTest::cleanup();
    }

    void looksAsLaidOut()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Tarvo2"));
        QCOMPARE(form_->size(), QSize(307, 118));
        // The window is fixed at 307 by 118 and has no close button in its title bar.
        QVERIFY(!(form_->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(part<OkButton>(form_.get(), "Button1")->geometry(), QRect(112, 87, 91, 27));
        auto* label = part<QLabel>(form_.get(), "Label1");
        QCOMPARE(label->text(), QStringLiteral("Level "));
        QCOMPARE(label->pos(), QPoint(88, 0));
        QCOMPARE(label->font().pixelSize(), 37);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 0, 128));
        QCOMPARE(part<QLabel>(form_.get(), "level")->pos(), QPoint(192, 0));
        QCOMPARE(part<QLabel>(form_.get(), "level")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 128));
        QCOMPARE(part<QLabel>(form_.get(), "msg")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    }

    void showsLevelAndCentredGoal_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("goalNumber");
        QTest::addColumn<QString>("goal");
        // Each row holds the level, the goal kind as an int, the goal's number and the goal text
        // expected in `msg`.
        QTest::newRow("first level") << 1 << int(GoalKind::eat_all_apples) << 0 << "Eat all apples on level";
        QTest::newRow("two digits") << 10 << int(GoalKind::go_to_exit) << 0 << "Go to EXIT";
        QTest::newRow("score") << 2 << int(GoalKind::reach_score) << 2034 << "Get 2034 of score";
        QTest::newRow("long goal") << 16 << int(GoalKind::eat_apples_most_emphatic) << 101
                                   << "Eat 101 apples!!!";
    }

    void showsLevelAndCentredGoal()
    {
        QFETCH(int, level);
        QFETCH(int, kind);
        QFETCH(int, goalNumber);
        QFETCH(QString, goal);
        QString number;
        QString shownGoal;
        int left = -1;
        int width = 0;
        int stopsWhileShown = 0;
        // Records what the open window shows, then clicks the button so `show_level_intro` can
        // return.
        whenModalShown([&](QWidget* window) {
            number = part<QLabel>(window, "level")->text();
            auto* msg = part<QLabel>(window, "msg");
            shownGoal = msg->text();
            left = msg->x();
            width = msg->width();
            stopsWhileShown = stops_;
            part<OkButton>(window, "Button1")->click();
        });
        form_->show_level_intro(level, LevelGoal{GoalKind(kind), goalNumber});
        QCOMPARE(number, QString::number(level));
        QCOMPARE(shownGoal, goal);
        // The goal label is centred horizontally: a width of 200 gives a left of (307 - 200) / 2 =
        // 53.
        QCOMPARE(left, (307 - width) / 2);
        // The label must be wide enough for the whole goal text in `comicFont(17)`.
        QVERIFY(width >= QFontMetrics(comicFont(17)).horizontalAdvance(goal));
        // The stop callback has run exactly once by the time the window is up.
        QCOMPARE(stopsWhileShown, 1);
    }

    // A pack's level with a name shows it under "Level", the goal below it
    // and clear of the button; the next level without a name looks as it
    // always has.
    void aNamedLevelShowsItsNameOverTheGoal()
    {
        // What one showing leaves on screen: whether the name label is visible, its text and
        // geometry, and the goal's geometry.
        struct Shown {
            bool nameVisible = false;
            QString name;
            QRect nameRect;
            QRect goalRect;
        };
        const auto show = [this](const QString& name) {
            Shown shown;
            whenModalShown([&](QWidget* window) {
                auto* nameLabel = part<QLabel>(window, "name");
                shown.nameVisible = nameLabel->isVisible();
                shown.name = nameLabel->text();
                shown.nameRect = nameLabel->geometry();
                shown.goalRect = part<QLabel>(window, "msg")->geometry();
                part<OkButton>(window, "Button1")->click();
            });
            // An empty name goes through the plain call and any other name through the named one,
            // always for level 4 with the exit goal.
            if (name.isEmpty())
                form_->show_level_intro(4, LevelGoal{GoalKind::go_to_exit});
            else
                form_->show_named_level_intro(4, LevelGoal{GoalKind::go_to_exit}, name);
            return shown;
        };
        // A plain level is shown again after the named ones to check that a name leaves no trace
        // on the next introduction.
        const Shown plain = show(QString());
        const Shown named = show(QStringLiteral("The Long Corridor"));
        // Sixty W's exceed the window's width, so the name must be cut to fit in 307 pixels and
        // end with an ellipsis.
        const Shown long_name = show(QString(60, QLatin1Char('W')));
        const Shown plainAgain = show(QString());

        QVERIFY(named.nameVisible);
        QCOMPARE(named.name, QStringLiteral("The Long Corridor"));
        QCOMPARE(named.nameRect.x(), (307 - named.nameRect.width()) / 2);
        QVERIFY(named.nameRect.bottom() < named.goalRect.bottom());
        QVERIFY(named.goalRect.y() > plain.goalRect.y());
        const int buttonTop = part<OkButton>(form_.get(), "Button1")->y();
        // The goal's bottom may reach at most 3 pixels into the button's top edge.
        QVERIFY(named.goalRect.bottom() < buttonTop + 4);
        QVERIFY(long_name.nameRect.width() <= 307);
        QVERIFY(long_name.name.endsWith(QChar(0x2026)));

        QVERIFY(!plain.nameVisible);
        QVERIFY(!plainAgain.nameVisible);
        // Without a name the goal sits at y 52, and the window keeps its 307 by 118 size.
        QCOMPARE(plain.goalRect.y(), 52);
        QCOMPARE(plainAgain.goalRect, plain.goalRect);
        QCOMPARE(form_->size(), QSize(307, 118));
    }

    void timerClosesSilently()
    {
        bool stuck = false;
        // With a 50 ms interval and a callback that does nothing, only the timer can close the
        // window. `stuck` reports if it never closed, and the result must be 1 with no sound
        // played.
        form_->setCloseInterval(50);
        whenModalShown([](QWidget*) {}, &stuck);
        form_->show_level_intro(3, LevelGoal{GoalKind::go_to_exit});
        QVERIFY(!stuck);
        QCOMPARE(form_->result(), 1);
        QVERIFY(sounds_.events.empty());
    }

    void buttonClosesWithItsSound_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("click") << 0;
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }

    void buttonClosesWithItsSound()
    {
        QFETCH(int, key);
        bool openAfterEscape = false;
        whenModalShown([&](QWidget* window) {
            // Escape must leave the window open. Then a click, Return or Space each closes it with
            // result 1 and exactly one button sound.
            pressKey(window, Qt::Key_Escape);
            openAfterEscape = window->isVisible();
            if (key == 0) {
                QTest::mouseClick(part<OkButton>(window, "Button1"), Qt::LeftButton);
            } else {
                pressKey(window, key);
            }
        });
        form_->show_level_intro(2, LevelGoal{GoalKind::eat_all_apples});
        QVERIFY(openAfterEscape);
        QCOMPARE(form_->result(), 1);
        QCOMPARE(sounds_.events, std::vector<int>{tarvo::snd_button});
    }

    // Closing an introduction early by its button must not leave its timer
    // running: the stale tick used to close the next introduction, opened
    // within 3.5 seconds, long before its own time was up.
    void nextIntroductionStaysItsFullTime_data()
    {
        QTest::addColumn<QString>("howClosed");
        QTest::newRow("button") << "button";
        QTest::newRow("close request") << "close";
    }

    void nextIntroductionStaysItsFullTime()
    {
        QFETCH(QString, howClosed);
        // The first introduction is closed early, by the button or by a close request, before its
        // 100 ms are up. Afterwards Timer1 must not be active.
        form_->setCloseInterval(100);
        whenModalShown([&](QWidget* window) {
            if (howClosed == QLatin1String("button")) {
                part<OkButton>(window, "Button1")->click();
            } else {
                window->close();
            }
        });
        form_->show_level_intro(1, LevelGoal{GoalKind::eat_all_apples});
        QVERIFY(!part<QTimer>(form_.get(), "Timer1")->isActive());

        // The next one, with a time far longer than the first one's, is still
        // up well after the first one's time would have run out.
        form_->setCloseInterval(60000);
        bool stillOpen = false;
        whenModalShown([&](QWidget* window) {
            // Waits 400 ms, four times the first interval, so a leftover tick would already have
            // closed this window.
            QTest::qWait(400);
            stillOpen = window->isVisible();
            part<OkButton>(window, "Button1")->click();
        });
        form_->show_level_intro(2, LevelGoal{GoalKind::eat_all_apples});
        QVERIFY(stillOpen);
    }

    void centredOverTheMovedMainWindow()
    {
        whenModalShown([](QWidget* window) { part<OkButton>(window, "Button1")->click(); });
        form_->show_level_intro(1, LevelGoal{GoalKind::go_to_exit});
        main_->move(40, 30);
        QPoint expected;
        QPoint placed;
        whenModalShown([&](QWidget* window) {
            const QRect outer = main_->frameGeometry();
            const QRect own = window->frameGeometry();
            // Centre of the main window's frame, measured with frame geometries on both windows.
            expected = QPoint(outer.left() + (outer.width() - own.width()) / 2,
                              outer.top() + (outer.height() - own.height()) / 2);
            placed = own.topLeft();
            part<OkButton>(window, "Button1")->click();
        });
        form_->show_level_intro(1, LevelGoal{GoalKind::go_to_exit});
        QCOMPARE(placed, expected);
    }

private:
    // Number of stop-callback calls. `init` resets it before each test.
    int stops_ = 0;
    std::unique_ptr<Ttextform2> form_;
};

TARVO_TEST_MAIN(Textform2Test)
#include "textform2_test.moc"
