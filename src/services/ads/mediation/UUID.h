#pragma once

#include <string>

namespace quintet {

// Random request identifiers.
class UUID {
public:
    // A fresh random id: 8-4-4-4-12 lower-case hexadecimal digits with hyphens (version 4).
    static std::string Generate();
};

}  // namespace quintet
