#include "test_main.h"
#include "ui/view/program_art.h"
#include "ui/view/read_ahead.h"

#include <QPixmapCache>
#include <QTest>
#include <future>
#include <vector>

using tarvo::ui::ReadAhead;

namespace {

const QString title = QStringLiteral(":/pictures/title.png");
const QString apple = QStringLiteral(":/pictures/apple.png");
const QString clockPicture = QStringLiteral(":/pictures/clock.png");
const QString icon = QStringLiteral(":/icons/tarvo2-32.png");

} // namespace

// Pictures read on the second thread are the pictures the program would
// read itself; the window never gets one twice, never waits for one the
// thread has not begun, and never sees a list it has let go of.
class ReadAheadTest : public QObject {
    Q_OBJECT
private slots:
    void picturesReadAheadAreThoseReadDirectly()
    {
        ReadAhead readAhead;
        readAhead.start({title, apple, icon});
        readAhead.waitUntilRead();
        for (const QString& path : {title, apple, icon}) {
            const QImage read = readAhead.take(path);
            QVERIFY2(!read.isNull(), qPrintable(path));
            QCOMPARE(read, tarvo::ui::readStoredPng(path));
            QVERIFY2(readAhead.take(path).isNull(), "taken twice");
        }
        readAhead.finish();
    }

    void aPictureNotAskedForIsLeftToTheCaller()
    {
        ReadAhead readAhead;
        readAhead.start({apple});
        readAhead.waitUntilRead();
        QVERIFY(readAhead.take(clockPicture).isNull());
        QVERIFY(!readAhead.take(apple).isNull());
        readAhead.finish();
    }

    // While the thread is busy with its first work, the window reads what it
    // needs itself instead of waiting; the thread then reads only the rest.
    void aPictureNotBegunIsReadByTheCaller()
    {
        ReadAhead readAhead;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        readAhead.start({apple, title}, [released] { released.wait(); });
        QVERIFY(readAhead.take(apple).isNull());
        release.set_value();
        readAhead.waitUntilRead();
        QCOMPARE(readAhead.take(title), tarvo::ui::readStoredPng(title));
        readAhead.finish();
    }

    // Taken while the thread runs, a picture is the one read, or none when
    // the caller gets there first: never a half-read one.
    void everyTakeGivesThePictureOrLeavesItToTheCaller()
    {
        const QStringList paths{title, apple, clockPicture, icon};
        std::vector<QImage> direct;
        for (const QString& path : paths)
            direct.push_back(tarvo::ui::readStoredPng(path));
        ReadAhead readAhead;
        for (int round = 0; round < 30; ++round) {
            readAhead.start(paths);
            for (qsizetype i = 0; i < paths.size(); ++i) {
                const QImage taken = readAhead.take(paths[i]);
                QVERIFY(taken.isNull() || taken == direct[std::size_t(i)]);
            }
            QVERIFY(readAhead.untaken().isEmpty());
        }
        readAhead.finish();
    }

    void finishingLetsGoOfWhatNobodyTook()
    {
        ReadAhead readAhead;
        readAhead.start({title, apple});
        readAhead.finish();
        QVERIFY(readAhead.take(title).isNull());
        QVERIFY(readAhead.take(apple).isNull());
        // A new list replaces the old one.
        readAhead.start({clockPicture});
        readAhead.waitUntilRead();
        QVERIFY(!readAhead.take(clockPicture).isNull());
    }

    void aMissingPictureIsNoPicture()
    {
        ReadAhead readAhead;
        readAhead.start({QStringLiteral(":/pictures/no_such_picture.png")});
        QVERIFY(readAhead.take(QStringLiteral(":/pictures/no_such_picture.png")).isNull());
    }

    // The program's own list goes through storedPng: what the thread read is
    // what the window shows, pixel for pixel.
    void storedPicturesComeFromTheProgramsList()
    {
        QPixmapCache::clear();
        ReadAhead::program().start({title});
        ReadAhead::program().waitUntilRead();
        const QPixmap shown = tarvo::ui::storedPng(title);
        QVERIFY(ReadAhead::program().untaken().isEmpty());
        QCOMPARE(shown.toImage(), tarvo::ui::readStoredPng(title).convertToFormat(shown.toImage().format()));
        ReadAhead::program().finish();
    }
};

TARVO_TEST_MAIN(ReadAheadTest)
#include "read_ahead_test.moc"
