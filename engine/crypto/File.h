#pragma once
// A binary file opened for reading or for writing (created or replaced), closed when
// the object goes, on every path. Every failure throws engine::FileError naming the
// path and the system's reason.

#include "engine/crypto/Bytes.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {

class File {
public:
    [[nodiscard]] static File OpenRead(const std::filesystem::path& path);
    [[nodiscard]] static File OpenWrite(const std::filesystem::path& path);

    // Reads up to out.size() bytes; fewer only at the end of the file.
    [[nodiscard]] std::size_t Read(crypto::MutableBytes out);
    // Writes every byte or throws.
    void Write(crypto::ByteView bytes);
    // The file's current length in bytes.
    [[nodiscard]] std::int64_t Size() const;
    // Flushes and closes, reporting what a silent close would lose (a full disk).
    // The destructor closes without reporting.
    void Close();

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    struct Closer {
        void operator()(std::FILE* file) const noexcept;
    };
    File(std::FILE* file, std::filesystem::path path);
    [[noreturn]] void Fail(const char* action, int error) const;

    std::unique_ptr<std::FILE, Closer> file_;
    std::filesystem::path path_;
};

}  // namespace engine
