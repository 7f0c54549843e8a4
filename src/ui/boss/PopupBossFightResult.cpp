#include "ui/boss/PopupBossFightResult.h"

#include "core/SpriteManager.h"
#include "host/object/GameObject.h"
#include "host/text/UpperCase.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupBossFightResult::ShowBoss(const std::vector<HeroDamaged>& damages) {
    if (m_BossFightData != nullptr) {
        if (const HeroDataConfig* boss = m_BossFightData->GetBossDataConfig())
            SetLabel(m_TextBossName, host::ToUpperInvariant(boss->name));
        if (m_UIHPProgress != nullptr) m_UIHPProgress->SetProgress(m_BossFightData->GetCurrentHPProgress());
        SetLabel(m_TextHP, m_BossFightData->GetCurrentHPProgressString());
        if (const SpriteManager* sprites = SpriteManager::Instance())
            SetSprite(m_ImageBossAvatar, sprites->GetHeroSprite(m_BossFightData->i, m_BossFightData->c).name());
    }
    m_MaxDamage = BigNumber();
    for (const HeroDamaged& damage : damages)
        if (damage.damaged > m_MaxDamage) m_MaxDamage = damage.damaged;
    // Each row's own set-up (icon, bar against the largest, damage text) belongs to the HUD's
    // damage row, which these rows become once it lands beside them.
    for (std::size_t i = 0; i < m_UIHeroDamaged.size(); ++i) SetShown(m_UIHeroDamaged[i], i < damages.size());
}

}  // namespace quintet
