#include "store/whole_file.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

namespace tarvo {

namespace {

namespace fs = std::filesystem;

// Links followed before a chain counts as a loop, as the system counts.
constexpr int most_links = 40;

// Sixteen hexadecimal digits no other name is likely to have: random, the
// clock and a count (two saves of one process in one clock tick differ).
std::string random_digits()
{
    static std::random_device device;
    static std::uint64_t count = 0;
    const auto clock =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint64_t n =
        (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ (clock * 0x9E3779B97F4A7C15ULL) ^ ++count;
    static constexpr char hex[] = "0123456789abcdef";
    std::string digits;
    for (int i = 0; i < 16; ++i, n >>= 4) {
        digits += hex[n & 0xF];
    }
    return digits;
}

// An existing target must be a regular file that may be written, as writing
// it in place would ask.
FileFailure check_existing(const fs::path& target, bool& exists, fs::perms& permissions)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    exists = fs::exists(status);
    if (!exists) {
        return {};
    }
    if (!fs::is_regular_file(status)) {
        return {FileProblem::not_a_file, 0};
    }
    permissions = status.permissions();
    DataFile file;
    if (const FileFailure failure = file.open_existing(target)) {
        return failure;
    }
    return file.writable() ? FileFailure{} : FileFailure{FileProblem::write_protected, EACCES};
}

} // namespace

FileFailure write_new_file(const fs::path& folder, std::string_view prefix, std::string_view suffix,
                           std::string_view bytes, fs::path& made)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name(prefix);
        name.append(random_digits()).append(suffix);
        made = folder / name;
        DataFile file;
        FileFailure failure = file.create_new(made);
        if (failure.error == EEXIST) {
            continue;
        }
        if (failure) {
            return failure;
        }
        failure = file.write_at(0, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        if (!failure && file.size() != bytes.size()) {
            failure = {FileProblem::other, EIO};
        }
        if (failure) {
            std::error_code ignored;
            fs::remove(made, ignored);
        }
        return failure;
    }
    return {FileProblem::other, EEXIST};
}

FileFailure move_over(const fs::path& made, const fs::path& target)
{
    std::error_code error;
    fs::rename(made, target, error);
    if (!error) {
        return {};
    }
    std::error_code ignored;
    fs::remove(made, ignored);
    return failure_of(error.value(), target, true);
}

FileFailure replace_whole_file(const fs::path& path, std::string_view bytes)
{
    const fs::path target = link_target(path);
    bool exists = false;
    fs::perms permissions = fs::perms::none;
    if (const FileFailure failure = check_existing(target, exists, permissions)) {
        return failure;
    }
    if (!exists && target != path) {
        return {FileProblem::broken_link, ENOENT}; // a link to nowhere is not followed to make a file
    }
    std::error_code error;
    if (!exists && target.has_parent_path()) {
        fs::create_directories(target.parent_path(), error);
    }
    std::string prefix(1, '.');
    prefix.append(target.filename().string()).append(1, '.');
    fs::path made;
    if (const FileFailure failure = write_new_file(target.parent_path(), prefix, ".tmp", bytes, made)) {
        return failure;
    }
    // The new file keeps the old one's permissions.
    if (exists) {
        fs::permissions(made, permissions, error);
    }
    return move_over(made, target);
}

fs::path link_target(const fs::path& path)
{
    fs::path at = path;
    std::error_code error;
    for (int hops = 0; hops < most_links && fs::is_symlink(fs::symlink_status(at, error)); ++hops) {
        const fs::path next = fs::read_symlink(at, error);
        if (error) {
            break;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at;
}

} // namespace tarvo
