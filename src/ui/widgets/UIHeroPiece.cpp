/*
 * Passes one hero record on to a portrait and a progress bar, either of which may be absent.
 */
#include "ui/widgets/UIHeroPiece.h"

#include "data/HeroDataConfig.h"
#include "data/HeroTables.h"
#include "data/GameData.h"
#include "profile/heroes/HeroProfileData.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

void UIHeroPiece::Setup(const HeroProfileData& hero) {
    // Only the address is kept. The widgets show the values as they were at this call, so a
    // changed record needs another Setup.
    m_HeroData = &hero;
    const GameData* data = GameData::m_Instance;
    const HeroDataConfig* config = data != nullptr ? data->GetHeroDataConfig(hero.cid, hero.clt) : nullptr;
    // Without game data or a configuration the portrait is still filled, with Race::NONE.
    const Race race = config != nullptr ? config->race : Race::NONE;
    if (m_UIHeroIcon != nullptr) m_UIHeroIcon->Setup(hero.cid, hero.clt, race, hero.lv, hero.rk, true);
    if (m_UIProgressPiece != nullptr) {
        m_UIProgressPiece->SetProgress(hero.GetRankProgress());
        m_UIProgressPiece->SetTextProgress(hero.GetRankProgressString());
    }
}

}  // namespace quintet
