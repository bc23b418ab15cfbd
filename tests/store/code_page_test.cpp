// Names in the score file are Windows-1252: typed characters become its
// bytes, upper-cased, and bytes read back as the characters they stand for.
#include "store/code_page.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace tarvo {
namespace {

// The bytes the test expects cp1252_char to leave without a character; every other byte must have
// one.
constexpr std::uint8_t undefined_bytes[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool undefined(int byte)
{
    return std::find(std::begin(undefined_bytes), std::end(undefined_bytes), byte) !=
           std::end(undefined_bytes);
}

// For each of the 256 bytes, a defined byte must give a character, and cp1252_byte of that
// character must give the same byte back. The two mappings are therefore inverse on all defined
// bytes.
TEST(CodePageTest, EveryDefinedByteIsOneCharacterAndBack)
{
    for (int byte = 0; byte < 256; ++byte) {
        // The loop runs on int so that it can reach 256 and stop; the cast hands each value to the
        // byte-typed function.
        const std::optional<char32_t> c = cp1252_char(static_cast<std::uint8_t>(byte));
        EXPECT_EQ(c.has_value(), !undefined(byte)) << byte;
        if (c) {
            EXPECT_EQ(cp1252_byte(*c), byte) << byte;
        }
    }
}

// An empty byte means the character has no byte in the code page, as with letters outside it, a C1
// control standing at an undefined byte, and characters beyond the basic plane.
struct CharCase {
    std::string name;
    char32_t c;
    std::optional<std::uint8_t> byte;
};

void PrintTo(const CharCase& row, std::ostream* os)
{
    *os << row.name;
}

class CharacterTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(CharacterTest, HasItsByteOrNone)
{
    EXPECT_EQ(cp1252_byte(GetParam().c), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterTest,
    ::testing::Values(CharCase{"ascii_letter", U'A', 0x41}, CharCase{"a_umlaut", U'\u00E4', 0xE4},
                      CharCase{"capital_u_umlaut", U'\u00DC', 0xDC}, CharCase{"euro", U'\u20AC', 0x80},
                      CharCase{"capital_s_caron", U'\u0160', 0x8A}, CharCase{"oe", U'\u0153', 0x9C},
                      CharCase{"capital_y_diaeresis", U'\u0178', 0x9F}, CharCase{"polish_l", U'\u0142', {}},
                      CharCase{"polish_s_acute", U'\u015B', {}}, CharCase{"greek_omega", U'\u03A9', {}},
                      CharCase{"c1_control_of_an_undefined_byte", U'\u0081', {}},
                      CharCase{"beyond_the_basic_plane", U'\U0001F40D', {}}),
    [](const auto& row) { return row.param.name; });

// Most lower-case letters here drop by 0x20 (0xE4 to 0xC4), but 0xFF goes to 0x9F, and 0x9A, 0x9C
// and 0x9E drop by 0x10. Sharp s, micro and the symbols stay as they are.
struct UpperCase {
    std::string name;
    std::uint8_t lower;
    std::uint8_t upper;
};

void PrintTo(const UpperCase& row, std::ostream* os)
{
    *os << row.name;
}

class UpperCaseTest : public ::testing::TestWithParam<UpperCase> {};

TEST_P(UpperCaseTest, TurnsToItsCapital)
{
    EXPECT_EQ(cp1252_upper(GetParam().lower), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, UpperCaseTest,
    ::testing::Values(UpperCase{"ascii", 'q', 'Q'}, UpperCase{"capital_stays", 'Q', 'Q'},
                      UpperCase{"digit_stays", '7', '7'}, UpperCase{"a_grave", 0xE0, 0xC0},
                      UpperCase{"a_umlaut", 0xE4, 0xC4}, UpperCase{"a_ring", 0xE5, 0xC5},
                      UpperCase{"e_acute", 0xE9, 0xC9}, UpperCase{"n_tilde", 0xF1, 0xD1},
                      UpperCase{"o_umlaut", 0xF6, 0xD6}, UpperCase{"thorn", 0xFE, 0xDE},
                      UpperCase{"y_diaeresis", 0xFF, 0x9F}, UpperCase{"oe", 0x9C, 0x8C},
                      UpperCase{"s_caron", 0x9A, 0x8A}, UpperCase{"z_caron", 0x9E, 0x8E},
                      UpperCase{"sharp_s_stays", 0xDF, 0xDF}, UpperCase{"micro_stays", 0xB5, 0xB5},
                      UpperCase{"division_stays", 0xF7, 0xF7}, UpperCase{"multiplication_stays", 0xD7, 0xD7},
                      UpperCase{"f_hook_stays", 0x83, 0x83}),
    [](const auto& row) { return row.param.name; });

// bytes is the upper-cased name in the code page. Characters without a byte, controls and delete
// are left out while the rest are still kept, and refused holds the first one left out: "łukaś"
// loses both ł and ś but reports ł.
struct TypedCase {
    std::string name;
    std::u32string typed;
    std::string bytes;
    std::optional<char32_t> refused;
};

void PrintTo(const TypedCase& row, std::ostream* os)
{
    *os << row.name;
}

class TypedNameTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNameTest, BecomesTheFilesBytes)
{
    const TypedName name = typed_name(GetParam().typed);
    EXPECT_EQ(name.bytes, GetParam().bytes);
    EXPECT_EQ(name.refused, GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    ::testing::Values(TypedCase{"ascii", U"r2-d2!", "R2-D2!", {}}, TypedCase{"empty", U"", "", {}},
                      TypedCase{"german", U"m\u00FCllerhans", "M\xDCLLERHANS", {}},
                      TypedCase{"finnish", U"j\u00E4\u00E4skel\u00E4inen", "J\xC4\xC4SKEL\xC4INEN", {}},
                      TypedCase{"sharp_s",
                                U"stra\u00DFe",
                                "STRA\xDF"
                                "E",
                                {}},
                      TypedCase{"french_oe_and_y", U"c\u0153ur\u00FF", "C\x8CUR\x9F", {}},
                      TypedCase{"polish_letters_refused", U"\u0142uka\u015B", "UKA", U'\u0142'},
                      TypedCase{"control_refused", U"a\tb", "AB", U'\t'},
                      TypedCase{"delete_refused", U"a\u007F", "A", U'\u007F'},
                      TypedCase{"undefined_byte_refused", U"a\u0090", "A", U'\u0090'}),
    [](const auto& row) { return row.param.name; });

// full is the whole name upper-cased, keeping letters outside the code page, such as the Polish Ł,
// Ś and Ż. bytes is its nearest spelling: marks the code page lacks are dropped (Ż to Z), double
// acutes become diaeresis, and Ấ keeps only its circumflex as Â. Refused characters are missing
// from both.
struct FullNameCase {
    std::string name;
    std::u32string typed;
    std::u32string full;
    std::string bytes;
    std::optional<char32_t> refused;
};

void PrintTo(const FullNameCase& row, std::ostream* os)
{
    *os << row.name;
}

class TypedFullNameTest : public ::testing::TestWithParam<FullNameCase> {};

TEST_P(TypedFullNameTest, KeepsTheLettersAndSpellsThemInTheCodePage)
{
    const TypedFullName name = typed_full_name(GetParam().typed);
    EXPECT_EQ(name.full, GetParam().full);
    EXPECT_EQ(name.bytes, GetParam().bytes);
    EXPECT_EQ(name.refused, GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedFullNameTest,
    ::testing::Values(
        FullNameCase{"polish", U"\u0142uka\u015B\u017C", U"\u0141UKA\u015A\u017B", "LUKASZ", {}},
        FullNameCase{"czech",
                     U"\u0159e\u017Eucha",
                     U"\u0158E\u017DUCHA",
                     "RE\x8E"
                     "UCHA",
                     {}},
        FullNameCase{
            "hungarian_double_acute_as_diaeresis", U"\u0151\u0171r", U"\u0150\u0170R", "\xD6\xDCR", {}},
        FullNameCase{"turkish", U"da\u011F\u0131", U"DA\u011EI", "DAGI", {}},
        FullNameCase{"romanian_comma_below", U"\u021Bar\u0103", U"\u021AAR\u0102", "TARA", {}},
        FullNameCase{"vietnamese_keeps_the_mark_it_can", U"\u1EA5n", U"\u1EA4N", "\xC2N", {}},
        FullNameCase{"stroke_d_in_capitals_is_eth", U"\u0111uro", U"\u0110URO", "\xD0URO", {}},
        FullNameCase{"code_page_letters_as_before",
                     U"stra\u00DFe\u00B5",
                     U"STRA\u00DFE\u00B5",
                     "STRA\xDF"
                     "E\xB5",
                     {}},
        FullNameCase{"greek_refused", U"a\u03A9b", U"AB", "AB", U'\u03A9'},
        FullNameCase{"ligature_refused", U"\u0133s", U"S", "S", U'\u0133'},
        FullNameCase{"control_refused", U"a\tb", U"AB", "AB", U'\t'}),
    [](const auto& row) { return row.param.name; });

// Case is kept: Ł becomes L and ś becomes s, ä stays as its byte, and Ω, which has no letter,
// becomes '?'.
TEST(NearestSpellingTest, KeepsCaseAndMarksWhatNoLetterIs)
{
    EXPECT_EQ(nearest_spelling(U"\u0141uk\u00E4\u015B\u03A9"), "Luk\xE4s?");
}

// 0x07, 0x81, 0x7F and 0x9D show as '?', while 0x80, 0x9F and 0xFF read as the characters they
// stand for, all in their original order.
TEST(ShownNameTest, ReadsBytesAsCharactersAndTheRestAsQuestionMarks)
{
    const std::string bytes("M\xDC"
                            "L\x07\x81\x80\x9F\x7F\x9D\xFF",
                            10);
    EXPECT_EQ(shown_name(bytes), U"M\u00DCL??\u20AC\u0178??\u00FF");
}

} // namespace
} // namespace tarvo
