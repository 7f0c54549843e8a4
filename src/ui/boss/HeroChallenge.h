#pragma once

#include "host/media/Sprite.h"

namespace quintet {

class HeroDataConfig;

// A candidate of the boss roll: the hero and its portrait (none until the roll first shows it).
struct HeroChallenge {
    const HeroDataConfig* heroData = nullptr;
    host::Sprite sprite;
};

}  // namespace quintet
