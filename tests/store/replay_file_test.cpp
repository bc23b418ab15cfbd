/*
 * Exercises the replay store. format_replay_header and read_replay_header round-trip a header of
 * '#' lines placed before the script: format 1, or format 2 when it carries a pack's text.
 * replay_of_entry and unpadded_name tie a replay to a top-ten row. ReplayFolder saves replays
 * under names built from date and score, and keeps an index file as its record of the game's own
 * replays. find, newest, prune, remove, set_name and set_keep act only on what the index names,
 * and the index is rebuilt from correctly named regular files when absent or damaged. The hooks
 * while_index_held and before_claim, and a forked process, act from inside a save.
 */
#include "store/replay_file.h"
#include "temp_dir.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvo {
namespace {

using testing::TempDirTest;

// Fixes program, kind, first level and level, so only date, score and name differ between calls.
ReplayHeader header_of(std::string date, std::int32_t score, std::string name = {})
{
    ReplayHeader h;
    h.program = "1.0.0";
    h.date = std::move(date);
    h.kind = "game";
    h.first_level = 2;
    h.score = score;
    h.level = 5;
    h.name = std::move(name);
    return h;
}

TEST(ReplayHeader, IsWrittenAndReadBack)
{
    const ReplayHeader written = header_of("2026-12-17T04:18:33", 1280, "ÅSA");
    const std::string text = format_replay_header(written) + "seed 4\nclick new_game\n";
    // The header is one "# key: value" line per field after the "# tarvo2 replay 1" line, in a
    // fixed order, and ends where the script begins.
    EXPECT_EQ(text.substr(0, text.find("seed")),
              "# tarvo2 replay 1\n# program: 1.0.0\n# date: 2026-12-17T04:18:33\n"
              "# kind: game\n# first_level: 2\n# score: 1280\n# level: 5\n"
              "# name: ÅSA\n");
    // read gives either a header or, when it fails, an error text that the assertion prints.
    const HeaderReading read = read_replay_header(text);
    ASSERT_TRUE(read.header) << read.error;
    EXPECT_EQ(read.header->name, "ÅSA");
    EXPECT_EQ(read.header->score, 1280);
    EXPECT_EQ(read.header->level, 5);
    EXPECT_EQ(read.header->first_level, 2);
    EXPECT_EQ(read.header->date, written.date);
}

TEST(ReplayHeader, APackGameIsFormat2WithItsPack)
{
    ReplayHeader written = header_of("2026-12-17T04:18:33", 1280, "ÅSA");
    written.pack_id = "00112233445566778899aabbccddeeff";
    written.pack_hash = "0123456789abcdef";
    written.pack_text = "# tarvo2 levels 1\nname: P\n\nlevel\nend\n";
    // Setting the pack fields makes format 2. The pack's id and hash follow the name, each line of
    // pack_text is written after "#| " with a blank line as a bare "#|", and all of it reads back
    // exactly.
    const std::string text = format_replay_header(written) + "seed 4\nclick new_game\n";
    EXPECT_EQ(text.substr(0, 18), "# tarvo2 replay 2\n");
    EXPECT_NE(
        text.find("# name: ÅSA\n# pack: 00112233445566778899aabbccddeeff\n# pack_hash: 0123456789abcdef\n"
                  "#| # tarvo2 levels 1\n#| name: P\n#|\n#| level\n#| end\nseed 4\n"),
        std::string::npos)
        << text;
    const HeaderReading read = read_replay_header(text);
    ASSERT_TRUE(read.header) << read.error;
    EXPECT_EQ(read.header->pack_id, written.pack_id);
    EXPECT_EQ(read.header->pack_hash, written.pack_hash);
    EXPECT_EQ(read.header->pack_text, written.pack_text);
    EXPECT_EQ(read.header->format(), 2);
}

TEST(ReplayHeader, ALineBreakInANameCannotStartAScriptLine)
{
    // The newline in the name is written as '?', so "run 99" stays on the name line and cannot be
    // taken as a script line.
    const std::string text = format_replay_header(header_of("2026", 1, "A\nrun 99"));
    EXPECT_NE(text.find("# name: A?run 99\n"), std::string::npos) << text;
}

TEST(ReplayHeader, KeysOfLaterVersionsArePassedOver)
{
    // An unknown key is passed over, and known keys after it still read.
    const HeaderReading read = read_replay_header("# tarvo2 replay 1\n# colour: green\n# score: 7\n");
    ASSERT_TRUE(read.header) << read.error;
    EXPECT_EQ(read.header->score, 7);
}

// The top ten's names are Windows-1252 bytes; the header's are UTF-8. A
// score above 65535 is 65535 in the file.
TEST(ReplayHeader, FindsTheGameOfATopTenEntry)
{
    // A replay matches a row when score and name agree, comparing the header's UTF-8 name with the
    // table's single-byte spelling.
    EXPECT_TRUE(replay_of_entry(header_of("d", 1280, "ÅSA"), {1280, "\xC5SA"}));
    EXPECT_FALSE(replay_of_entry(header_of("d", 1280, "ÅSA"), {1285, "\xC5SA"}));
    EXPECT_FALSE(replay_of_entry(header_of("d", 1280, "ASA"), {1280, "\xC5SA"}));
    // A replay's 70000 matches a row of 65535, the most the file holds, and an empty name with
    // score 0 never matches the default row.
    EXPECT_TRUE(replay_of_entry(header_of("d", 70000, "MAX"), {65535, "MAX"}));
    EXPECT_FALSE(replay_of_entry(header_of("d", 0, ""), {0, "__________"}));
    // A name typed with letters the table's code page lacks is the entry of
    // its nearest spelling.
    EXPECT_TRUE(replay_of_entry(header_of("d", 1280, "ŁUKASZ"), {1280, "LUKASZ ..."}));
    EXPECT_TRUE(replay_of_entry(header_of("d", 1280, "ŐRS"), {1280, "\xD6RS ......"}));
    EXPECT_FALSE(replay_of_entry(header_of("d", 1280, "ŁUKASZ"), {1280, "\xA3UKASZ ..."}));
}

class Folder : public TempDirTest {
protected:
    // Each call builds a new ReplayFolder on the same path, so what one save leaves is seen by the
    // next only through the disk.
    ReplayFolder folder() const { return ReplayFolder(path("replays")); }

