/*
 * Registers four talent-page component types with the host, each under a string name and with its
 * fields given as pairs of a name and a member pointer. The pairs tie named template fields to the
 * public members that the components read at run time. Nothing is created here; the function only
 * adds descriptions to the registry it is given.
 */
#include "ui/tabs/talents/TalentScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/heroes/UIButtonClass.h"
#include "ui/tabs/talents/UILevelExperience.h"
#include "ui/tabs/talents/UIPanelSkillTree.h"
#include "ui/tabs/talents/UIQuestLevelSkillPoint.h"
#include "ui/tabs/talents/UISkill.h"
#include "ui/tabs/talents/UISkillDetails.h"
#include "ui/tabs/talents/UISkillPoint.h"

namespace quintet {

// The compiler checks the member pointers but not the strings. Renaming a member therefore needs
// only the pointer changed, while the string has to stay the name the templates use.
void DeclareTalentScreenTypes(host::ComponentTypes& types) {
    types.Component<UISkill>("UISkill")
        .Field("m_ImageSkill", &UISkill::m_ImageSkill)
        .Field("m_TextPoint", &UISkill::m_TextPoint)
        .Field("m_TextMaxPoint", &UISkill::m_TextMaxPoint)
        .Field("m_BlackPanel", &UISkill::m_BlackPanel)
        .Field("m_LockedPanel", &UISkill::m_LockedPanel)
        .Field("m_SelectedBorder", &UISkill::m_SelectedBorder)
        .Field("m_ButtonSelect", &UISkill::m_ButtonSelect);
    // Some field names, such as m_ImageSkill and m_LockedPanel, also occur in UISkill. Each chain
    // binds them to its own class, so a pointer copied from the other chain would name the wrong
    // type.
    types.Component<UISkillDetails>("UISkillDetails")
        .Field("m_ImageSkill", &UISkillDetails::m_ImageSkill)
        .Field("m_TextSkillName", &UISkillDetails::m_TextSkillName)
        .Field("m_TextSkillPoint", &UISkillDetails::m_TextSkillPoint)
        .Field("m_TextMaxSkillPoint", &UISkillDetails::m_TextMaxSkillPoint)
        .Field("m_TextSPPrice", &UISkillDetails::m_TextSPPrice)
        .Field("m_TextGoldPrice", &UISkillDetails::m_TextGoldPrice)
        .Field("m_TextValueName1", &UISkillDetails::m_TextValueName1)
        .Field("m_TextValue1", &UISkillDetails::m_TextValue1)
        .Field("m_TextValueName2", &UISkillDetails::m_TextValueName2)
        .Field("m_TextValue2", &UISkillDetails::m_TextValue2)
        .Field("m_TextUnlockSkillRequire", &UISkillDetails::m_TextUnlockSkillRequire)
        .Field("m_TextSkillDescription", &UISkillDetails::m_TextSkillDescription)
        .Field("m_ButtonUpgrade", &UISkillDetails::m_ButtonUpgrade)
        .Field("m_BlackPanel", &UISkillDetails::m_BlackPanel)
        .Field("m_LockedPanel", &UISkillDetails::m_LockedPanel)
        .Field("m_MaxStemp", &UISkillDetails::m_MaxStemp)
        .Field("m_PanelRequireLevel", &UISkillDetails::m_PanelRequireLevel)
        .Field("m_PanelCost", &UISkillDetails::m_PanelCost);
    // Only members that come from the template are bound. m_LineColors and m_UISkills are left out
    // because Awake builds them, and so is m_SpriteClassIcons, which Awake fills from the sprite
    // tables when it is empty. A new node column would need a binding here as well as a place in
    // Awake and UpdateSkillTree.
    types.Component<UIPanelSkillTree>("UIPanelSkillTree")
        .Field("m_ImageBG", &UIPanelSkillTree::m_ImageBG)
        .Field("m_SpriteBGs", &UIPanelSkillTree::m_SpriteBGs)
        .Field("m_TextClassName", &UIPanelSkillTree::m_TextClassName)
        .Field("m_ImageClassSkillIcon", &UIPanelSkillTree::m_ImageClassSkillIcon)
        .Field("m_TextUnlockRequire", &UIPanelSkillTree::m_TextUnlockRequire)
        .Field("m_PanelLock", &UIPanelSkillTree::m_PanelLock)
        .Field("m_ButtonReset", &UIPanelSkillTree::m_ButtonReset)
        .Field("m_UIResetSkill", &UIPanelSkillTree::m_UIResetSkill)
        .Field("m_ButtonConfirmReset", &UIPanelSkillTree::m_ButtonConfirmReset)
        .Field("m_ButtonCancelReset", &UIPanelSkillTree::m_ButtonCancelReset)
        .Field("m_UISkillCol_1", &UIPanelSkillTree::m_UISkillCol_1)
        .Field("m_UISkillCol_2", &UIPanelSkillTree::m_UISkillCol_2)
        .Field("m_UISkillCol_3", &UIPanelSkillTree::m_UISkillCol_3)
        .Field("m_SpriteSkills", &UIPanelSkillTree::m_SpriteSkills)
        .Field("m_SkillLines", &UIPanelSkillTree::m_SkillLines)
        .Field("m_UISkillDetails", &UIPanelSkillTree::m_UISkillDetails)
        .Field("m_ButtonClasses", &UIPanelSkillTree::m_ButtonClasses)
        .Field("m_UISkillPoint", &UIPanelSkillTree::m_UISkillPoint)
        .Field("m_UILevelExperience", &UIPanelSkillTree::m_UILevelExperience)
        .Field("m_UIQuestLevelSkillPoint", &UIPanelSkillTree::m_UIQuestLevelSkillPoint);
    types.Component<UISkillPoint>("UISkillPoint").Field("m_TextSkillPoint", &UISkillPoint::m_TextSkillPoint);
}

}  // namespace quintet
