#pragma once
// The platform log: information, warning and error lines.
// Lines go to stderr unless a sink is installed; tests capture them with LogCapture.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

using LogSink = std::function<void(const LogLine&)>;

namespace log {

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class... A>
void Infof(fmt::format_string<A...> f, A&&... a) { Info(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warningf(fmt::format_string<A...> f, A&&... a) { Warning(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Errorf(fmt::format_string<A...> f, A&&... a) { Error(fmt::format(f, std::forward<A>(a)...)); }

// Replaces the sink; returns the previous one. An empty sink means stderr.
LogSink SetSink(LogSink sink);

// Lines at or above this level reach stderr when no sink is set (default Info).
void SetStderrLevel(LogLevel level);

}  // namespace log

// Collects every log line while it lives, then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines_; }
    // Number of lines at `level` whose text contains `needle`.
    [[nodiscard]] int Count(LogLevel level, std::string_view needle = {}) const;
    [[nodiscard]] bool Contains(std::string_view needle) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    LogSink previous_;
};

}  // namespace engine