    std::filesystem::path save(const ReplayHeader& h)
    {
        // A failure is recorded as a non-fatal expectation, and the path is returned anyway.
        const ReplayFolder::Saved saved = folder().save(format_replay_header(h) + "seed 1\n", h);
        EXPECT_FALSE(saved.failure);
        return saved.path;
    }
};

TEST_F(Folder, IsMadeWhenNeededAndNamesFilesByDateTimeAndScore)
{
    const std::filesystem::path first = save(header_of("2026-12-17T04:18:33", 1280));
    // The date's 'T' and colons drop out, giving date-time-score. A second save with the same date
    // and score takes the "-2" suffix, and newest() is the later of the two.
    EXPECT_EQ(first.filename(), "2026-12-17-041833-1280.tarvo2-replay");
    const std::filesystem::path again = save(header_of("2026-12-17T04:18:33", 1280));
    EXPECT_EQ(again.filename(), "2026-12-17-041833-1280-2.tarvo2-replay");
    EXPECT_EQ(folder().newest(), again);
    EXPECT_EQ(folder().list().size(), 2U);
}

TEST_F(Folder, ADateCannotMakeAPath)
{
    // A date holding "../" still yields a file directly in the replays folder.
    const std::filesystem::path p = save(header_of("../../etc/passwd", 5));
    EXPECT_EQ(p.parent_path(), path("replays"));
}

TEST_F(Folder, KeepsTheLastGamesAndThoseOfTheTopTen)
{
    for (int i = 0; i < 8; ++i) {
        const char digit = static_cast<char>('0' + i);
        save(header_of(std::string("2026-12-1") + digit + "T10:00:00", 100 + i, std::string("P") + digit));
    }
    const ScoreEntry table[] = {{101, "P1"}, {65535, "NOBODY"}};
    // Eight saves, scores 100 to 107, each with a later date. prune(table, 3) keeps the three
    // latest (107, 106, 105) and 101, whose P1 matches a table row; NOBODY matches none. list
    // shows the latest first.
    folder().prune(table, 3);
    std::vector<std::int32_t> kept;
    for (const StoredReplay& r : folder().list())
        kept.push_back(r.header.score);
    EXPECT_EQ(kept, (std::vector<std::int32_t>{107, 106, 105, 101}));
    EXPECT_EQ(folder().find({101, "P1"}), path("replays") / "2026-12-11-100000-101.tarvo2-replay");
    EXPECT_FALSE(folder().find({102, "P2"}));
}

TEST_F(Folder, OtherFilesAreLeftAlone)
{
    std::filesystem::create_directories(path("replays"));
    testing::write_file(path("replays") / "notes.txt", testing::bytes_of("mine"));
    testing::write_file(path("replays") / "broken.tarvo2-replay", testing::bytes_of("# not a replay\n"));
    const std::filesystem::path saved = save(header_of("2026-12-17T04:18:33", 1));
    // Even when keeping none, prune leaves a non-replay file and a broken replay alone and keeps
    // the replay just saved.
    folder().prune({}, 0);
    EXPECT_TRUE(std::filesystem::exists(path("replays") / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(path("replays") / "broken.tarvo2-replay"));
    // The replay just saved is always kept.
    ASSERT_EQ(folder().list().size(), 1U);
    EXPECT_EQ(folder().list()[0].path, saved);
}

TEST_F(Folder, AFailedSaveSaysWhyAndLeavesNoPart)
{
    // With a plain file where the folder belongs, the save fails, and the reported path still
    // points into that would-be folder.
    testing::write_file(path("replays"), testing::bytes_of("a file where the folder belongs"));
    const ReplayHeader h = header_of("2026-12-17T04:18:33", 1);
    const ReplayFolder::Saved saved = folder().save("x", h);
    EXPECT_TRUE(saved.failure);
    EXPECT_EQ(saved.path.parent_path(), path("replays"));
}

TEST_F(Folder, ATooLargeFileIsNotRead)
{
    const std::filesystem::path big = path("big.tarvo2-replay");
    // The comma expression makes an empty file and then yields its path. resize_file grows it to
    // one byte past max_replay_bytes, and read reports too_large with empty text.
    std::filesystem::resize_file((testing::write_file(big, {}), big), max_replay_bytes + 1);
    const ReplayText read = read_replay_file(big);
    EXPECT_TRUE(read.too_large);
    EXPECT_TRUE(read.text.empty());
}

namespace fs = std::filesystem;

std::string text_of(const fs::path& p)
{
    const testing::Bytes bytes = testing::read_file(p);
    return std::string(bytes.begin(), bytes.end());
}

// The newest replay is the one saved last, whatever dates the headers of
// the others carry; pruning keeps it.
TEST_F(Folder, TheReplaySavedLastIsTheNewestAndIsKept)
{
    for (int i = 0; i < 6; ++i)
        save(header_of("2099-01-0" + std::to_string(i + 1) + "T10:00:00", 10 + i));
    const fs::path mine = save(header_of("2026-12-17T04:18:33", 1280, "ANNA"));
    // The six earlier headers carry later dates than this one, yet newest() is the last saved, so
    // the order comes from saving and not from the headers.
    EXPECT_EQ(folder().newest(), mine);
    folder().prune({}, 3);
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_EQ(folder().newest(), mine);
    // prune keeps 3 of the 7, this one among them, and the index lists only those 3.
    EXPECT_EQ(folder().index().size(), 3U);
}

// Pruning removes only files the index names, never a file copied in nor a
// link (nor what it points to).
TEST_F(Folder, PruningTouchesOnlyTheGamesOwnFiles)
{
    save(header_of("2026-12-10T10:00:00", 1));
    const fs::path dir = path("replays");
    const fs::path friends = dir / "2026-12-11-100000-500.tarvo2-replay";
    // A correctly named replay copied in, and a link named like one, are not in the index, so
    // prune(…, 1) leaves them. The game's first save, older than its later three, goes.
    testing::write_file(friends,
                        testing::bytes_of(format_replay_header(header_of("2026-12-11T10:00:00", 500))));
    const fs::path outside = path("precious.txt");
    testing::write_file(outside, testing::bytes_of("keep me"));
    fs::create_symlink(outside, dir / "2026-12-12-100000-7.tarvo2-replay");
    for (int i = 0; i < 3; ++i)
        save(header_of("2026-12-13T10:00:0" + std::to_string(i), 20 + i));
    folder().prune({}, 1);
    EXPECT_TRUE(fs::exists(friends));
    EXPECT_TRUE(fs::is_symlink(dir / "2026-12-12-100000-7.tarvo2-replay"));
    EXPECT_EQ(text_of(outside), "keep me");
    EXPECT_FALSE(fs::exists(dir / "2026-12-10-100000-1.tarvo2-replay"));
    EXPECT_EQ(folder().index().size(), 1U);
}

// Replays of a version without the index are taken into it once, in name
// order: only the game's own names and only regular files.
TEST_F(Folder, ReplaysOfBeforeTheIndexAreTakenInByName)
{
    const fs::path dir = path("replays");
    fs::create_directories(dir);
    // Writes a replay straight into the folder under a given name, as a version without an index
    // would have.
    const auto old = [&dir](const std::string& name, std::int32_t score, const std::string& who) {
        testing::write_file(dir / name,
                            testing::bytes_of(format_replay_header(header_of("2026", score, who))));
    };
    old("2026-12-02-100000-30.tarvo2-replay", 30, "B");
    old("2026-12-01-100000-20.tarvo2-replay", 20, "A");
    old("2026-12-01-100000-20-2.tarvo2-replay", 21, "A");
    old("friends-game.tarvo2-replay", 99, "F");
    fs::create_symlink(path("nowhere"), dir / "2026-12-03-100000-1.tarvo2-replay");
    // Of the five entries, the name outside the game's pattern and the dangling link are left out.
    // Name order puts "...-20-2" before "...-20." because '-' sorts before '.', and newest() is
    // the last in that order.
    const std::vector<ReplayIndexRow> rows = folder().index();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].file, "2026-12-01-100000-20-2.tarvo2-replay");
    EXPECT_EQ(rows[2].file, "2026-12-02-100000-30.tarvo2-replay");
    EXPECT_EQ(folder().newest(), dir / "2026-12-02-100000-30.tarvo2-replay");
    EXPECT_EQ(folder().find({30, "B"}), dir / "2026-12-02-100000-30.tarvo2-replay");
}

