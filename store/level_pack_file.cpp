#include "store/level_pack_file.h"

namespace tarvo {

namespace fs = std::filesystem;

PackFileText read_pack_file(const fs::path& path)
{
    PackFileText result;
    DataFile file;
    if ((result.failure = file.open_existing(path)))
        return result;
    const std::optional<std::uint64_t> size = file.size();
    if (!size || *size > max_pack_file_bytes) {
        result.too_large = size.has_value();
        result.failure = size ? FileFailure{} : FileFailure{FileProblem::other, 0};
        return result;
    }
    result.text.resize(static_cast<std::size_t>(*size));
    auto* bytes = reinterpret_cast<std::uint8_t*>(result.text.data());
    const std::optional<std::size_t> got = file.read_at(0, {bytes, result.text.size()});
    if (!got)
        result.failure = {FileProblem::other, 0};
    else
        result.text.resize(*got);
    return result;
}

std::optional<fs::path> pack_top_ten_path(const fs::path& data_folder, std::string_view pack_id)
{
    const bool is_id =
        pack_id.size() == 32 && pack_id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    if (!is_id)
        return std::nullopt;
    return data_folder / ("top-ten-" + std::string(pack_id) + ".ten");
}

} // namespace tarvo
