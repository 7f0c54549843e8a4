#pragma once

#include "core/Enums.h"

#include <algorithm>
#include <vector>

namespace quintet {

// A hero as the profile knows it: its id within its class.
struct HeroKey {
    int heroId = 0;
    Class classType = Class::NONE;

    bool operator==(const HeroKey&) const = default;
};

// The player's hero records, locked ones included, as the random hero picks need them.
// The profile registers its records (host::Seam<OwnedHeroes>); the tables never reach the
// profile in any other way.
class OwnedHeroes {
public:
    virtual ~OwnedHeroes() = default;

    // Every hero record in the profile's order.
    virtual std::vector<HeroKey> GetHeroRecords() const = 0;

    int OwnedCount() const { return static_cast<int>(GetHeroRecords().size()); }
    bool IsOwned(int heroId, Class classType) const {
        const auto records = GetHeroRecords();
        return std::find(records.begin(), records.end(), HeroKey{heroId, classType}) != records.end();
    }
};

// The records of a player who has no heroes yet.
class NoOwnedHeroes final : public OwnedHeroes {
public:
    std::vector<HeroKey> GetHeroRecords() const override { return {}; }
};

}  // namespace quintet
