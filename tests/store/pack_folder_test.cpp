// The player's packs folder: what a listing shows of good, bad and hostile
// files, imports that check before they keep, exports, and deletes that never
// reach the built-in pack.
#include "store/level_pack_file.h"
#include "store/pack_folder.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tarvo;
using tarvo::testing::bytes_of;
using tarvo::testing::read_file;
using tarvo::testing::TempDirTest;
using tarvo::testing::write_file;
namespace fs = std::filesystem;

// Two distinct 32-character hex ids for player packs; the import test expects id_a to be added, so
// neither may equal the built-in or a shipped pack's id.
const std::string id_a = "0123456789abcdef0123456789abcdef";
const std::string id_b = "fedcba9876543210fedcba9876543210";

// A small pack of two of the built-in levels, under its own id and name.
std::string pack_of(const std::string& id, const std::string& name)
{
    // Copying the built-in pack gives levels that read back, and resizing to 2 keeps only its
    // first two, which is why a listed pack reports count() 2.
    LevelPack pack = builtin_pack();
    pack.id = id;
    pack.name = name;
    pack.levels.resize(2);
    return pack_text(pack, false);
}

std::string text_of(const fs::path& path)
{
    const auto bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

class PackFolderTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // Each test gets an empty "levels" folder inside the temp folder, so files written
        // straight into dir_ lie outside the packs folder.
        folder_ = dir_ / "levels";
        fs::create_directory(folder_);
    }

    // A name with a slash, such as "sub/deep.tarvo2-levels", writes into a subfolder, which has to
    // be made first.
    void put(const std::string& name, const std::string& text) { write_file(folder_ / name, bytes_of(text)); }

    fs::path folder_;
};

TEST_F(PackFolderTest, ListsGoodPacksAndSaysWhyTheOthersDoNotRead)
{
    put("a.tarvo2-levels", pack_of(id_a, "Alpha"));
    // Text that begins like a pack but fails to read is listed without a pack, with a line above 0
    // and a reason.
    put("b.tarvo2-levels", "# tarvo2 levels 1\nname: x\n");
    put("c.tarvo2-levels", pack_of(id_a, "Second copy of Alpha"));                  // an id listed already
    put("d.tarvo2-levels", pack_of(builtin_pack().id, "Fake built-in"));            // never listed
    put("e.tarvo2-levels", pack_of(shipped_packs().at(0).pack.id, "Fake shipped")); // nor this
    // A good pack under a name not ending ".tarvo2-levels" is not listed, and neither is the
    // dot-file after it.
    put("notes.txt", pack_of(id_b, "Not a pack file's name"));
    put(".hidden.tarvo2-levels", pack_of(id_b, "Hidden"));
    // One byte over max_pack_file_bytes is listed with too_large set rather than read.
    write_file(folder_ / "huge.tarvo2-levels", tarvo::testing::Bytes(max_pack_file_bytes + 1, '#'));
    // A folder, a link to a device that never ends and a link to nothing are each listed with
    // failure set, not skipped and not read.
    fs::create_directory(folder_ / "folder.tarvo2-levels");
    fs::create_symlink("/dev/zero", folder_ / "zero.tarvo2-levels");
    fs::create_symlink(folder_ / "nowhere", folder_ / "dangling.tarvo2-levels");

    const std::vector<ListedPack> listed = PackFolder(folder_).list();
    std::vector<std::string> names;
    for (const ListedPack& one : listed)
        names.push_back(one.file.filename().string());
    // The order is by file name. c is left out because id_a was already listed from a, which sorts
    // first; d and e carry the built-in id and a shipped one.
    EXPECT_EQ(names,
              (std::vector<std::string>{"a.tarvo2-levels", "b.tarvo2-levels", "dangling.tarvo2-levels",
                                        "folder.tarvo2-levels", "huge.tarvo2-levels", "zero.tarvo2-levels"}));
    ASSERT_TRUE(listed[0].pack);
    EXPECT_EQ(listed[0].pack->name, "Alpha");
    EXPECT_EQ(listed[0].pack->count(), 2);
    EXPECT_FALSE(listed[1].pack);
    EXPECT_GT(listed[1].line, 0);
    EXPECT_FALSE(listed[1].reason.empty());
    EXPECT_TRUE(listed[2].failure);
    EXPECT_TRUE(listed[3].failure);
    EXPECT_TRUE(listed[4].too_large);
    EXPECT_TRUE(listed[5].failure);
}

