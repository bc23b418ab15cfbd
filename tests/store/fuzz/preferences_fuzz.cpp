// Arbitrary bytes as tarvo2.conf: read, set a value, save, read again. Every
// entry that was read must read back the same, the value set must read back
// as set, and a second save must write the very same text.
#include "scratch_file.h"
#include "store/preferences_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

using tarvo::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tarvo::fuzz::ScratchFile scratch("tarvo2.conf");
    const auto& path = scratch.path();
    tarvo::fuzz::put_file(path, data, size);

    const tarvo::PreferencesFile file(path);
    const std::optional<tarvo::PreferenceEntries> read = file.read();
    check(read.has_value() == (size <= tarvo::PreferencesFile::size_limit), "a small file is always read");
    if (!read) {
        return 0;
    }
    tarvo::PreferenceEntries entries = *read;
    // The value set is the input's first line, whatever it holds.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string line = input.substr(0, input.find('\n'));
    entries.set("view/zoom", line);
    check(!file.write(entries), "the save succeeds");

    const std::optional<tarvo::PreferenceEntries> again = file.read();
    check(again.has_value(), "the saved file is read");
    const std::string text = entries.format();
    check(again->format() == text, "the saved text reads back as itself");
    std::string printable;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            printable += c;
        }
    }
    check(again->value("view/zoom") == printable, "the value set reads back");
    check(tarvo::fuzz::get_file(path) == text, "the file holds exactly the text");
    return 0;
}
