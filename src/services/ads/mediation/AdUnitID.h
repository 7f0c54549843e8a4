/*
 * Wraps a single ad unit id behind a read accessor.
 */
#pragma once

#include <string>

namespace quintet {

struct AdUnitID {
    std::string AndroidID;
    const std::string& ID() const { return AndroidID; }
};

}  // namespace quintet
