/*
 * Checks GameTimer's rules on enabling and on interval changes through its starts() count, which
 * rises each time the timer begins a fresh interval. Only the last test lets the timer run; the
 * others never wait, so they check counts and state alone.
 */
#include "test_main.h"
#include "ui/session/game_timer.h"

#include <QElapsedTimer>
#include <QTest>

using tarvo::ui::GameTimer;

// The rules the game core relies on; restarts are counted, never timed.
class GameTimerTest : public QObject {
    Q_OBJECT
private slots:
    void enablingARunningTimerKeepsItsCount()
    {
        GameTimer timer(1000, [] {});
        timer.setEnabled(true);
        QCOMPARE(timer.starts(), 1);
        // Enabling an already enabled timer does not start it again, so the count stays at one.
        timer.setEnabled(true);
        timer.setEnabled(true);
        QCOMPARE(timer.starts(), 1);
        QVERIFY(timer.isEnabled());
    }

    void enablingAStoppedTimerStartsAFullInterval()
    {
        GameTimer timer(1000, [] {});
        timer.setEnabled(false);
        timer.setEnabled(false);
        QVERIFY(!timer.isEnabled());
        timer.setEnabled(true);
        QCOMPARE(timer.starts(), 1);
        timer.setEnabled(false);
        timer.setEnabled(true);
        QCOMPARE(timer.starts(), 2);
    }

    void intervalChanges_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("starts");
        QTest::newRow("same interval while running") << true << 600 << 1;
        // A new interval restarts a running timer and counts a second start; a stopped timer only
        // keeps the new interval and counts no start.
        QTest::newRow("new interval while running restarts") << true << 300 << 2;
        QTest::newRow("new interval while stopped waits") << false << 300 << 0;
        QTest::newRow("same interval while stopped") << false << 600 << 0;
    }

    void intervalChanges()
    {
        QFETCH(bool, running);
        QFETCH(int, interval);
        QFETCH(int, starts);
        GameTimer timer(600, [] {});
        timer.setEnabled(running);
        timer.setInterval(interval);
        QCOMPARE(timer.starts(), starts);
        QCOMPARE(timer.interval(), interval);
        QCOMPARE(timer.isEnabled(), running);
    }

    void ticksUntilStoppedAndTakesANewIntervalInsideItsOwnTick()
    {
        int ticks = 0;
        GameTimer* self = nullptr;
        // The callback reaches the timer through self, which is set only after construction and
        // before the timer is enabled.
        GameTimer timer(5, [&] {
            ++ticks;
            if (ticks == 2)
                self->setInterval(6); // as a level's speed-up does from a movement tick
            if (ticks == 4)
                self->setEnabled(false);
        });
        self = &timer;
        timer.setEnabled(true);
        QTRY_COMPARE(ticks, 4);
        // The interval change at tick two counts as the second start; the 30 ms wait, several
        // intervals long, shows that disabling from inside tick four stops further ticks.
        QCOMPARE(timer.starts(), 2);
        QVERIFY(!timer.isEnabled());
        QTest::qWait(30);
        QCOMPARE(ticks, 4);
    }
};

TARVO_TEST_MAIN(GameTimerTest)
#include "game_timer_test.moc"
