/*
 * Tells the host's type registry, by text name, which members of the shop's components can be
 * reached from outside the C++ code. Each chain pairs a string with a member pointer. The compiler
 * checks the pointer but not the string, so renaming a member leaves its outside name as it was,
 * and a changed string no longer matches data that uses the old one. Members that code sets at run
 * time, such as the ladder or quest handed to a row's Setup, are left out.
 */
#include "ui/shop/ShopScreenTypes.h"

#include "core/WatchVideoRewardType.h"
#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/rewards/UIPanelBox.h"
#include "ui/shop/UIAdsPackage.h"
#include "ui/shop/UIAdsPackage2.h"
#include "ui/shop/UIAdsQuest.h"
#include "ui/shop/UIPanelAdsPackage.h"
#include "ui/shop/UIPanelAdsPackages.h"
#include "ui/shop/UIPanelDailySale.h"
#include "ui/shop/UIPanelShop.h"
#include "ui/shop/UISalePackage.h"
#include "ui/tabbar/UIMainTab.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

namespace {

// Gives text names to the values held by the m_AdsType fields of UIAdsPackage, UIAdsPackage2 and
// UIAdsQuest, which those rows pass on to m_Video.Show. The list is written by hand, so an
// enumerator added to WatchVideoRewardType has no name here until a pair is added too. Each pair
// carries its own value, so the order here need not follow the enum's.
void DeclarePlacements(host::ComponentTypes& types) {
    using W = WatchVideoRewardType;
    types.Enum<W>({{"NONE", W::NONE}, {"ATTACK_BOOSTER", W::ATTACK_BOOSTER}, {"OFFER_MYSTERY_BOX", W::OFFER_MYSTERY_BOX},
                   {"OFFER_GOLD", W::OFFER_GOLD}, {"WIN_BOX", W::WIN_BOX}, {"GOLD_BOOSTER", W::GOLD_BOOSTER},
                   {"AUTO_TAP_BOOSTER", W::AUTO_TAP_BOOSTER}, {"SHOP_GEM", W::SHOP_GEM}, {"SHOP_GOLD", W::SHOP_GOLD},
                   {"DAILY_QUEST", W::DAILY_QUEST}, {"ARMOR_BOOSTER", W::ARMOR_BOOSTER}, {"MINE_TICKET", W::MINE_TICKET},
                   {"FREE_BOX", W::FREE_BOX}, {"MINE_SPEED", W::MINE_SPEED}, {"BOSS_FIGHT", W::BOSS_FIGHT},
                   {"OFFLINE_GOLD", W::OFFLINE_GOLD}, {"SPIN", W::SPIN}});
}

void DeclareShopPage(host::ComponentTypes& types) {
    // This is the one chain here that records a base class; the other components are declared
    // without one.
    types.Component<UIPanelShop>("UIPanelShop")
        .Inherits<UIMainTab>()
        .Field("m_TextRemainingAdsBoxTime", &UIPanelShop::m_TextRemainingAdsBoxTime)
        .Field("m_PanelWaiting", &UIPanelShop::m_PanelWaiting)
        .Field("m_AdsPackNotify", &UIPanelShop::m_AdsPackNotify)
        .Field("m_UIPanelDailySale", &UIPanelShop::m_UIPanelDailySale)
        .Field("m_UIPanelAdsPackages", &UIPanelShop::m_UIPanelAdsPackages)
        .Field("m_UIPanelBox", &UIPanelShop::m_UIPanelBox)
        .Field("m_ButtonHot", &UIPanelShop::m_ButtonHot)
        .Field("m_ButtonGem", &UIPanelShop::m_ButtonGem)
        .Field("m_ButtonAds", &UIPanelShop::m_ButtonAds)
        .Field("m_ButtonBox", &UIPanelShop::m_ButtonBox)
        .Field("m_ButtonWatch", &UIPanelShop::m_ButtonWatch)
        .Field("m_PanelHots", &UIPanelShop::m_PanelHots)
        .Field("m_PanelGems", &UIPanelShop::m_PanelGems)
        .Field("m_PanelBoxes", &UIPanelShop::m_PanelBoxes)
        .Method("OnWatch", &UIPanelShop::OnWatch);
    types.Component<UIPanelDailySale>("UIPanelDailySale")
        .Field("m_TextResetTime", &UIPanelDailySale::m_TextResetTime)
        .Field("m_UISalePackages", &UIPanelDailySale::m_UISalePackages);
    // OnBuy is listed so that it can be reached by name. The ad rows further down list no methods,
    // because their Awake attaches the click handlers in code.
    types.Component<UISalePackage>("UISalePackage")
        .Field("m_ButtonBuy", &UISalePackage::m_ButtonBuy)
        .Field("m_UIItem", &UISalePackage::m_UIItem)
        .Field("m_BoughtTicket", &UISalePackage::m_BoughtTicket)
        .Field("m_ImageCurrency", &UISalePackage::m_ImageCurrency)
        .Field("m_TextPrice", &UISalePackage::m_TextPrice)
        .Method("OnBuy", &UISalePackage::OnBuy);
}

void DeclareAdOffers(host::ComponentTypes& types) {
    types.Component<UIPanelAdsPackages>("UIPanelAdsPackages")
        .Field("m_TextResetTime", &UIPanelAdsPackages::m_TextResetTime)
        .Field("m_UIAdsPackage_Gold", &UIPanelAdsPackages::m_UIAdsPackage_Gold)
        .Field("m_UIAdsPackage_Essence", &UIPanelAdsPackages::m_UIAdsPackage_Essence)
        .Field("m_UIAdsPackage_Item", &UIPanelAdsPackages::m_UIAdsPackage_Item)
        .Field("m_UIAdsPackage_Spin", &UIPanelAdsPackages::m_UIAdsPackage_Spin)
        .Field("m_UIAdsQuestGem", &UIPanelAdsPackages::m_UIAdsQuestGem)
        .Field("m_UIAdsQuestNormalBox", &UIPanelAdsPackages::m_UIAdsQuestNormalBox)
        .Field("m_UIAdsQuestEpicBox", &UIPanelAdsPackages::m_UIAdsQuestEpicBox);
    // Two labels show different times: m_TextCooldownTime the wait for the current step's refill,
    // m_TextTimeToNextDay the time to the next day. If m_ButtonWatch or m_UIItemReward is left
    // unset it stays null, and the row skips it.
    types.Component<UIAdsPackage2>("UIAdsPackage2")
        .Field("m_AdsType", &UIAdsPackage2::m_AdsType)
        .Field("m_UIItemReward", &UIAdsPackage2::m_UIItemReward)
        .Field("m_TextDescription", &UIAdsPackage2::m_TextDescription)
        .Field("m_TextTimeToNextDay", &UIAdsPackage2::m_TextTimeToNextDay)
        .Field("m_TextCooldownTime", &UIAdsPackage2::m_TextCooldownTime)
        .Field("m_TextLimit", &UIAdsPackage2::m_TextLimit)
        .Field("m_ButtonWatch", &UIAdsPackage2::m_ButtonWatch)
        .Field("m_PanelWaiting", &UIAdsPackage2::m_PanelWaiting)
        .Field("m_PanelTicked", &UIAdsPackage2::m_PanelTicked);
    // m_ButtonWatch and m_ButtonClaim take turns, as UIAdsQuest::UpdateButtons shows at most one
    // of them. m_UIProgressBar stays beside either and is hidden once the quest has reached its
    // limit.
    types.Component<UIAdsQuest>("UIAdsQuest")
        .Field("m_AdsType", &UIAdsQuest::m_AdsType)
        .Field("m_UIItemReward", &UIAdsQuest::m_UIItemReward)
        .Field("m_TextWaitingTime", &UIAdsQuest::m_TextWaitingTime)
        .Field("m_TextLimit", &UIAdsQuest::m_TextLimit)
        .Field("m_TextDescription", &UIAdsQuest::m_TextDescription)
        .Field("m_UIProgressBar", &UIAdsQuest::m_UIProgressBar)
        .Field("m_PanelWaiting", &UIAdsQuest::m_PanelWaiting)
        .Field("m_Ticked", &UIAdsQuest::m_Ticked)
        .Field("m_ButtonWatch", &UIAdsQuest::m_ButtonWatch)
        .Field("m_ButtonClaim", &UIAdsQuest::m_ButtonClaim);
}

void DeclareStepLadder(host::ComponentTypes& types) {
    // The order of m_UIAdsPackages matters: Refresh gives the row at position i the ladder's step
    // i, so the first entry shows step 0.
    types.Component<UIPanelAdsPackage>("UIPanelAdsPackage").Field("m_UIAdsPackages", &UIPanelAdsPackage::m_UIAdsPackages);
    // A row needs both m_ButtonBuy and m_ButtonWatch, since Setup shows one or the other by the
    // currency of the step it is given.
    types.Component<UIAdsPackage>("UIAdsPackage")
        .Field("m_AdsType", &UIAdsPackage::m_AdsType)
        .Field("m_UIItem", &UIAdsPackage::m_UIItem)
        .Field("m_ButtonBuy", &UIAdsPackage::m_ButtonBuy)
        .Field("m_ImageCurrency", &UIAdsPackage::m_ImageCurrency)
        .Field("m_TextPrice", &UIAdsPackage::m_TextPrice)
        .Field("m_ButtonWatch", &UIAdsPackage::m_ButtonWatch)
        .Field("m_PanelTicked", &UIAdsPackage::m_PanelTicked)
        .Field("m_PanelWaiting", &UIAdsPackage::m_PanelWaiting)
        .Field("m_TextWaitingTime", &UIAdsPackage::m_TextWaitingTime)
        .Field("m_PanelLocked", &UIAdsPackage::m_PanelLocked);
}

}  // namespace

// The enum goes first, ahead of the components whose m_AdsType fields hold its values. A new shop
// component needs its own chain in one of these functions.
void DeclareShopScreenTypes(host::ComponentTypes& types) {
    DeclarePlacements(types);
    DeclareShopPage(types);
    DeclareAdOffers(types);
    DeclareStepLadder(types);
}

}  // namespace quintet
