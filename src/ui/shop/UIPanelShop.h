#pragma once

#include <vector>

#include "host/object/GameObject.h"
#include "ui/widgets/RewardedVideo.h"
#include "ui/shop/TabShop.h"
#include "ui/tabbar/UIMainTab.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

class UIPanelAdsPackages;
class UIPanelBox;
class UIPanelDailySale;

// The SHOP page: its four sub-tabs (the daily sale, the free video gems, the ad-watch offers and
// the box list), the ADS tab's dot and the free gems' wait.
class UIPanelShop : public UIMainTab {
public:
    static constexpr int kFreeGems = 25;

    void Awake() override;
    void Update() override;

    void Setup() override;
    void OnSelectTab(int tab);
    void UpdateTabState();
    void OnWatch();
    void OnWatchSuccess();
    bool IsWaitingVideo() const { return m_Video.IsWaiting(); }

    // Editor-set.
    host::Text* m_TextRemainingAdsBoxTime = nullptr;
    host::GameObject* m_PanelWaiting = nullptr;
    host::GameObject* m_AdsPackNotify = nullptr;
    UIPanelDailySale* m_UIPanelDailySale = nullptr;
    UIPanelAdsPackages* m_UIPanelAdsPackages = nullptr;
    UIPanelBox* m_UIPanelBox = nullptr;
    host::Button* m_ButtonHot = nullptr;
    host::Button* m_ButtonGem = nullptr;
    host::Button* m_ButtonAds = nullptr;
    host::Button* m_ButtonBox = nullptr;
    // The free-gem video button.
    host::Button* m_ButtonWatch = nullptr;
    std::vector<host::GameObject*> m_PanelHots;
    std::vector<host::GameObject*> m_PanelGems;
    std::vector<host::GameObject*> m_PanelBoxes;

    TabShop m_TabShop = TabShop::HOT;

private:
    void Wire();
    void UpdateFreeGems();

    bool m_IsWired = false;
    RewardedVideo m_Video;
};

}  // namespace quintet
