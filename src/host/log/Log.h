#pragma once

#include <filesystem>
#include <string_view>

#include "host/log/LogCapture.h"
#include "host/log/LogLevel.h"

namespace host {

// The game's log. Works with or without an Engine and from any thread. Lines go to every
// sink: the console (stderr, on by default), an optional file, and every live LogCapture.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void SetConsoleEnabled(bool enabled);
    static bool consoleEnabled();
    // Appends to the file; false (and an error on the console) when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
};

}  // namespace host
