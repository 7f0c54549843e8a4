/*
 * Ties the names of the mine screens' components to their C++ types, members and handlers in the
 * given host::ComponentTypes. DeclareMineScreenTypes is the way in and runs two local halves, the
 * page's components and then the popups. A Component call names a type, and the Field and Method
 * calls chained to it add that type's members. The names are plain strings which the compiler does
 * not compare with the members, so renaming a member means deciding about its string too.
 */
#include "ui/tabs/mines/MineScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/mines/GUIMineScreens.h"
#include "ui/tabs/mines/PopupAddHeroToMine.h"
#include "ui/tabs/mines/PopupChallengeMine.h"
#include "ui/tabs/mines/PopupClaimMine.h"
#include "ui/tabs/mines/PopupEndChallengeMine.h"
#include "ui/tabs/mines/PopupMineSpeedUp.h"
#include "ui/tabs/mines/PopupMineTicketShop.h"
#include "ui/tabs/mines/UIMineHero.h"
#include "ui/tabs/mines/UIMineSlotHero.h"
#include "ui/tabs/mines/UIMineTicketBar.h"
#include "ui/tabs/mines/UIMinerFloor.h"
#include "ui/tabs/mines/UIPanelMiner.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

namespace {

// Covers the page, its floor rows and the ticket bar, and also the hero cards and slots that
// PopupAddHeroToMine works with.
void DeclareMinePage(host::ComponentTypes& types) {
    // Declared without fields: its one member is the seam registration, which its own Awake fills.
    types.Component<GUIMineScreens>("GUIMineScreens");
    // The page's buttons are bound as fields, and no handler of the page is given a name here.
    types.Component<UIPanelMiner>("UIPanelMiner")
        .Field("m_ButtonAll", &UIPanelMiner::m_ButtonAll)
        .Field("m_ButtonWorking", &UIPanelMiner::m_ButtonWorking)
        .Field("m_ButtonStoneInventory", &UIPanelMiner::m_ButtonStoneInventory)
        .Field("m_ButtonNextFloor", &UIPanelMiner::m_ButtonNextFloor)
        .Field("m_ButtonPreviousFloor", &UIPanelMiner::m_ButtonPreviousFloor)
        .Field("m_PanelLock", &UIPanelMiner::m_PanelLock)
        .Field("m_TextUnlockRequire", &UIPanelMiner::m_TextUnlockRequire)
        .Field("m_UIMinerFloors", &UIPanelMiner::m_UIMinerFloors);
    // The member pointer carries the field's type, so a member that changes its type changes what
    // is bound here without an edit to the string.
    types.Component<UIMinerFloor>("UIMinerFloor")
        .Field("m_TextStage", &UIMinerFloor::m_TextStage)
        .Field("m_TextGoldPerSecond", &UIMinerFloor::m_TextGoldPerSecond)
        .Field("m_TextRewards", &UIMinerFloor::m_TextRewards)
        .Field("m_EnemyImages", &UIMinerFloor::m_EnemyImages)
        .Field("m_UIHeroIcons", &UIMinerFloor::m_UIHeroIcons)
        .Field("m_StatusSprites", &UIMinerFloor::m_StatusSprites)
        .Field("m_ImageBG", &UIMinerFloor::m_ImageBG)
        .Field("m_MineBGSprites", &UIMinerFloor::m_MineBGSprites)
        .Field("m_ImageStatus", &UIMinerFloor::m_ImageStatus)
        .Field("m_PanelLock", &UIMinerFloor::m_PanelLock)
        .Field("m_PanelEnemy", &UIMinerFloor::m_PanelEnemy)
        .Field("m_PanelHero", &UIMinerFloor::m_PanelHero)
        .Field("m_PanelAddHero", &UIMinerFloor::m_PanelAddHero)
        .Field("m_IconWorking", &UIMinerFloor::m_IconWorking)
        .Field("m_ButtonChangeLineUp", &UIMinerFloor::m_ButtonChangeLineUp)
        .Field("m_ButtonFight", &UIMinerFloor::m_ButtonFight)
        .Field("m_ButtonClaim", &UIMinerFloor::m_ButtonClaim)
        .Field("m_ButtonSpeedUp", &UIMinerFloor::m_ButtonSpeedUp)
        .Field("m_UIProgressTime", &UIMinerFloor::m_UIProgressTime);
    // Besides its two labels the bar offers one handler by name, the one that opens the ticket
    // shop.
    types.Component<UIMineTicketBar>("UIMineTicketBar")
        .Field("m_TextCurrentAmount", &UIMineTicketBar::m_TextCurrentAmount)
        .Field("m_TextTimeToNextAdd", &UIMineTicketBar::m_TextTimeToNextAdd)
        .Method("OnOpenChallengeTicketShop", &UIMineTicketBar::OnOpenChallengeTicketShop);
    // OnClick can be reached by name. The card's callbacks and its hero are not declared, because
    // PopupAddHeroToMine::Setup sets them on each card at run time.
    types.Component<UIMineHero>("UIMineHero")
        .Field("m_UIHeroIcon", &UIMineHero::m_UIHeroIcon)
        .Field("m_ImageTicked", &UIMineHero::m_ImageTicked)
        .Field("m_PanelLock", &UIMineHero::m_PanelLock)
        .Field("m_TextMine", &UIMineHero::m_TextMine)
        .Method("OnClick", &UIMineHero::OnClick);
    // PopupAddHeroToMine reads m_SlotID but does not assign it. It takes the ids as starting at 1
    // and following the order of its slot list, so slot 1 must be entry 0. Other numbers would
    // make AddHeroToSlot fill the wrong slot or none.
    types.Component<UIMineSlotHero>("UIMineSlotHero")
        .Field("m_SlotID", &UIMineSlotHero::m_SlotID)
        .Field("m_ButtonRemove", &UIMineSlotHero::m_ButtonRemove)
        .Field("m_UIHeroIcon", &UIMineSlotHero::m_UIHeroIcon);
}

// Each popup here names UICanvas as its base, which none of the page's components do.
void DeclareMinePopups(host::ComponentTypes& types) {
    // The slots are bound as a ready list, while hero cards and reward items are bound as a
    // template and a parent. The popup's pools are filled from those pairs, so the pools
    // themselves are not declared.
    types.Component<PopupAddHeroToMine>("PopupAddHeroToMine")
        .Inherits<UICanvas>()
        .Field("m_ButtonConfirm", &PopupAddHeroToMine::m_ButtonConfirm)
        .Field("m_TextFloor", &PopupAddHeroToMine::m_TextFloor)
        .Field("m_TextTime", &PopupAddHeroToMine::m_TextTime)
        .Field("m_TextBonusFromHeroes", &PopupAddHeroToMine::m_TextBonusFromHeroes)
        .Field("m_UIMineHeroTemplate", &PopupAddHeroToMine::m_UIMineHeroTemplate)
        .Field("m_UIMineHeroParent", &PopupAddHeroToMine::m_UIMineHeroParent)
        .Field("m_UIMineSlotHero", &PopupAddHeroToMine::m_UIMineSlotHero)
        .Field("m_UIItemRewardTemplate", &PopupAddHeroToMine::m_UIItemRewardTemplate)
        .Field("m_UIItemRewardParent", &PopupAddHeroToMine::m_UIItemRewardParent)
        .Method("OnConfirm", &PopupAddHeroToMine::OnConfirm)
        .Method("OnCancel", &PopupAddHeroToMine::OnCancel);
    // No handler needs a name here, because PopupChallengeMine::Awake wires the fight button
    // through m_ButtonFreeFight. Awake skips that wiring when the field is null, so the binding is
    // what makes the button work.
    types.Component<PopupChallengeMine>("PopupChallengeMine")
        .Inherits<UICanvas>()
        .Field("m_ButtonFreeFight", &PopupChallengeMine::m_ButtonFreeFight)
        .Field("m_TextMineFloor", &PopupChallengeMine::m_TextMineFloor)
        .Field("m_TextRewardGold", &PopupChallengeMine::m_TextRewardGold)
        .Field("m_TextRewardEssence", &PopupChallengeMine::m_TextRewardEssence)
        .Field("m_EnemyImages", &PopupChallengeMine::m_EnemyImages)
        .Field("m_PanelEnemy", &PopupChallengeMine::m_PanelEnemy);
    // Rewards come as a template and a parent, like those of the add-hero popup, and OnNext is the
    // one handler offered by name.
    types.Component<PopupEndChallengeMine>("PopupEndChallengeMine")
        .Inherits<UICanvas>()
        .Field("m_TextFloor", &PopupEndChallengeMine::m_TextFloor)
        .Field("m_TextResult", &PopupEndChallengeMine::m_TextResult)
        .Field("m_ImageResult", &PopupEndChallengeMine::m_ImageResult)
        .Field("m_UIRewardTemplate", &PopupEndChallengeMine::m_UIRewardTemplate)
        .Field("m_UIRewardParent", &PopupEndChallengeMine::m_UIRewardParent)
        .Method("OnNext", &PopupEndChallengeMine::OnNext);
    types.Component<PopupClaimMine>("PopupClaimMine")
        .Inherits<UICanvas>()
        .Field("m_UIRewardTemplate", &PopupClaimMine::m_UIRewardTemplate)
        .Field("m_UIRewardParent", &PopupClaimMine::m_UIRewardParent);
    // The three buttons are bound separately from the panel m_PanelButton, and none of this
    // popup's own handlers is named.
    types.Component<PopupMineSpeedUp>("PopupMineSpeedUp")
        .Inherits<UICanvas>()
        .Field("m_TextCurrentProgressTime", &PopupMineSpeedUp::m_TextCurrentProgressTime)
        .Field("m_TextVideoBenefit", &PopupMineSpeedUp::m_TextVideoBenefit)
        .Field("m_TextGemBenefit", &PopupMineSpeedUp::m_TextGemBenefit)
        .Field("m_TextGemPrice", &PopupMineSpeedUp::m_TextGemPrice)
        .Field("m_PanelButton", &PopupMineSpeedUp::m_PanelButton)
        .Field("m_ButtonFree", &PopupMineSpeedUp::m_ButtonFree)
        .Field("m_ButtonWatchVideo", &PopupMineSpeedUp::m_ButtonWatchVideo)
        .Field("m_ButtonGem", &PopupMineSpeedUp::m_ButtonGem);
    types.Component<PopupMineTicketShop>("PopupMineTicketShop")
        .Inherits<UICanvas>()
        .Field("m_ButtonBuy", &PopupMineTicketShop::m_ButtonBuy)
        .Field("m_ButtonWatch", &PopupMineTicketShop::m_ButtonWatch)
        .Field("m_TextGemPrice", &PopupMineTicketShop::m_TextGemPrice);
}

}  // namespace

// A mine component added later has to be declared in one of these two functions to be reached from
// here.
void DeclareMineScreenTypes(host::ComponentTypes& types) {
    DeclareMinePage(types);
    DeclareMinePopups(types);
}

}  // namespace quintet
