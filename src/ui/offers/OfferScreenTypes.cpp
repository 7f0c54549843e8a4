/*
 * Registers the offer widgets and popups with the host's component types, tying string names to
 * their fields and to some of their methods for the templates. The compiler checks the member
 * pointers but not the strings, so after renaming a member the string must still match what the
 * templates use. DeclareOfferScreenTypes is the way in and runs one helper for the HUD widgets and
 * one for the popups.
 */
#include "ui/offers/OfferScreenTypes.h"

#include "host/anim/Animator.h"
#include "host/resources/ComponentTypes.h"
#include "host/tween/TweenAnimation.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "ui/offers/PopupDailyGift.h"
#include "ui/offers/PopupOfferBox.h"
#include "ui/offers/PopupOfferWinBox.h"
#include "ui/offers/PopupOfflineGold.h"
#include "ui/offers/UIDailyGift.h"
#include "ui/offers/UIVideoBoxSpider.h"
#include "ui/offers/UIWinBonusBox.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

namespace {

// Neither HUD widget names a base here, while the popups in the next function name UICanvas.
void DeclareHudOffers(host::ComponentTypes& types) {
    types.Component<UIVideoBoxSpider>("UIVideoBoxSpider")
        .Field("m_Spider", &UIVideoBoxSpider::m_Spider)
        .Field("m_Animator", &UIVideoBoxSpider::m_Animator)
        .Field("m_LeftPos", &UIVideoBoxSpider::m_LeftPos)
        .Field("m_RightPos", &UIVideoBoxSpider::m_RightPos)
        .Field("m_BottomPos", &UIVideoBoxSpider::m_BottomPos)
        .Field("m_ButtonOpenBox", &UIVideoBoxSpider::m_ButtonOpenBox)
        .Method("Show", &UIVideoBoxSpider::Show)
        .Method("Hide", &UIVideoBoxSpider::Hide)
        .Method("OpenVideoBox", &UIVideoBoxSpider::OpenVideoBox);
    // The win box popup calls this widget's OnClose directly in C++, so that method needs no entry
    // by name.
    types.Component<UIWinBonusBox>("UIWinBonusBox")
        .Field("m_UIProgress", &UIWinBonusBox::m_UIProgress)
        .Field("m_ButtonWatch", &UIWinBonusBox::m_ButtonWatch)
        .Method("Active", &UIWinBonusBox::Active)
        .Method("OnWatchVideoOpenBox", &UIWinBonusBox::OnWatchVideoOpenBox);
}

void DeclareOfferPopups(host::ComponentTypes& types) {
    // The buttons are fields without click methods, because the popup's Awake attaches the clicks
    // in code. The card pool and the reward list are filled at run time and have no entry.
    types.Component<PopupOfferWinBox>("PopupOfferWinBox")
        .Inherits<UICanvas>()
        .Field("m_ButtonWatch", &PopupOfferWinBox::m_ButtonWatch)
        .Field("m_ButtonClaim", &PopupOfferWinBox::m_ButtonClaim)
        .Field("m_ButtonSkip", &PopupOfferWinBox::m_ButtonSkip)
        .Field("m_UIRewardTemplate", &PopupOfferWinBox::m_UIRewardTemplate)
        .Field("m_UIRewardParent", &PopupOfferWinBox::m_UIRewardParent);
    // Setup takes a reward type and has no entry, unlike the argument-free Setup of the
    // offline-gold and daily-gift popups.
    types.Component<PopupOfferBox>("PopupOfferBox")
        .Inherits<UICanvas>()
        .Field("m_ButtonWatch", &PopupOfferBox::m_ButtonWatch)
        .Field("m_ButtonWatchGold", &PopupOfferBox::m_ButtonWatchGold)
        .Field("m_ButtonClose", &PopupOfferBox::m_ButtonClose)
        .Field("m_ButtonClaimGold", &PopupOfferBox::m_ButtonClaimGold)
        .Field("m_TextGoldEarn", &PopupOfferBox::m_TextGoldEarn)
        .Field("m_ImageTopPrize", &PopupOfferBox::m_ImageTopPrize)
        .Field("m_PanelGold", &PopupOfferBox::m_PanelGold)
        .Field("m_PanelMysteryBox", &PopupOfferBox::m_PanelMysteryBox);
    // Setup is overloaded, so its bare address would be ambiguous. The cast picks the version
    // without arguments, which fetches the income from the profile and passes it to the other one.
    types.Component<PopupOfflineGold>("PopupOfflineGold")
        .Inherits<UICanvas>()
        .Field("m_TextBaseIncome", &PopupOfflineGold::m_TextBaseIncome)
        .Field("m_TextGetX5", &PopupOfflineGold::m_TextGetX5)
        .Field("m_TextGetX3", &PopupOfflineGold::m_TextGetX3)
        .Field("m_TextGemPrice", &PopupOfflineGold::m_TextGemPrice)
        .Field("m_ButtonWatchX2", &PopupOfflineGold::m_ButtonWatchX2)
        .Field("m_ButtonGemX3", &PopupOfflineGold::m_ButtonGemX3)
        .Field("m_ButtonClose", &PopupOfflineGold::m_ButtonClose)
        .Method("Setup", static_cast<void (PopupOfflineGold::*)()>(&PopupOfflineGold::Setup));
    // One day's entry inside the daily gift popup rather than a popup itself, so it names no
    // UICanvas base.
    types.Component<UIDailyGift>("UIDailyGift")
        .Field("m_UIItem", &UIDailyGift::m_UIItem)
        .Field("m_ButtonClaim", &UIDailyGift::m_ButtonClaim)
        .Field("m_TextDay", &UIDailyGift::m_TextDay)
        .Field("m_ImageBG", &UIDailyGift::m_ImageBG)
        .Field("m_ActiveAnimation", &UIDailyGift::m_ActiveAnimation)
        .Field("m_PanelClaimed", &UIDailyGift::m_PanelClaimed)
        .Field("m_PanelActiveGlow", &UIDailyGift::m_PanelActiveGlow)
        .Field("m_BGSprites", &UIDailyGift::m_BGSprites);
    // The order of the m_UIDailyGift list matters: the popup numbers the days by position.
    types.Component<PopupDailyGift>("PopupDailyGift")
        .Inherits<UICanvas>()
        .Field("m_TextTimeToNextDay", &PopupDailyGift::m_TextTimeToNextDay)
        .Field("m_UIDailyGift", &PopupDailyGift::m_UIDailyGift)
        .Method("Setup", &PopupDailyGift::Setup);
}

}  // namespace

void DeclareOfferScreenTypes(host::ComponentTypes& types) {
    DeclareHudOffers(types);
    DeclareOfferPopups(types);
}

}  // namespace quintet
