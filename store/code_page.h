#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The top-ten file holds one byte a character: names are stored in
// Windows-1252, the code page of a Western desktop, which has the letters of
// the Western European languages (Ä Ö Ü Å É Ñ Œ Š and the like) beside ASCII.
// It leaves five bytes undefined: 0x81, 0x8D, 0x8F, 0x90 and 0x9D.

// The byte of a character, or nothing when the code page lacks it.
std::optional<std::uint8_t> cp1252_byte(char32_t c);
// The character of a byte, or nothing for the five undefined bytes.
std::optional<char32_t> cp1252_char(std::uint8_t byte);
// The byte of the upper-case letter, where the code page has one; any other
// byte as it is (ß and µ have none of their own and stay).
std::uint8_t cp1252_upper(std::uint8_t byte);
// Whether a byte is a character a name shows: neither a control character
// nor one of the undefined bytes.
bool cp1252_shown(std::uint8_t byte);

// A name as typed, turned into the bytes of the file with its letters in
// upper case: the bytes of every character that can be stored, and the first
// one that cannot (a character the code page lacks, or a control character),
// if there is one.
struct TypedName {
    std::string bytes;
    std::optional<char32_t> refused;
};
TypedName typed_name(std::u32string_view typed);

// A name as typed into the top ten, which takes the Latin letters the code
// page lacks as well (see store/latin_letters.h): `full` is the name with its
// letters in upper case, `bytes` its nearest spelling in the code page for
// the file (ŁUKASZ as LUKASZ), and `refused` the first character neither
// holds. A name of the code page's characters alone is spelled as
// typed_name spells it.
struct TypedFullName {
    std::u32string full;
    std::string bytes;
    std::optional<char32_t> refused;
};
TypedFullName typed_full_name(std::u32string_view typed);

// The bytes that spell a name in the file, case kept: a character of the
// code page as itself, a Latin letter as its nearest spelling, anything else
// as "?".
std::string nearest_spelling(std::u32string_view name);

// A name's bytes as the table shows them: every byte that cannot be shown
// (see cp1252_shown) becomes "?".
std::u32string shown_name(std::string_view bytes);

} // namespace tarvo