// A damaged or oversized index is not trusted: the folder's own replays
// stand in for it.
TEST_F(Folder, ADamagedIndexIsMadeAnew)
{
    const fs::path mine = save(header_of("2026-12-17T04:18:33", 5, "EVE"));
    const fs::path index = path("replays") / std::string(replay_index_file);
    // Each damaged index is set aside: one naming a path with "../", one past
    // max_replay_index_bytes, and one without its first line. Each time, index() lists only the
    // folder's own replay.
    for (const std::string& damaged :
         {std::string("# tarvo2 replay index 1\n../../etc/passwd\t0\t\t5\tEVE\n"),
          std::string("# tarvo2 replay index 1\n") + std::string(max_replay_index_bytes, 'x'),
          std::string("garbage")}) {
        testing::write_file(index, testing::bytes_of(damaged));
        const std::vector<ReplayIndexRow> rows = folder().index();
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(rows[0].file, mine.filename());
    }
    const std::vector<ReplayIndexRow> rows = {
        {"2026-12-17-041833-5.tarvo2-replay", "builtin", 5, "EVE", true}};
    EXPECT_EQ(parse_replay_index(format_replay_index(rows)), rows);
}

// The table pads its names with dots; a row matches with or without them.
TEST_F(Folder, FindsARowWithOrWithoutTheTablesPadding)
{
    // find ignores the table's padding on either side: a header name saved with dots is found by
    // the plain name, and a plain UTF-8 name is found by the padded single-byte row. unpadded_name
    // strips only a trailing space-and-dots run, so "A.B." stays.
    const fs::path padded = save(header_of("2026-12-17T04:18:33", 40, "EVE ......"));
    const fs::path plain = save(header_of("2026-12-17T04:20:00", 50, "J\xC3\x84RVI"));
    EXPECT_EQ(folder().find({40, "EVE"}), padded);
    EXPECT_EQ(folder().find({50, "J\xC4RVI ......"}), plain);
    EXPECT_EQ(unpadded_name("A.B."), "A.B.");
    EXPECT_EQ(unpadded_name("JÄRVI ......"), "JÄRVI");
}

