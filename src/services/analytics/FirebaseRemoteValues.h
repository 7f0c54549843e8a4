#pragma once

#include <optional>
#include <string_view>

#include "profile/faces/RemoteValues.h"

namespace quintet {

// The profile's reader of the remote configuration, answered by the analytics service's
// activated values: none before the service is ready, or for a key with neither a server
// value nor a default.
class FirebaseRemoteValues final : public RemoteValues {
public:
    std::optional<double> GetConfigValue(std::string_view key) const override;
};

}  // namespace quintet
