/*
 * Tests how SoundPlayer maps game events to effect numbers and when `play` returns 0 instead of an
 * effect. It also checks that each named effect is stored as a Qt resource.
 */
#include "test_main.h"
#include "ui/sound/sound.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using tarvo::ui::SoundPlayer;

// Which events sound, and when the player stays silent.
class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void events_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("effect");
        // Each named event expects its own number as its effect. The unnamed rows, including 0 and
        // -1, expect 0.
        for (int e : {1, 2, 3, 4, 7, 9, 11, 13})
            QTest::addRow("event %d", e) << e << e;
        for (int e : {0, 5, 6, 8, 10, 12, 14, -1})
            QTest::addRow("unnamed %d", e) << e << 0;
    }

    void events()
    {
        QFETCH(int, event);
        QFETCH(int, effect);
        QCOMPARE(SoundPlayer::effectNumber(event), effect);
        SoundPlayer player;
        // With audio marked available, `play` with 1 as its second argument returns the effect
        // number, and with 0 it returns 0, even for a named event.
        player.setAudioAvailableForTest(true, false);
        QCOMPARE(player.play(event, 1), effect);
        QCOMPARE(player.play(event, 0), 0);
    }

    void silentWithoutAnOutput()
    {
        SoundPlayer player;
        player.setAudioAvailableForTest(false, false);
        QCOMPARE(player.play(2, 1), 0);
    }

    // No sound server to be found: the effects load, the player stays silent.
    void silentWithoutAServer()
    {
        QTemporaryDir dir;
        // Points PULSE_SERVER at a socket path inside a fresh, empty temporary directory, so no
        // server can answer there.
        qputenv("PULSE_SERVER", "unix:" + dir.filePath(QStringLiteral("no-server")).toLocal8Bit());
        SoundPlayer player;
        player.preload();
        QVERIFY(!player.audioAvailable());
        // Once the connection has failed, no effect is started.
        QTRY_COMPARE(player.play(2, 1), 0);
        qunsetenv("PULSE_SERVER");
    }

    void everyNamedEffectIsStored()
    {
        // Each named event needs a WAV file at `:/sounds/s<number>.wav`, and the failure message
        // names the event number.
        for (int e : {1, 2, 3, 4, 7, 9, 11, 13})
            QVERIFY2(QFile::exists(QStringLiteral(":/sounds/s%1.wav").arg(e)),
                     qPrintable(QString::number(e)));
    }
};

TARVO_TEST_MAIN(SoundTest)
#include "sound_test.moc"
