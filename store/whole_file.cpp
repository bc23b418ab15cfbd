#include "store/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

#if defined(TARVO_POSIX_FILES)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <cstdio>
#endif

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
    std::string name = "." + target.filename().string() + ".";
    constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int i = 0; i < 12; ++i) {
        name += digits[random() % (sizeof digits - 1)];
    }
    name += ".tmp";
    return target.parent_path() / name;
}

void make_folder_of(const fs::path& target)
{
    std::error_code ignored;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ignored);
    }
}

#if defined(TARVO_POSIX_FILES)

FileFailure write_all(int fd, std::string_view bytes, const fs::path& path)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return failure_of(n < 0 ? errno : ENOSPC, path, false);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 && errno != EINVAL) {
        return failure_of(errno, path, false);
    }
    return {};
}

// Makes a new file of its own under a fresh name beside the target: never
// an existing file, never through a link.
int create_temporary(const fs::path& target, fs::path& made, FileFailure& failure)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = temporary_name(target);
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            failure = failure_of(errno, target, true);
            return -1;
        }
    }
    failure = {FileProblem::other, EEXIST};
    return -1;
}

// An existing target must be a regular file that may be written.
FileFailure check_existing(const fs::path& target, struct stat& info, bool& exists)
{
    exists = ::stat(target.c_str(), &info) == 0;
    if (!exists) {
        return errno == ENOENT ? FileFailure{} : failure_of(errno, target, false);
    }
    if (!S_ISREG(info.st_mode)) {
        return {FileProblem::not_a_file, 0};
    }
    if (::access(target.c_str(), W_OK) != 0) {
        return failure_of(errno, target, false);
    }
    return {};
}

} // namespace

FileFailure replace_whole_file(const fs::path& path, std::string_view bytes)
{
    const fs::path target = link_target(path);
    struct stat info {};
    bool exists = false;
    if (const FileFailure failure = check_existing(target, info, exists)) {
        return failure;
    }
    if (!exists && target != path) {
        return {FileProblem::broken_link, ENOENT}; // a link to nowhere is not followed to make a file
    }
    if (!exists) {
        make_folder_of(target);
    }
    fs::path temporary;
    FileFailure failure;
    const int fd = create_temporary(target, temporary, failure);
    if (fd < 0) {
        return failure;
    }
    failure = write_all(fd, bytes, target);
    // The new file keeps the old one's permissions.
    if (!failure && exists && ::fchmod(fd, info.st_mode & 07777) != 0) {
        failure = failure_of(errno, target, false);
    }
    if (::close(fd) != 0 && !failure) {
        failure = failure_of(errno, target, false);
    }
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = failure_of(errno, target, true);
    }
    if (failure) {
        ::unlink(temporary.c_str());
    }
    return failure;
}

#else

} // namespace

FileFailure replace_whole_file(const fs::path& path, std::string_view bytes)
{
    const fs::path target = link_target(path);
    std::error_code error;
    if (fs::exists(target, error) && !fs::is_regular_file(target, error)) {
        return {FileProblem::not_a_file, 0};
    }
    make_folder_of(target);
    const fs::path temporary = temporary_name(target);
    std::FILE* file = std::fopen(temporary.string().c_str(), "wbx");
    if (file == nullptr) {
        return failure_of(errno, target, true);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        fs::remove(temporary, error);
        return {FileProblem::disk_full, 0};
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return failure_of(error.value(), target, true);
    }
    return {};
}

#endif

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