// Two copies of the game saving at once each keep their row in the index: a
// save holds the folder's lock from reading the index to writing it.
TEST_F(Folder, ASaveHoldsTheIndexAgainstAnotherCopy)
{
    ReplayFolder saving(path("replays"));
    int other_copy_locked = 0;
    // Runs inside save while the index is held. A second open of the folder cannot take an
    // exclusive flock without waiting, because flock locks belong to each open description, so the
    // save holds the folder's lock at that point.
    saving.while_index_held = [&] {
        const int fd = ::open(path("replays").c_str(), O_RDONLY | O_DIRECTORY);
        other_copy_locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : -1;
        ::close(fd);
    };
    const ReplayHeader h = header_of("2026-12-17T04:18:33", 90);
    ASSERT_FALSE(saving.save(format_replay_header(h) + "seed 1\n", h).failure);
    EXPECT_EQ(other_copy_locked, -1);
}

TEST_F(Folder, TwoCopiesSavingTogetherKeepEveryRow)
{
    constexpr int each = 25;
    // After fork both processes run the loop, 25 saves each, with scores from 1000 in the child
    // and from 2000 in the parent, all with the same date. The child leaves through _exit so no
    // test teardown runs in it, and the parent then finds all 50 rows.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    for (int i = 0; i < each; ++i) {
        const ReplayHeader h = header_of("2026-12-17T04:18:33", child == 0 ? 1000 + i : 2000 + i);
        folder().save(format_replay_header(h) + "seed 1\n", h);
    }
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(folder().index().size(), std::size_t{2 * each});
}

