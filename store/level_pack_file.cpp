/*
 * Gives pack files the pack size bound and builds a pack's top-ten path only from a checked id.
 */
#include "store/level_pack_file.h"

namespace tarvo {

namespace fs = std::filesystem;

PackFileText read_pack_file(const fs::path& path)
{
    return read_bounded_file(path, max_pack_file_bytes);
}

std::optional<fs::path> pack_top_ten_path(const fs::path& data_folder, std::string_view pack_id)
{
    // Only digits and a to f, so the id holds no separator or dot.
    const bool is_id =
        pack_id.size() == 32 && pack_id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    if (!is_id)
        return std::nullopt;
    return data_folder / ("top-ten-" + std::string(pack_id) + ".ten");
}

} // namespace tarvo
