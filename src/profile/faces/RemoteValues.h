#pragma once

#include <optional>
#include <string_view>

namespace quintet {

// The remote configuration as the profile reads it; the services layer hands the real one.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;
    // None when the key has no value (yet).
    virtual std::optional<double> GetConfigValue(std::string_view key) const = 0;
};

}  // namespace quintet
