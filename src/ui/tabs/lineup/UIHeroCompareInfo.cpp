/*
 * Fills one card of the hero comparison from two sources: the player's record gives level and
 * rank, the hero's config gives the name and the stats at that level. Setup shows the hero form
 * and SetupFreeSlot the empty one, while m_Hero keeps the live model between calls so that the
 * same hero can reuse it.
 */
#include "ui/tabs/lineup/UIHeroCompareInfo.h"

#include "battle/units/Hero.h"
#include "core/BigNumber.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "host/text/FloatText.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/tabs/lineup/UIHeroModel.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

// attackSpeed is the time between attacks in seconds, so its reciprocal is shown: 0.8 gives 1 /
// 0.8 = 1.25 and the text "1.25/s". The negated test also catches NaN, which a plain <= 0 would
// let through.
std::string UIHeroCompareInfo::SpeedText(float attackSpeed) {
    if (!(attackSpeed > 0.0f)) {
        host::Log::Warning("UIHeroCompareInfo: attack speed " + host::ShortestFloatText(attackSpeed) + ", shown as 0");
        return host::FixedTwoDecimals(0.0) + "/s";
    }
    return host::FixedTwoDecimals(1.0 / static_cast<double>(attackSpeed)) + "/s";
}

void UIHeroCompareInfo::Setup(int cid, Class classType) {
    SetShown(m_PanelHeroInfo, true);
    SetShown(m_PanelFreeSlot, false);
    SetShown(m_PanelLock, false);
    m_CharacterID = cid;
    m_ClassType = classType;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const HeroProfileData* record = profile != nullptr ? profile->GetHeroProfile(cid, classType) : nullptr;
    const GameData* data = GameData::m_Instance;
    const HeroDataConfig* config = data != nullptr ? data->GetHeroDataConfig(cid, classType) : nullptr;
    // Ids and panels are already switched here; without a record or config the earlier texts,
    // stars and model stay.
    if (record == nullptr || config == nullptr) return;
    m_Level = record->lv;
    if (const SpriteManager* sprites = SpriteManager::Instance()) {
        SetSprite(m_ImageHeroClass, sprites->GetMiniClassSprite(classType).name());
        SetSprite(m_ImageHeroIcon, sprites->GetHeroSprite(cid, classType).name());
        if (!config->heroSkills.empty() && config->heroSkills.front() != nullptr)
            SetSprite(m_ImageHeroSkill, sprites->GetHeroSkillSprite(config->heroSkills.front()->spriteName).name());
    }
    SetLabel(m_TextHeroName, config->name);
    SetLabel(m_TextHeroLevel, "Level : " + std::to_string(record->lv));
    SetLabel(m_TextHeroHp, config->GetMaxHP(m_Level).ToString3());
    SetLabel(m_TextHeroAttack, BigNumber(config->GetBaseAttack(m_Level, 1)).ToString3());
    SetLabel(m_TextHeroAttackSpeed, SpeedText(config->GetAttackSpeed(m_Level)));
    const int rank = record->GetRank();
    // The same hero shown again keeps its model; another one replaces it.
    Hero* shown = m_Hero.Get();
    const bool same = shown != nullptr && shown->m_CharacterID == cid && shown->m_Class == classType && shown->m_Rank == rank;
    if (!same && m_HeroRoot != nullptr) {
        // The old model goes even if Show gives nullptr, so another hero's model isn't left beside
        // the new name.
        Hero* model = UIHeroModel::Show(*m_HeroRoot, cid, classType, rank, kModelScale, kModelOrder);
        if (shown != nullptr) host::Destroy(shown->gameObject());
        m_Hero = model != nullptr ? host::Ref<Hero>(model) : host::Ref<Hero>();
    }
    if (m_UIStars != nullptr) m_UIStars->SetStar(rank);
}

// Only panels change: m_CharacterID and m_Hero are kept, so a later Setup with the same hero
// reuses the model.
void UIHeroCompareInfo::SetupFreeSlot() {
    SetShown(m_PanelHeroInfo, false);
    SetShown(m_PanelLock, false);
    SetShown(m_PanelFreeSlot, true);
}

}  // namespace quintet