TEST_F(PackFolderTest, AMissingFolderListsNothingAndTheListingIsBounded)
{
    // A folder that does not exist lists as empty rather than failing.
    EXPECT_TRUE(PackFolder(dir_ / "missing").list().empty());
    // Numbering from 1000 keeps every name four digits long. None of these files is a pack, yet
    // the listing still stops at max_listed_packs entries.
    for (std::size_t k = 0; k < max_listed_packs + 5; ++k)
        put(std::string("p").append(std::to_string(1000 + k)).append(".tarvo2-levels"), "not a pack");
    EXPECT_EQ(PackFolder(folder_).list().size(), max_listed_packs);
}

TEST_F(PackFolderTest, ImportChecksFirstAndStoresUnderTheId)
{
    struct Case {
        const char* what;
        std::string text;
        ImportOutcome outcome;
    };
    const Case cases[] = {
        {"not a pack", "# tarvo2 levels 1\nname: ../../evil\nid: ../../evil\n", ImportOutcome::not_a_pack},
        {"empty", "", ImportOutcome::not_a_pack},
        {"built-in id", pack_of(builtin_pack().id, "Mine now"), ImportOutcome::carried_id},
        {"a shipped pack's id", pack_of(shipped_packs().at(0).pack.id, "Mine too"),
         ImportOutcome::carried_id},
        {"name with a path", pack_of(id_a, "../../../etc/passwd"), ImportOutcome::added},
    };
    const PackFolder packs(folder_);
    for (const Case& c : cases) {
        const fs::path source = dir_ / "source";
        write_file(source, bytes_of(c.text));
        const ImportResult result = packs.import_file(source, false);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        if (c.outcome == ImportOutcome::not_a_pack) {
            EXPECT_GT(result.line, 0) << c.what;
            EXPECT_FALSE(result.reason.empty()) << c.what;
        }
    }
    // Only the good pack is kept, byte for byte, named from its id.
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder_))
        kept.push_back(entry.path());
    // After five imports only one file exists, so each refused case wrote nothing.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].filename(), id_a + ".tarvo2-levels");
    EXPECT_EQ(text_of(kept[0]), pack_of(id_a, "../../../etc/passwd"));
    // A source that does not exist gives unreadable rather than not_a_pack.
    EXPECT_EQ(packs.import_file(dir_ / "missing", false).outcome, ImportOutcome::unreadable);
}

TEST_F(PackFolderTest, TheSameIdAgainIsReplacedOnlyWhenAskedTo)
{
    const PackFolder packs(folder_);
    // The file's name is not made from its id, so the same id can only be found by reading the
    // folder's packs.
    put("by-hand.tarvo2-levels", pack_of(id_a, "Old"));
    // Without the replace flag the import gives same_id and the existing pack's name, and leaves
    // the file as it was.
    const ImportResult asked = packs.import_text(pack_of(id_a, "New"), false);
    EXPECT_EQ(asked.outcome, ImportOutcome::same_id);
    EXPECT_EQ(asked.existing_name, "Old");
    EXPECT_EQ(text_of(folder_ / "by-hand.tarvo2-levels"), pack_of(id_a, "Old"));

    // With the flag the import gives replaced, and the listing shows one file, now named from the
    // id, so the hand-named copy is not kept beside it.
    EXPECT_EQ(packs.import_text(pack_of(id_a, "New"), true).outcome, ImportOutcome::replaced);
    const std::vector<ListedPack> listed = packs.list();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].file.filename(), id_a + ".tarvo2-levels");
    EXPECT_EQ(listed[0].pack->name, "New");
}

