/*
 * Fills the skill's text with two weapon figures, attack first and rank stat second; without a
 * weapon the base class text is used.
 */
#include "data/ActiveHeroSkill.h"

#include "data/TextFormat.h"

#include <algorithm>

namespace quintet {

std::string ActiveHeroSkill::GetDescription(int level) const {
    const WeaponDataConfig* weapon = weaponDataConfig;
    if (weapon == nullptr) {
        return HeroSkillDataConfig::GetDescription(level);
    }
    const float attack = weapon->GetBaseAttack(level, 1);
    const WeaponRankStats& rank = weapon->GetWeaponRankStat(std::clamp(level, 1, kMaxLevel));
    // Only the rank is clamped, not the level: value 10, increaseValue 2, level 3 give 16.
    const float rankValue =
        rank.empty() ? 0.0f : rank.front().value + static_cast<float>(level) * rank.front().increaseValue;
    return FormatText(GameText(desID), {GeneralNumber(attack), GeneralNumber(rankValue)});
}

}  // namespace quintet
