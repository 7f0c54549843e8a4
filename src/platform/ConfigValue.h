#pragma once

#include <cstdint>
#include <string>

namespace quintet::platform {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

// One remote-configuration value as the service holds it: text, read through conversions.
// A key nobody set reads as the empty text: 0 as a number, false as a flag.
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::StaticValue;

    const std::string& StringValue() const { return text; }
    // Not a number (or not finite text such as "abc") reads as 0.
    double DoubleValue() const;
    std::int64_t LongValue() const;
    // "true", "1", "yes", "on" (any case) read as true; everything else as false.
    bool BooleanValue() const;
};

}  // namespace quintet::platform
