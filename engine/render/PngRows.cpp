/*
 * Streams an RGBA picture into a PNG file through libpng. The constructor opens the file and
 * writes the header, Write appends rows in order, and Finish ends the image and closes the file.
 * The first failure fills error_, and from then on Write and Finish return false at once. The
 * header, row and end calls sit in small helpers that turn libpng's longjmp into a false result.
 */
#include "engine/render/PngRows.h"

#include <png.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// libpng's error callback must not return: it jumps back to the setjmp of the call.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    // This is the address of error_, handed to libpng by the constructor, so the message outlives
    // the jump.
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Each libpng call that may fail runs inside its own setjmp frame; nothing
// with a destructor lives in these functions.
bool WriteHeader(png_structp png, png_infop info, std::FILE* out, int width, int height) {
    // setjmp gives 0 on the first pass; after an error control comes back here with 1 and the
    // helper returns false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    return true;
}

bool WriteRow(png_structp png, const std::uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_row(png, row);
    return true;
}

bool WriteEnd(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_end(png, info);
    return true;
}

}  // namespace

PngRows::PngRows(const std::filesystem::path& file, int width, int height) : file_(file), height_(height) {
    out_ = std::fopen(file.string().c_str(), "wb");
    if (!out_) {
        Fail(std::strerror(errno));
        return;
    }
    std::string* error = &error_;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, &OnPngError, &OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    png_ = png;
    info_ = info;
    if (!png || !info) {
        Fail("out of memory");
        return;
    }
    if (!WriteHeader(png, info, out_, width, height)) Fail(error_);
}

PngRows::~PngRows() {
    auto* png = static_cast<png_structp>(png_);
    auto* info = static_cast<png_infop>(info_);
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (out_) std::fclose(out_);
}

// Takes a copy, because callers pass error_ itself, which the assignment overwrites.
void PngRows::Fail(std::string what) {
    error_ = file_.string() + ": cannot write the screenshot: " + (what.empty() ? "libpng failed" : what);
}

bool PngRows::Write(const std::uint8_t* pixels, int rows, int pitch) {
    if (!Ok()) return false;
    auto* png = static_cast<png_structp>(png_);
    // written_ grows only after a row went through, so Finish can compare it with the promised
    // height.
    for (int r = 0; r < rows; ++r, ++written_) {
        if (!WriteRow(png, pixels + static_cast<std::ptrdiff_t>(r) * pitch)) {
            Fail(error_);
            return false;
        }
    }
    return true;
}

bool PngRows::Finish() {
    if (!Ok()) return false;
    if (written_ != height_) {
        Fail("the picture is missing rows");
        return false;
    }
    if (!WriteEnd(static_cast<png_structp>(png_), static_cast<png_infop>(info_))) {
        Fail(error_);
        return false;
    }
    // fclose flushes what stdio still buffers, so a full disk may show only here. Clearing out_
    // keeps the destructor from closing it again.
    const bool closed = std::fclose(out_) == 0;
    out_ = nullptr;
    if (!closed) Fail(std::strerror(errno));
    return closed;
}

}  // namespace engine
