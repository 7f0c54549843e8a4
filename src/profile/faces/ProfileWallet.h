#pragma once

#include "core/BigNumber.h"

namespace quintet {

// The profile's currencies as the progression records spend them. The profile implements it;
// every consume takes nothing when the balance is short.
class ProfileWallet {
public:
    virtual ~ProfileWallet() = default;

    virtual bool IsEnoughGold(BigNumber price) const = 0;
    virtual void ConsumeGold(BigNumber amount) = 0;
    // Skill points, shown as EXP.
    virtual bool IsEnoughExp(BigNumber amount) const = 0;
    virtual void ConsumeExp(BigNumber amount) = 0;
    virtual void AddSkillPoint(BigNumber amount, bool isUpdate) = 0;
    virtual bool IsEnoughGem(int amount) const = 0;
    virtual void ConsumeGem(int amount) = 0;
};

}  // namespace quintet
