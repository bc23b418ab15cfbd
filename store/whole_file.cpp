#include "store/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

namespace tarvo {

namespace {

namespace fs = std::filesystem;

// Links followed before a chain counts as a loop, as the system counts.
constexpr int most_links = 40;

// A name beside `target` that no file is likely to have: a dot, the file's
// name and a random suffix. The create that uses it refuses a name taken.
fs::path temporary_name(const fs::path& target)
{
    static std::mt19937_64 random{std::random_device{}()};
    std::string name(1, '.');
    name.append(target.filename().string()).append(1, '.');
    constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int i = 0; i < 12; ++i) {
        name += digits[random() % (sizeof digits - 1)];
    }
    name += ".tmp";
    return target.parent_path() / name;
}

// The bytes in a new file of their own beside the target: never an existing
// file, never through a link. `made` is its path.
FileFailure write_temporary(const fs::path& target, std::string_view bytes, fs::path& made)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        made = temporary_name(target);
        DataFile file;
        FileFailure failure = file.create_new(made);
        if (failure.error == EEXIST) {
            continue;
        }
        if (!failure) {
            failure = file.write_at(0, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        }
        return failure;
    }
    return {FileProblem::other, EEXIST};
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
    fs::path temporary;
    FileFailure failure = write_temporary(target, bytes, temporary);
    // The new file keeps the old one's permissions.
    if (!failure && exists) {
        fs::permissions(temporary, permissions, error);
    }
    if (!failure) {
        fs::rename(temporary, target, error);
        if (error) {
            failure = failure_of(error.value(), target, true);
        }
    }
    if (failure) {
        fs::remove(temporary, error);
    }
    return failure;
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
