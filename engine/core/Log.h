#pragma once
// The engine's log: debug, information, warning and error. Sinks see every line with its text
// untouched (rich-text tags included, so tests read the exact strings); a capture sink lets tests
// read what was logged. The console shows information and up (debug too when verbose) with
// rich-text markup stripped, so a person can read it. Sinks are called outside the log's lock, so
// a sink may log or add and remove sinks; removeSink waits for calls of that sink on other threads.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Console output (stderr): on by default; minimum level shown (Info by default).
    static void setConsoleLevel(LogLevel minLevel);
    static void setConsoleEnabled(bool on);
    // --verbose: the console shows debug lines, and components that follow a run (sounds started
    // and stopped, scene loads) log them.
    static void setVerbose(bool on);
    static bool verbose();

    // The text a person reads: rich-text tags (<color=...>, </color>, <b>, <size=...> ...) removed.
    static std::string stripMarkup(std::string_view text);

    using Sink = std::function<void(const LogLine&)>;
    static int addSink(Sink sink);
    static void removeSink(int id);
};

// Collects every line logged while it lives. Thread-safe, since service stand-ins log from workers.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int sinkId_ = 0;
};

}  // namespace engine
