/*
 * Ties a scratch folder to the lifetime of an object and adds two helpers that move whole files
 * between disk and byte vectors. The slash operator turns a name into a path inside the folder for
 * those helpers to use; none of this creates subfolders.
 */
#pragma once
// A fresh directory under the system's temporary folder, removed with everything in it
// when the test ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace brimtest {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brimful-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place with a unique ending, so it needs the
        // string's writable buffer.
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary directory";
        }
        path_ = pattern;
    }
    ~TempDir() {
        // This overload reports failure through the error code. One that throws would end the
        // program if it failed inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would own the same folder, and the first to go would delete it under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty vector, without an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace brimtest
