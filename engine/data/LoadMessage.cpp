/*
 * Builds the text of load errors and takes nested field errors apart again. ThrowLoadError wraps
 * what LoadMessage returns, and SplitFieldError recovers the path and the plain message from a
 * chain of prefixes.
 */
#include "engine/data/LoadMessage.h"

#include "engine/core/FieldError.h"

#include <fmt/format.h>

namespace engine::data {

namespace {

// Names and keys come from the file; a control character in one must not break the line.
std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // count as control characters. A newline becomes \x0A.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) out += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
        else out += c;
    }
    return out;
}

}  // namespace

std::string LoadMessage(std::string_view file, std::string_view objectPath, std::string_view field,
                        std::string_view what) {
    std::string line(file);
    line += ": ";
    if (!objectPath.empty()) line += fmt::format("\"{}\" ", objectPath);
    if (!field.empty()) line += fmt::format("field \"{}\": ", field);
    line += what;
    return OneLine(line);
}

void ThrowLoadError(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view what) {
    throw LoadError(LoadMessage(file, objectPath, field, what));
}

FieldErrorParts SplitFieldError(std::string_view message) {
    FieldErrorParts parts;
    // Each round strips one prefix: "[2]: .x: bad" gives path "[2]", then "[2].x", and leaves
    // "bad". A prefix without its closing separator ends the loop and stays in the message.
    for (;;) {
        if (message.starts_with('.')) {
            const std::size_t end = message.find(": ");
            if (end == std::string_view::npos) break;
            if (!parts.path.empty()) parts.path += '.';
            parts.path += message.substr(1, end - 1);
            message.remove_prefix(end + 2);
        } else if (message.starts_with('[')) {
            const std::size_t end = message.find("]: ");
            if (end == std::string_view::npos) break;
            parts.path += message.substr(0, end + 1);
            message.remove_prefix(end + 3);
        } else {
            break;
        }
    }
    parts.what = std::string(message);
    return parts;
}

}  // namespace engine::data
