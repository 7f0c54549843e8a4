/*
 * Registers the hero screen's components, its popups and their smaller parts under string names.
 * Each chain opens with the component's class and name, names a base where one is given, then
 * pairs strings with member pointers for fields and, in a few types, for methods. The compiler
 * checks that a member exists but not that its string matches, so the two must be changed
 * together. The registered members also have to stay accessible from here. DeclareHeroScreenTypes
 * is the one entry point, as the three helpers are local to this source.
 */
#include "ui/tabs/HeroScreenTypes.h"

#include "host/media/ParticleSystem.h"
#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/heroes/GUIHeroScreens.h"
#include "ui/tabs/heroes/PopupHeroInfo.h"
#include "ui/tabs/heroes/PopupHeroRankUp.h"
#include "ui/tabs/heroes/PopupUnlockNewHero.h"
#include "ui/tabs/heroes/PopupUnlockNewSkill.h"
#include "ui/tabs/heroes/UIButtonClass.h"
#include "ui/tabs/heroes/UIClassDropdownOpt.h"
#include "ui/tabs/heroes/UIEquipItemSlot.h"
#include "ui/tabs/heroes/UIHeroInfo.h"
#include "ui/tabs/heroes/UIHeroSkill.h"
#include "ui/tabs/heroes/UIMiniHeroIcon.h"
#include "ui/tabs/heroes/UIPanelEquipItem.h"
#include "ui/tabs/heroes/UIPanelHero.h"
#include "ui/tabs/heroes/UIPanelHeroInventory.h"
#include "ui/tabs/heroes/UIPanelHeroSkill.h"
#include "ui/tabs/talents/UILevelExperience.h"
#include "ui/tabs/talents/UIQuestLevelSkillPoint.h"
#include "ui/widgets/UIEquipItem.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/UIStats.h"

