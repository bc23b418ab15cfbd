#pragma once

// The files of packs of levels: reading a pack's file (never more than a
// pack may hold) and the name of a pack's own top ten.

#include "store/data_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The largest pack file read, as the pack reader takes it (1 MiB).
inline constexpr std::size_t max_pack_file_bytes = 1024 * 1024;

using PackFileText = FileText;

// The bytes of a pack file: a regular file of at most max_pack_file_bytes;
// a folder, a pipe or a device is never waited for.
PackFileText read_pack_file(const std::filesystem::path& path);

// The top ten of a pack other than the built-in one (whose table stays
// Tarvo.ten): `top-ten-ID.ten` in the data folder, named from the pack's id
// only. Nothing when the id is not exactly 32 lower-case hex digits, so no
// pack's text can name a file outside the folder or another file in it.
std::optional<std::filesystem::path> pack_top_ten_path(const std::filesystem::path& data_folder,
                                                       std::string_view pack_id);

} // namespace tarvo
