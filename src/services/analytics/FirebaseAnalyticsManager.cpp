/*
 * Forwards events and user properties to the backend and stops any std::exception there, so a
 * failing backend does not interrupt the caller.
 */
#include "services/analytics/FirebaseAnalyticsManager.h"

#include <exception>
#include <string>

#include "host/log/Log.h"

namespace quintet {

void FirebaseAnalyticsManager::LogEvent(std::string_view name, const std::vector<platform::Parameter>& parameters) const {
    try {
        m_Backend->LogEvent(name, parameters);
    } catch (const std::exception& error) {
        host::Log::Info(std::string("EX ") + error.what());
    }
}

// Goes through the list overload, so a failure is logged here too.
void FirebaseAnalyticsManager::LogEvent(std::string_view name) const { LogEvent(name, {}); }

// The number travels as a double: 3 is sent as 3.0.
void FirebaseAnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, int value) const {
    LogEvent(name, parameterName, static_cast<double>(value));
}

void FirebaseAnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, double value) const {
    try {
        // Calls the backend directly, because the list overload would log a failure that is meant
        // to be dropped here.
        m_Backend->LogEvent(name, {platform::Parameter{std::string(parameterName), value}});
    } catch (const std::exception&) {
    }
}

void FirebaseAnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) const {
    try {
        m_Backend->SetUserProperty(name, value);
    } catch (const std::exception&) {
    }
}

}  // namespace quintet
