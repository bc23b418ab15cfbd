#pragma once

#include "store/data_file.h"

#include <filesystem>
#include <string_view>

namespace tarvo {

// Replaces a small file whole, so that a reader at any moment sees either
// the old file or the new one, never a part of either: the bytes go into a
// new file beside the one the name points to (a symbolic link stays a link
// and its target is replaced), which is then renamed over it. The temporary
// file is made under a name no other file has, never through a link.
// A missing file (and its folder) is made. A file that may be read but not
// written is left alone (write_protected), as writing it in place would.
FileFailure replace_whole_file(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` into a new file of their own in `folder`, named `prefix`,
// sixteen random hexadecimal digits and `suffix`: never an existing file,
// never through a link, and nothing is left when it fails. `made` is its
// path.
FileFailure write_new_file(const std::filesystem::path& folder, std::string_view prefix,
                           std::string_view suffix, std::string_view bytes, std::filesystem::path& made);

// Renames a file made by write_new_file over `target`: the name itself is
// replaced (a link there is replaced, never followed). When that fails,
// `made` is removed.
FileFailure move_over(const std::filesystem::path& made, const std::filesystem::path& target);

// The file a path names once its symbolic links are followed, as far as they
// lead (the path itself when it is not a link).
std::filesystem::path link_target(const std::filesystem::path& path);

} // namespace tarvo