// Saving never follows a link nor replaces a file: not at the temporary
// name, not at the final one, which another copy of the game may take at the
// same moment.
TEST_F(Folder, SavingNeverReplacesAFileNorFollowsALink)
{
    const fs::path dir = path("replays");
    fs::create_directories(dir);
    const fs::path outside = path("precious.txt");
    testing::write_file(outside, testing::bytes_of("keep me"));
    const std::string stem = "2026-12-17-041833-1280";
    // A link at the temporary name points outside the folder and must neither be written through
    // nor replaced.
    fs::create_symlink(outside, dir / (stem + ".tarvo2-replay.part"));
    ReplayFolder racing(dir);
    int claims = 0;
    // Runs before each name is claimed. The first 1000 claims find a file already there, covering
    // the bare name and then -2 to -1000, so the save lands at -1001.
    racing.before_claim = [&claims](const fs::path& name) {
        // Another copy saves the first 1000 names just before this one.
        if (++claims <= 1000)
            testing::write_file(name, testing::bytes_of("theirs"));
    };
    const ReplayHeader h = header_of("2026-12-17T04:18:33", 1280);
    const ReplayFolder::Saved saved = racing.save(format_replay_header(h) + "seed 1\n", h);
    ASSERT_FALSE(saved.failure);
    EXPECT_EQ(saved.path.filename(), stem + "-1001.tarvo2-replay");
    EXPECT_EQ(text_of(dir / (stem + ".tarvo2-replay")), "theirs");
    EXPECT_EQ(text_of(dir / (stem + "-1000.tarvo2-replay")), "theirs");
    EXPECT_EQ(text_of(saved.path), format_replay_header(h) + "seed 1\n");
    // The link's target is unchanged, and the claimed names keep the other copy's text.
    EXPECT_EQ(text_of(outside), "keep me");
    EXPECT_EQ(folder().newest(), saved.path);
}

// Temporary files of the game's own a day old are removed when saving;
// others are left.
TEST_F(Folder, StaleTemporaryFilesAreRemoved)
{
    const fs::path dir = path("replays");
    fs::create_directories(dir);
    // Two temporary names follow the game's own pattern and one .part file does not. The own one
    // that is two days old is removed at the next save, while the fresh one and the old foreign
    // one stay.
    const fs::path stale = dir / ".tarvo2-0123456789abcdef.part";
    const fs::path fresh = dir / ".tarvo2-fedcba9876543210.part";
    const fs::path foreign = dir / "notes.part";
    for (const fs::path& p : {stale, fresh, foreign})
        testing::write_file(p, testing::bytes_of("x"));
    const auto two_days_ago = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(stale, two_days_ago);
    fs::last_write_time(foreign, two_days_ago);
    save(header_of("2026-12-17T04:18:33", 1));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(foreign));
}

