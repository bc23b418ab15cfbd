#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tarvo::fuzz {

// A scratch file of this fuzzing process, removed again when the run that
// made it ends. It goes into memory (/dev/shm) where there is one: every run
// rewrites its files, and a disk turns that into waiting rather than fuzzing.
class ScratchFile {
public:
    explicit ScratchFile(std::string_view name)
    {
        static const std::filesystem::path dir = [] {
            std::error_code failed;
            const std::filesystem::path shm = "/dev/shm";
            return std::filesystem::is_directory(shm, failed) ? shm : std::filesystem::temp_directory_path();
        }();
        path_ = dir / ("tarvo-fuzz-" + std::to_string(getpid()) + "-" + std::string(name));
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void put_file(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string get_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Stops the run with a message; the fuzzer reports it as a crash.
[[noreturn]] inline void violated(const char* what)
{
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what)
{
    if (!holds) {
        violated(what);
    }
}

} // namespace tarvo::fuzz
