#pragma once

#include <optional>

#include "core/Enums.h"

namespace quintet {

class HeroProfileData;

// The hero a stone panel works for, found in the live profile at each use: a pointer kept across
// frames would dangle once the hero list grows.
class StoneHeroKey {
public:
    void Set(const HeroProfileData* hero);
    // nullptr when none was set or the profile no longer has it.
    HeroProfileData* Find() const;

private:
    struct Key {
        int cid = 0;
        Class clt = Class::NONE;
    };
    std::optional<Key> m_Key;
};

}  // namespace quintet
