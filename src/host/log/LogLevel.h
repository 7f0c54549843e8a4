/*
 * Pairs a log line's text with its severity; two entries are equal when both match.
 */
#pragma once

#include <string>
#include <string_view>

namespace host {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;

    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

std::string_view ToString(LogLevel level);

}  // namespace host
