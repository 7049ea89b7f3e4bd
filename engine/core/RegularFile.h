#pragma once
// Reading a file that a player or the system may have replaced by anything: a
// folder, a FIFO, a device. Every open is non-blocking and the opened file is
// checked before a byte is read, so a FIFO at a save path never hangs the game.
// A symbolic link to a regular file is read through.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class ReadStatus {
    Ok,
    Missing,     // nothing at the path
    NotRegular,  // a folder, a FIFO, a device or a socket
    Failed,      // it is a file, but it cannot be opened or read
};

// What stands at `path`, as an error names it: "a folder", "a FIFO", "a device",
// "a socket", "a regular file"; "nothing" when there is nothing there.
[[nodiscard]] std::string_view FileKindAt(const std::filesystem::path& path);

// Opens `path` for reading without blocking; a descriptor of a regular file, or
// -1 with `why` saying what went wrong ("is a FIFO, not a regular file", or the
// system's reason). The caller owns and closes the descriptor.
[[nodiscard]] int OpenRegularForReading(const std::filesystem::path& path, ReadStatus& status, std::string& why);

// Reads the whole of `path` into `text`. On anything but Ok, `why` says why in a
// few words for the caller's error line.
[[nodiscard]] ReadStatus ReadRegularFile(const std::filesystem::path& path, std::string& text, std::string& why);

// `text` with every control character written as an escape ("\x0A" for a newline,
// "\x1B" for an escape), so a name taken from a file or a command line keeps an
// error on one line.
[[nodiscard]] std::string EscapeControls(std::string_view text);

}  // namespace engine
