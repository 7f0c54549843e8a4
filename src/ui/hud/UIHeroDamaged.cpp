/*
 * Fills one damage row: the hero's icon from the player's profile, the damage as text and a bar
 * for its share of the maximum. Without a matching hero the icon is left as it was, but the
 * numbers are still set.
 */
#include "ui/hud/UIHeroDamaged.h"

#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIHeroDamaged::Setup(int heroID, Class classType, BigNumber damage, BigNumber maxDamage) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const HeroProfileData* hero = profile != nullptr ? profile->GetHeroProfile(heroID, classType) : nullptr;
    if (hero != nullptr && m_UIHeroIcon != nullptr)
        m_UIHeroIcon->Setup(hero->cid, classType, hero->GetRace(), hero->lv, hero->GetRank(), false);
    m_MaxDamage = maxDamage;
    m_CurrentDamage = damage;
    const BigNumber zero;
    // A maximum not above zero gives an empty bar and avoids the division; 50 of 200 gives 0.25.
    if (m_UIProgress != nullptr) m_UIProgress->SetProgress(!(zero < maxDamage) ? 0.0f : (damage / maxDamage).ToFloat());
    SetLabel(m_TextDamage, damage.ToString3());
}

}  // namespace quintet
