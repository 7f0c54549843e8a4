#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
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
    static bool IsDebugMode() { return false; }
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
