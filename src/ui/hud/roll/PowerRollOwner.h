#pragma once

namespace quintet {

// What the power roll asks of the HUD it sits on: the fight start with its result, the quit
// confirmation and the line-up editor. The HUD hands itself to the roll when it is made.
class PowerRollOwner {
public:
    virtual ~PowerRollOwner() = default;
    virtual void StartFight() = 0;
    virtual void StopFight() = 0;
    virtual void OnChangeLineUp() = 0;
};

}  // namespace quintet
