#pragma once
// Writes an RGBA PNG a few rows at a time, so a screenshot never needs the whole
// picture in memory: the rows go to the file as they are drawn. libpng reports
// its errors through longjmp; they end in one line in error() and false results.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

class PngRows {
public:
    // Opens `file` for a `width` x `height` picture; Ok() says whether it worked.
    PngRows(const std::filesystem::path& file, int width, int height);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    [[nodiscard]] bool Ok() const { return error_.empty(); }
    [[nodiscard]] const std::string& Error() const { return error_; }
    // The next `rows` rows, top first, `pitch` bytes apart, 4 bytes a pixel (R, G, B, A).
    bool Write(const std::uint8_t* pixels, int rows, int pitch);
    // Ends the file; false when a row is missing or the disk refused it.
    bool Finish();

private:
    void Fail(std::string what);

    std::filesystem::path file_;
    std::FILE* out_ = nullptr;
    void* png_ = nullptr;   // png_structp
    void* info_ = nullptr;  // png_infop
    int height_ = 0;
    int written_ = 0;
    std::string error_;
};

}  // namespace engine
