/*
 * Fills a pool of hero icons from a list of heroes and passes a click on one of them, with its id
 * and class, to m_OnSelect. GetHeroIcon finds nothing until Setup has run, because it searches the
 * first m_TotalHero icons.
 */
#include "ui/tabs/lineup/UIHeroListToReplace.h"

#include <algorithm>

#include "profile/heroes/HeroProfileData.h"

namespace quintet {

void UIHeroListToReplace::Setup(const std::vector<HeroProfileData*>& heroes) {
    m_TotalHero = static_cast<int>(heroes.size());
    if (m_TotalHero > m_UIHeroIcons.Count() && m_UIHeroIconTemplate != nullptr)
        m_UIHeroIcons.Init(m_TotalHero, *m_UIHeroIconTemplate, m_UIHeroParent);
    // Without a template the pool may stay too short. With 5 heroes and 3 icons the total becomes
    // 3, so the first 3 heroes are shown.
    m_TotalHero = std::min(m_TotalHero, m_UIHeroIcons.Count());
    for (int k = 0; k < m_UIHeroIcons.Count(); ++k) {
        UIHeroIcon& icon = *m_UIHeroIcons[static_cast<std::size_t>(k)];
        const bool used = k < m_TotalHero;
        icon.gameObject().SetActive(used);
        if (!used) continue;
        const HeroProfileData& hero = *heroes[static_cast<std::size_t>(k)];
        // Every candidate wears the rank-1 frame, without stars.
        icon.Setup(hero.cid, hero.clt, hero.GetRace(), hero.lv, 1, false);
        icon.m_OnSelectCallback = [this](int s, int cid, Class c) { OnSelect(s, cid, c); };
    }
}

void UIHeroListToReplace::OnSelect(int /*slotID*/, int cid, Class classType) {
    if (m_OnSelect) m_OnSelect(cid, classType);
}

UIHeroIcon* UIHeroListToReplace::GetHeroIcon(int cid, Class classType) const {
    // Icons past m_TotalHero are hidden but may still hold a hero of an earlier list, so the
    // search stops before them.
    for (int k = 0; k < m_TotalHero; ++k) {
        UIHeroIcon* icon = m_UIHeroIcons[static_cast<std::size_t>(k)];
        if (icon->m_CharacterID == cid && icon->m_ClassType == classType) return icon;
    }
    return nullptr;
}

}  // namespace quintet
