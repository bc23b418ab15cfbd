// The files of packs of levels: the name of a pack's own top ten comes from
// its id alone, and a pack file is read only when it is a small regular file.
#include "store/level_pack_file.h"
#include "store/top_ten.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace tarvo;
using tarvo::testing::TempDirTest;

TEST(PackTopTen, NamedFromTheIdInsideTheDataFolder)
{
    const std::filesystem::path folder = "/data/tarvo2";
    const auto path = pack_top_ten_path(folder, "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), folder);
    EXPECT_EQ(path->filename(), "top-ten-0123456789abcdef0123456789abcdef.ten");
}

TEST(PackTopTen, NoNameFromAnythingButAnId)
{
    const std::string nul_id = std::string("0123456789abcdef") + '\0' + "123456789abcdef";
    for (const std::string& id :
         {std::string(), std::string("../../x"), std::string("0123456789abcdef/0123456789abcde"), nul_id,
          std::string(10000, 'a'), std::string("0123456789ABCDEF0123456789abcdef"),
          std::string("0123456789abcdef0123456789abcdef0"), std::string("Tarvo"), std::string(".."),
          std::string("0123456789abcdef0123456789abcde\n")})
        EXPECT_FALSE(pack_top_ten_path("/data/tarvo2", id)) << id.substr(0, 40);
}

class PackFile : public TempDirTest {};

TEST_F(PackFile, TopTenOfAPackIsItsOwnFile)
{
    const auto path = pack_top_ten_path(dir_, "ffffffffffffffffffffffffffffffff");
    ASSERT_TRUE(path);
    ScoreTable table(*path);
    table.open_scores();
    // Opening and closing alone creates the 150-byte table. The folder count shows no other file
    // appears.
    table.close_scores();
    EXPECT_EQ(std::filesystem::file_size(*path), 150u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(PackFile, ReadsASmallFileAndRefusesTheRest)
{
    const std::filesystem::path small = dir_ / "a.tarvo2-levels";
    tarvo::testing::write_file(small, tarvo::testing::bytes_of("# tarvo2 levels 1\n"));
    const PackFileText ok = read_pack_file(small);
    EXPECT_FALSE(ok.failure);
    EXPECT_EQ(ok.text, "# tarvo2 levels 1\n");

    const std::filesystem::path big = dir_ / "big.tarvo2-levels";
    tarvo::testing::write_file(big, tarvo::testing::Bytes(max_pack_file_bytes + 1, '#'));
    // One byte over max_pack_file_bytes is refused as too large rather than read.
    EXPECT_TRUE(read_pack_file(big).too_large);

    const PackFileText folder = read_pack_file(dir_);
    // A folder and a missing path both report failure instead of an empty text.
    EXPECT_TRUE(folder.failure);
    EXPECT_TRUE(read_pack_file(dir_ / "missing").failure);
}

} // namespace
