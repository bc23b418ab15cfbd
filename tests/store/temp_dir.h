/*
 * Helpers shared by the store tests: byte-vector conversion, whole-file binary reads and writes,
 * and a fixture giving each test its own empty temporary folder.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytes_of(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

inline void write_file(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // An ASSERT inside a helper returns only from the helper, so a failed write is reported but
    // the calling test goes on.
    ASSERT_TRUE(out.good()) << path;
}

inline Bytes read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty vector.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh empty folder for each test, removed with everything in it.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device seed;
        const auto base = std::filesystem::temp_directory_path();
        // create_directory returns false when the name already exists, so the loop draws new
        // random numbers until it makes a folder of its own.
        do {
            dir_ = base / ("tarvo-store-test-" + std::to_string(seed()));
        } while (!std::filesystem::create_directory(dir_));
    }

    void TearDown() override
    {
        // Errors are swallowed so a failed cleanup cannot fail a test that passed.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::filesystem::path path(std::string_view name) const { return dir_ / name; }

    std::filesystem::path dir_;
};

} // namespace tarvo::testing
