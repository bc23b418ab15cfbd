// Arbitrary bytes as the top-ten file, then a finished game's score offered
// and a name committed. Input: three bytes of score (little-endian, so scores
// above 65535 occur), one byte of name length (0..8), the typed name, and the
// rest is the file.
#include "scratch_file.h"
#include "store/ranking.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using tarvo::fuzz::check;

namespace {

// The typed bytes are Windows-1252: a name keeps all but the control
// characters and the five bytes the code page leaves undefined.
std::string expected_name(std::string_view typed)
{
    std::string name;
    for (char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        if (byte >= 0x20 && byte != 0x7F && !undefined) {
            name.push_back(c);
        }
    }
    name += tarvo::name_filler;
    return name.substr(0, 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4) {
        return 0;
    }
    const auto new_score = static_cast<std::int32_t>(data[0] | data[1] << 8 | data[2] << 16);
    const std::size_t name_length = std::min<std::size_t>(data[3] % 9, size - 4);
    const std::string typed(reinterpret_cast<const char*>(data + 4), name_length);
    const std::uint8_t* file = data + 4 + name_length;
    const std::size_t file_size = size - 4 - name_length;

    const tarvo::fuzz::ScratchFile scratch("Tarvo.ten");
    const auto& path = scratch.path();
    tarvo::fuzz::put_file(path, file, file_size);

    tarvo::ScoreTable table(path);
    table.open_scores();
    table.read_scores();
    table.close_scores();
    check(!table.scores_failed(), "a readable file never fails");

    std::array<std::int32_t, 11> before{};
    std::array<std::string, 11> names_before;
    for (int k = 1; k <= 10; ++k) {
        before[static_cast<std::size_t>(k)] = table.score(k);
        names_before[static_cast<std::size_t>(k)] = table.entry_name(k);
        check(table.score(k) >= 0 && table.score(k) <= 65535, "read scores fit 16 bits");
    }

    const int rank = tarvo::offer_score(table, new_score);
    if (rank == 0) {
        check(new_score == 0 ||
                  static_cast<std::uint32_t>(new_score) <= static_cast<std::uint32_t>(before[10]),
              "only a score above the tenth enters");
        for (int k = 1; k <= 10; ++k) {
            check(table.score(k) == before[static_cast<std::size_t>(k)], "a refused score changes nothing");
        }
        return 0;
    }
    check(rank >= 1 && rank <= 10, "rank in 1..10");
    for (int k = rank + 1; k <= 10; ++k) {
        check(table.score(k) == before[static_cast<std::size_t>(k - 1)], "lower rows moved down one");
        check(table.entry_name(k) == names_before[static_cast<std::size_t>(k - 1)], "names moved with them");
    }
    // A table in order stays in order, the new score below its equals.
    const bool ordered = std::is_sorted(before.begin() + 1, before.end(), [](std::int32_t a, std::int32_t b) {
        return static_cast<std::uint32_t>(a) > static_cast<std::uint32_t>(b);
    });
    if (ordered) {
        for (int k = 1; k <= 10; ++k) {
            const auto s = static_cast<std::uint32_t>(table.score(k));
            const auto n = static_cast<std::uint32_t>(new_score);
            check(k < rank ? s >= n : k > rank ? s < n : true, "ordered table stays ordered");
        }
    }

    tarvo::commit_name(table, rank, typed);
    const std::string name = expected_name(typed);
    check(table.score(rank) == new_score, "the new score stands at its rank");
    check(table.entry_name(rank) == name, "the new name stands at its rank");

    // The file holds the same, with the score capped to its field, and keeps
    // the bytes this program does not use.
    const std::string written = tarvo::fuzz::get_file(path);
    check(written.size() == std::max<std::size_t>(file_size, tarvo::scores_file_size), "file length");
    for (std::size_t i = 0; i < written.size(); ++i) {
        const bool unused = i == 0 || i >= 131;
        if (unused && i < file_size) {
            check(written[i] == static_cast<char>(file[i]), "unused bytes written back as read");
        }
    }
    tarvo::ScoreTable next_run(path);
    next_run.open_scores();
    next_run.read_scores();
    next_run.close_scores();
    check(next_run.score(rank) == std::min<std::int32_t>(new_score, 65535), "stored score capped at 65535");
    check(next_run.entry_name(rank) == name, "stored name");
    for (int k = 1; k <= 10; ++k) {
        check(next_run.entry_name(k) == table.entry_name(k), "every name written");
    }
    return 0;
}
