/*
 * Runs the whole main window against a temporary folder. A pack is written to the levels folder,
 * chosen in the Levels window with start level 2, and played from the main window, and the test
 * checks which files received the choice. whenModalShown callbacks drive each modal window as it
 * opens. A second test checks how readCommandLine sorts a lone file argument, and that a pack
 * passed to showLevels is offered and added to the packs folder.
 */
#include "game/level_pack.h"
#include "game/shipped_packs.h"
#include "secondary_window_driver.h"
#include "test_main.h"
#include "ui/main/command_line.h"
#include "ui/main/tform1.h"
#include "ui/windows/levels_form.h"
#include "ui/windows/ok_button.h"
#include "ui/windows/textform2.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;

namespace {

const std::string pack_id = "0123456789abcdef0123456789abcdef";

QByteArray bytesOf(const QString& path)
{
    // A file that is missing or cannot be read returns an empty array, so the contains checks
    // simply fail.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A pack chosen in the Levels window, played from the main window: the
// choice lives in tarvo2.conf, the start level reaches the game only, and a
// named level's introduction shows its name.
class LevelsPlayTest : public QObject {
    Q_OBJECT
private slots:
    // Closing the test's windows must not quit the application while later steps still wait on the
    // event loop.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void aChosenPackIsPlayedAndTheOptionsKeepTheirOwnStartLevel()
    {
        QVERIFY(files_.isValid());
        const std::filesystem::path root = files_.path().toStdString();
        tarvo::LevelPack pack = tarvo::builtin_pack();
        pack.id = pack_id;
        pack.name = "Named";
        pack.levels.resize(3);
        // Only the second level is named, and it is the one started, so the introduction must show
        // this name.
        pack.levels[1].name = "The Second Room";
        std::filesystem::create_directories(root / "levels");
        std::ofstream(root / "levels" / "named.tarvo2-levels", std::ios::binary)
            << tarvo::pack_text(pack, false);

        // Every path handed to the form points into the temporary folder; tarvo2.conf is not among
        // them, but the test reads it from the same folder afterwards.
        TForm1 form(QSize(1024, 768));
        GameFiles paths;
        paths.settings = (root / "tv22.ini").string();
        paths.scores = (root / "Tarvo.ten").string();
        paths.replays = (root / "replays").string();
        paths.waitingScores = (root / "waiting-scores").string();
        paths.packs = (root / "levels").string();
        form.createSecondaryWindows(paths);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        whenModalShown([](QWidget* window) {
            auto* list = part<QTreeWidget>(window, "packs");
            // The built-in and shipped packs come first, so the written pack is the one extra row,
            // at `carried`.
            const int carried = 1 + static_cast<int>(tarvo::shipped_packs().size());
            QCOMPARE(list->topLevelItemCount(), carried + 1);
            list->setCurrentItem(list->topLevelItem(carried));
            part<QSpinBox>(window, "start")->setValue(2);
            part<QPushButton>(window, "play")->click();
        });
        form.showLevels();
        // The choice and its start level go to tarvo2.conf; the settings file must not contain the
        // pack id.
        const QByteArray conf = bytesOf(files_.filePath("tarvo2.conf"));
        QVERIFY(conf.contains("pack=" + QByteArray::fromStdString(pack_id)));
        QVERIFY(conf.contains("start_level=2"));
        QVERIFY(!bytesOf(files_.filePath("tv22.ini")).contains(QByteArray::fromStdString(pack_id)));

        QString shownName;
        bool nameShown = false;
        // A long close interval keeps the introduction open until the callback has read the name
        // and clicked.
        form.windows().textform2()->setCloseInterval(60000);
        whenModalShown([&](QWidget* window) {
            auto* name = part<QLabel>(window, "name");
            nameShown = name->isVisible();
            shownName = name->text();
            part<OkButton>(window, "Button1")->click();
        });
        // F1 starts a game; the wait ends once no modal window is left open.
        QTest::keyClick(&form, Qt::Key_F1);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        // The game runs the chosen pack from level 2.
        QCOMPARE(form.session().game().pack->id, pack_id);
        QCOMPARE(form.session().game().level, 2);
        QVERIFY(nameShown);
        QCOMPARE(shownName, QStringLiteral("The Second Room"));

        // The options window shows and saves the player's own start level.
        whenModalShown([](QWidget* window) { qobject_cast<QDialog*>(window)->done(1); });
        // F3 opens the options window, and the callback accepts it at once, which writes the
        // settings file checked below.
        QTest::keyClick(&form, Qt::Key_F3);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        const QByteArray settings = bytesOf(files_.filePath("tv22.ini"));
        // The options keep first_level 1 rather than the pack's start level 2; if a score table
        // was written, it keeps its 150-byte size.
        QCOMPARE(settings.size(), 45);
        QCOMPARE(settings.at(16), '1');
        QCOMPARE(form.session().game().options.first_level, 1);
        QVERIFY(!QFile::exists(files_.filePath("Tarvo.ten")) ||
                bytesOf(files_.filePath("Tarvo.ten")).size() == 150);
    }

    // `tarvo2 FILE.tarvo2-levels` offers the pack; any other lone file is a
    // replay to watch.
    void aPackFileGivenToTheProgramIsOffered()
    {
        // A lone .tarvo2-levels file goes to `levels` and any other lone file to `replay`;
        // --replay makes the file a replay whatever its extension.
        const char* pack[] = {"tarvo2", "/tmp/x.tarvo2-levels"};
        const CommandLine forPack = readCommandLine(2, pack);
        QCOMPARE(forPack.levels, std::string("/tmp/x.tarvo2-levels"));
        QVERIFY(forPack.replay.empty());
        const char* replay[] = {"tarvo2", "x.tarvo2-replay"};
        QCOMPARE(readCommandLine(2, replay).replay, std::string("x.tarvo2-replay"));
        QVERIFY(readCommandLine(2, replay).levels.empty());
        const char* named[] = {"tarvo2", "--replay", "odd.tarvo2-levels"};
        QCOMPARE(readCommandLine(3, named).replay, std::string("odd.tarvo2-levels"));
        QVERIFY(usageText().find(".tarvo2-levels") != std::string::npos);

        QVERIFY(files_.isValid());
        const std::filesystem::path root = files_.path().toStdString();
        const std::filesystem::path given = root / "given.tarvo2-levels";
        tarvo::LevelPack offered = tarvo::builtin_pack();
        offered.id = "fedcba9876543210fedcba9876543210";
        offered.name = "Offered";
        std::ofstream(given, std::ios::binary) << tarvo::pack_text(offered, false);
        TForm1 form(QSize(1024, 768));
        GameFiles paths;
        paths.settings = (root / "tv22.ini").string();
        paths.scores = (root / "Tarvo.ten").string();
        paths.replays = (root / "replays").string();
        // This packs folder does not exist yet; adding the offered pack must create it.
        paths.packs = (root / "offered-levels").string();
        form.createSecondaryWindows(paths);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QString note;
        whenModalShown([&](QWidget* window) {
            note = part<QLabel>(window, "note")->text();
            part<QPushButton>(window, "add")->click();
            part<OkButton>(window, "Button1")->click();
        });
        // The given file is offered: the note shows the pack's name, and add saves it under its
        // id.
        form.showLevels(given);
        QVERIFY(note.contains(QStringLiteral("Offered")));
        QVERIFY(std::filesystem::exists(root / "offered-levels" / (offered.id + ".tarvo2-levels")));
    }

private:
    QTemporaryDir files_;
};

TARVO_TEST_MAIN(LevelsPlayTest)
#include "levels_play_test.moc"
