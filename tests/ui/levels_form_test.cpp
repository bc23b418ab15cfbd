/*
 * Drives the Levels window (TLevelsForm) against a temporary folder. init builds the form with
 * Parts callbacks that route its packs folder, score-table paths, chosen pack, file dialog and
 * confirmations to fields of the test. Each test queues file names in files_ and answers in
 * answers_, then registers a whenModalShown callback that clicks the window's buttons while it is
 * modal. After showModal returns, the test checks the recorded questions_ and chosen_ calls, the
 * notes, the row counts and the files on disk. The list starts with `carried` rows for the
 * built-in and shipped packs; the rows for files in the folder follow them.
 */
#include "game/level_pack.h"
#include "game/shipped_packs.h"
#include "test_main.h"
#include "ui/windows/levels_form.h"
#include "ui/windows/ok_button.h"
#include "window_test.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace tarvo::ui;
using namespace tarvo::ui::testing;
namespace fs = std::filesystem;

namespace {

// A 32-character hex id that packText gives every test pack, so an imported or added pack is saved
// as id_a.tarvo2-levels and tests can look it up by that name.
const std::string id_a = "0123456789abcdef0123456789abcdef";
// The rows before the player's packs: the built-in pack and those shipped.
const int carried = 1 + static_cast<int>(tarvo::shipped_packs().size());

// A pack of three of the game's levels; `extra` ends its text (a comment
// keeps a file's bytes apart from the pack's canonical text).
std::string packText(const std::string& name, const std::string& extra = {})
{
    // Starting from the built-in pack gives real levels; only the id, name, author and level count
    // are changed.
    tarvo::LevelPack pack = tarvo::builtin_pack();
    pack.id = id_a;
    pack.name = name;
    pack.author = "Ann";
    // Three levels: Alpha's row must show "3" in its level column, and the start spin box's
    // maximum must be 3.
    pack.levels.resize(3);
    // `extra` is appended after the canonical text, so the file's bytes differ from a
    // re-serialised pack; the import and export tests use this to show that the file's own bytes
    // are kept.
    return tarvo::pack_text(pack, false) + extra;
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    // Binary mode writes bytes such as the \r\n used in the export test as they are, without
    // newline translation.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// The Levels window: the packs listed with their best scores, the choice it
// gives the game, and import, export and delete, each checked first.
class LevelsFormTest : public WindowTest {
    Q_OBJECT

private slots:
    // Runs before each test. dir_ lives as long as the test object, so the folder, the score table
    // and all recorded state left by the previous test are cleared before a fresh form is built.
    void init()
    {
        WindowTest::init();
        QVERIFY(dir_.isValid());
        root_ = dir_.path().toStdString();
        packs_ = root_ / "levels";
        // remove_all and remove do nothing for paths that do not exist, so the first test needs no
        // special case.
        fs::remove_all(packs_);
        fs::remove(root_ / "Tarvo.ten");
        chosenId_.clear();
        chosenStart_ = 1;
        chosen_.clear();
        files_.clear();
        answers_.clear();
        questions_.clear();
        TLevelsForm::Parts parts;
        parts.folder = [this] { return tarvo::PackFolder(packs_); };
        parts.topTenOf = [this](const tarvo::LevelPack& pack) {
            // The built-in pack is recognised by its address, so only the object returned by
            // builtin_pack maps to Tarvo.ten; any other pack, even a copy of it, gets a file named
            // from its id.
            return (&pack == &tarvo::builtin_pack() ? root_ / "Tarvo.ten"
                                                    : root_ / ("top-ten-" + pack.id + ".ten"))
                .string();
        };
        parts.chosenId = [this] { return chosenId_; };
        parts.chosenStart = [this] { return chosenStart_; };
        // Records every call and also updates chosenId_ and chosenStart_, so later calls to
        // chosenId and chosenStart return the new choice.
        parts.choose = [this](const QString& id, int start) {
            chosen_.push_back({id, start});
            chosenId_ = id;
            chosenStart_ = start;
        };
        // Hands out the queued paths in order; once files_ is empty it returns an empty QString.
        parts.chooseFile = [this](bool, const QString&) {
            const QString next = files_.empty() ? QString() : files_.front();
            if (!files_.empty())
                files_.pop_front();
            return next;
        };
        // Records each question and answers with the next queued answer; with no answer queued,
        // the answer is no.
        parts.confirm = [this](const QString& question) {
            questions_.push_back(question);
            const bool yes = !answers_.empty() && answers_.front();
            if (!answers_.empty())
                answers_.pop_front();
            return yes;
        };
        form_ = std::make_unique<TLevelsForm>(main_.get(), sounds_.player(), std::move(parts));
    }

    void cleanup()
    {
        form_.reset();
        WindowTest::cleanup();
    }

    void listsTheGamesOwnFirstAndPlaysTheChosenPack()
    {
        fs::create_directories(packs_);
        writeFile(packs_ / "mine.tarvo2-levels", packText("Alpha"));
        writeFile(packs_ / "broken.tarvo2-levels", "# tarvo2 levels 1\nname: x\nbogus\n");
        // A 150-byte table of zeros with the value 1234 stored low byte first at offsets 12 and
        // 13. The first row's fourth column must show 1234, and the file must still equal `before`
        // after listing.
        std::string table(150, '\0');
        table[12] = static_cast<char>(1234 & 0xff);
        table[13] = static_cast<char>(1234 >> 8);
        writeFile(root_ / "Tarvo.ten", table);
        const std::string before = readFile(root_ / "Tarvo.ten");

        QStringList firstRow, alphaRow, brokenRow;
        QStringList shippedRow;
        bool deleteOnOwn = true, deleteOnShipped = true, brokenPlayable = true, brokenDeletable = false;
        int most = 0;
        // Runs while showModal blocks. All rows are read before the selection changes. Delete is
        // then checked on the row that is current when the window opens, on row 1, and on the
        // broken file's row, and Alpha is finally played from level 3.
        whenModalShown([&](QWidget* window) {
            auto* list = part<QTreeWidget>(window, "packs");
            const auto texts = [list](int row) {
                QStringList shown;
                for (int column = 0; column < 4; ++column)
                    shown << list->topLevelItem(row)->text(column);
                return shown;
            };
            firstRow = texts(0);
            shippedRow = texts(1);
            // The file that fails to parse is listed at `carried`, ahead of Alpha at carried + 1.
            brokenRow = texts(carried);
            alphaRow = texts(carried + 1);
            deleteOnOwn = part<QPushButton>(window, "delete")->isEnabled();
            list->setCurrentItem(list->topLevelItem(1));
            deleteOnShipped = part<QPushButton>(window, "delete")->isEnabled();
            list->setCurrentItem(list->topLevelItem(carried));
            // The broken file's row can be neither played nor exported, but it can be deleted.
            brokenPlayable = part<QPushButton>(window, "play")->isEnabled() ||
                             part<QPushButton>(window, "export")->isEnabled();
            brokenDeletable = part<QPushButton>(window, "delete")->isEnabled();
            list->setCurrentItem(list->topLevelItem(carried + 1));
            auto* start = part<QSpinBox>(window, "start");
            // The start spin box's maximum follows the selected pack's level count: 3 for Alpha.
            most = start->maximum();
            start->setValue(3);
            part<QPushButton>(window, "play")->click();
        });
        form_->showModal();
        QCOMPARE(firstRow.at(0), QString::fromStdString(tarvo::builtin_pack().name));
        QCOMPARE(firstRow.at(2), QStringLiteral("16"));
        QCOMPARE(firstRow.at(3), QStringLiteral("1234"));
        QVERIFY(!deleteOnOwn);
        QVERIFY(!deleteOnShipped);
        QCOMPARE(shippedRow.at(0), QString::fromStdString(tarvo::shipped_packs().at(0).pack.name));
        QCOMPARE(brokenRow.at(0), QStringLiteral("broken.tarvo2-levels"));
        // A file that fails to parse shows its parse error in the second column; "bogus" is on the
        // third line of that file.
        QVERIFY(brokenRow.at(1).startsWith(QStringLiteral("Line 3: ")));
        QVERIFY(!brokenPlayable);
        QVERIFY(brokenDeletable);
        QCOMPARE(alphaRow, (QStringList{"Alpha", "Ann", "3", "0"}));
        QCOMPARE(most, 3);
        QCOMPARE(chosen_.size(), std::size_t(1));
        QCOMPARE(chosen_[0].first, QString::fromStdString(id_a));
        QCOMPARE(chosen_[0].second, 3);
        // Play closes the window with result 1 and makes one choose call with Alpha's id and start
        // level 3.
        QCOMPARE(form_->result(), 1);
        // Listing reads the tables and makes none.
        QCOMPARE(readFile(root_ / "Tarvo.ten"), before);
        QVERIFY(!fs::exists(root_ / ("top-ten-" + id_a + ".ten")));
    }

    void importChecksTheFileAndAsksBeforeReplacing()
    {
        // Both the name and the id of this file climb out of the folder; importing it must give a
        // note that names a line and must write nothing.
        writeFile(root_ / "bad.tarvo2-levels", "# tarvo2 levels 1\nname: ../../x\nid: ../../x\n");
        writeFile(root_ / "good.tarvo2-levels", packText("Alpha", "# mine\n"));
        writeFile(root_ / "newer.tarvo2-levels", packText("Alpha two"));
        files_ = {QString::fromStdString((root_ / "bad.tarvo2-levels").string()),
                  QString::fromStdString((root_ / "good.tarvo2-levels").string()),
                  QString::fromStdString((root_ / "newer.tarvo2-levels").string())};
        // Only one answer, a no, is queued: only the third import, whose pack has the same id as
        // the second, should ask.
        answers_ = {false};
        QStringList notes;
        int rowsAfterGood = 0;
        whenModalShown([&](QWidget* window) {
            auto* import = part<QPushButton>(window, "import");
            // The three clicks take the queued files in order: bad, good, then newer.
            for (int k = 0; k < 3; ++k) {
                import->click();
                notes << form_->note();
                if (k == 1)
                    rowsAfterGood = form_->rowCount();
            }
            part<OkButton>(window, "Button1")->click();
        });
        form_->showModal();
        QVERIFY(notes.at(0).contains(QStringLiteral("Line ")));
        QVERIFY(notes.at(1).contains(QStringLiteral("Alpha")));
        // The good import adds exactly one row below the carried packs.
        QCOMPARE(rowsAfterGood, carried + 1);
        QCOMPARE(questions_.size(), 1);
        QVERIFY(questions_.at(0).contains(QStringLiteral("Alpha")));
        // Kept under its id, byte for byte, and not replaced without a yes.
        QCOMPARE(readFile(packs_ / (id_a + ".tarvo2-levels")), packText("Alpha", "# mine\n"));
        // The folder holds only the good pack: the bad file wrote nothing, and the no kept the
        // newer pack out.
        QCOMPARE(std::distance(fs::directory_iterator(packs_), {}), 1);
    }

    // Export is checked for three kinds of row. The built-in pack writes builtin_pack_text, a
    // shipped pack writes its shipped text, and a folder pack writes the file's own bytes, \r\n
    // included.
    void exportWritesAByteExactCopy()
    {
        fs::create_directories(packs_);
        const std::string bytes = packText("Alpha", "# kept as it is\r\n");
        writeFile(packs_ / "mine.tarvo2-levels", bytes);
        const fs::path own = root_ / "own.tarvo2-levels";
        const fs::path mine = root_ / "mine-copy.tarvo2-levels";
        const fs::path shipped = root_ / "shipped.tarvo2-levels";
        files_ = {QString::fromStdString(own.string()), QString::fromStdString(shipped.string()),
                  QString::fromStdString(mine.string())};
        // The first export uses the row that is current when the window opens; the paths are
        // handed out in the order own, shipped, mine.
        whenModalShown([&](QWidget* window) {
            auto* list = part<QTreeWidget>(window, "packs");
            part<QPushButton>(window, "export")->click();
            list->setCurrentItem(list->topLevelItem(1));
            part<QPushButton>(window, "export")->click();
            list->setCurrentItem(list->topLevelItem(carried));
            part<QPushButton>(window, "export")->click();
            part<OkButton>(window, "Button1")->click();
        });
        form_->showModal();
        QCOMPARE(readFile(own), std::string(tarvo::builtin_pack_text()));
        QCOMPARE(readFile(shipped), std::string(tarvo::shipped_packs().at(0).text));
        QCOMPARE(readFile(mine), bytes);
        // Exporting makes no choose call.
        QVERIFY(chosen_.empty());
    }

    // The pack to be deleted is also the chosen one, with start level 2; the first delete is
    // answered no and the second yes.
    void deleteAsksFirstAndTheChosenPackGivesWay()
    {
        fs::create_directories(packs_);
        writeFile(packs_ / "mine.tarvo2-levels", packText("Alpha"));
        chosenId_ = QString::fromStdString(id_a);
        chosenStart_ = 2;
        answers_ = {false, true};
        int rowsAfterNo = 0;
        whenModalShown([&](QWidget* window) {
            auto* remove = part<QPushButton>(window, "delete");
            remove->click();
            // After the no, the pack's row is still listed.
            rowsAfterNo = form_->rowCount();
            remove->click();
            part<OkButton>(window, "Button1")->click();
        });
        form_->showModal();
        QCOMPARE(questions_.size(), 2);
        QCOMPARE(rowsAfterNo, carried + 1);
        QCOMPARE(form_->rowCount(), carried);
        QVERIFY(!fs::exists(packs_ / "mine.tarvo2-levels"));
        QCOMPARE(chosen_.size(), std::size_t(1));
        // Deleting the chosen pack makes one choose call with an empty id.
        QCOMPARE(chosen_[0].first, QString());
    }

    // A file of the folder that is no pack may be deleted, after a yes.
    void aFileThatIsNoPackCanBeDeleted()
    {
        std::filesystem::create_directories(packs_);
        writeFile(packs_ / "broken.tarvo2-levels", "not a pack");
        answers_ = {true};
        whenModalShown([&](QWidget* window) {
            auto* list = part<QTreeWidget>(window, "packs");
            list->setCurrentItem(list->topLevelItem(carried));
            part<QPushButton>(window, "delete")->click();
            part<OkButton>(window, "Button1")->click();
        });
        form_->showModal();
        QCOMPARE(questions_.size(), 1);
        // The question names the file, since the file has no pack name to show.
        QVERIFY(questions_.at(0).contains(QStringLiteral("broken.tarvo2-levels")));
        QVERIFY(!std::filesystem::exists(packs_ / "broken.tarvo2-levels"));
        QCOMPARE(form_->rowCount(), carried);
        QVERIFY(chosen_.empty());
    }

    // showModalOffering opens the window with a file from outside the folder. A readable pack is
    // described in the note by its name, author and level count and may be added; an unreadable
    // one gets a fault that names a line and no visible add button.
    void aGivenFileIsOfferedWithItsNameOrItsFault()
    {
        writeFile(root_ / "given.tarvo2-levels", packText("Alpha"));
        writeFile(root_ / "bad.tarvo2-levels", "# tarvo2 levels 2\n");
        QString offer, refusal;
        bool addShown = false, addShownForBad = true;
        whenModalShown([&](QWidget* window) {
            offer = form_->note();
            addShown = part<QPushButton>(window, "add")->isVisible();
            part<QPushButton>(window, "add")->click();
            part<OkButton>(window, "Button1")->click();
        });
        form_->showModalOffering(root_ / "given.tarvo2-levels");
        QVERIFY(offer.contains(QStringLiteral("Alpha")));
        QVERIFY(offer.contains(QStringLiteral("Ann")));
        QVERIFY(offer.contains(QStringLiteral("3")));
        QVERIFY(addShown);
        // Add copies the offered file into the folder under the pack's id, with its bytes
        // unchanged.
        QCOMPARE(readFile(packs_ / (id_a + ".tarvo2-levels")), packText("Alpha"));

        whenModalShown([&](QWidget* window) {
            refusal = form_->note();
            addShownForBad = part<QPushButton>(window, "add")->isVisible();
            part<OkButton>(window, "Button1")->click();
        });
        form_->showModalOffering(root_ / "bad.tarvo2-levels");
        QVERIFY(refusal.contains(QStringLiteral("Line 1")));
        QVERIFY(!addShownForBad);
    }

private:
    // Created once for the whole class; init empties its contents before each test instead of
    // making a new one.
    QTemporaryDir dir_;
    fs::path root_;
    fs::path packs_;
    // The remaining fields hold test-side state that the Parts callbacks read and write: the
    // current choice, every choose call, the queued dialog paths and confirm answers, and every
    // question asked.
    QString chosenId_;
    int chosenStart_ = 1;
    std::vector<std::pair<QString, int>> chosen_;
    std::deque<QString> files_;
    std::deque<bool> answers_;
    QStringList questions_;
    std::unique_ptr<TLevelsForm> form_;
};

TARVO_TEST_MAIN(LevelsFormTest)
#include "levels_form_test.moc"