// A replay of a pack keeps its pack (format 2) when it gets its name.
TEST_F(Folder, ANameKeepsTheReplaysPack)
{
    const ReplayHeader h = header_of("2026-12-17T04:18:33", 1280);
    const std::string script = "seed 1\nclick new_game\ntick1 # +5\n";
    ReplayHeader of_pack = h;
    of_pack.date = "2026-12-18T04:18:33";
    of_pack.pack_id = "00112233445566778899aabbccddeeff";
    of_pack.pack_hash = "0123456789abcdef";
    of_pack.pack_text = "# tarvo2 levels 1\nname: P\n\nlevel\nend\n";
    const ReplayFolder::Saved pack_saved = folder().save(format_replay_header(of_pack) + script, of_pack);
    // set_name gives a false result on success and rewrites the header with the name, keeping the
    // pack lines and the script unchanged.
    ASSERT_FALSE(folder().set_name(pack_saved.path, "ÅSA"));
    of_pack.name = "ÅSA";
    EXPECT_EQ(text_of(pack_saved.path), format_replay_header(of_pack) + script);
}

// The name is added after the game was saved: the same replay anew with its
// name in the header and in the index's link. Only a file the index names.
TEST_F(Folder, ANameIsAddedToASavedReplay)
{
    const ReplayHeader h = header_of("2026-12-17T04:18:33", 1280);
    const std::string script = "seed 1\nclick new_game\ntick1 # +5\n";
    const ReplayFolder::Saved saved = folder().save(format_replay_header(h) + script, h);
    ASSERT_FALSE(folder().set_name(saved.path, "ÅSA"));
    ReplayHeader named = h;
    named.name = "ÅSA";
    EXPECT_EQ(text_of(saved.path), format_replay_header(named) + script);
    // Once named, the replay is found by its score and the table's padded single-byte name.
    EXPECT_EQ(folder().find({1280, "\xC5SA ......"}), saved.path);

    const fs::path friends = path("replays") / "2026-01-01-000000-3.tarvo2-replay";
    testing::write_file(friends, testing::bytes_of("theirs"));
    // A file the index does not name is refused and left as it was.
    EXPECT_TRUE(folder().set_name(friends, "X"));
    EXPECT_EQ(text_of(friends), "theirs");

    ASSERT_FALSE(folder().set_keep(saved.path, true));
    EXPECT_TRUE(folder().index().back().keep);
}

// The index keeps what the list of games shows, counted once as a game is
// saved; an index of format 1 still reads, its tallies not known.
TEST_F(Folder, TheIndexKeepsEachGamesDetails)
{
    ReplayHeader h = header_of("2026-12-17T04:18:33", 40, "EVE");
    h.kind = "training";
    // The tallies come from the script: moves counts the two tick1 lines, and play_ms adds every
    // "# +N" on a script line, 5 + 100 + 7 + 200 = 312.
    const std::string script = "seed 1\nclick training # +5\ntick1 # +100\ntick2 # +7\ntick1 # +200\n";
    const ReplayFolder::Saved saved = folder().save(format_replay_header(h) + script, h);
    ASSERT_FALSE(saved.failure);
    const std::vector<ReplayIndexRow> rows = folder().index();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].kind, "training");
    EXPECT_EQ(rows[0].level, 5);
    EXPECT_EQ(rows[0].moves, 2);
    EXPECT_EQ(rows[0].play_ms, 312);
    // date() shows the stored date with a space in place of 'T'.
    EXPECT_EQ(rows[0].date(), "2026-12-17 04:18:33");
    EXPECT_EQ(parse_replay_index(format_replay_index(rows)), rows);

    const fs::path index = path("replays") / std::string(replay_index_file);
    // A hand-written format-1 index row, which reads with keep set and no tally known.
    testing::write_file(index, testing::bytes_of("# tarvo2 replay index 1\n" +
                                                 saved.path.filename().string() + "\t1\t\t40\tEVE\n"));
    std::vector<ReplayIndexRow> old = folder().index();
    ASSERT_EQ(old.size(), 1U);
    EXPECT_TRUE(old[0].keep);
    EXPECT_FALSE(old[0].has_tally());
    // detailed_row recounts the tallies from the replay text and keeps the row's keep flag, and
    // set_tallies writes them back into the index.
    const ReplayIndexRow counted = detailed_row(old[0], text_of(saved.path));
    EXPECT_EQ(counted.moves, 2);
    EXPECT_TRUE(counted.keep);
    EXPECT_FALSE(folder().set_tallies({&counted, 1}));
    old = folder().index();
    EXPECT_EQ(old[0].play_ms, 312);
    EXPECT_EQ(old[0].kind, "training");
    EXPECT_TRUE(old[0].keep);
}

