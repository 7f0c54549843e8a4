#pragma once

#include <string_view>
#include <vector>

#include "platform/AnalyticsBackend.h"

namespace quintet {

// Sends analytics events. A failing call never reaches the caller.
class FirebaseAnalyticsManager {
public:
    explicit FirebaseAnalyticsManager(platform::AnalyticsBackend& backend) : m_Backend(&backend) {}

    // A failure is logged "EX " + its message.
    void LogEvent(std::string_view name, const std::vector<platform::Parameter>& parameters) const;
    void LogEvent(std::string_view name) const;
    // Failures are dropped silently.
    void LogEvent(std::string_view name, std::string_view parameterName, int value) const;
    void LogEvent(std::string_view name, std::string_view parameterName, double value) const;
    void SetUserProperty(std::string_view name, std::string_view value) const;

private:
    platform::AnalyticsBackend* m_Backend;
};

}  // namespace quintet
