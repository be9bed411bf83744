#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace engine {

namespace {
struct SinkEntry {
    int id;
    Log::Sink fn;
};
using SinkList = std::vector<std::shared_ptr<SinkEntry>>;
struct LogState {
    std::mutex mutex;
    // Replaced, never changed in place: a writer takes the current list under the lock and calls
    // it after letting go, so sinks run unlocked and the list never changes under a running call.
    std::shared_ptr<const SinkList> sinks = std::make_shared<SinkList>();
    int nextId = 1;
    bool console = true;
    LogLevel consoleLevel = LogLevel::Info;
    std::atomic<bool> verbose{false};
};
LogState& state() {
    static LogState s;
    return s;
}
thread_local int t_inSinks = 0;  // sinks running on this thread (a sink may remove itself)

const char* prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "[debug] ";
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

bool isTagName(std::string_view t) {
    static const std::string_view names[] = {"color", "b", "i", "u", "s", "size", "material", "quad", "sup", "sub"};
    if (!t.empty() && t.front() == '/') t.remove_prefix(1);
    size_t end = t.find_first_of("= ");
    std::string_view name = t.substr(0, end);
    for (auto n : names)
        if (name == n) return true;
    return false;
}
}  // namespace

std::string Log::stripMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && isTagName(text.substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    std::shared_ptr<const SinkList> sinks;
    bool toConsole;
    {
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
        toConsole = s.console && (level >= s.consoleLevel || (level == LogLevel::Debug && s.verbose));
    }
    if (toConsole) {
        // One call per line, so lines of several threads never interleave.
        std::string shown = std::string(prefix(level)) + stripMarkup(text) + "\n";
        std::fwrite(shown.data(), 1, shown.size(), stderr);
    }
    if (sinks->empty()) return;
    LogLine line{level, std::string(text)};
    ++t_inSinks;
    for (auto& sink : *sinks) sink->fn(line);
    --t_inSinks;
}

void Log::setConsoleLevel(LogLevel minLevel) {
    std::lock_guard lock(state().mutex);
    state().consoleLevel = minLevel;
}

void Log::setConsoleEnabled(bool on) {
    std::lock_guard lock(state().mutex);
    state().console = on;
}

void Log::setVerbose(bool on) { state().verbose = on; }
bool Log::verbose() { return state().verbose; }

int Log::addSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    auto next = std::make_shared<SinkList>(*s.sinks);
    int id = s.nextId++;
    next->push_back(std::make_shared<SinkEntry>(SinkEntry{id, std::move(sink)}));
    s.sinks = std::move(next);
    return id;
}

void Log::removeSink(int id) {
    LogState& s = state();
    std::shared_ptr<SinkEntry> removed;
    {
        std::lock_guard lock(s.mutex);
        auto next = std::make_shared<SinkList>(*s.sinks);
        for (auto it = next->begin(); it != next->end(); ++it)
            if ((*it)->id == id) {
                removed = *it;
                next->erase(it);
                break;
            }
        s.sinks = std::move(next);
    }
    // A writer on another thread may still be calling it through an older list: wait for that
    // call to end, so the caller may free what the sink uses. From inside a sink, do not wait.
    if (!removed || t_inSinks) return;
    while (removed.use_count() > 1) std::this_thread::yield();
}

LogCapture::LogCapture() {
    sinkId_ = Log::addSink([this](const LogLine& l) {
        std::lock_guard lock(mutex_);
        lines_.push_back(l);
    });
}

LogCapture::~LogCapture() { Log::removeSink(sinkId_); }

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