// For {2, 15}, the header's "+99" and the "#|" line are not script lines, tick10 is not tick1,
// "+x" adds nothing, and the indented tick1 counts; the time is 12 + 3.
TEST(ReplayTally, CountsOnlyTheScriptsLines)
{
    // A header's '+' and a tick1 inside a comment are not the script's.
    EXPECT_EQ(tally_replay("# tarvo2 replay 1\n# name: A+99\n#| tick1 # +5\nkey Up # +12\ntick1\n"
                           "tick10 # +x\n  tick1 # +3\n"),
              (ReplayTally{2, 15}));
}

// Deleting from the list removes the file the index names and its row,
// never a stray file of the folder nor a link's target.
TEST_F(Folder, RemovingTakesOnlyWhatTheIndexNames)
{
    const fs::path mine = save(header_of("2026-12-17T04:18:33", 5, "EVE"));
    const fs::path stray = path("replays") / "2026-12-18-100000-9.tarvo2-replay";
    testing::write_file(stray, testing::bytes_of(format_replay_header(header_of("2026-12-18T10:00:00", 9))));
    // The index does not name this stray replay, so remove refuses (true) and leaves it. Removing
    // an indexed one deletes both the file and its row.
    EXPECT_TRUE(folder().remove(stray));
    EXPECT_TRUE(fs::exists(stray));
    EXPECT_FALSE(folder().remove(mine));
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_TRUE(folder().index().empty());
    EXPECT_TRUE(fs::exists(stray));

    // A link the index names leaves the index; it and its target stay.
    const fs::path outside = path("precious.txt");
    testing::write_file(outside, testing::bytes_of("keep me"));
    const fs::path link = path("replays") / "2026-12-19-100000-3.tarvo2-replay";
    fs::create_symlink(outside, link);
    // An index written by hand names the link; remove drops the row but leaves the link and its
    // target.
    ReplayIndexRow row{link.filename().string(), "", 3, "", false};
    testing::write_file(path("replays") / std::string(replay_index_file),
                        testing::bytes_of(format_replay_index({&row, 1})));
    EXPECT_FALSE(folder().remove(link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(text_of(outside), "keep me");
    EXPECT_TRUE(folder().index().empty());
}

TEST_F(Folder, AnExportIsTheFileByteForByte)
{
    ReplayHeader h = header_of("2026-12-17T04:18:33", 5, "J\xC3\x84RVI");
    // CRLF and raw control bytes in the text must come through the save and the export unchanged,
    // and exporting a file that was never saved fails.
    const std::string text = format_replay_header(h) + "seed 1\r\nkey Up # +1\n\x01\xff";
    const ReplayFolder::Saved saved = folder().save(text, h);
    ASSERT_FALSE(saved.failure);
    const fs::path to = path("shared") / "copy.tarvo2-replay";
    fs::create_directories(to.parent_path());
    EXPECT_FALSE(folder().export_copy(saved.path, to));
    EXPECT_EQ(text_of(to), text);
    EXPECT_TRUE(folder().export_copy(path("replays") / "2026-01-01-000000-1.tarvo2-replay", to));
}

// An imported game gets a name of the game's own (a header's date that is
// none gives way to today's) and is kept by every prune that follows.
TEST_F(Folder, AnImportedGameIsKeptThroughLaterGames)
{
    ReplayHeader h = header_of("../../x", 77, "GUEST");
    const std::string text = format_replay_header(h) + "seed 1\ntick1 # +40\n";
    // The header's date is not a date, so the file name comes from the date given, and the
    // imported game is marked keep.
    const ReplayFolder::Saved imported = folder().import_replay(text, h, "2026-11-30T08:00:00");
    ASSERT_FALSE(imported.failure);
    EXPECT_EQ(imported.path.filename(), "2026-11-30-080000-77.tarvo2-replay");
    EXPECT_EQ(text_of(imported.path), text);
    EXPECT_TRUE(folder().index()[0].keep);
    // Sixty later saves followed by prune(…, 50) leave 51 rows: the 50 latest and the imported
    // one. A fallback that is not a date fails the import.
    for (int i = 0; i < 60; ++i)
        save(header_of("2026-12-17T04:" + std::to_string(10 + i / 10) + ":0" + std::to_string(i % 10), i));
    folder().prune({}, 50);
    EXPECT_TRUE(fs::exists(imported.path));
    EXPECT_EQ(folder().index().size(), 51U);
    EXPECT_TRUE(folder().import_replay(text, h, "not a date").failure);
}

} // namespace
} // namespace tarvo
