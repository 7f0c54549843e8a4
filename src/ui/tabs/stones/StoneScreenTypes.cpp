/*
 * Registers the stone screens' components with the host's type registry, pairing each name with a
 * pointer to the member it stands for. One entry point declares the widgets and then the popups.
 * State the classes work out while running, such as selections, amounts and callbacks, is left out
 * of the shown classes' declarations.
 */
#include "ui/tabs/stones/StoneScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/tween/TweenAnimation.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/stones/PopupItemInfo.h"
#include "ui/tabs/stones/PopupStoneInventory.h"
#include "ui/tabs/stones/UIHeroStoneSlot.h"
#include "ui/tabs/stones/UIPanelHeroStone.h"
#include "ui/tabs/stones/UIPanelStoneToEquip.h"
#include "ui/tabs/stones/UIStone.h"
#include "ui/tabs/stones/UIStoneIcon.h"
#include "ui/tabs/stones/UIStoneInventory.h"
#include "ui/widgets/UIStars.h"

namespace quintet {

namespace {

void DeclareStoneWidgets(host::ComponentTypes& types) {
    // The click and drag handlers are declared by name, unlike the inventory popup's buttons,
    // which that popup connects itself in Awake.
    types.Component<UIStone>("UIStone")
        .Field("m_ImageBG", &UIStone::m_ImageBG)
        .Field("m_ImageBorder", &UIStone::m_ImageBorder)
        .Field("m_ImageStone", &UIStone::m_ImageStone)
        .Field("m_TextAmount", &UIStone::m_TextAmount)
        .Field("m_NewTitle", &UIStone::m_NewTitle)
        .Field("m_UIStars", &UIStone::m_UIStars)
        .Field("m_BgSprites", &UIStone::m_BgSprites)
        .Method("OnClick", &UIStone::OnClick)
        .Method("OnBeginDrag", &UIStone::OnBeginDrag)
        .Method("OnEndDrag", &UIStone::OnEndDrag);
    types.Component<UIStoneIcon>("UIStoneIcon").Field("m_ImageStone", &UIStoneIcon::m_ImageStone);
    types.Component<UIStoneInventory>("UIStoneInventory")
        .Field("m_TextEmpty", &UIStoneInventory::m_TextEmpty)
        .Field("m_UIStoneTemplate", &UIStoneInventory::m_UIStoneTemplate)
        .Field("m_UIStoneParent", &UIStoneInventory::m_UIStoneParent);
    // The slot number is declared with the widgets because each slot needs its own. It must equal
    // the slot's position in UIPanelHeroStone's list: the stone drawn comes from that position,
    // while equipping and removing use this number. A slot at position 1 numbered 2 would draw
    // stone 1 but act on stone 2.
    types.Component<UIHeroStoneSlot>("UIHeroStoneSlot")
        .Field("m_ButtonClick", &UIHeroStoneSlot::m_ButtonClick)
        .Field("m_ButtonRemove", &UIHeroStoneSlot::m_ButtonRemove)
        .Field("m_ImageStone", &UIHeroStoneSlot::m_ImageStone)
        .Field("m_ImageAdd", &UIHeroStoneSlot::m_ImageAdd)
        .Field("m_PanelLock", &UIHeroStoneSlot::m_PanelLock)
        .Field("m_UIStars", &UIHeroStoneSlot::m_UIStars)
        .Field("m_SlotID", &UIHeroStoneSlot::m_SlotID);
    // The slots are declared as a list, and its order decides which of the hero's stones each one
    // shows.
    types.Component<UIPanelHeroStone>("UIPanelHeroStone")
        .Field("m_UIPanelStoneToEquip", &UIPanelHeroStone::m_UIPanelStoneToEquip)
        .Field("m_UIHeroStoneSlot", &UIPanelHeroStone::m_UIHeroStoneSlot);
    // The layer mask has a declaration call of its own; it limits which colliders a dropped stone
    // is tested against. OnClose is the only handler declared by name here.
    types.Component<UIPanelStoneToEquip>("UIPanelStoneToEquip")
        .Field("m_UIStoneInventory", &UIPanelStoneToEquip::m_UIStoneInventory)
        .Field("m_ImageDraggingStone", &UIPanelStoneToEquip::m_ImageDraggingStone)
        .LayerMask("m_SlotCastLayerMask", &UIPanelStoneToEquip::m_SlotCastLayerMask)
        .Method("OnClose", &UIPanelStoneToEquip::OnClose);
}

void DeclareStonePopups(host::ComponentTypes& types) {
    // The canvas base is named so that its declarations apply to the popup too. The card pool is
    // not declared, since Setup fills it from the template and parent given here.
    types.Component<PopupStoneInventory>("PopupStoneInventory")
        .Inherits<UICanvas>()
        .Field("m_NextLevelStone", &PopupStoneInventory::m_NextLevelStone)
        .Field("m_UICraftingStone", &PopupStoneInventory::m_UICraftingStone)
        .Field("m_TextRequiredGold", &PopupStoneInventory::m_TextRequiredGold)
        .Field("m_TextCraftingAmount", &PopupStoneInventory::m_TextCraftingAmount)
        .Field("m_TextNextLevelDescription", &PopupStoneInventory::m_TextNextLevelDescription)
        .Field("m_ButtonCraft", &PopupStoneInventory::m_ButtonCraft)
        .Field("m_ButtonAdd", &PopupStoneInventory::m_ButtonAdd)
        .Field("m_ButtonSubtract", &PopupStoneInventory::m_ButtonSubtract)
        .Field("m_SelectedTicket", &PopupStoneInventory::m_SelectedTicket)
        .Field("m_PanelCraftingControl", &PopupStoneInventory::m_PanelCraftingControl)
        .Field("m_PanelResource", &PopupStoneInventory::m_PanelResource)
        .Field("m_PanelMaxLevel", &PopupStoneInventory::m_PanelMaxLevel)
        .Field("m_UIStoneTemplate", &PopupStoneInventory::m_UIStoneTemplate)
        .Field("m_UIStoneParent", &PopupStoneInventory::m_UIStoneParent)
        .Field("m_DotDecos", &PopupStoneInventory::m_DotDecos);
    // The card declared here also supplies the config for both labels, so without it the popup
    // shows blank text.
    types.Component<PopupItemInfo>("PopupItemInfo")
        .Inherits<UICanvas>()
        .Field("m_UIStone", &PopupItemInfo::m_UIStone)
        .Field("m_TextName", &PopupItemInfo::m_TextName)
        .Field("m_TextDes", &PopupItemInfo::m_TextDes);
}

}  // namespace

void DeclareStoneScreenTypes(host::ComponentTypes& types) {
    DeclareStoneWidgets(types);
    DeclareStonePopups(types);
}

}  // namespace quintet
