/*
 * Builds the single line that reports a data error, and splits the messages of nested field errors
 * into a path and a reason, so that a caller can report both through the same line format.
 */
#include "engine/data/LoadMessage.h"

#include "engine/core/FieldError.h"
#include "engine/core/RegularFile.h"

#include <fmt/format.h>

namespace engine::data {

std::string LoadMessage(std::string_view file, std::string_view objectPath, std::string_view field,
                        std::string_view what) {
    std::string line(file);
    line += ": ";
    if (!objectPath.empty()) line += fmt::format("\"{}\" ", objectPath);
    if (!field.empty()) line += fmt::format("field \"{}\": ", field);
    line += what;
    // Names and keys come from the file; a control character in one must not break the line.
    return EscapeControls(line);
}

void ThrowLoadError(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view what) {
    throw LoadError(LoadMessage(file, objectPath, field, what));
}

FieldErrorParts SplitFieldError(std::string_view message) {
    FieldErrorParts parts;
    // Each round strips one leading step. For ".thresholds: [1]: .count: expected a number" the
    // path grows from "thresholds" to "thresholds[1]" to "thresholds[1].count"; only names get a
    // dot before them.
    for (;;) {
        if (message.starts_with('.')) {
            const std::size_t end = message.find(": ");
            // Without the closing ": " the text is no path step, so it stays whole in the reason.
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
