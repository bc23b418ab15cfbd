/*
 * Turns errno values into FileProblem kinds, probing the path to tell a missing folder, a dangling
 * link and a missing file apart. DataFile holds one open data file, as a POSIX descriptor when
 * TARVO_POSIX_FILES is defined and otherwise as a C stream, and tracks whether writes are allowed.
 * A caller first opens with open_existing, create or create_new, each of which closes any earlier
 * file, and then reads, writes, truncates, locks or measures by absolute offset. read_bounded_file
 * chains open_existing, size and read_at to load a whole file up to a byte limit.
 */
#include "store/data_file.h"

#include <cerrno>
#include <system_error>

#if defined(TARVO_POSIX_FILES)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvo {

namespace {

namespace fs = std::filesystem;

// symlink_status does not follow links, so a dangling link still counts; a failed probe reports
// false.
bool exists_as_anything(const fs::path& path)
{
    std::error_code failed;
    return fs::exists(fs::symlink_status(path, failed));
}

// Something other than a regular file stands at the path (a link is judged
// by what it points to).
bool other_than_a_file(const fs::path& path)
{
    std::error_code failed;
    const fs::file_status status = fs::status(path, failed);
    // A missing path or a failed probe gives false, so only an existing non-regular entry counts.
    return fs::exists(status) && !fs::is_regular_file(status);
}

bool folder_missing(const fs::path& path)
{
    std::error_code failed;
    // A bare file name is judged against the current directory.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return !fs::exists(fs::status(folder, failed));
}

} // namespace

FileFailure failure_of(int error, const fs::path& path, bool creating)
{
    FileProblem problem = FileProblem::other;
    switch (error) {
    case ENOSPC:
#if defined(EDQUOT)
    case EDQUOT:
#endif
        problem = FileProblem::disk_full;
        break;
    case EROFS:
        problem = FileProblem::read_only_folder;
        break;
    case EACCES:
    case EPERM:
        // A permission error while creating a file that is not yet there is blamed on the folder;
        // otherwise it is blamed on the file.
        problem = creating && !exists_as_anything(path) ? FileProblem::read_only_folder
                                                        : FileProblem::write_protected;
        break;
    case EISDIR:
        problem = FileProblem::not_a_file;
        break;
#if defined(ELOOP)
    case ELOOP:
        problem = FileProblem::broken_link;
        break;
#endif
    case ENOENT:
        // Checked in this order: for "data/top.dat" with no "data" folder the result is no_folder,
        // even though the file is also missing.
        if (folder_missing(path)) {
            problem = FileProblem::no_folder;
        } else if (exists_as_anything(path)) {
            problem = FileProblem::broken_link; // a link to nowhere
        } else {
            problem = FileProblem::missing;
        }
        break;
    default:
        break;
    }
    return {problem, error};
}

DataFile::~DataFile()
{
    close();
}

#if defined(TARVO_POSIX_FILES)

namespace {

// Never waits: a pipe opened without O_NONBLOCK would wait for a writer.
constexpr int open_flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The handle when it is a regular file; otherwise it is closed.
bool keep_if_regular(int& fd)
{
    // Checks the opened handle itself, which also covers an entry that replaced the path after
    // other_than_a_file looked at it.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        return true;
    }
    ::close(fd);
    fd = -1;
    return false;
}

} // namespace

bool DataFile::is_open() const
{
    return fd_ >= 0;
}

void DataFile::close()
{
    if (fd_ >= 0) {
        ::close(fd_); // also releases the lock
        fd_ = -1;
    }
    writable_ = false;
}

FileFailure DataFile::open_existing(const fs::path& path)
{
    close();
    if (other_than_a_file(path)) {
        return {FileProblem::not_a_file, 0};
    }
    fd_ = ::open(path.c_str(), O_RDWR | open_flags);
    // Set from the read-write attempt alone, so the read-only fallback leaves the file unwritable.
    writable_ = fd_ >= 0;
    // Only permission and read-only-volume errors are retried read-only; any other error fails.
    if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        fd_ = ::open(path.c_str(), O_RDONLY | open_flags);
    }
    if (fd_ < 0) {
        // creating is false here, so EACCES is reported as write_protected.
        return failure_of(errno, path, false);
    }
    if (!keep_if_regular(fd_)) {
        writable_ = false;
        return {FileProblem::not_a_file, 0};
    }
    return {};
}

FileFailure DataFile::create(const fs::path& path)
{
    close();
    if (other_than_a_file(path)) {
        return {FileProblem::not_a_file, 0};
    }
    // No O_TRUNC: another copy of the game may have made the file and
    // written its table between our failed open and this create.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | open_flags, 0666);
    if (fd_ < 0) {
        return failure_of(errno, path, true);
    }
    if (!keep_if_regular(fd_)) {
        // writable_ stays false from close().
        return {FileProblem::not_a_file, 0};
    }
    writable_ = true;
    return {};
}

FileFailure DataFile::create_new(const fs::path& path)
{
    close();
    // With O_EXCL and O_NOFOLLOW the open fails if anything, a link included, already stands at
    // the path.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | open_flags, 0666);
    if (fd_ < 0) {
        // Saved at once because failure_of runs filesystem probes that may change errno.
        const int error = errno;
        FileFailure failure = failure_of(error, path, true);
        failure.error = error;
        return failure;
    }
    writable_ = true;
    return {};
}

