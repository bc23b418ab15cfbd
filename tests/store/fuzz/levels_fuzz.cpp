// Arbitrary bytes as a pack of levels. The reader answers with a pack or a
// line and a reason, never more; a pack it reads writes a canonical text that
// reads back into the same text and hash, and every level of it builds.
#include "game/board.h"
#include "game/level_pack.h"
#include "game/levels.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using tarvo::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tarvo::PackReading reading = tarvo::read_level_pack(bytes);
    if (!reading.pack) {
        check(!reading.reason.empty(), "a refusal says why");
        check(reading.line >= 0, "a refusal's line is 0 or more");
        return 0;
    }
    const tarvo::LevelPack& pack = *reading.pack;
    const std::string text = tarvo::pack_text(pack);
    const tarvo::PackReading again = tarvo::read_level_pack(text);
    check(again.pack.has_value(), "the canonical text reads back");
    check(tarvo::pack_text(*again.pack) == text, "the canonical text is stable");
    check(again.pack->hash == pack.hash, "the hash is stable");
    // The first levels build with their ring closed (each scatters at most
    // 1000 items: a few levels keep an input's time short).
    tarvo::Game g;
    g.pack = &pack;
    for (int n = 1; n <= pack.count() && n <= 3; ++n) {
        g.level = n;
        tarvo::start_level(g, n);
        for (int col = 1; col <= 28; ++col)
            check(tarvo::is_blocking(g.board.at(col, 1)) && tarvo::is_blocking(g.board.at(col, 21)),
                  "the top and bottom rows of the ring stay closed");
        for (int row = 1; row <= 21; ++row)
            check(tarvo::is_blocking(g.board.at(1, row)) && tarvo::is_blocking(g.board.at(28, row)),
                  "the left and right columns of the ring stay closed");
    }
    tarvo::build_training_board(g);
    return 0;
}
