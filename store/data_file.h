#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

// POSIX systems open without waiting, check the kind of file on the open
// handle and lock with flock; elsewhere the plain C library does the work.
#if !defined(TARVO_PLAIN_FILES) && (defined(__unix__) || defined(__APPLE__))
#define TARVO_POSIX_FILES 1
#endif

namespace tarvo {

// Why a file could not be opened, read or written, in terms a player can be
// told: the window turns it into words.
enum class FileProblem : std::uint8_t {
    none,
    missing,          // there is no file of that name
    no_folder,        // the folder the file belongs in does not exist
    not_a_file,       // a folder, a pipe or a device stands in the file's place
    broken_link,      // the name is a symbolic link to nowhere that cannot be followed
    write_protected,  // the file may be read but not written
    read_only_folder, // no new file may be made in the folder (or the disk is read-only)
    disk_full,
    other,
};

// What came of asking for a file's lock.
enum class FileLock : std::uint8_t {
    locked,      // this object holds the lock until it closes the file
    busy,        // another program holds it
    unsupported, // the file system or the system has no such locks
};

// A failure and the system's error number behind it (0 when there is none).
struct FileFailure {
    FileProblem problem = FileProblem::none;
    int error = 0;

    explicit operator bool() const { return problem != FileProblem::none; }
};

// What the system's error number of a failed open, create or write of `path`
// means for the player.
FileFailure failure_of(int error, const std::filesystem::path& path, bool creating);

// One of the game's small data files, opened without ever waiting: a pipe,
// a device or a folder in the file's place is refused at once, never read.
// Only regular files are opened. Reads and writes go to a given offset, so no
// file position is shared between calls. Closing (or destroying) the object
// closes the file and releases its lock.
class DataFile {
public:
    DataFile() = default;
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Opens an existing regular file for reading and writing; when writing
    // is refused, for reading only (writable() then tells). Any other
    // failure leaves the object closed.
    FileFailure open_existing(const std::filesystem::path& path);
    // Creates the file when it is missing and opens it for reading and
    // writing. A file that exists by then (another program may have made it
    // a moment ago) keeps its bytes: lock it, then look at what it holds.
    FileFailure create(const std::filesystem::path& path);
    // Creates a new file, never an existing one nor through a symbolic link:
    // when anything stands at the name the result is a failure with the
    // system's EEXIST (or ELOOP) and nothing is touched.
    FileFailure create_new(const std::filesystem::path& path);
    void close();

    bool is_open() const;
    bool writable() const { return writable_; }

    // Reads up to buffer.size() bytes from the offset; the count read, which
    // is short at the end of the file, or nothing after a read error.
    std::optional<std::size_t> read_at(std::uint64_t offset, std::span<std::uint8_t> buffer);
    // Writes every byte at the offset and pushes them to the system.
    FileFailure write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Cuts the file to `size` bytes, or fills it with zero bytes up to them.
    FileFailure truncate_to(std::uint64_t size);

    // Tries once, without waiting, to take an advisory lock that other
    // copies of the game respect; closing the file releases it.
    FileLock try_lock();
    // The file's size in bytes, or nothing when it cannot be told.
    std::optional<std::uint64_t> size() const;

private:
#if defined(TARVO_POSIX_FILES)
    int fd_ = -1;
#else
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
#endif
    bool writable_ = false;
};

// The bytes of a small file of the game's (a replay, a level pack).
struct FileText {
    std::string text;
    FileFailure failure;
    bool too_large = false; // larger than it may be: nothing read
};

// Reads a regular file of at most max_bytes whole; a folder, a pipe or a
// device is never waited for.
FileText read_bounded_file(const std::filesystem::path& path, std::uint64_t max_bytes);

} // namespace tarvo
