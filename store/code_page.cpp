/*
 * Converts between Unicode characters and single Windows-1252 bytes through a 32-entry table for
 * 0x80..0x9F, where every other byte stands for the code point of the same number. The name
 * builders pass each character through cp1252_byte, drop control and undefined bytes with
 * cp1252_shown, and upper-case with cp1252_upper. typed_full_name also takes the Latin letters
 * that latin_letter knows, keeping their upper case in `full` and a nearest byte in `bytes`.
 * nearest_spelling and shown_name convert in the other direction, putting '?' where a character
 * cannot be written or shown.
 */
#include "store/code_page.h"

#include "store/latin_letters.h"

#include <array>

namespace tarvo {

namespace {

// The characters of bytes 0x80..0x9F; zero where the byte is undefined. All
// other bytes stand for the character of the same number.
constexpr std::array<char32_t, 32> high_controls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

std::optional<std::uint8_t> cp1252_byte(char32_t c)
{
    // Code points 0x00..0x7F and 0xA0..0xFF are their own byte, so U+00C4 gives 0xC4.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<std::uint8_t>(c);
    }
    // A matching entry's index is the byte's offset from 0x80; the zero entries of the undefined
    // bytes are never matched.
    for (std::size_t i = 0; i < high_controls.size(); ++i) {
        if (high_controls[i] != 0 && high_controls[i] == c) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::optional<char32_t> cp1252_char(std::uint8_t byte)
{
    if (byte < 0x80 || byte >= 0xA0) {
        return byte;
    }
    // Only 0x80..0x9F reach this point; a zero entry marks an undefined byte.
    const char32_t c = high_controls[byte - 0x80U];
    if (c == 0) {
        return std::nullopt;
    }
    return c;
}

std::uint8_t cp1252_upper(std::uint8_t byte)
{
    if (byte >= 'a' && byte <= 'z') {
        return static_cast<std::uint8_t>(byte - 0x20);
    }
    // à..þ but ÷ sit 0x20 above À..Þ but ×.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) {
        return static_cast<std::uint8_t>(byte - 0x20);
    }
    switch (byte) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        // These small letters sit 0x10 above their capitals, so 0x9A becomes 0x8A.
        return static_cast<std::uint8_t>(byte - 0x10);
    case 0xFF: // ÿ
        // This capital breaks the 0x20 pattern and sits in the 0x80..0x9F range.
        return 0x9F;
    default:
        return byte;
    }
}

bool cp1252_shown(std::uint8_t byte)
{
    // Rejects bytes below 0x20, 0x7F and the undefined bytes.
    return byte >= 0x20 && byte != 0x7F && cp1252_char(byte).has_value();
}

TypedName typed_name(std::u32string_view typed)
{
    TypedName name;
    for (const char32_t c : typed) {
        const std::optional<std::uint8_t> byte = cp1252_byte(c);
        if (!byte || !cp1252_shown(*byte)) {
            // Only the first refused character is recorded; later ones are dropped without a
            // record.
            if (!name.refused) {
                name.refused = c;
            }
            continue;
        }
        name.bytes.push_back(static_cast<char>(cp1252_upper(*byte)));
    }
    return name;
}

TypedFullName typed_full_name(std::u32string_view typed)
{
    TypedFullName name;
    for (const char32_t c : typed) {
        const std::optional<std::uint8_t> byte = cp1252_byte(c);
        if (byte && cp1252_shown(*byte)) {
            const std::uint8_t upper = cp1252_upper(*byte);
            // `full` is read back from the upper-case byte, so `full` and `bytes` spell the same
            // letters.
            name.full.push_back(*cp1252_char(upper));
            name.bytes.push_back(static_cast<char>(upper));
            continue;
        }
        const std::optional<LatinLetter> letter = latin_letter(c);
        if (!letter) {
            if (!name.refused) {
                name.refused = c;
            }
            continue;
        }
        // The upper case of a letter in the table is in it too, and is
        // spelled as itself (ı's upper case is the code page's I).
        const std::optional<LatinLetter> upper = latin_letter(letter->upper);
        name.full.push_back(letter->upper);
        // Takes the nearest byte of the upper-case letter's own entry, or the typed letter's if it
        // has none, then upper-cases that byte as well.
        name.bytes.push_back(static_cast<char>(cp1252_upper(upper ? upper->nearest : letter->nearest)));
    }
    return name;
}

std::string nearest_spelling(std::u32string_view name)
{
    std::string bytes;
    for (const char32_t c : name) {
        if (const std::optional<std::uint8_t> byte = cp1252_byte(c)) {
            bytes.push_back(static_cast<char>(*byte));
        } else if (const std::optional<LatinLetter> letter = latin_letter(c)) {
            bytes.push_back(static_cast<char>(letter->nearest));
        } else {
            // Each character yields exactly one byte, so the result is as long as the name.
            bytes.push_back('?');
        }
    }
    return bytes;
}

std::u32string shown_name(std::string_view bytes)
{
    std::u32string text;
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Each byte yields one character, so the text is as long as the bytes.
        text.push_back(cp1252_shown(byte) ? *cp1252_char(byte) : U'?');
    }
    return text;
}

} // namespace tarvo
