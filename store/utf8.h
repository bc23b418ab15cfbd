#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// UTF-8, the encoding of the game's own text files.
void append_utf8(std::string& out, char32_t c);
std::string utf8_of(std::u32string_view text);
// The characters of UTF-8 text; nothing when it is not well-formed UTF-8
// (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<std::u32string> utf32_of(std::string_view utf8);

} // namespace tarvo
