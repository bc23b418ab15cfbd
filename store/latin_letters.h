#pragma once

#include <cstdint>
#include <optional>

namespace tarvo {

// The letters of the Latin script beyond Windows-1252 that a name may hold
// (Polish ł ś ż, Czech ř, Hungarian ő, Turkish ğ, Romanian ț, Vietnamese ấ
// and the rest), each with its upper case and the character of the code page
// that spells it in the score file.
struct LatinLetter {
    char32_t upper;
    std::uint8_t nearest; // a Windows-1252 byte
};

// The letter's entry, or nothing for a character that is no such letter (one
// the code page has, or any other).
std::optional<LatinLetter> latin_letter(char32_t c);

} // namespace tarvo
