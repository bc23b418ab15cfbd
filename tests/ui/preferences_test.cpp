/*
 * Tests Preferences, which keeps the game's own preferences in tarvo2.conf in the folder of the
 * tv22.ini path given to its constructor. Every slot shares one temporary folder, and init clears
 * conf_ so each slot starts with no file. Slots write raw file content, build a Preferences, and
 * check what its getters read. Most then build a second Preferences on the same path to see what
 * reached the disk, and check that tv22.ini itself is never created.
 */
#include "test_main.h"
#include "ui/prefs/preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using tarvo::ui::Preferences;

// tarvo2.conf: it sits beside tv22.ini, gives the defaults for anything it
// cannot supply, clamps what is out of range, and never blocks or fails.
class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // dir_ is made once with the test object, not per slot, so removing conf_ here is what
        // stops one slot's file reaching the next.
        QVERIFY(dir_.isValid());
        settings_ = dir_.filePath(QStringLiteral("tv22.ini")).toStdString();
        conf_ = dir_.filePath(QStringLiteral("tarvo2.conf"));
        QFile::remove(conf_);
    }

    void liesBesideTheSettingsFile() { QCOMPARE(Preferences::pathBeside(settings_), conf_); }

    void storedValuesSurviveARestart()
    {
        {
            Preferences prefs(settings_);
            prefs.setZoom(175);
            prefs.setQuickTurns(true);
        }
        Preferences again(settings_);
        QCOMPARE(again.zoom().value_or(100), 175);
        QCOMPARE(again.quickTurns(), true);
        // The constructor is given the tv22.ini path, yet only tarvo2.conf may be written.
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("tv22.ini"))));
    }

    // The chosen pack and its start level live in tarvo2.conf alone; what is
    // not an id reads as the built-in pack.
    void packChoiceIsKeptHereAndNotInTheSettings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("start");
        const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
        // A file with no [levels] group reads as no pack, starting at level 1.
        QTest::newRow("absent") << QByteArray("[view]\nzoom=150\n") << QString() << 1;
        QTest::newRow("chosen") << QByteArray("[levels]\npack=" + id.toLatin1() + "\nstart_level=7\n") << id
                                << 7;
        // A value that is not an id reads as no pack, and start_level=0 reads as 1.
        QTest::newRow("a path") << QByteArray("[levels]\npack=../../etc/passwd\nstart_level=0\n") << QString()
                                << 1;
        QTest::newRow("upper case") << QByteArray("[levels]\npack=" + id.toUpper().toLatin1() + "\n")
                                    << QString() << 1;
        // The oversized start level is clamped to 100, not dropped to 1.
        QTest::newRow("huge level") << QByteArray("[levels]\nstart_level=99999999999999\n") << QString()
                                    << 100;
    }

    void packChoiceIsKeptHereAndNotInTheSettings()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, id);
        QFETCH(int, start);
        {
            QFile file(conf_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Each Preferences here is a temporary, so both values come from the file and not from an
        // object's memory.
        QCOMPARE(Preferences(settings_).packId(), id);
        QCOMPARE(Preferences(settings_).packStartLevel(), start);

        const QString chosen = QStringLiteral("fedcba9876543210fedcba9876543210");
        // The temporary ends with this statement, so again sees only what setPackChoice put in the
        // file.
        Preferences(settings_).setPackChoice(chosen, 12);
        Preferences again(settings_);
        QCOMPARE(again.packId(), chosen);
        QCOMPARE(again.packStartLevel(), 12);
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("tv22.ini"))));
        // An empty id clears the choice, and it reads back as empty.
        again.setPackChoice(QString(), 1);
        QCOMPARE(Preferences(settings_).packId(), QString());
    }

    void readsBadFilesAsDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("full");
        QTest::newRow("missing") << QByteArray() << 100 << false;
        QTest::newRow("empty") << QByteArray("") << 100 << false;
        // The length is given because the literal holds a NUL byte; without it the array would end
        // at that byte.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x01[[[=\n\x7f", 10) << 100 << false;
        QTest::newRow("not numbers") << QByteArray("[view]\nzoom=big\nfull_screen=maybe\n") << 100 << false;
        // Zoom is clamped to 400 while full_screen=true still reads, so one bad value does not
        // spoil the rest.
        QTest::newRow("too large") << QByteArray("[view]\nzoom=99999999999\nfull_screen=true\n") << 400
                                   << true;
        QTest::newRow("too small") << QByteArray("[view]\nzoom=-5\nfull_screen=0\n") << 100 << false;
        // Booleans are also accepted as 0 and 1.
        QTest::newRow("in range") << QByteArray("[view]\nzoom=250\nfull_screen=1\n") << 250 << true;
    }

    void readsBadFilesAsDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, zoom);
        QFETCH(bool, full);
        // For "missing" no file exists at all, while "empty" leaves a zero-length one.
        if (QTest::currentDataTag() != QByteArray("missing")) {
            QFile file(conf_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Preferences prefs(settings_);
        QCOMPARE(prefs.zoom().value_or(100), zoom);
        QCOMPARE(prefs.fullScreen(), full);
    }

    void neverOpensAFifo()
    {
        QVERIFY(::mkfifo(QFile::encodeName(conf_).constData(), 0600) == 0);
        Preferences prefs(settings_); // would block for ever if it opened the FIFO
        QCOMPARE(prefs.zoom().value_or(100), 100);
        // The value is kept in memory even though the FIFO cannot be written.
        prefs.setZoom(200);
        QCOMPARE(prefs.zoom().value_or(100), 200);
        QFile::remove(conf_);
    }

    // A FIFO put in the file's place while the game runs: the next save
    // neither waits on it nor replaces it, and the failure is told once.
    void aFifoInPlaceIsNeverWaitedOnAndToldOnce()
    {
        {
            QFile file(conf_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[view]\nzoom=150\n");
        }
        Preferences prefs(settings_);
        QVERIFY(QFile::remove(conf_));
        QVERIFY(::mkfifo(QFile::encodeName(conf_).constData(), 0600) == 0);
        prefs.setZoom(125); // would wait for ever if it opened the FIFO
        QCOMPARE(prefs.zoom().value_or(100), 125);
        // The first failed save is reported as not_a_file.
        QCOMPARE(prefs.failureToTell().problem, tarvo::FileProblem::not_a_file);
        prefs.setZoom(175);
        // The same failure on the next save is not reported again.
        QVERIFY(!prefs.failureToTell());
        struct stat info {};
        // The FIFO is still in place, so the save neither removed nor replaced it.
        QVERIFY(::stat(QFile::encodeName(conf_).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
        QFile::remove(conf_);
    }

    // Qt's own settings took a lock file beside the file; the game's file
    // needs none, so nothing named like one can stop a save.
    void aLockFolderDoesNotStopASave()
    {
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("tarvo2.conf.lock")));
        Preferences prefs(settings_);
        prefs.setZoom(225);
        QVERIFY(!prefs.failureToTell());
        QCOMPARE(Preferences(settings_).zoom().value_or(100), 225);
        QDir(dir_.path()).rmdir(QStringLiteral("tarvo2.conf.lock"));
    }

    // Two copies of the game: each save keeps what the other stored.
    void aSaveKeepsWhatAnotherCopyStored()
    {
        Preferences first(settings_);
        Preferences second(settings_);
        // Both objects read the file before either saved; second's save must merge first's zoom
        // rather than write its own stale copy.
        first.setZoom(200);
        second.setExtraKeys({QStringLiteral("W")});
        const Preferences next(settings_);
        QCOMPARE(next.zoom().value_or(100), 200);
        QCOMPARE(next.extraKeys()[0], QStringLiteral("W"));
    }

    void anUnwritableFolderKeepsValuesForTheRun()
    {
        QTemporaryDir locked;
        QVERIFY(locked.isValid());
        // Read and execute only, so nothing can be created in the folder.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        Preferences prefs(locked.filePath(QStringLiteral("tv22.ini")).toStdString());
        prefs.setZoom(300);
        QCOMPARE(prefs.zoom().value_or(100), 300);
        // Write permission is restored so QTemporaryDir can remove the folder.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir dir_;
    std::string settings_;
    QString conf_;
};

TARVO_TEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
