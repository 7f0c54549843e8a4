/*
 * Keeps the log entries that Log, as a friend, hands to the private Record, and answers queries on
 * them by substring and level.
 */
#pragma once

#include <cstddef>
#include <mutex>
#include <string_view>
#include <vector>

#include "host/log/LogLevel.h"

namespace host {

// While alive, records every log line (from any thread). Tests read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returned by value, so later logging cannot change the list a test is reading.
    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view substring) const;
    bool Contains(std::string_view substring, LogLevel level) const;
    std::size_t Count(std::string_view substring) const;
    void Clear();

private:
    friend class Log;
    void Record(LogLevel level, std::string_view text);

    // Mutable so that const queries can lock it.
    mutable std::mutex m_Mutex;
    std::vector<LogEntry> m_Entries;
};

}  // namespace host
