#pragma once

#include "battle/units/Hero.h"
#include "core/State.h"

namespace quintet {

// Walking to its slot on the next screen after a win.
class HeroMoveToNextCampaignRoundState final : public State<Hero> {
public:
    static HeroMoveToNextCampaignRoundState* Instance() {
        static HeroMoveToNextCampaignRoundState instance;
        return &instance;
    }
    void Enter(Hero& unit) override { unit.OnMoveToNextRoundStart(); }
    void Execute(Hero& unit) override { unit.OnMoveToNextRoundExecute(); }
    void Exit(Hero& unit) override { unit.OnMoveToNextRoundExit(); }

private:
    HeroMoveToNextCampaignRoundState() = default;
};

}  // namespace quintet
