/*
 * Hands each log line to the one installed sink or, without one, to stderr if its level is high
 * enough. Writing and swapping sinks share a mutex, so no other thread replaces a sink mid-call.
 * LogCapture is a sink that lasts for a scope.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// The log is the one process-wide channel, like stderr itself. Engines on several
// threads write to it at once; a sink may log in turn, hence a recursive lock.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
std::recursive_mutex& SinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}
std::atomic<LogLevel>& StderrLevel() {
    static std::atomic<LogLevel> level{LogLevel::Info};
    return level;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view text) {
    const std::lock_guard lock(SinkMutex());
    if (Sink()) {
        Sink()(LogLine{level, std::string(text)});
        return;
    }
    // Filters stderr only, as a sink gets every level: at Warning (1), Info (0) is dropped.
    if (level < StderrLevel()) return;
    // The precision bounds the print, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

LogSink SetSink(LogSink sink) {
    const std::lock_guard lock(SinkMutex());
    LogSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

void SetStderrLevel(LogLevel level) { StderrLevel() = level; }

}  // namespace log

LogCapture::LogCapture() {
    previous_ = log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

// Nested captures must end in reverse order, as each puts back the sink it found.
LogCapture::~LogCapture() { log::SetSink(std::move(previous_)); }

// An empty needle matches at position 0 of any text, so every line of that level counts.
int LogCapture::Count(LogLevel level, std::string_view needle) const {
    int n = 0;
    for (const LogLine& line : lines_) {
        if (line.level == level && line.text.find(needle) != std::string::npos) ++n;
    }
    return n;
}

bool LogCapture::Contains(std::string_view needle) const {
    for (const LogLine& line : lines_) {
        if (line.text.find(needle) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
