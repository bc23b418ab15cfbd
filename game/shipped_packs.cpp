#include "game/shipped_packs.h"

#include <cstddef>

extern const char tarvo_trails_levels_text[];
extern const std::size_t tarvo_trails_levels_size;

namespace tarvo {

const std::vector<ShippedPack>& shipped_packs()
{
    static const std::vector<ShippedPack> packs = [] {
        std::vector<ShippedPack> read;
        const std::string_view texts[] = {{tarvo_trails_levels_text, tarvo_trails_levels_size}};
        for (const std::string_view text : texts) {
            // The texts are the repository's own files, checked by the tests;
            // one that did not read would be left out rather than stop the game.
            PackReading reading = read_level_pack(text);
            if (reading.pack)
                read.push_back({std::move(*reading.pack), text});
        }
        return read;
    }();
    return packs;
}

} // namespace tarvo
