/*
 * Encodes code points as UTF-8 and decodes UTF-8 back into code points, refusing malformed input.
 * append_utf8 picks a one- to four-byte form from the code point's range, and utf8_of applies it
 * to each character in turn. utf32_of reads a lead byte through lead_of, folds in six bits from
 * each continuation byte, then checks the result against the smallest value its length may spell,
 * the surrogate range and U+10FFFF.
 */
#include "store/utf8.h"

#include <cstdint>

namespace tarvo {

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Example: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9, so the bytes are C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf8_of(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        append_utf8(out, c);
    }
    return out;
}

namespace {

// How many bytes follow a lead byte, and the smallest character each length
// may spell (anything below is an overlong form).
struct Lead {
    int following;
    char32_t bits;
    char32_t smallest;
};

std::optional<Lead> lead_of(std::uint8_t byte)
{
    if (byte < 0x80) {
        return Lead{0, byte, 0};
    }
    if ((byte & 0xE0) == 0xC0) {
        return Lead{1, byte & 0x1FU, 0x80};
    }
    if ((byte & 0xF0) == 0xE0) {
        return Lead{2, byte & 0x0FU, 0x800};
    }
    if ((byte & 0xF8) == 0xF0) {
        return Lead{3, byte & 0x07U, 0x10000};
    }
    return std::nullopt;
}

} // namespace

std::optional<std::u32string> utf32_of(std::string_view utf8)
{
    std::u32string text;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::optional<Lead> lead = lead_of(static_cast<std::uint8_t>(utf8[at++]));
        // at already points past the lead byte, so this checks that every continuation byte it
        // needs is there before any of them is read.
        if (!lead || utf8.size() - at < static_cast<std::size_t>(lead->following)) {
            return std::nullopt;
        }
        char32_t c = lead->bits;
        for (int i = 0; i < lead->following; ++i) {
            const auto next = static_cast<std::uint8_t>(utf8[at++]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = (c << 6) | (next & 0x3FU);
        }
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        // Example: C0 80 decodes to 0, below the two-byte smallest of 0x80, so this overlong form
        // makes the whole text fail.
        if (c < lead->smallest || c > 0x10FFFF || surrogate) {
            return std::nullopt;
        }
        text.push_back(c);
    }
    return text;
}

} // namespace tarvo
