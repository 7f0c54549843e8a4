/*
 * Fills one skill icon, showing either a lock or the skill's level, never both.
 */
#include "ui/tabs/heroes/UIHeroSkill.h"

#include <string>

#include "profile/heroes/HeroProfileData.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIHeroSkill::Setup(int point, std::string_view sprite, bool isLock) {
    SetSprite(sprite);
    SetLock(isLock);
    SetPoint(point);
}

// The qualifier is needed: inside the class the plain name finds this one-argument member, and the
// call would not compile.
void UIHeroSkill::SetSprite(std::string_view sprite) { quintet::SetSprite(m_ImageSkill, sprite); }

void UIHeroSkill::SetLock(bool isLock) {
    SetShown(m_ImageLock, isLock);
    if (m_TextSkillPoint != nullptr) m_TextSkillPoint->gameObject().SetActive(!isLock);
}

void UIHeroSkill::SetPoint(int point) {
    // With a cap of 10, three points read "3/10".
    SetLabel(m_TextSkillPoint, std::to_string(point) + "/" + std::to_string(HeroProfileData::kMaxSkillLevel));
}

}  // namespace quintet
