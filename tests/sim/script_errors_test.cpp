/*
 * Checks that the script driver stops at the first line it cannot understand: it exits with status
 * 2, writes one line "error: line N: reason" to standard error, and keeps the output of the lines
 * that ran before the error. Each ErrorCase row goes through run_script with an extra "get score"
 * line appended, which proves that nothing after the error ran. Separate tests cover a line
 * exactly at the 65536-byte limit and one byte past it, a stream that throws partway through a
 * read, and a script that ends with status 0. FailingScript drives Driver::run_script directly,
 * because the read error has to come from the stream itself.
 */
#include "script_runner.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>

namespace tarvo::sim::testing {
namespace {

// A script whose line `line` cannot be understood; `why` is a part of the
// reason the driver must give.
struct ErrorCase {
    // Serves as the instantiated test's name, so it holds only letters and digits, as gtest
    // parameter names require.
    const char* name;
    const char* script;
    int line;
    const char* why;
};

// gtest prints a failing parameter through this; printing only the name keeps each script's raw
// text, which can hold control bytes, out of the test output.
void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrors, StopWithStatusTwoAtTheRightLine)
{
    const ErrorCase& c = GetParam();
    // A last line that would print if the driver went on after the error.
    const ScriptResult r = run_script(std::string(c.script) + "\nget score\n");
    EXPECT_EQ(r.status, 2);
    const std::string prefix = "error: line " + std::to_string(c.line) + ": ";
    // rfind with a start of 0 matches only at position 0, so this is a starts-with test on the
    // prefix.
    EXPECT_EQ(r.err.rfind(prefix, 0), 0U) << r.err;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
    // The first newline must be the last byte: the reason takes exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line on standard error: " << r.err;
    for (const std::string& l : r.lines)
        EXPECT_NE(l, "score=0") << "a line after the error ran";
}

// The expected text is a fragment of the reason, so each row checks the words that matter and not
// the whole message.
const ErrorCase error_cases[] = {
    {"UnknownCommand", "seed 3\nwalk 5", 2, "unknown command 'walk'"},
    {"CommandNamesAreExact", "Seed 3", 1, "unknown command"},
    {"LineNumbersCountBlankAndCommentLines", "# a comment\n\n   \nget lives # trailing\nfoo", 5, "unknown"},
    {"SeedWithoutNumber", "seed", 1, "wrong number of arguments"},
    {"SeedNotANumber", "seed 12x", 1, "not a number"},
    {"SeedNegative", "seed -1", 1, "not a number"},
    {"PutWithTwoArguments", "put 3 4", 1, "wrong number of arguments"},
    {"CellWithThreeArguments", "cell 3 4 5", 1, "wrong number of arguments"},
    {"GetWithoutName", "get", 1, "wrong number of arguments"},
    {"TickWithTwoCounts", "tick1 2 3", 1, "wrong number of arguments"},
    {"RunWithoutTime", "run", 1, "wrong number of arguments"},
    {"CallWithoutRoutine", "call", 1, "wrong number of arguments"},
    {"CallWithTooFewArguments", "call hline 2 5 3", 1, "wrong number of arguments"},
    {"CallWithAnArgumentTooMany", "call lay_field 1", 1, "wrong number of arguments"},
    {"DumpWithoutWhat", "dump", 1, "wrong number of arguments"},
    {"UnknownVariable", "set scroe 5", 1, "unknown variable 'scroe'"},
    {"ControlBytesAreNotSentToTheTerminal", "get \x1b]0;owned\x07", 1,
     "unknown variable '\\x1b]0;owned\\x07'"},
    {"GetUnknownVariable", "get bonus", 1, "unknown variable"},
    {"OptionIsNotAGameVariable", "option score 5", 1, "unknown option 'score'"},
    {"UnknownRoutine", "call Timer1Timer", 1, "unknown routine"},
    {"UnknownKey", "key F7", 1, "unknown key 'F7'"},
    {"KeyNamesAreExactApartFromLetters", "key up", 1, "unknown key"},
    {"KeyHeldWithoutAlt", "key F4 shift", 1, "alt"},
    {"UnknownMenuPicture", "click top_ten", 1, "unknown menu picture"},
    {"UnknownDump", "dump apples", 1, "board, snake, vars or timers"},
    {"HooksNeitherOnNorOff", "hooks maybe", 1, "on or off"},
    {"QuitAnsweredNeitherYesNorNo", "answer quit maybe", 1, "yes or no"},
    {"OnlyTheQuitQuestionIsAnswered", "answer save yes", 1, "quit"},
    {"ByteAboveItsType", "set lives 256", 1, "out of range"},
    {"SignedByteBelowItsType", "set bonus_wait -129", 1, "out of range"},
    {"Int32AboveItsType", "set score 2147483648", 1, "out of range"},
    {"TimeCountTheClockCouldNotCountOnFrom", "set time_count 2147483647", 1,
     "out of range: 2147483647 (0..2000000000)"},
    {"NegativeScore", "set score -1", 1, "score out of range: -1 (0..1000000000)"},
    {"SpeedStepAboveItsRange", "set speed_step 1001", 1, "out of range"},
    {"TimeLimitBelowItsRange", "set time_limit -1000000001", 1, "out of range"},
    {"NumberBeyondAnyType", "set score 99999999999999999999", 1, "out of range"},
    {"DirectionAboveThree", "set snake_dir 4", 1, "out of range"},
    {"FirstLevelAboveSixteen", "option first_level 17", 1, "out of range"},
    {"QuickTurnsAboveOne", "option quick_turns 2", 1, "out of range"},
    {"ThreeWaitingTurns", "set waiting_turns 3", 1, "out of range"},
    {"CodeAbove84", "put 5 5 85", 1, "out of range"},
    {"StartLevelZero", "call start_level 0", 1, "out of range"},
    {"NegativeScatterCount", "call scatter_stones -1", 1, "out of range"},
    {"NegativeRunTime", "run -5", 1, "out of range"},
    {"NegativeTickCount", "tick2 -1", 1, "out of range"},
    {"NotANumberValue", "set score ten", 1, "not a number"},
    {"HexIsNotDecimal", "set score 0x10", 1, "not a number"},
    {"PutBeyondTheLastColumn", "put 29 5 1", 1, "cell outside the 29 x 22 grid"},
    {"PutBeyondTheLastRow", "put 5 22 1", 1, "cell outside the 29 x 22 grid"},
    {"CellAtANegativeColumn", "cell -1 3", 1, "cell outside the 29 x 22 grid"},
    {"HlineBeyondTheGrid", "call hline 2 29 5 67", 1, "out of range"},
    {"VlineBeyondTheGrid", "call vline 2 5 30 67", 1, "out of range"},
    {"PocketOnTheMargin", "call is_pocket 0 5", 1, "columns 1..27 and rows 1..20"},
    {"SnakeOfOneEntry", "snake 5,5", 1, "2 to 396 entries"},
    {"SnakeEntryWithoutComma", "snake 5,5 5 6", 1, "COL,ROW"},
    {"SnakeEntryOutsideTheGrid", "snake 5,21 5,22", 1, "cell outside the 29 x 22 grid"},
    {"SnakeEntriesDiagonal", "snake 5,5 6,6", 1, "not neighbours"},
    {"SnakeEntriesTwoApart", "snake 5,5 5,6 5,8", 1, "entries 2 and 3 are not neighbours"},
    {"SnakeEntriesOnOneCell", "snake 5,5 5,5", 1, "not neighbours"},
    {"ErrorAfterOutputKeepsTheOutput", "get lives\nset lives 1000", 2, "out of range"},
};

INSTANTIATE_TEST_SUITE_P(Sim, ScriptErrors, ::testing::ValuesIn(error_cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ScriptErrors, LinesBeforeTheErrorHaveRun)
{
    const ScriptResult r = run_script("set score 42\nget score\nbogus\nget score\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.lines, Lines{"score=42"});
    EXPECT_EQ(r.err, "error: line 3: unknown command 'bogus'\n");
}

TEST(ScriptErrors, ALineLongerThan64KiBStopsTheScript)
{
    const ScriptResult r = run_script("get lives\n" + std::string(65537, 'x') + "\nget score\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.lines, Lines{"lives=0"});
    EXPECT_EQ(r.err, "error: line 2: longer than 65536 bytes\n");
}

TEST(ScriptErrors, ALineOfExactly64KiBIsRead)
{
    // "get lives #" is 11 bytes, so the whole line is exactly 65536 bytes without its newline. The
    // last line has no newline and still runs.
    const ScriptResult r = run_script("get lives #" + std::string(65536 - 11, 'x') + "\nget score");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.lines, (Lines{"lives=0", "score=0"}));
}

// A stream buffer that serves its text once, then fails as a broken device
// or a directory does.
class FailingScript : public std::streambuf {
public:
    explicit FailingScript(std::string text) : text_(std::move(text)) {}

protected:
    // The first call points the get area at the whole text and returns its first byte. Once the
    // text is used up, the next call throws an EIO system_error, so reading fails partway through
    // a line.
    int_type underflow() override
    {
        if (served_)
            throw std::system_error(EIO, std::generic_category());
        served_ = true;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_[0]);
    }

private:
    std::string text_;
    bool served_ = false;
};

TEST(ScriptErrors, AReadErrorStopsTheScriptWithStatusTwo)
{
    FailingScript buffer("get lives\nget sc");
    std::istream in(&buffer);
    std::ostringstream out;
    std::ostringstream err;
    Driver driver(out);
    EXPECT_EQ(driver.run_script(in, err), 2);
    // Only the complete first line ran before the failure.
    EXPECT_EQ(out.str(), "lives=0\n") << "the half-read line does not run";
    EXPECT_EQ(err.str().rfind("error: line 2: cannot read the script: ", 0), 0U) << err.str();
}

TEST(ScriptErrors, AScriptThatIsUnderstoodEndsWithStatusZero)
{
    // The comment line and the blank line produce no output; only "get level" prints, and the
    // script ends with status 0.
    const ScriptResult r = run_script("seed 5\n# nothing else\n\nget level\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.lines, Lines{"level=0"});
}

} // namespace
} // namespace tarvo::sim::testing
