#pragma once

#include <exception>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quintet {

// The advertising kit's own log. It writes nothing anywhere in the game; a live
// DebugAdsCapture (tests) records what would have been written.
class DebugAds {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::string_view text);
    static void LogException(const std::exception& error);
    static void LogException(std::string_view text, const std::exception& error);
    // "{0}", "{1}"... stand for the arguments in order; "{{" and "}}" for the braces.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        LogFormatted(format, {Text(args)...});
    }
    static std::string Format(std::string_view format, const std::vector<std::string>& arguments);
    static bool IsDebugMode() { return false; }

private:
    static void LogFormatted(std::string_view format, const std::vector<std::string>& arguments);
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else {
            std::ostringstream text;
            text << value;
            return text.str();
        }
    }
};

class DebugAdsCapture {
public:
    DebugAdsCapture();
    ~DebugAdsCapture();
    DebugAdsCapture(const DebugAdsCapture&) = delete;
    DebugAdsCapture& operator=(const DebugAdsCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;

    // Called by DebugAds under its lock.
    void Record(std::string_view text);

private:

    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
};

}  // namespace quintet