TEST_F(PackFolderTest, ExportWritesAByteExactCopy)
{
    const fs::path out = dir_ / "out.tarvo2-levels";
    // A false result means the export succeeded.
    ASSERT_FALSE(export_pack_text(builtin_pack_text(), out));
    EXPECT_EQ(text_of(out), builtin_pack_text());
    // A trailing comment with a CRLF end must come through unchanged, so the export writes the
    // given text and not a re-formatted pack.
    const std::string text = pack_of(id_b, "Beta") + "# a comment kept as it is\r\n";
    ASSERT_FALSE(export_pack_text(text, out));
    EXPECT_EQ(text_of(out), text);
}

TEST_F(PackFolderTest, RemoveTakesThePlayersPackAndNeverTheBuiltInOne)
{
    const PackFolder packs(folder_);
    put("a.tarvo2-levels", pack_of(id_a, "Alpha"));
    put("b.tarvo2-levels", pack_of(id_b, "Beta"));
    put("fake.tarvo2-levels", pack_of(builtin_pack().id, "Fake"));
    // Refused even though fake.tarvo2-levels carries the built-in id, and that file stays.
    EXPECT_FALSE(packs.remove(builtin_pack().id));
    EXPECT_FALSE(packs.remove("../b.tarvo2-levels"));
    EXPECT_TRUE(fs::exists(folder_ / "fake.tarvo2-levels"));
    // Found by id although the file is named "a.tarvo2-levels", and only that file goes.
    EXPECT_TRUE(packs.remove(id_a));
    EXPECT_FALSE(fs::exists(folder_ / "a.tarvo2-levels"));
    EXPECT_TRUE(fs::exists(folder_ / "b.tarvo2-levels"));
    EXPECT_FALSE(packs.remove(id_a));
    ASSERT_TRUE(packs.find(id_b));
    EXPECT_FALSE(packs.find(id_a));
}

TEST_F(PackFolderTest, AFileThatIsNoPackMayBeRemovedAndNothingElse)
{
    const PackFolder packs(folder_);
    put("good.tarvo2-levels", pack_of(id_a, "Alpha"));
    put("bad.tarvo2-levels", "not a pack");
    put("notes.txt", "not a pack either");
    write_file(dir_ / "outside.tarvo2-levels", bytes_of("not a pack"));
    fs::create_symlink(dir_ / "outside.tarvo2-levels", folder_ / "link.tarvo2-levels");
    fs::create_directory(folder_ / "sub");
    put("sub/deep.tarvo2-levels", "not a pack");

    EXPECT_FALSE(packs.remove_unreadable(folder_ / "good.tarvo2-levels"));
    EXPECT_FALSE(packs.remove_unreadable(folder_ / "notes.txt"));
    // The other refusals are a name without the pack ending, a file outside the folder, one in a
    // subfolder, and a path that climbs back in through "..". The path's form is checked, not just
    // where it leads.
    EXPECT_FALSE(packs.remove_unreadable(dir_ / "outside.tarvo2-levels"));
    EXPECT_FALSE(packs.remove_unreadable(folder_ / "sub" / "deep.tarvo2-levels"));
    EXPECT_FALSE(packs.remove_unreadable(folder_ / "sub" / ".." / "bad.tarvo2-levels"));
    EXPECT_TRUE(packs.remove_unreadable(folder_ / "bad.tarvo2-levels"));
    // A link inside the folder is removed, while its unreadable target outside stays, as the next
    // check shows.
    EXPECT_TRUE(packs.remove_unreadable(folder_ / "link.tarvo2-levels"));
    EXPECT_TRUE(fs::exists(dir_ / "outside.tarvo2-levels"));
    EXPECT_TRUE(fs::exists(folder_ / "good.tarvo2-levels"));
    EXPECT_FALSE(fs::exists(folder_ / "bad.tarvo2-levels"));
}

} // namespace
