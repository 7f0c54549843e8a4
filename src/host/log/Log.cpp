/*
 * Sends each log line to stderr, to an open log file and to the registered captures. One mutex
 * guards the sinks, and each capture has a second one for its own entries. Write takes the sinks'
 * mutex first and a capture's inside it; code that holds a capture's mutex must not log, or the
 * order would be reversed.
 */
#include "host/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace host {
namespace {

// The sinks. Guarded by one mutex so lines from several threads never interleave.
struct Sinks {
    std::mutex mutex;
    bool console = true;
    std::ofstream file;
    std::vector<LogCapture*> captures;
};

Sinks& TheSinks() {
    // Built on first use, so logging works even during the static initialisation of another file.
    static Sinks sinks;
    return sinks;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    Sinks& sinks = TheSinks();
    // Held until the return and not recursive, so nothing called below may log.
    std::lock_guard lock(sinks.mutex);
    if (sinks.console) {
        if (level == LogLevel::Info) {
            // A string_view need not end in a null character, so its length is passed as the
            // precision.
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        } else {
            const std::string_view name = ToString(level);
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                         static_cast<int>(text.size()), text.data());
        }
    }
    if (sinks.file.is_open()) {
        sinks.file << '[' << ToString(level) << "] " << text << '\n';
        // Flushing per line keeps earlier lines out of the program's buffer should it crash later.
        sinks.file.flush();
    }
    for (LogCapture* capture : sinks.captures) capture->Record(level, text);
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(TheSinks().mutex);
    TheSinks().console = enabled;
}

bool Log::consoleEnabled() {
    std::lock_guard lock(TheSinks().mutex);
    return TheSinks().console;
}

bool Log::OpenFile(const std::filesystem::path& path) {
    {
        std::lock_guard lock(TheSinks().mutex);
        Sinks& sinks = TheSinks();
        // The old file is closed first, so a failed open leaves no log file at all.
        if (sinks.file.is_open()) sinks.file.close();
        sinks.file.clear();
        sinks.file.open(path, std::ios::app);
        if (sinks.file.is_open()) return true;
    }
    // Logged after the block has released the mutex, because Error takes it again and would
    // deadlock.
    Error("Log: cannot open the log file " + path.string());
    return false;
}

void Log::CloseFile() {
    std::lock_guard lock(TheSinks().mutex);
    if (TheSinks().file.is_open()) TheSinks().file.close();
}

LogCapture::LogCapture() {
    std::lock_guard lock(TheSinks().mutex);
    TheSinks().captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a Write in progress, so no line is recorded into a capture that is being
    // destroyed.
    std::lock_guard lock(TheSinks().mutex);
    auto& captures = TheSinks().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    std::lock_guard lock(m_Mutex);
    // The text is copied because the caller's view may end with the call.
    m_Entries.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(m_Mutex);
    // Returns a copy, so the caller can walk it while other threads keep logging.
    return m_Entries;
}

// Takes no lock itself, since Count does. An empty substring matches each entry, so the answer is
// then true once anything was recorded.
bool LogCapture::Contains(std::string_view substring) const { return Count(substring) > 0; }

bool LogCapture::Contains(std::string_view substring, LogLevel level) const {
    std::lock_guard lock(m_Mutex);
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.text.find(substring) != std::string::npos;
    });
}

std::size_t LogCapture::Count(std::string_view substring) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [&](const LogEntry& entry) {
        return entry.text.find(substring) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Entries.clear();
}

}  // namespace host