std::optional<std::size_t> DataFile::read_at(std::uint64_t offset, std::span<std::uint8_t> buffer)
{
    if (fd_ < 0) {
        return std::nullopt;
    }
    std::size_t got = 0;
    // pread may return fewer bytes than asked, so the loop continues; EINTR retries, and end of
    // file stops early, which can leave a short count.
    while (got < buffer.size()) {
        const ssize_t n =
            ::pread(fd_, buffer.data() + got, buffer.size() - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

FileFailure DataFile::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    if (fd_ < 0) {
        return {FileProblem::other, EBADF};
    }
    if (!writable_) {
        return {FileProblem::write_protected, EACCES};
    }
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd_, bytes.data() + put, bytes.size() - put, static_cast<off_t>(offset + put));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write that puts nothing is taken as a full disk.
            return failure_of(n < 0 ? errno : ENOSPC, {}, false);
        }
        put += static_cast<std::size_t>(n);
    }
    // Some file systems find a full disk only when the data goes out.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) {
        return failure_of(errno, {}, false);
    }
    return {};
}

FileFailure DataFile::truncate_to(std::uint64_t size)
{
    if (fd_ < 0) {
        return {FileProblem::other, EBADF};
    }
    if (!writable_) {
        return {FileProblem::write_protected, EACCES};
    }
    // Retried only on EINTR.
    while (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) {
            return failure_of(errno, {}, false);
        }
    }
    return {};
}

FileLock DataFile::try_lock()
{
    if (fd_ < 0) {
        return FileLock::unsupported;
    }
    for (;;) {
        // Exclusive and non-blocking: a lock held through another open file returns busy at once.
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            return FileLock::locked;
        }
        if (errno == EWOULDBLOCK) {
            return FileLock::busy;
        }
        if (errno != EINTR) {
            return FileLock::unsupported; // no locks on this file system
        }
    }
}

std::optional<std::uint64_t> DataFile::size() const
{
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_size);
}

#else // plain C library

bool DataFile::is_open() const
{
    return file_ != nullptr;
}

void DataFile::close()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    writable_ = false;
}

FileFailure DataFile::open_existing(const fs::path& path)
{
    close();
    if (other_than_a_file(path)) {
        return {FileProblem::not_a_file, 0};
    }
    errno = 0;
    file_ = std::fopen(path.string().c_str(), "r+b");
    writable_ = file_ != nullptr;
    if (file_ == nullptr && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        file_ = std::fopen(path.string().c_str(), "rb");
    }
    if (file_ == nullptr) {
        return failure_of(errno, path, false);
    }
    // Kept because truncate_to resizes by name.
    path_ = path;
    return {};
}

FileFailure DataFile::create(const fs::path& path)
{
    close();
    if (other_than_a_file(path)) {
        return {FileProblem::not_a_file, 0};
    }
    // The C library cannot create without emptying: open a file that has
    // appeared since first.
    errno = 0;
    file_ = std::fopen(path.string().c_str(), "r+b");
    if (file_ == nullptr) {
        errno = 0;
        // Creates the file or empties it; this runs only when the read-write open failed.
        file_ = std::fopen(path.string().c_str(), "w+b");
    }
    if (file_ == nullptr) {
        return failure_of(errno, path, true);
    }
    path_ = path;
    writable_ = true;
    return {};
}

FileFailure DataFile::create_new(const fs::path& path)
{
    close();
    // Reports EEXIST directly without probing through failure_of; the "x" open below also refuses
    // an existing path.
    if (exists_as_anything(path)) {
        return {FileProblem::other, EEXIST};
    }
    // "x": the C library's exclusive create.
    errno = 0;
    file_ = std::fopen(path.string().c_str(), "w+bx");
    if (file_ == nullptr) {
        return failure_of(errno, path, true);
    }
    path_ = path;
    writable_ = true;
    return {};
}

std::optional<std::size_t> DataFile::read_at(std::uint64_t offset, std::span<std::uint8_t> buffer)
{
    // A short count means end of file; after a stream error the flag is cleared so the next call
    // starts clean.
    if (file_ == nullptr || std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) {
        return std::nullopt;
    }
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file_);
    if (std::ferror(file_)) {
        std::clearerr(file_);
        return std::nullopt;
    }
    return got;
}

FileFailure DataFile::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    if (file_ == nullptr) {
        return {FileProblem::other, EBADF};
    }
    if (!writable_) {
        return {FileProblem::write_protected, EACCES};
    }
    errno = 0;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0) {
        // A failure that leaves errno at 0 is taken as a full disk, as in the POSIX branch.
        const int error = errno != 0 ? errno : ENOSPC;
        std::clearerr(file_);
        return failure_of(error, {}, false);
    }
    return {};
}

FileFailure DataFile::truncate_to(std::uint64_t size)
{
    if (file_ == nullptr) {
        return {FileProblem::other, EBADF};
    }
    if (!writable_) {
        return {FileProblem::write_protected, EACCES};
    }
    std::error_code failed;
    // Resized by name, as a C stream offers no truncation; each write_at flushes, so no buffered
    // data is pending.
    std::filesystem::resize_file(path_, size, failed);
    if (failed) {
        return failure_of(failed.value(), {}, false);
    }
    return {};
}

FileLock DataFile::try_lock()
{
    // Without POSIX files, callers always get unsupported and never a lock.
    return FileLock::unsupported;
}

std::optional<std::uint64_t> DataFile::size() const
{
    // Leaves the stream at its end; read_at and write_at seek before each use.
    if (file_ == nullptr || std::fseek(file_, 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const long end = std::ftell(file_);
    if (end < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end);
}

#endif

FileText read_bounded_file(const std::filesystem::path& path, std::uint64_t max_bytes)
{
    FileText result;
    DataFile file;
    // An open failure is returned with empty text.
    if ((result.failure = file.open_existing(path)))
        return result;
    const std::optional<std::uint64_t> size = file.size();
    // An unreadable size gives failure other with too_large false; a size over the limit, such as
    // 5000 bytes against 4096, gives too_large with no failure.
    if (!size || *size > max_bytes) {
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

} // namespace tarvo
