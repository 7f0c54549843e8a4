/*
 * Gives the registry the component types of the equipment screens, pairing a text name with a
 * class and, for fields and methods, a text name with a member pointer. Templates reach the
 * members through the text names, so renaming a member in its class changes just the pointer here,
 * while a changed string must also match the templates. Three helpers split the work by popup.
 */
#include "ui/tabs/equipment/EquipmentScreenTypes.h"

#include "host/anim/Animator.h"
#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/ScrollRect.h"
#include "ui/tabs/equipment/GUIInventoryScreens.h"
#include "ui/tabs/equipment/PopupEquipItem.h"
#include "ui/tabs/equipment/PopupInventory.h"
#include "ui/tabs/equipment/PopupUpgradeItem.h"
#include "ui/tabs/equipment/UIEquipItemEnhance.h"
#include "ui/tabs/equipment/UIEquipItemInventory.h"
#include "ui/tabs/equipment/UIEquipItemUpgrade.h"
#include "ui/tabs/equipment/UIPanelEquipInventory.h"
#include "ui/tabs/equipment/UIPanelHeroEquipments.h"
#include "ui/tabs/equipment/UIPanelHeroPiece.h"
#include "ui/tabs/equipment/UIPanelMisc.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UIStats2.h"

namespace quintet {

namespace {

// Declares the item popup together with the fuse panel it opens. PopupEquipItem binds its click
// handlers in Awake, so its buttons are plain fields here and need no Method entry. Members such
// as m_EquipmentType and m_Level are not listed: the popup fills them itself at run time.
void DeclareEquipPopup(host::ComponentTypes& types) {
    using P = PopupEquipItem;
    // Order counts in two of the list fields: m_UIStats[1] is shown or hidden with the second stat
    // line, and m_BonusStatusColors holds the inactive colour at index 0 and the active one at
    // index 1.
    types.Component<P>("PopupEquipItem")
        .Inherits<UICanvas>()
        .Field("m_UIEquipItem", &P::m_UIEquipItem)
        .Field("m_TextEquipmentType", &P::m_TextEquipmentType)
        .Field("m_ImageClass", &P::m_ImageClass)
        .Field("m_ImageRace", &P::m_ImageRace)
        .Field("m_ImageRaceBonus", &P::m_ImageRaceBonus)
        .Field("m_TextRarity", &P::m_TextRarity)
        .Field("m_TextBonusRace", &P::m_TextBonusRace)
        .Field("m_TextBonusLevel5", &P::m_TextBonusLevel5)
        .Field("m_TextBonusLevel10", &P::m_TextBonusLevel10)
        .Field("m_TextBonusLevel15", &P::m_TextBonusLevel15)
        .Field("m_TextStatType1", &P::m_TextStatType1)
        .Field("m_TextStatValue1", &P::m_TextStatValue1)
        .Field("m_TextStatType2", &P::m_TextStatType2)
        .Field("m_TextStatValue2", &P::m_TextStatValue2)
        .Field("m_TextStatInc1", &P::m_TextStatInc1)
        .Field("m_TextStatInc2", &P::m_TextStatInc2)
        .Field("m_UIStats", &P::m_UIStats)
        .Field("m_BonusStatusColors", &P::m_BonusStatusColors)
        .Field("m_PanelEquipItemInfo", &P::m_PanelEquipItemInfo)
        .Field("m_PanelEquipItemEmpty", &P::m_PanelEquipItemEmpty)
        .Field("m_PanelNextRankStats", &P::m_PanelNextRankStats)
        .Field("m_PanelButton", &P::m_PanelButton)
        .Field("m_MaxStamp", &P::m_MaxStamp)
        .Field("m_ButtonUpgrade", &P::m_ButtonUpgrade)
        .Field("m_ButtonEquip", &P::m_ButtonEquip)
        .Field("m_ButtonUnEquip", &P::m_ButtonUnEquip)
        .Field("m_ButtonEnhance", &P::m_ButtonEnhance)
        .Field("m_ButtonBackToNormal", &P::m_ButtonBackToNormal)
        .Field("m_UIEquipItemInventory", &P::m_UIEquipItemInventory)
        .Field("m_UIEquipItemEnhance", &P::m_UIEquipItemEnhance);
    using E = UIEquipItemEnhance;
    // The fuse panel has its own m_UIEquipItem and m_UIEquipItemInventory, separate from the
    // popup's fields of the same names, so a template has to set both pairs.
    types.Component<E>("UIEquipItemEnhance")
        .Field("m_UIProgressFuseValue", &E::m_UIProgressFuseValue)
        .Field("m_ButtonFuse", &E::m_ButtonFuse)
        .Field("m_ButtonAutoSelect", &E::m_ButtonAutoSelect)
        .Field("m_UIEquipItem", &E::m_UIEquipItem)
        .Field("m_UIEquipItemInventory", &E::m_UIEquipItemInventory)
        .Field("m_PanelIncreaseValues", &E::m_PanelIncreaseValues)
        .Field("m_PanelNextRankInfo", &E::m_PanelNextRankInfo)
        .Field("m_TextIncreaseValues", &E::m_TextIncreaseValues);
}

// PopupEquipItem finds this popup through UIID::POPUP_UPGRADE_ITEM and passes the item to Setup
// before showing it, so the item is not among the template fields.
void DeclareUpgradePopup(host::ComponentTypes& types) {
    using U = PopupUpgradeItem;
    types.Component<U>("PopupUpgradeItem")
        .Inherits<UICanvas>()
        .Field("m_UICurrentEquipItemLevel", &U::m_UICurrentEquipItemLevel)
        .Field("m_UINextEquipItemLevel", &U::m_UINextEquipItemLevel)
        .Field("m_CurrentStats", &U::m_CurrentStats)
        .Field("m_NextStats", &U::m_NextStats)
        .Field("m_TextEssencePrice", &U::m_TextEssencePrice)
        .Field("m_TextGoldPrice", &U::m_TextGoldPrice)
        .Field("m_TextLuckyStonePrice", &U::m_TextLuckyStonePrice)
        .Field("m_TextSuccessChance", &U::m_TextSuccessChance)
        .Field("m_TextDownChance", &U::m_TextDownChance)
        .Field("m_TextUpgradeResult", &U::m_TextUpgradeResult)
        .Field("m_SuccessRate", &U::m_SuccessRate)
        .Field("m_DownRate", &U::m_DownRate)
        .Field("m_TickLuckyStone", &U::m_TickLuckyStone)
        .Field("m_ButtonUseLuckyStone", &U::m_ButtonUseLuckyStone)
        .Field("m_ButtonUpgrade", &U::m_ButtonUpgrade)
        .Field("m_LevelUpFx", &U::m_LevelUpFx)
        .Field("m_LevelUpBorderFx", &U::m_LevelUpBorderFx)
        .Field("m_UpgradeResult", &U::m_UpgradeResult);
    // Registered by name alone, with no fields for a template to fill.
    types.Component<UIEquipItemUpgrade>("UIEquipItemUpgrade");
}

void DeclareInventory(host::ComponentTypes& types) {
    // Three button and panel pairs, one per tab. A button's field decides which tab its click
    // opens, so two buttons set the wrong way round would open each other's panels.
    types.Component<PopupInventory>("PopupInventory")
        .Inherits<UICanvas>()
        .Field("m_ButtonEquipItem", &PopupInventory::m_ButtonEquipItem)
        .Field("m_ButtonHeroPiece", &PopupInventory::m_ButtonHeroPiece)
        .Field("m_ButtonMisc", &PopupInventory::m_ButtonMisc)
        .Field("m_UIPanelEquipItem", &PopupInventory::m_UIPanelEquipItem)
        .Field("m_UIPanelHeroPiece", &PopupInventory::m_UIPanelHeroPiece)
        .Field("m_UIPanelMisc", &PopupInventory::m_UIPanelMisc);
    using I = UIPanelEquipInventory;
    // The two select handlers are registered by name so that a template can bind its buttons to
    // them. EquipmentFilter::Paint matches buttons to filter values by position, index 2 standing
    // for value 3, so the order of a button list given to it carries meaning.
    types.Component<I>("UIPanelEquipInventory")
        .Field("m_UIEquipItemTemplate", &I::m_UIEquipItemTemplate)
        .Field("m_UIEquipItemContent", &I::m_UIEquipItemContent)
        .Field("m_ButtonSelectClasses", &I::m_ButtonSelectClasses)
        .Field("m_ButtonSelectRaces", &I::m_ButtonSelectRaces)
        .Field("m_BGClassSprites", &I::m_BGClassSprites)
        .Field("m_BGRaceSprites", &I::m_BGRaceSprites)
        .Field("m_TextEmpty", &I::m_TextEmpty)
        .Method("OnSelectClass", &I::OnSelectClass)
        .Method("OnSelectRace", &I::OnSelectRace);
    using G = UIEquipItemInventory;
    // Background lists follow the order off, on; given fewer than two entries,
    // EquipmentFilter::Paint leaves the buttons as they are.
    types.Component<G>("UIEquipItemInventory")
        .Field("m_PanelItem", &G::m_PanelItem)
        .Field("m_ItemTemplate", &G::m_ItemTemplate)
        .Field("m_TopBorder", &G::m_TopBorder)
        .Field("m_BottomBorder", &G::m_BottomBorder)
        .Field("m_TextEmpty", &G::m_TextEmpty)
        .Field("m_ScrollRect", &G::m_ScrollRect)
        .Field("m_ButtonSelectClasses", &G::m_ButtonSelectClasses)
        .Field("m_ButtonSelectRaces", &G::m_ButtonSelectRaces)
        .Field("m_BGClassSprites", &G::m_BGClassSprites)
        .Field("m_BGRaceSprites", &G::m_BGRaceSprites)
        .Method("OnSelectClass", &G::OnSelectClass)
        .Method("OnSelectRace", &G::OnSelectRace);
    // This panel and the next take a template and a parent, without the filter fields and bound
    // methods of the two equipment lists above.
    types.Component<UIPanelHeroPiece>("UIPanelHeroPiece")
        .Field("m_UIHeroPieceTemplate", &UIPanelHeroPiece::m_UIHeroPieceTemplate)
        .Field("m_UIHeroPieceParent", &UIPanelHeroPiece::m_UIHeroPieceParent);
    types.Component<UIPanelMisc>("UIPanelMisc")
        .Field("m_UIItemTemplate", &UIPanelMisc::m_UIItemTemplate)
        .Field("m_UIItemParent", &UIPanelMisc::m_UIItemParent);
    types.Component<UIPanelHeroEquipments>("UIPanelHeroEquipments");
    // Needs no fields: it asks GUIManager for the inventory popup at the moment of the call.
    types.Component<GUIInventoryScreens>("GUIInventoryScreens");
}

}  // namespace

void DeclareEquipmentScreenTypes(host::ComponentTypes& types) {
    DeclareEquipPopup(types);
    DeclareUpgradePopup(types);
    DeclareInventory(types);
}

}  // namespace quintet