namespace quintet {

namespace {

// Covers the hero list and the small pieces around it: the hero entry, the class button, the
// dropdown option and the mini icon. None of these chains names a base.
void DeclarePage(host::ComponentTypes& types) {
    // Declared by name alone, so no member of it can be set through this registration.
    types.Component<GUIHeroScreens>("GUIHeroScreens");
    // Besides its fields this type registers a method, so the dropdown handler can be looked up by
    // its string. Renaming the function breaks the build here, but the string must be changed
    // separately if it is to follow.
    types.Component<UIPanelHero>("UIPanelHero")
        .Field("m_ButtonClasses", &UIPanelHero::m_ButtonClasses)
        .Field("m_NotifyNodes", &UIPanelHero::m_NotifyNodes)
        .Field("m_SelectMapDropDown", &UIPanelHero::m_SelectMapDropDown)
        .Field("m_UIHeroInfoTemplate", &UIPanelHero::m_UIHeroInfoTemplate)
        .Field("m_UIHeroInfoContent", &UIPanelHero::m_UIHeroInfoContent)
        .Field("m_TrailerHeroes", &UIPanelHero::m_TrailerHeroes)
        .Field("m_Offset", &UIPanelHero::m_Offset)
        .Method("OnDropdownValueChange", &UIPanelHero::OnDropdownValueChange);
    // The spelling "m_TextDamge" is the same in the string and in the member. Changing the member
    // alone fails to compile; changing the string alone compiles, yet data that uses the old name
    // would no longer match.
    types.Component<UIHeroInfo>("UIHeroInfo")
        .Field("m_UIHero", &UIHeroInfo::m_UIHero)
        .Field("m_ImageBG", &UIHeroInfo::m_ImageBG)
        .Field("m_BGSprites", &UIHeroInfo::m_BGSprites)
        .Field("m_ImageClassIcon", &UIHeroInfo::m_ImageClassIcon)
        .Field("m_ImageRaceIcon", &UIHeroInfo::m_ImageRaceIcon)
        .Field("m_TextName", &UIHeroInfo::m_TextName)
        .Field("m_TextLevel", &UIHeroInfo::m_TextLevel)
        .Field("m_TextDamge", &UIHeroInfo::m_TextDamge)
        .Field("m_TextHP", &UIHeroInfo::m_TextHP)
        .Field("m_TextUpgradePrice", &UIHeroInfo::m_TextUpgradePrice)
        .Field("m_ButtonUnlock", &UIHeroInfo::m_ButtonUnlock)
        .Field("m_ButtonUpgrade", &UIHeroInfo::m_ButtonUpgrade)
        .Field("m_ButtonInfo", &UIHeroInfo::m_ButtonInfo)
        .Field("m_PanelMax", &UIHeroInfo::m_PanelMax)
        .Field("m_PanelLock", &UIHeroInfo::m_PanelLock)
        .Field("m_Notify", &UIHeroInfo::m_Notify)
        .Field("m_UIProgressUnlockPiece", &UIHeroInfo::m_UIProgressUnlockPiece)
        .Field("m_UIProgressLevel", &UIHeroInfo::m_UIProgressLevel);
    // The string "m_ImageClass" also appears in other chains of this source. Each one is bound to
    // its own class's member, so a change here leaves the others as they are.
    types.Component<UIButtonClass>("UIButtonClass")
        .Field("m_Button", &UIButtonClass::m_Button)
        .Field("m_ImageClass", &UIButtonClass::m_ImageClass)
        .Field("m_Sprites", &UIButtonClass::m_Sprites);
    types.Component<UIClassDropdownOpt>("UIClassDropdownOpt").Field("m_ImageClass", &UIClassDropdownOpt::m_ImageClass);
    types.Component<UIMiniHeroIcon>("UIMiniHeroIcon").Field("m_ImageHero", &UIMiniHeroIcon::m_ImageHero);
}

// The four types named Popup here each state UICanvas as their base, ahead of their fields. A new
// popup built on UICanvas should follow the same pattern, because the C++ base class is not
// otherwise mentioned in its chain.
void DeclarePopups(host::ComponentTypes& types) {
    // HP, attack and attack speed each have three texts: one ending in Stat, one plain and one
    // ending in FromOther. Their names differ by little, as in m_TextHeroHPStat and m_TextHeroHp.
    // If two such members share a type, swapping their pointers still compiles and puts values in
    // the wrong text, so compare string and member on each line.
    types.Component<PopupHeroInfo>("PopupHeroInfo")
        .Inherits<UICanvas>()
        .Field("m_ImageHeroIcon", &PopupHeroInfo::m_ImageHeroIcon)
        .Field("m_ImageHeroClass", &PopupHeroInfo::m_ImageHeroClass)
        .Field("m_ImageHeroRace", &PopupHeroInfo::m_ImageHeroRace)
        .Field("m_TextHeroName", &PopupHeroInfo::m_TextHeroName)
        .Field("m_TextHeroClassName", &PopupHeroInfo::m_TextHeroClassName)
        .Field("m_TextHeroRaceName", &PopupHeroInfo::m_TextHeroRaceName)
        .Field("m_TextHeroLevel", &PopupHeroInfo::m_TextHeroLevel)
        .Field("m_TextHeroHPStat", &PopupHeroInfo::m_TextHeroHPStat)
        .Field("m_TextHeroAttackStat", &PopupHeroInfo::m_TextHeroAttackStat)
        .Field("m_TextHeroAttackSpeedStat", &PopupHeroInfo::m_TextHeroAttackSpeedStat)
        .Field("m_TextHeroHp", &PopupHeroInfo::m_TextHeroHp)
        .Field("m_TextHeroAttack", &PopupHeroInfo::m_TextHeroAttack)
        .Field("m_TextHeroAttackSpeed", &PopupHeroInfo::m_TextHeroAttackSpeed)
        .Field("m_TextHeroHpFromOther", &PopupHeroInfo::m_TextHeroHpFromOther)
        .Field("m_TextHeroAttackFromOther", &PopupHeroInfo::m_TextHeroAttackFromOther)
        .Field("m_TextHeroAttackSpeedFromOther", &PopupHeroInfo::m_TextHeroAttackSpeedFromOther)
        .Field("m_TextUpgradePrice", &PopupHeroInfo::m_TextUpgradePrice)
        .Field("m_ButtonUnlock", &PopupHeroInfo::m_ButtonUnlock)
        .Field("m_ButtonUpgrade", &PopupHeroInfo::m_ButtonUpgrade)
        .Field("m_ButtonRankUp", &PopupHeroInfo::m_ButtonRankUp)
        .Field("m_ButtonAutoEquip", &PopupHeroInfo::m_ButtonAutoEquip)
        .Field("m_MaxStamp", &PopupHeroInfo::m_MaxStamp)
        .Field("m_MaxStarStamp", &PopupHeroInfo::m_MaxStarStamp)
        .Field("m_RankUpNotify", &PopupHeroInfo::m_RankUpNotify)
        .Field("m_HeroPosition", &PopupHeroInfo::m_HeroPosition)
        .Field("m_UIPieceProgress", &PopupHeroInfo::m_UIPieceProgress)
        .Field("m_UILevelProgress", &PopupHeroInfo::m_UILevelProgress)
        .Field("m_UIStars", &PopupHeroInfo::m_UIStars)
        .Field("m_UIPanelHeroSkill", &PopupHeroInfo::m_UIPanelHeroSkill)
        .Field("m_UIPanelEquipItems", &PopupHeroInfo::m_UIPanelEquipItems)
        .Field("m_UIPanelInventory", &PopupHeroInfo::m_UIPanelInventory)
        .Method("OnOpenInventory", &PopupHeroInfo::OnOpenInventory);
    // Both buttons are registered as fields and no method is listed, so this chain offers no click
    // handler by name. Several strings, such as m_UIStars and m_ButtonUpgrade, repeat those of
    // PopupHeroInfo but point to this class's own members.
    types.Component<PopupHeroRankUp>("PopupHeroRankUp")
        .Inherits<UICanvas>()
        .Field("m_UIHeroIcon", &PopupHeroRankUp::m_UIHeroIcon)
        .Field("m_UIPieceProgressBar", &PopupHeroRankUp::m_UIPieceProgressBar)
        .Field("m_UIStars", &PopupHeroRankUp::m_UIStars)
        .Field("m_UIStatHP", &PopupHeroRankUp::m_UIStatHP)
        .Field("m_UIStatAttack", &PopupHeroRankUp::m_UIStatAttack)
        .Field("m_ImageClass", &PopupHeroRankUp::m_ImageClass)
        .Field("m_ImageRace", &PopupHeroRankUp::m_ImageRace)
        .Field("m_TextMaxLevel", &PopupHeroRankUp::m_TextMaxLevel)
        .Field("m_TextHeroName", &PopupHeroRankUp::m_TextHeroName)
        .Field("m_HeroRoot", &PopupHeroRankUp::m_HeroRoot)
        .Field("m_PanelNotEnoughPiece", &PopupHeroRankUp::m_PanelNotEnoughPiece)
        .Field("m_ButtonUpgrade", &PopupHeroRankUp::m_ButtonUpgrade)
        .Field("m_ButtonClose", &PopupHeroRankUp::m_ButtonClose)
        .Field("m_LevelUpEffect", &PopupHeroRankUp::m_LevelUpEffect);
    // This chain lists no button and no method, only the icon, texts, images and the hero root. A
    // control added to the class needs its own line here before it can be set by name.
    types.Component<PopupUnlockNewHero>("PopupUnlockNewHero")
        .Inherits<UICanvas>()
        .Field("m_UIHeroIcon", &PopupUnlockNewHero::m_UIHeroIcon)
        .Field("m_TextHeroName", &PopupUnlockNewHero::m_TextHeroName)
        .Field("m_TextHeroHP", &PopupUnlockNewHero::m_TextHeroHP)
        .Field("m_TextHeroAttack", &PopupUnlockNewHero::m_TextHeroAttack)
        .Field("m_TextHeroAttackSpeed", &PopupUnlockNewHero::m_TextHeroAttackSpeed)
        .Field("m_TextSkillDetail", &PopupUnlockNewHero::m_TextSkillDetail)
        .Field("m_ImageClass", &PopupUnlockNewHero::m_ImageClass)
        .Field("m_ImageRace", &PopupUnlockNewHero::m_ImageRace)
        .Field("m_ImageSkillIcon", &PopupUnlockNewHero::m_ImageSkillIcon)
        .Field("m_HeroRoot", &PopupUnlockNewHero::m_HeroRoot);
    // The image and the description are the two members that can be set by name; anything else the
    // class holds has to be filled by code.
    types.Component<PopupUnlockNewSkill>("PopupUnlockNewSkill")
        .Inherits<UICanvas>()
        .Field("m_ImageSkill", &PopupUnlockNewSkill::m_ImageSkill)
        .Field("m_TextDescription", &PopupUnlockNewSkill::m_TextDescription);
    // Sits among the popups but names no base, unlike the four above. Its m_UIPanelInventory is a
    // separate member from the one of the same name in PopupHeroInfo.
    types.Component<UIPanelHeroInventory>("UIPanelHeroInventory")
        .Field("m_UIPanelInventory", &UIPanelHeroInventory::m_UIPanelInventory);
}

// Holds the pieces for skills, equipment, quests and experience. They are declared after the
// popups; the member pointers used there need only the class definitions from the headers, not an
// earlier registration.
void DeclareParts(host::ComponentTypes& types) {
    // SelectSkill is registered by name next to the fields. A change to its parameters changes the
    // type of the pointer passed here, so check whatever refers to the method by its string as
    // well.
    types.Component<UIPanelHeroSkill>("UIPanelHeroSkill")
        .Field("m_PanelRequired", &UIPanelHeroSkill::m_PanelRequired)
        .Field("m_PanelMax", &UIPanelHeroSkill::m_PanelMax)
        .Field("m_SelectedPoint", &UIPanelHeroSkill::m_SelectedPoint)
        .Field("m_TextSkillName", &UIPanelHeroSkill::m_TextSkillName)
        .Field("m_TextSkillDescription", &UIPanelHeroSkill::m_TextSkillDescription)
        .Field("m_TextPrice", &UIPanelHeroSkill::m_TextPrice)
        .Field("m_TextRequire", &UIPanelHeroSkill::m_TextRequire)
        .Field("m_ButtonUpgradeSkill", &UIPanelHeroSkill::m_ButtonUpgradeSkill)
        .Field("m_UIHeroSkills", &UIPanelHeroSkill::m_UIHeroSkills)
        .Method("SelectSkill", &UIPanelHeroSkill::SelectSkill);
    // One skill entry, kept apart from the panel above, whose m_UIHeroSkills is a field of its
    // own. Adding a member to the entry means a line here, not in the panel's chain.
    types.Component<UIHeroSkill>("UIHeroSkill")
        .Field("m_ImageSkill", &UIHeroSkill::m_ImageSkill)
        .Field("m_ImageLock", &UIHeroSkill::m_ImageLock)
        .Field("m_TextSkillPoint", &UIHeroSkill::m_TextSkillPoint);
    // Weapon, helmet, armor and boots are four separate fields rather than one list. A fifth kind
    // would need a new member and a new line, and exchanging two pointers of one type would go
    // unnoticed by the compiler.
    types.Component<UIPanelEquipItem>("UIPanelEquipItem")
        .Field("m_Weapon", &UIPanelEquipItem::m_Weapon)
        .Field("m_Helmet", &UIPanelEquipItem::m_Helmet)
        .Field("m_Armor", &UIPanelEquipItem::m_Armor)
        .Field("m_Boots", &UIPanelEquipItem::m_Boots);
    // OnClick is exposed by name, so the slot's click handler can be referred to by string, while
    // the item view and the locked panel are plain fields.
    types.Component<UIEquipItemSlot>("UIEquipItemSlot")
        .Field("m_UIEquipItem", &UIEquipItemSlot::m_UIEquipItem)
        .Field("m_PanelLocked", &UIEquipItemSlot::m_PanelLocked)
        .Method("OnClick", &UIEquipItemSlot::OnClick);
    // The header lies in the talents folder, but the type is registered with the hero parts, so a
    // renamed member has to be followed up here.
    types.Component<UIQuestLevelSkillPoint>("UIQuestLevelSkillPoint")
        .Field("m_SkillPointPos", &UIQuestLevelSkillPoint::m_SkillPointPos)
        .Field("m_TextQuestDescription", &UIQuestLevelSkillPoint::m_TextQuestDescription)
        .Field("m_TextRewardAmount", &UIQuestLevelSkillPoint::m_TextRewardAmount)
        .Field("m_ButtonClaim", &UIQuestLevelSkillPoint::m_ButtonClaim)
        .Field("m_UIProgress", &UIQuestLevelSkillPoint::m_UIProgress);
    // Also a talents type. AddEXP is registered as a method beside m_ButtonAdd, but this chain
    // does not connect the two.
    types.Component<UILevelExperience>("UILevelExperience")
        .Field("m_TextEXP", &UILevelExperience::m_TextEXP)
        .Field("m_ButtonAdd", &UILevelExperience::m_ButtonAdd)
        .Method("AddEXP", &UILevelExperience::AddEXP);
}

}  // namespace

// Passes the same registry to each helper in turn. A new helper has no effect until it is called
// from here, since nothing outside this source can reach it.
void DeclareHeroScreenTypes(host::ComponentTypes& types) {
    DeclarePage(types);
    DeclarePopups(types);
    DeclareParts(types);
}

}  // namespace quintet
