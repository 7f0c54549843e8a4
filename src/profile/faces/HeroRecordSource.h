#pragma once

#include "core/Enums.h"

namespace quintet {

class HeroProfileData;

// The profile's hero records by hero id and class; nullptr for a hero the player never met.
class HeroRecordSource {
public:
    virtual ~HeroRecordSource() = default;
    virtual HeroProfileData* GetHeroProfile(int heroID, Class classType) const = 0;
};

}  // namespace quintet
