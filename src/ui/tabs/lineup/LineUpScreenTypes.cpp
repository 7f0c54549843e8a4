/*
 * Registers the component types of the line-up and comparison popups, each under a string name
 * with a table that ties field names to member pointers. The function keeps no state and creates
 * no components; it only describes the types to the registry it is given. Members the screens set
 * while running, such as callbacks and the current selection, are not listed.
 */
#include "ui/tabs/lineup/LineUpScreenTypes.h"

#include "host/anim/Animator.h"
#include "host/media/ParticleSystem.h"
#include "host/object/Transform.h"
#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIStars.h"
#include "ui/tabs/lineup/PopupCompareHero.h"
#include "ui/tabs/lineup/PopupLineUp.h"
#include "ui/tabs/lineup/UIHeroCompareInfo.h"
#include "ui/tabs/lineup/UIHeroLineUpSlot.h"
#include "ui/tabs/lineup/UIHeroListToReplace.h"
#include "ui/tabs/lineup/UILineUpScreens.h"

namespace quintet {

// The name is held twice in each entry, as a string and as a member pointer. The compiler checks
// only the pointer, so renaming a member means deciding about its string as well.
void DeclareLineUpScreenTypes(host::ComponentTypes& types) {
    // Declared by name alone, with no fields to fill.
    types.Component<UILineUpScreens>("UILineUpScreens");
    // m_OnChangeHeroCallback is absent because the popup that owns the slot assigns it in code, as
    // PopupCompareHero::SetupLineUp does.
    types.Component<UIHeroLineUpSlot>("UIHeroLineUpSlot")
        .Field("m_SlotID", &UIHeroLineUpSlot::m_SlotID)
        .Field("m_UIHeroIcon", &UIHeroLineUpSlot::m_UIHeroIcon)
        .Field("m_PanelFreeSlot", &UIHeroLineUpSlot::m_PanelFreeSlot)
        .Field("m_PanelLock", &UIHeroLineUpSlot::m_PanelLock)
        .Field("m_UIRace", &UIHeroLineUpSlot::m_UIRace)
        .Field("m_ImageRaceIcon", &UIHeroLineUpSlot::m_ImageRaceIcon)
        .Field("m_TextRequiredLevel", &UIHeroLineUpSlot::m_TextRequiredLevel)
        .Field("m_ButtonChange", &UIHeroLineUpSlot::m_ButtonChange)
        .Field("m_ButtonFreeSlot", &UIHeroLineUpSlot::m_ButtonFreeSlot)
        .Field("m_HeroPos", &UIHeroLineUpSlot::m_HeroPos)
        .Field("m_SummonEffect", &UIHeroLineUpSlot::m_SummonEffect)
        .Field("m_UICanvas", &UIHeroLineUpSlot::m_UICanvas)
        .Field("m_PanelConfirmReplace", &UIHeroLineUpSlot::m_PanelConfirmReplace);
    // Inherits names the base class, since popups are handled as UICanvas by the GUI manager. The
    // slot cast mask goes through LayerMask, unlike the other members, which go through Field.
    types.Component<PopupLineUp>("PopupLineUp")
        .Inherits<UICanvas>()
        .Field("m_HeroIconSlots", &PopupLineUp::m_HeroIconSlots)
        .Field("m_UIHeroIconTemplate", &PopupLineUp::m_UIHeroIconTemplate)
        .Field("m_UIHeroParent", &PopupLineUp::m_UIHeroParent)
        .Field("m_PanelHeroListGridLayout", &PopupLineUp::m_PanelHeroListGridLayout)
        .Field("m_Mask", &PopupLineUp::m_Mask)
        .LayerMask("m_SlotCastLayerMask", &PopupLineUp::m_SlotCastLayerMask)
        .Field("m_TextTapDamage", &PopupLineUp::m_TextTapDamage)
        .Field("m_TextTapDamageChange", &PopupLineUp::m_TextTapDamageChange)
        .Field("m_TapDamageChangeAnimator", &PopupLineUp::m_TapDamageChangeAnimator)
        .Field("m_PanelReplaceHero", &PopupLineUp::m_PanelReplaceHero)
        .Field("m_UIReplaceHeroIcon", &PopupLineUp::m_UIReplaceHeroIcon)
        .Field("m_UIHeroListToReplace", &PopupLineUp::m_UIHeroListToReplace);
    // Both popups hold one of these lists, so a field added here concerns the two of them. The
    // m_OnSelect callback is set at run time and stays out of the table.
    types.Component<UIHeroListToReplace>("UIHeroListToReplace")
        .Field("m_UIHeroIconTemplate", &UIHeroListToReplace::m_UIHeroIconTemplate)
        .Field("m_UIHeroParent", &UIHeroListToReplace::m_UIHeroParent);
    // PopupCompareHero uses this type twice, for the old hero and for the new one, so both sides
    // of the comparison share this set of fields.
    types.Component<UIHeroCompareInfo>("UIHeroCompareInfo")
        .Field("m_PanelHeroInfo", &UIHeroCompareInfo::m_PanelHeroInfo)
        .Field("m_PanelFreeSlot", &UIHeroCompareInfo::m_PanelFreeSlot)
        .Field("m_PanelLock", &UIHeroCompareInfo::m_PanelLock)
        .Field("m_ImageHeroIcon", &UIHeroCompareInfo::m_ImageHeroIcon)
        .Field("m_ImageHeroClass", &UIHeroCompareInfo::m_ImageHeroClass)
        .Field("m_ImageHeroSkill", &UIHeroCompareInfo::m_ImageHeroSkill)
        .Field("m_TextHeroName", &UIHeroCompareInfo::m_TextHeroName)
        .Field("m_TextHeroLevel", &UIHeroCompareInfo::m_TextHeroLevel)
        .Field("m_TextHeroHp", &UIHeroCompareInfo::m_TextHeroHp)
        .Field("m_TextHeroAttack", &UIHeroCompareInfo::m_TextHeroAttack)
        .Field("m_TextHeroAttackSpeed", &UIHeroCompareInfo::m_TextHeroAttackSpeed)
        .Field("m_TextRequiredWave", &UIHeroCompareInfo::m_TextRequiredWave)
        .Field("m_HeroRoot", &UIHeroCompareInfo::m_HeroRoot)
        .Field("m_UIStars", &UIHeroCompareInfo::m_UIStars);
    // The order inside m_HeroLineUps carries meaning: the popup reads slot number n at index n -
    // 1. The slot number and the chosen icon are left out, as Setup and the taps provide them.
    types.Component<PopupCompareHero>("PopupCompareHero")
        .Inherits<UICanvas>()
        .Field("m_HeroLineUps", &PopupCompareHero::m_HeroLineUps)
        .Field("m_UIOldHero", &PopupCompareHero::m_UIOldHero)
        .Field("m_UINewHero", &PopupCompareHero::m_UINewHero)
        .Field("m_UIHeroListToReplace", &PopupCompareHero::m_UIHeroListToReplace)
        .Field("m_ButtonReplace", &PopupCompareHero::m_ButtonReplace)
        .Field("m_SelectLineUpHeroPoint", &PopupCompareHero::m_SelectLineUpHeroPoint)
        .Field("m_SelectNewHeroPoint", &PopupCompareHero::m_SelectNewHeroPoint);
}

}  // namespace quintet
