/*
 * Asks the live manager about a key twice: first for the source of its value, then for the number.
 */
#include "services/analytics/FirebaseRemoteValues.h"

#include "platform/ConfigValue.h"
#include "services/analytics/FirebaseManager.h"

namespace quintet {

std::optional<double> FirebaseRemoteValues::GetConfigValue(std::string_view key) const {
    const FirebaseManager* firebase = FirebaseManager::instance();
    if (firebase == nullptr || !firebase->IsFirebaseReady()) return std::nullopt;
    // Without this test such a key would read as a real 0.
    if (firebase->GetConfigValue(key).source == platform::ValueSource::StaticValue) return std::nullopt;
    return firebase->GetConfigDouble(key);
}

}  // namespace quintet
