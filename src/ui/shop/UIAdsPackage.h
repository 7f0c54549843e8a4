#pragma once

#include <cstddef>

#include "core/WatchVideoRewardType.h"
#include "host/object/Component.h"
#include "ui/shop/AdsPackageState.h"
#include "ui/widgets/RewardedVideo.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

namespace quintet {

class AdsPackage;
class UIItem;
class UIPanelAdsPackage;

// One step of the step-ladder view: taken (tick), the current one (to buy or watch, or waiting
// for the refill) or locked.
class UIAdsPackage : public host::Component {
public:
    void Awake() override;
    void Update() override;

    void Setup(UIPanelAdsPackage* panel, AdsPackage* package, std::size_t index);
    AdsPackageState State() const;
    void OnBuy();
    void OnWatch();
    void OnWatchSuccess();
    bool IsWaitingVideo() const { return m_Video.IsWaiting(); }

    // Editor-set.
    WatchVideoRewardType m_AdsType = WatchVideoRewardType::NONE;
    UIItem* m_UIItem = nullptr;
    host::Button* m_ButtonBuy = nullptr;
    host::Image* m_ImageCurrency = nullptr;
    host::Text* m_TextPrice = nullptr;
    host::Button* m_ButtonWatch = nullptr;
    host::GameObject* m_PanelTicked = nullptr;
    host::GameObject* m_PanelWaiting = nullptr;
    host::Text* m_TextWaitingTime = nullptr;
    host::GameObject* m_PanelLocked = nullptr;

private:
    bool IsAffordable() const;
    // The step taken once paid or watched, while it is still the current one.
    void Take();

    UIPanelAdsPackage* m_Panel = nullptr;
    AdsPackage* m_AdsPackage = nullptr;
    std::size_t m_Index = 0;
    RewardedVideo m_Video;
};

}  // namespace quintet
